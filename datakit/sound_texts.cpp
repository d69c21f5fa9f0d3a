/*
 * Holds the wording of the spoken samples and finds or builds the text for a number. Umpire calls
 * and stadium lines have one entry per sample, heckles and vendor calls spread a few lines over
 * many samples by remainders, and numbers and team names are put together from parts. Nothing is
 * random or remembered between calls, so the same arguments give the same text each time, which a
 * cache keyed by text relies on.
 */
#include "datakit/sound_texts.h"

#include <cstring>

#include "core/sound_ids.h"

namespace {

// The index is the number itself, 0 to 19, since these words follow no pattern that could be built
// from digits.
const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two places are fillers that keep the index right;
// BelowHundred takes numbers under 20 from kOnes.
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes 0 to 99. 42 gives "forty" and "-two", while 40 stops at "forty", because a zero digit is
// not spoken.
std::string BelowHundred(int n) {
  if (n < 20) return kOnes[n];
  std::string s = kTens[n / 10];
  if (n % 10) s += std::string("-") + kOnes[n % 10];
  return s;
}

// Takes 0 to 999. joined marks the part after "thousand" and matters only below 100: 1005 needs
// "and five" there, while 1205 already has its "and" inside "two hundred and five".
std::string BelowThousand(int n, int joined) {
  std::string s;
  if (n >= 100) {
    s = std::string(kOnes[n / 100]) + " hundred";
    if (n % 100) s += " and " + BelowHundred(n % 100);
  } else {
    s = (joined ? "and " : "") + BelowHundred(n);
  }
  return s;
}

// The place in the list is the sample number, so entries cannot be moved without changing which
// call a number plays. A list shorter than its constant would end in null pointers, not empty
// strings.
const char* const kUmpire[SOUND_TEXTS_UMPIRE_CALLS] = {
    "Play ball!",    "Ball.",    "Strike!",    "Stee-rike!",  "Take your base.",
    "Strike three!", "Safe!",    "He's safe!", "Safe! Safe!", "Out!",
    "He's out!",     "Yer out!", "Foul ball!", "Foul!",       "Infield fly, batter's out!",
    "Time!",
};

// As with the umpire's calls, the place in the list is the sample number.
const char* const kStadium[SOUND_TEXTS_STADIUM_LINES] = {
    "Now batting,",
    "Next up,",
    "Now at the plate,",
    "Stepping in,",
    "Up next,",
    "Batting now,",
    "Ladies and gentlemen, now batting,",
    "Coming to the plate,",
    "Now hitting,",
    "At the plate,",
    "And now batting,",
    "the catcher,",
    "the pitcher,",
    "the first baseman,",
    "the second baseman,",
    "the third baseman,",
    "the shortstop,",
    "the left fielder,",
    "the center fielder,",
    "the right fielder,",
    "the designated hitter,",
};

// Heckles by the moments the crowd director plays them at; every sample
// has a line, the groups' lines taken in turn.
struct HeckleGroup {
  // The group covers the samples from first to first + count - 1.
  int first, count;
  // Places left out are null, and SoundTexts_Heckle counts the lines up to the first null. A group
  // needs at least one line, because that count is used as a divisor.
  const char* lines[8];
};

// Searched from the top and the first group that holds the sample wins. A group may have fewer
// lines than samples, which repeats them, or more, which leaves the last ones unsaid.
const HeckleGroup kHeckleGroups[] = {
    {SOUND_HECKLE_LATE_LEAD_ANSWER, 1, {"Enjoy it while it lasts, pal!"}},
    {SOUND_HECKLE_STEAL_AGAIN_AGAINST, 1, {"Throw him out next time, will ya!"}},
    {SOUND_HECKLE_HOME_RUN_AGAINST,
     SOUND_HECKLE_HOME_RUN_AGAINST_COUNT,
     {"Lucky swing!", "That was a cheap one!", "Wind carried that one!", "Get that pitcher outta there!"}},
    {SOUND_HECKLE_DEEP_BALL, SOUND_HECKLE_DEEP_BALL_COUNT, {"Go, go, go!", "Run it out!"}},
    {SOUND_HECKLE_STEAL_AGAIN, SOUND_HECKLE_STEAL_AGAIN_COUNT, {"He stole it again!", "Nobody can catch him!"}},
    {SOUND_HECKLE_SWUNG_AT_THAT, 1, {"You swung at that? Ha!"}},
    {SOUND_HECKLE_RUNNER_ON_THIRD,
     SOUND_HECKLE_RUNNER_ON_THIRD_COUNT,
     {"Bring him home!", "Just a fly ball, come on!"}},
    {SOUND_HECKLE_LUCKY_GLOVE, SOUND_HECKLE_LUCKY_GLOVE_COUNT, {"Ah, he got lucky!", "Lucky glove!"}},
    {SOUND_HECKLE_INTENTIONAL_WALK,
     SOUND_HECKLE_INTENTIONAL_WALK_COUNT,
     {"Pitch to him, coward!", "Boo! Let him hit!", "Afraid of him, huh?"}},
    {SOUND_HECKLE_UMPIRE,
     SOUND_HECKLE_UMPIRE_COUNT,
     {"Open your eyes, ump!", "That was a strike!", "Where's your glasses, blue?", "Terrible call!",
      "Are you kidding me, ump?", "He missed the tag!", "Rotten call!"}},
    {SOUND_HECKLE_HOME_RALLY,
     SOUND_HECKLE_HOME_RALLY_COUNT,
     {"Here we go!", "Keep it going!", "Rally time!", "Let's go, let's go!", "One more run!", "Bring 'em home!",
      "Now we're talking!", "Keep hitting!"}},
    {SOUND_HECKLE_LAST_CHANCE,
     SOUND_HECKLE_LAST_CHANCE_COUNT,
     {"Don't quit now!", "We can still win this!", "Come on, just get on base!", "One swing, one swing!",
      "Give us a hit!", "It's not over!", "Believe, baby!", "Everybody up!"}},
    {SOUND_HECKLE_VISITORS,
     SOUND_HECKLE_VISITORS_COUNT,
     {"You bums!", "Go home!", "Your team stinks!", "Nobody came to see you!", "Boo! Boo!", "Take the bus home!",
      "Hey, you can't hit!", "You're gonna lose!"}},
    {SOUND_HECKLE_STRIKE_HIM_OUT, SOUND_HECKLE_STRIKE_HIM_OUT_COUNT, {"Strike him out!", "He can't hit the curve!"}},
    {SOUND_HECKLE_PITCH,
     SOUND_HECKLE_PITCH_COUNT,
     {"Throw it by him!", "Blow it past him!", "Hum, baby, hum!", "Fire it in there!"}},
    {SOUND_HECKLE_STRIKEOUT,
     SOUND_HECKLE_STRIKEOUT_COUNT,
     {"Sit down!", "Grab some bench!", "Swing and a miss, ha ha!", "See ya!", "Nice breeze!", "Go sit down, bum!",
      "Strike three, buddy!", "Back to the dugout!"}},
    {SOUND_HECKLE_SWING_THE_BAT,
     SOUND_HECKLE_SWING_THE_BAT_COUNT,
     {"Swing the bat!", "Come on, hit something!", "Put it in play!"}},
    {SOUND_HECKLE_PITCHER_DONE,
     SOUND_HECKLE_PITCHER_DONE_COUNT,
     {"Get him outta there!", "Warm somebody up!", "He's done, he's done!", "Call the bullpen!", "He's got nothing!",
      "Hit the showers!", "Take him out!", "He's throwing batting practice!"}},
    {SOUND_HECKLE_GAME_OVER, SOUND_HECKLE_GAME_OVER_COUNT, {"Game over, pal!", "One more out!", "Put him away!"}},
    {SOUND_HECKLE_POP_UP, SOUND_HECKLE_POP_UP_COUNT, {"Drop it!", "Don't drop it!", "Can of corn!"}},
    {SOUND_HECKLE_DOUBLE_PLAY, SOUND_HECKLE_DOUBLE_PLAY_COUNT, {"Double play, yeah!", "Two for one!", "Turn two!"}},
    {SOUND_HECKLE_BIG_CHANCE, SOUND_HECKLE_BIG_CHANCE_COUNT, {"Let's go, let's go!", "This is it!"}},
    {SOUND_HECKLE_HOLD_THEM,
     SOUND_HECKLE_HOLD_THEM_COUNT,
     {"Hold them!", "Not again!", "Stop them!", "Come on, defense!", "Wake up out there!", "Get an out!"}},
    {SOUND_HECKLE_NO_SWING,
     SOUND_HECKLE_NO_SWING_COUNT,
     {"Swing the bat, kid!", "Bat's not a toy, swing it!", "He's looking for a walk!"}},
    {SOUND_HECKLE_HIT_IT_OUT, SOUND_HECKLE_HIT_IT_OUT_COUNT, {"Hit it out of here!", "Over the wall!"}},
    {SOUND_HECKLE_GO, 1, {"Go, baby, go!"}},
    {SOUND_HECKLE_STEAL, 1, {"He's going! He's going!"}},
    {SOUND_HECKLE_SPECIAL, 1, {"Hey you! Yeah, you! You couldn't hit water if you fell out of a boat!"}},
};

// For samples that no group covers. The eight entries match the 8 written out in
// SoundTexts_Heckle; change both together.
const char* const kHeckleSpare[] = {"Hey!",           "Come on!", "Let's go!", "Yeah!",
                                    "What was that?", "Wake up!", "Ha!",       "Get a hit!"};

const char* const kVendorItems[] = {"Hot dogs", "Peanuts",      "Popcorn",  "Cold drinks", "Programs", "Ice cream",
                                    "Pretzels", "Cotton candy", "Lemonade", "Nachos",      "Sodas"};
// These are format strings that receive the item twice. One %s is fine, as the spare argument is
// ignored, but a third would read an argument that was not passed.
const char* const kVendorShapes[] = {"%s! Get your %s here!", "%s! %s!",       "%s, hey!",      "Get your %s!",
                                     "%s here! Fresh %s!",    "Who wants %s?", "%s! Last call!"};
const char* const kVendorAnswers[] = {"Over here!",     "Two, please!",      "Hey, one here!", "Up here, pal!",
                                      "I'll take one!", "Over here, buddy!", "Three of them!", "Down here!",
                                      "One for me!",    "Hey, vendor!",      "Here, here!"};

const char* const kCries[SOUND_TEXTS_CRIES] = {"Ow!",     "Ouch!", "Agh!", "Oof!", "Argh!",
                                               "Ow, ow!", "Hey!",  "Ooh!", "Yow!", "Ugh!"};

struct PositionWord {
  int phrase;
  const char* words;
};
// Looked up by the phrase number, so the order of the rows is free.
const PositionWord kPositionWords[] = {
    {SOUND_PHRASE_FIRST_BASEMAN, "the first baseman"},
    {SOUND_PHRASE_SECOND_BASEMAN, "the second baseman"},
    {SOUND_PHRASE_THIRD_BASEMAN, "the third baseman"},
    {SOUND_PHRASE_CATCHER, "the catcher"},
    {SOUND_PHRASE_RIGHT_FIELDER, "the right fielder"},
    {SOUND_PHRASE_CENTER_FIELDER, "the center fielder"},
    {SOUND_PHRASE_LEFT_FIELDER, "the left fielder"},
    {SOUND_PHRASE_SHORTSTOP, "the shortstop"},
    {SOUND_PHRASE_PITCHER, "the pitcher"},
    {SOUND_PHRASE_BATTER, "the batter"},
    {SOUND_PHRASE_RUNNER, "the runner"},
};

// Cuts at the last blank, so the nickname is taken to be a single word: "Red River Hawks" gives
// "Red River". A name without a blank comes back whole, here and from Nickname.
std::string City(const char* club) {
  const char* blank = strrchr(club, ' ');
  return blank != nullptr ? std::string(club, blank - club) : std::string(club);
}

std::string Nickname(const char* club) {
  const char* blank = strrchr(club, ' ');
  return blank != nullptr ? std::string(blank + 1) : std::string(club);
}

}  // namespace

// Speaks 0 to 999999; outside that range the result is empty, so callers must be ready for a text
// with no words.
std::string SoundTexts_NumberWords(int n) {
  if (n < 0 || n > 999999) return "";
  if (n < 1000) return BelowThousand(n, 0);
  // 12045 is split into 12 and 45: "twelve thousand", then "and forty-five" from the joined part.
  // For 3000 the rest is 0 and nothing follows "thousand".
  std::string s = BelowThousand(n / 1000, 0) + " thousand";
  if (n % 1000) s += " " + BelowThousand(n % 1000, 1);
  return s;
}

const char* SoundTexts_UmpireCall(int sample) {
  // An unknown number gives an empty string, so the result can be used without a null test.
  return sample >= 0 && sample < SOUND_TEXTS_UMPIRE_CALLS ? kUmpire[sample] : "";
}

const char* SoundTexts_StadiumLine(int sample) {
  return sample >= 0 && sample < SOUND_TEXTS_STADIUM_LINES ? kStadium[sample] : "";
}

std::string SoundTexts_Heckle(int sample) {
  for (const HeckleGroup& g : kHeckleGroups) {
    if (sample < g.first || sample >= g.first + g.count) continue;
    int lines = 0;
    while (lines < 8 && g.lines[lines] != nullptr) ++lines;
    return g.lines[(sample - g.first) % lines];
  }
  // 5 and 8 share no factor, so eight samples in a row use all eight spare lines in a scattered
  // order: samples 0, 1 and 2 get places 3, 0 and 5. sample must not be negative, or the remainder
  // could be too.
  return kHeckleSpare[(sample * 5 + 3) % 8];
}

std::string SoundTexts_VendorCall(int sample) {
  const int items = (int)(sizeof kVendorItems / sizeof kVendorItems[0]);
  const int shapes = (int)(sizeof kVendorShapes / sizeof kVendorShapes[0]);
  // Numbers from here on are the replies from the seats, so they are taken out before the item and
  // shape are worked out.
  if (sample >= SOUND_VENDOR_ANSWER_FIRST) {
    const int answers = (int)(sizeof kVendorAnswers / sizeof kVendorAnswers[0]);
    return kVendorAnswers[(sample - SOUND_VENDOR_ANSWER_FIRST) % answers];
  }
  char text[128];
  // The item changes with every sample and the shape after each full round of items. Sample 14 has
  // item 14 % 11 = 3 and shape 14 / 11 = 1, "Cold drinks! Cold drinks!". The 11 items and 7 shapes
  // give 77 pairs before they repeat.
  const char* item = kVendorItems[sample % items];
  snprintf(text, sizeof text, kVendorShapes[(sample / items) % shapes], item, item);
  // The return type is std::string, so the text is copied out before the local buffer goes.
  return text;
}

const char* SoundTexts_Cry(int index) {
  // Any int will do. A remainder in C++ takes the sign of the dividend, so the count is added and
  // the remainder taken again: with ten cries, -3 stays -3, becomes 7 and gives place 7.
  return kCries[((index % SOUND_TEXTS_CRIES) + SOUND_TEXTS_CRIES) % SOUND_TEXTS_CRIES];
}

const char* SoundTexts_PositionWord(int phrase) {
  for (const PositionWord& p : kPositionWords)
    if (p.phrase == phrase) return p.words;
  // Null, unlike the empty strings of the lookups above, marks a phrase that is not a position, so
  // callers must test for it.
  return nullptr;
}

// For "Red River Hawks", forms 0 to 3 give "the Hawks", "Hawks", "Red River" and "the Red River
// Hawks"; every other form gives "Red River's Hawks".
std::string SoundTexts_TeamForm(const char* clubName, int form) {
  switch (form) {
    case 0:
      return "the " + Nickname(clubName);
    case 1:
      return Nickname(clubName);
    case 2:
      return City(clubName);
    case 3:
      return "the " + std::string(clubName);
    default:
      return City(clubName) + "'s " + Nickname(clubName);
  }
}

// Built from the city alone: "the Red River nine" for variant 0, "the boys from Red River" for any
// other.
std::string SoundTexts_TeamAltName(const char* clubName, int variant) {
  return variant == 0 ? "the " + City(clubName) + " nine" : "the boys from " + City(clubName);
}
