// What the kit's voices say: the umpire's calls, the stadium announcer's
// lines, the hecklers' and vendors' calls, the players' cries, the names a
// club is called by, and numbers written out in words. Plain text for
// espeak-ng; every list is indexed by sample number.
#pragma once
#include <string>

// n in words, British style: 1002 "one thousand and two", 45 "forty-five" (0..999999).
std::string SoundTexts_NumberWords(int n);

enum {
  SOUND_TEXTS_UMPIRE_CALLS = 16,
  SOUND_TEXTS_STADIUM_LINES = 21,
  SOUND_TEXTS_HECKLES = 147,
  SOUND_TEXTS_VENDOR_CALLS = 88,
  SOUND_TEXTS_CRIES = 10,
  SOUND_TEXTS_TEAM_FORMS = 5,
};

const char* SoundTexts_UmpireCall(int sample);
const char* SoundTexts_StadiumLine(int sample);
// Heckle k: a line made for its place in the table (many are answers to a
// kind of moment: a home run against, a strike-out, a walk...).
std::string SoundTexts_Heckle(int sample);
std::string SoundTexts_VendorCall(int sample);
// A batter's cry when the pitch hits him (game effects 24..33).
const char* SoundTexts_Cry(int index);
// The play-by-play's words for the fielding positions and the batter and
// a runner, by their phrase numbers (null for any other number).
const char* SoundTexts_PositionWord(int phrase);
// Form k (0..4) of a club's name from its "City Nickname" text, and the
// alternative name (variant 0 or 1).
std::string SoundTexts_TeamForm(const char* clubName, int form);
std::string SoundTexts_TeamAltName(const char* clubName, int variant);
