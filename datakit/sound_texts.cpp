#include "datakit/sound_texts.h"

#include <cstring>

#include "core/sound_ids.h"

namespace {

const char* const kOnes[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                             "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string BelowHundred(int n) {
  if (n < 20) return kOnes[n];
  std::string s = kTens[n / 10];
  if (n % 10) s += std::string("-") + kOnes[n % 10];
  return s;
}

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

const char* const kUmpire[SOUND_TEXTS_UMPIRE_CALLS] = {
    "Play ball!",  "Ball.",      "Strike!",       "Stee-rike!", "Take your base.", "Strike three!",
    "Safe!",       "He's safe!", "Safe! Safe!",   "Out!",       "He's out!",       "Yer out!",
    "Foul ball!",  "Foul!",      "Infield fly, batter's out!", "Time!",
};

const char* const kStadium[SOUND_TEXTS_STADIUM_LINES] = {
    "Now batting,",        "Next up,",          "Now at the plate,",     "Stepping in,",
    "Up next,",            "Batting now,",      "Ladies and gentlemen, now batting,", "Coming to the plate,",
    "Now hitting,",        "At the plate,",     "And now batting,",
    "the catcher,",        "the pitcher,",      "the first baseman,",   "the second baseman,",
    "the third baseman,",  "the shortstop,",    "the left fielder,",    "the center fielder,",
    "the right fielder,",  "the designated hitter,",
};

// Heckles by the moments the crowd director plays them at; every sample
// has a line, the groups' lines taken in turn.
struct HeckleGroup {
  int first, last;
  const char* lines[8];
};

const HeckleGroup kHeckleGroups[] = {
    {0, 0, {"Enjoy it while it lasts, pal!"}},
    {1, 1, {"Throw him out next time, will ya!"}},
    {2, 5, {"Lucky swing!", "That was a cheap one!", "Wind carried that one!", "Get that pitcher outta there!"}},
    {6, 7, {"Go, go, go!", "Run it out!"}},
    {9, 10, {"He stole it again!", "Nobody can catch him!"}},
    {11, 11, {"You swung at that? Ha!"}},
    {13, 14, {"Bring him home!", "Just a fly ball, come on!"}},
    {15, 16, {"Ah, he got lucky!", "Lucky glove!"}},
    {17, 19, {"Pitch to him, coward!", "Boo! Let him hit!", "Afraid of him, huh?"}},
    {20, 26,
     {"Open your eyes, ump!", "That was a strike!", "Where's your glasses, blue?", "Terrible call!",
      "Are you kidding me, ump?", "He missed the tag!", "Rotten call!"}},
    {28, 43,
     {"Here we go!", "Keep it going!", "Rally time!", "Let's go, let's go!", "One more run!", "Bring 'em home!",
      "Now we're talking!", "Keep hitting!"}},
    {45, 54,
     {"Don't quit now!", "We can still win this!", "Come on, just get on base!", "One swing, one swing!",
      "Give us a hit!", "It's not over!", "Believe, baby!", "Everybody up!"}},
    {56, 71,
     {"You bums!", "Go home!", "Your team stinks!", "Nobody came to see you!", "Boo! Boo!", "Take the bus home!",
      "Hey, you can't hit!", "You're gonna lose!"}},
    {73, 74, {"Strike him out!", "He can't hit the curve!"}},
    {75, 78, {"Throw it by him!", "Blow it past him!", "Hum, baby, hum!", "Fire it in there!"}},
    {80, 95,
     {"Sit down!", "Grab some bench!", "Swing and a miss, ha ha!", "See ya!", "Nice breeze!", "Go sit down, bum!",
      "Strike three, buddy!", "Back to the dugout!"}},
    {97, 99, {"Swing the bat!", "Come on, hit something!", "Put it in play!"}},
    {100, 109,
     {"Get him outta there!", "Warm somebody up!", "He's done, he's done!", "Call the bullpen!", "He's got nothing!",
      "Hit the showers!", "Take him out!", "He's throwing batting practice!"}},
    {111, 113, {"Game over, pal!", "One more out!", "Put him away!"}},
    {115, 117, {"Drop it!", "Don't drop it!", "Can of corn!"}},
    {119, 121, {"Double play, yeah!", "Two for one!", "Turn two!"}},
    {122, 123, {"Let's go, let's go!", "This is it!"}},
    {126, 131, {"Hold them!", "Not again!", "Stop them!", "Come on, defense!", "Wake up out there!", "Get an out!"}},
    {133, 135, {"Swing the bat, kid!", "Bat's not a toy, swing it!", "He's looking for a walk!"}},
    {136, 137, {"Hit it out of here!", "Over the wall!"}},
    {138, 138, {"Go, baby, go!"}},
    {144, 144, {"He's going! He's going!"}},
    {146, 146, {"Hey you! Yeah, you! You couldn't hit water if you fell out of a boat!"}},
};

const char* const kHeckleSpare[] = {"Hey!", "Come on!", "Let's go!", "Yeah!", "What was that?",
                                    "Wake up!", "Ha!", "Get a hit!"};

const char* const kVendorItems[] = {"Hot dogs", "Peanuts", "Popcorn", "Cold drinks", "Programs", "Ice cream",
                                    "Pretzels", "Cotton candy", "Lemonade", "Nachos", "Sodas"};
const char* const kVendorShapes[] = {
    "%s! Get your %s here!", "%s! %s!", "%s, hey!", "Get your %s!", "%s here! Fresh %s!", "Who wants %s?",
    "%s! Last call!"};
const char* const kVendorAnswers[] = {"Over here!", "Two, please!", "Hey, one here!", "Up here, pal!",
                                      "I'll take one!", "Over here, buddy!", "Three of them!",
                                      "Down here!", "One for me!", "Hey, vendor!", "Here, here!"};

const char* const kCries[SOUND_TEXTS_CRIES] = {"Ow!", "Ouch!", "Agh!", "Oof!", "Argh!",
                                               "Ow, ow!", "Hey!", "Ooh!", "Yow!", "Ugh!"};

const char* const kChantNames[SOUND_TEXTS_CHANT_NAMES] = {
    "Eddie", "Tommy", "Bobby", "Johnny", "Mikey", "Danny", "Joey", "Frankie", "Billy", "Jimmy", "Ricky",
    "Stevie", "Davey", "Charlie", "Sammy", "Tony", "Benny", "Larry", "Manny", "Willie", "Andy", "Rudy"};

struct PositionWord {
  int phrase;
  const char* words;
};
const PositionWord kPositionWords[] = {
    {SOUND_PHRASE_FIRST_BASEMAN, "the first baseman"}, {SOUND_PHRASE_SECOND_BASEMAN, "the second baseman"},
    {SOUND_PHRASE_THIRD_BASEMAN, "the third baseman"}, {SOUND_PHRASE_CATCHER, "the catcher"},
    {SOUND_PHRASE_RIGHT_FIELDER, "the right fielder"}, {SOUND_PHRASE_CENTER_FIELDER, "the center fielder"},
    {SOUND_PHRASE_LEFT_FIELDER, "the left fielder"},   {SOUND_PHRASE_SHORTSTOP, "the shortstop"},
    {SOUND_PHRASE_PITCHER, "the pitcher"},             {SOUND_PHRASE_BATTER, "the batter"},
    {SOUND_PHRASE_RUNNER, "the runner"},
};

std::string City(const char* club) {
  const char* blank = strrchr(club, ' ');
  return blank != nullptr ? std::string(club, blank - club) : std::string(club);
}

std::string Nickname(const char* club) {
  const char* blank = strrchr(club, ' ');
  return blank != nullptr ? std::string(blank + 1) : std::string(club);
}

}  // namespace

std::string SoundTexts_NumberWords(int n) {
  if (n < 0 || n > 999999) return "";
  if (n < 1000) return BelowThousand(n, 0);
  std::string s = BelowThousand(n / 1000, 0) + " thousand";
  if (n % 1000) s += " " + BelowThousand(n % 1000, 1);
  return s;
}

const char* SoundTexts_UmpireCall(int sample) {
  return sample >= 0 && sample < SOUND_TEXTS_UMPIRE_CALLS ? kUmpire[sample] : "";
}

const char* SoundTexts_StadiumLine(int sample) {
  return sample >= 0 && sample < SOUND_TEXTS_STADIUM_LINES ? kStadium[sample] : "";
}

std::string SoundTexts_Heckle(int sample) {
  for (const HeckleGroup& g : kHeckleGroups) {
    if (sample < g.first || sample > g.last) continue;
    int lines = 0;
    while (lines < 8 && g.lines[lines] != nullptr) ++lines;
    return g.lines[(sample - g.first) % lines];
  }
  return kHeckleSpare[(sample * 5 + 3) % 8];
}

std::string SoundTexts_VendorCall(int sample) {
  const int items = (int)(sizeof kVendorItems / sizeof kVendorItems[0]);
  const int shapes = (int)(sizeof kVendorShapes / sizeof kVendorShapes[0]);
  if (sample >= SOUND_VENDOR_ANSWER_FIRST) {
    const int answers = (int)(sizeof kVendorAnswers / sizeof kVendorAnswers[0]);
    return kVendorAnswers[(sample - SOUND_VENDOR_ANSWER_FIRST) % answers];
  }
  char text[128];
  const char* item = kVendorItems[sample % items];
  snprintf(text, sizeof text, kVendorShapes[(sample / items) % shapes], item, item);
  return text;
}

const char* SoundTexts_Cry(int index) { return kCries[((index % SOUND_TEXTS_CRIES) + SOUND_TEXTS_CRIES) % SOUND_TEXTS_CRIES]; }

const char* SoundTexts_ChantName(int sample) {
  return sample >= 0 && sample < SOUND_TEXTS_CHANT_NAMES ? kChantNames[sample] : "";
}

const char* SoundTexts_PositionWord(int phrase) {
  for (const PositionWord& p : kPositionWords)
    if (p.phrase == phrase) return p.words;
  return nullptr;
}

std::string SoundTexts_TeamForm(const char* clubName, int form) {
  switch (form) {
    case 0: return "the " + Nickname(clubName);
    case 1: return Nickname(clubName);
    case 2: return City(clubName);
    case 3: return "the " + std::string(clubName);
    default: return City(clubName) + "'s " + Nickname(clubName);
  }
}

std::string SoundTexts_TeamAltName(const char* clubName, int variant) {
  return variant == 0 ? "the " + City(clubName) + " nine" : "the boys from " + City(clubName);
}
