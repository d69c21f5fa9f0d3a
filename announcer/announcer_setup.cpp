/*
 * Prepares the announcer's per-game sound lists and speaks the opening of the game from them.
 * Setup matches the rosters to recorded names, picks team, stadium, weather and series samples by
 * lookup and by draw, and loads each list as a sound table; the opening call then refers to the
 * intro entries by slot number. Setup must therefore run before the opening, and it also leaves
 * the flags for a series and a special matchup that decide which greeting is used. The opening's
 * pieces are kept in g_Announcer so that an interruption can stop them and undo their chains.
 */
#include "announcer/announcer_setup.h"

#include <cstdio>
#include <cstring>

#include "announcer/announcer_names.h"
#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "core/game_clock.h"
#include "audio/api/announcer_sound.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "league/season.h"
#include "league/season_post.h"
#include "platform/debug.h"

namespace {

// A club's name samples. With alt2 present, a draw below altBelow takes it and any other draw
// takes alt: in the row with base 17, a draw of 0.1 gives 179 and 0.5 gives 178.
struct TeamRow {
  int base;
  int alt, alt2;   // alt2 (-1 none) when a draw is below altBelow
  float altBelow;
  int intro;
};

// Indexed by the club's team index, which is not its sample number: club 0 has base 19. The rival
// pairs and the stadiums' home column repeat these base values, so a changed base must be changed
// there too.
const TeamRow kTeams[ANNOUNCER_TEAMS] = {
    {19, 180, -1, 0, 47},    {25, 185, -1, 0, 53}, {17, 178, 179, 0.2f, 46}, {3, 163, -1, 0, 33},
    {9, 171, 170, 0.5f, 38}, {7, 168, 167, 0.5f, 37}, {14, 175, -1, 0, 43}, {28, 28, -1, 0, 56},
    {27, 186, -1, 0, 55},    {29, 29, -1, 0, 57},  {1, 161, -1, 0, 31},     {0, 160, -1, 0, 30},
    {15, 176, -1, 0, 44},    {23, 23, -1, 0, 51},  {4, 4, -1, 0, 34},       {16, 177, -1, 0, 45},
    {12, 12, -1, 0, 41},     {18, 18, -1, 0, 46},  {21, 182, -1, 0, 49},    {8, 169, -1, 0, 37},
    {24, 184, -1, 0, 52},    {2, 162, -1, 0, 32},  {5, 164, -1, 0, 35},     {22, 183, -1, 0, 50},
    {6, 166, 165, 0.8f, 36}, {10, 172, -1, 0, 39}, {26, 26, -1, 0, 54},     {11, 173, -1, 0, 40},
    {20, 181, -1, 0, 48},    {13, 174, -1, 0, 42}, {31, 31, -1, 0, 59},     {30, 30, -1, 0, 58},
};

// The rival pairs by their base name samples.
const int kRivals[4][2] = {{25, 17}, {13, 11}, {0, 24}, {22, 21}};
// Stadium indexes, not clubs or samples.
const int kRoofedParks[5] = {4, 9, 12, 16, 21};

// A stadium's line: `first` below `cut1`, `second` below `cut2`, else `third`.
struct StadiumRow {
  // A cut1 of 1 leaves only `first` for draws below 1, and a cut2 of 2 gives `second` all the
  // rest, so `third` merely repeats it. With cuts 0.7 and 0.85, as in the third row, 0.5 gives 87,
  // 0.8 gives 88 and 0.9 gives 89.
  int first;
  float cut1;
  int second;
  float cut2;
  int third;
  int home;
};

// Indexed by stadium, 0 to 30, the range Announcer_StadiumLookup checks before it reads a row.
const StadiumRow kStadiums[31] = {
    {68, 1, 0, 1, 0, 19},          {69, 1, 0, 1, 0, 25},         {87, 0.7f, 88, 0.85f, 89, 17},
    {100, 1, 0, 1, 0, 3},          {99, 1, 0, 1, 0, 9},          {70, 0.8f, 71, 2, 71, 7},
    {72, 1, 0, 1, 0, 14},          {75, 0.8f, 76, 2, 76, 28},    {83, 1, 0, 1, 0, 27},
    {85, 0.6f, 86, 2, 86, 29},     {60, 1, 0, 1, 0, 1},          {91, 1, 0, 1, 0, 0},
    {97, 1, 0, 1, 0, 15},          {66, 0.6f, 67, 2, 67, 23},    {63, 0.9f, 64, 2, 64, 4},
    {77, 0.5f, 78, 2, 78, 16},     {82, 1, 0, 1, 0, 12},         {87, 0.7f, 88, 0.85f, 90, 18},
    {92, 0.7f, 93, 2, 93, 21},     {70, 0.8f, 71, 2, 71, 8},     {65, 1, 0, 1, 0, 24},
    {80, 1, 0, 1, 0, 2},           {84, 1, 0, 1, 0, 5},          {94, 1, 0, 1, 0, 22},
    {98, 1, 0, 1, 0, 6},           {61, 1, 0, 1, 0, 10},         {73, 0.5f, 74, 2, 74, 26},
    {81, 1, 0, 1, 0, 11},          {95, 1, 0, 1, 0, 20},         {96, 1, 0, 1, 0, 13},
    {96, 1, 0, 1, 0, 13},
};

int ClubOf(int side) { return g_Game->teams[side].teamIndex; }

// The first row whose text equals the name exactly.
const NameTableRow* FindRow(const NameTableRow* table, const char* name) {
  for (int r = 0; r < ANNOUNCER_NAME_ROWS; ++r)
    if (std::strcmp(table[r].name, name) == 0) return &table[r];
  return nullptr;
}

// Must give the form the long table's rows have, because FindRow accepts only an exact match. A
// part longer than 16 characters is cut.
void FullName(const PlayerRecord* p, char* out, size_t size) {
  std::snprintf(out, size, "%.16s %.16s", p->firstName, p->lastName);
}

void SeriesLines(int32_t* intro) {
  // In the regular season, the only one with series of three and four
  // games, the second answer is this game's own number in its series.
  int length = 0, number = 0;
  const int inSeries = Season_GetSeriesInfo(g_Game->leagueMode, &length, &number);
  // The opening reads this flag to choose between the series line in slot 7 and a greeting, so
  // slot 7 is zero just when the flag is off.
  g_Announcer.seriesIntro = inSeries == 1 && (length == 3 || length == 4) && number >= 1 && number <= 4;
  if (!g_Announcer.seriesIntro) {
    intro[7] = intro[8] = intro[9] = 0;
    return;
  }
  // Three-game series use 119 to 121 and four-game series 124 to 127: game 2 gives 120 in the
  // first and 125 in the second. A number of 4 in a three-game series stays at 121.
  if (length == 3)
    intro[7] = number >= 3 ? 121 : 118 + number;
  else
    intro[7] = 123 + number;
  intro[8] = 128;
  intro[9] = 133;
}

// The steps are uneven: 148 and 153 each cover 0.2 of the range, the four between them 0.1 each,
// and 154 takes everything from 0.8 up.
int SlotSix() {
  const float r = Announcer_Draw();
  if (r < 0.2f) return 148;
  if (r < 0.3f) return 149;
  if (r < 0.4f) return 150;
  if (r < 0.5f) return 151;
  if (r < 0.6f) return 152;
  if (r < 0.8f) return 153;
  return 154;
}

}  // namespace

int Announcer_TeamNameSample(int team) { return team >= 0 && team < ANNOUNCER_TEAMS ? kTeams[team].base : -1; }

int Announcer_TeamAltNameSample(int team) {
  // Drawn before the range check, so an invalid team uses a draw as well.
  const float r = Announcer_Draw();
  if (team < 0 || team >= ANNOUNCER_TEAMS) return -1;
  const TeamRow& t = kTeams[team];
  return t.alt2 >= 0 && r < t.altBelow ? t.alt2 : t.alt;
}

int Announcer_TeamIntroSample(int team) { return team >= 0 && team < ANNOUNCER_TEAMS ? kTeams[team].intro : -1; }

// Works in either order of the clubs. A team outside the table gives -1, which is in no pair.
int Announcer_IsRivalry() {
  const int a = Announcer_TeamNameSample(ClubOf(0)), b = Announcer_TeamNameSample(ClubOf(1));
  for (const auto& pair : kRivals)
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return 1;
  return 0;
}

int Announcer_RoofedPark(int stadium) {
  for (int p : kRoofedParks)
    if (p == stadium) return 1;
  return 0;
}

void Announcer_StadiumLookup(int* stadiumLine, int* homeSample) {
  const float r = Announcer_Draw();
  const int index = g_Game->park.stadiumIndex;
  if (index < 0 || index > 30) {
    Debug_Print("Hit default in Announcer_StadiumLookup()\n");
    *stadiumLine = 96;
    *homeSample = 13;
  } else {
    const StadiumRow& s = kStadiums[index];
    *stadiumLine = r < s.cut1 ? s.first : (r < s.cut2 ? s.second : s.third);
    // Uses the same draw as the row above: at stadium 15 under sky 1, draws below 0.3 turn 77 into
    // 79, while 0.4 still gives 77.
    if (index == 15 && g_Game->park.sky == 1 && r < 0.3f) *stadiumLine = 79;
    *homeSample = s.home;
  }
  // Reset for every game, since the opening leaves out its greeting while this is set. The meeting
  // of clubs 30 and 31, either way round, costs one more draw and replaces the stadium's line but
  // keeps its home sample.
  g_Announcer.matchupIntro = 0;
  const int a = ClubOf(0), b = ClubOf(1);
  if ((a == 30 && b == 31) || (a == 31 && b == 30)) {
    *stadiumLine = Announcer_Draw() < 0.5f ? 146 : 147;
    g_Announcer.matchupIntro = 1;
  }
}

void Announcer_SkyLookup(int* greeting, int* weather) {
  const float r1 = Announcer_Draw(), r2 = Announcer_Draw();
  const int rivalry = Announcer_IsRivalry();
  int s = g_Game->park.sky;
  // A roof overrides the sky: -1 gives no weather sample and lets the greeting come from the day's
  // or the evening's pair, a quarter of the range each.
  if (Announcer_RoofedPark(g_Game->park.stadiumIndex)) s = -1;
  const int early = r1 < 0.5f ? 107 : 108;  // the day's greetings
  const int late = r1 < 0.5f ? 110 : 109;   // the evening's
  switch (s) {
    case 0:
      *greeting = early;
      *weather = r2 < 0.16f ? 102 : r2 < 0.32f ? 103 : r2 < 0.48f ? 113 : r2 < 0.64f ? 115 : r2 < 0.8f ? 116 : 114;
      break;
    case 1: *greeting = late; *weather = 115; break;
    case 2:
      *greeting = early;
      *weather = r2 < 0.25f ? 102 : r2 < 0.5f ? 103 : r2 < 0.75f ? 116 : 114;
      break;
    case 3: *greeting = early; *weather = r2 < 0.5f ? 117 : 118; break;
    case 4: *greeting = late; *weather = r2 < 0.3f ? 117 : r2 < 0.6f ? 116 : 118; break;
    case 5: *greeting = late; *weather = 118; break;
    case 6: *greeting = late; *weather = r2 < 0.5f ? 117 : 118; break;
    case -1:
      *greeting = r1 < 0.25f ? 107 : r1 < 0.5f ? 108 : r1 < 0.75f ? 110 : 109;
      *weather = 0;
      break;
    default:
      Debug_Print("Hit default in Announcer_SkyLookup()\n");
      *greeting = 108;
      *weather = 102;
      break;
  }
  // Must be noted before the rivalry line below, which overwrites the greeting with 105 or 106 and
  // so loses whether it was a day or an evening one.
  g_Announcer.greetingForm = *greeting == 109 || *greeting == 110;
  if (rivalry) *greeting = Announcer_Draw() < 0.5f ? 105 : 106;
}

void Announcer_AssignNameSamples(int32_t* longList, int32_t* shortList, int count) {
  for (int k = 0; k < count; ++k) longList[k] = shortList[k] = 0;
  // Both rosters are cleared before any name is given, because the loop below returns once the
  // lists are full and the players it never reaches must still read 255.
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < TEAM_ROSTER; ++i) g_Game->teams[s].roster[i].nameSample1 = g_Game->teams[s].roster[i].nameSample2 = 255;
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      const int k = TEAM_ROSTER * s + i;
      if (k >= count) return;
      PlayerRecord* p = &g_Game->teams[s].roster[i];
      char full[40];
      FullName(p, full, sizeof full);
      const NameTableRow* row = FindRow(kLongNameTable, full);
      if (row == nullptr || row->sample == 0) continue;
      // The player keeps his slot in the list, not the recording's number: the second man of side
      // 0 whose row says sample 17 gets nameSample2 = 1 and longList[1] = 17. Slots have to stay
      // below 255, which means no name.
      p->nameSample2 = static_cast<uint8_t>(k);
      longList[k] = static_cast<int32_t>(row->sample);
      char surname[20];
      std::snprintf(surname, sizeof surname, "%.16s", p->lastName);
      row = FindRow(kShortNameTable, surname);
      // Reached only with a long name found, so a player never has a short name alone; a surname
      // missing from the table leaves him the long one.
      if (row == nullptr) continue;
      p->nameSample1 = row->sample != 0 ? static_cast<uint8_t>(k) : 255;
      shortList[k] = static_cast<int32_t>(row->sample);
    }
}

void Announcer_SetupGameTables() {
  const float r0 = Announcer_Draw();
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  // Has to come before the name tables are loaded, since it fills the lists handed to them.
  Announcer_AssignNameSamples(a.longList, a.shortList, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_STADIUM_ANNOUNCER, nullptr, nullptr, 0);
  Audio_LoadTable(SOUND_TABLE_DEMO_NAMES, nullptr, a.longList, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_LONG_DEMO_NAMES, nullptr, a.longList, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_SHORT_DEMO_NAMES, nullptr, a.shortList, ANNOUNCER_NAME_SLOTS);
  for (int k = 0; k < SOUND_TEAM_FORMS; ++k)
    for (int s = 0; s < 2; ++s) a.teamList[2 * k + s] = Announcer_TeamNameSample(ClubOf(s)) + SOUND_TEAM_FORM_STRIDE * k;
  // Slots 10 and 11 follow the pairs written by the loop above, which puts form k of side s at 2 *
  // k + s.
  a.teamList[10] = Announcer_TeamAltNameSample(ClubOf(0));
  a.teamList[11] = Announcer_TeamAltNameSample(ClubOf(1));
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_TEAM_NAMES, nullptr, a.teamList, ANNOUNCER_TEAM_SLOTS);
  int32_t* intro = a.introList;
  intro[0] = Announcer_Draw() >= 0.5f ? 130 : 101;
  int stadiumLine = 0, homeSample = 0;
  Announcer_StadiumLookup(&stadiumLine, &homeSample);
  // On day 0 of a season an opening-day line takes the stadium line's slot. The lookup above is
  // still needed for the home sample and the matchup flag.
  if (g_Game->seasonGame && g_SeasonMode.curDay == 0)
    intro[1] = r0 < 0.3f ? 155 : (r0 < 0.6f ? 156 : 157);
  else
    intro[1] = stadiumLine;
  intro[2] = homeSample;
  int greeting = 0, weather = 0;
  Announcer_SkyLookup(&greeting, &weather);
  intro[3] = weather;
  intro[5] = greeting;
  intro[4] = Announcer_TeamIntroSample(ClubOf(1));
  intro[6] = SlotSix();
  SeriesLines(intro);
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, nullptr, intro, ANNOUNCER_INTRO_SLOTS);
}

void AnnouncerOp_BeginGame() {
  const float rHello = Announcer_Draw(), rGreeting = Announcer_Draw();
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  AnnouncerCall call;
  Call_Clear(&call);
  const int intro = SOUND_TABLE_ANNOUNCER_INTRO_STREAMS;
  // The pieces are spoken in the order they are added. Slot 0 is left out for draws of 0.8 and up,
  // and slots 7 and 5 exclude each other.
  if (rHello < 0.8f) Call_Add(&call, intro, 0);
  Call_Add(&call, intro, 1);
  if (a.seriesIntro == 1)
    Call_Add(&call, intro, 7);
  else if (rGreeting < 0.6f && a.matchupIntro == 0)
    Call_Add(&call, intro, 5);
  Call_Add(&call, intro, 4);
  Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, 0);
  // Under a roof or with sky -1 slot 3 holds 0, no weather sample, so the piece is left out.
  if (g_Game->park.sky != -1 && !Announcer_RoofedPark(g_Game->park.stadiumIndex)) Call_Add(&call, intro, 3);
  Call_Add(&call, intro, 6);
  // Kept for AnnouncerOp_Interrupt, and capped at the room the saved copy has.
  a.openingCount = call.count < ANNOUNCER_OPENING_PIECES ? call.count : ANNOUNCER_OPENING_PIECES;
  std::memcpy(a.openingCall, call.pieces, sizeof(SampleRef) * a.openingCount);
  PlayCalls_NoteOpening(-1.0f);
  Call_Queue(&call, 10.0f, 5.0f);
  // The 5 seconds match the last argument given to Call_Queue, so the two should change together.
  PlayCalls_NoteOpening(g_Clock.gameTime + 5.0f);
}

void AnnouncerOp_Interrupt() {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  for (int i = 0; i < a.openingCount; ++i) {
    int table = a.openingCall[i].table, sample = a.openingCall[i].sample;
    AudioEngine_Stop(table, sample);
    // Follows the chain that starts at this piece. Each link is read before it is cleared, or the
    // way to the next one would be lost. The walk ends when no next table is given, and the guard
    // bounds it should a chain loop.
    for (int guard = 0; table >= 0 && guard < ANNOUNCER_CHAIN_MAX; ++guard) {
      int nextTable = -1, nextSample = -1;
      Audio_GetChain(table, sample, &nextTable, &nextSample);
      Audio_ClearChain(table, sample);
      table = nextTable;
      sample = nextSample;
    }
  }
  Announcer_ClearQueue();
  PlayCalls_NoteOpening(-1.0f);
  int organ = SOUND_ORGAN_DERBY_INTRO;
  // Game type 0 has the park's organ intro, with the alternative at stadiums 3 and 16; other types
  // keep the derby's. The choice has to match the piece that was started, or the stop misses it.
  if (g_Game->gameType == 0) {
    const int park = g_Game->park.stadiumIndex;
    organ = park == 3 || park == 16 ? SOUND_ORGAN_GAME_INTRO_ALT : SOUND_ORGAN_GAME_INTRO;
  }
  AudioEngine_Stop(SOUND_TABLE_CROWD_ORGAN, organ);
}
