/*
 * Translates team indexes between the alphabetical and the season order by looking up a team's key
 * from one list in the other, and builds the team combo texts on top of that. Club names and the
 * season's user flags are stored by season index, so a combo's alphabetical index has to be
 * translated before either is read. Team_MapIndex searches only as many keys as the running season
 * has teams, while Team_SeasonIndexOf searches all 32.
 */
#include "frontend/kit/team_tables.h"

#include <cstdio>
#include <cstring>

#include "frontend/frame/frontend_modes.h"
#include "league/club_names.h"
#include "league/season.h"

// Both lists must hold the same keys in identical spelling, since the comparison is exact and case
// matters.
const char TeamKeyTable[2][TEAM_INDEX_COUNT][TEAM_KEY_CHARS] = {
    {
        "BAYPORT",      "BLUEMESA",      "CEDARBLUFF",  "COLDHARBOR",   "COPPERHILL", "DESERTSPRINGS",
        "DUSTWATER",    "EASTPORT",      "FAIRHAVEN",   "GOLDENSHORE",  "GRANITEPEAK", "IRONFALLS",
        "KINGSBRIDGE",  "LANTERNBAY",    "MAPLEGROVE",  "MILLBROOK",    "NORTHGATE",  "OAKMONT",
        "PRAIRIECITY",  "REDWOODVALLEY", "RIDGEMONT",   "RIVERBEND",    "SANDYHOLLOW", "SIERRAVISTA",
        "SILVERLAKE",   "STONEBRIDGE",   "SUNSETHARBOR", "TALLPINES",   "THUNDERRIDGE", "WESTFIELD",
        "AllStarsA",    "AllStarsN",
    },
    {
        "BAYPORT",     "COLDHARBOR",  "MILLBROOK",    "NORTHGATE",     "SILVERLAKE",    "IRONFALLS",
        "PRAIRIECITY", "RIDGEMONT",   "STONEBRIDGE",  "TALLPINES",     "CEDARBLUFF",    "DUSTWATER",
        "GRANITEPEAK", "REDWOODVALLEY", "EASTPORT",   "FAIRHAVEN",     "KINGSBRIDGE",   "LANTERNBAY",
        "OAKMONT",     "RIVERBEND",   "MAPLEGROVE",   "COPPERHILL",    "SANDYHOLLOW",   "WESTFIELD",
        "THUNDERRIDGE", "DESERTSPRINGS", "BLUEMESA",  "GOLDENSHORE",   "SIERRAVISTA",   "SUNSETHARBOR",
        "AllStarsN",   "AllStarsA",
    },
};

// BLUEMESA, alphabetical index 1, has season index 26, hence 192 + 26 = 218. A change to the
// season order needs these ids changed with it.
const int TeamLogoBitmaps[TEAM_INDEX_COUNT] = {
    192, 218, 202, 193, 213, 217, 203, 206, 207, 219, 204, 197, 208, 209, 212, 194,
    195, 210, 198, 205, 199, 211, 214, 220, 196, 200, 221, 201, 216, 215, 191, 190,
};

namespace {

// The first index below limit whose key in the table equals key, or -1.
int FindKey(int order, const char* key, int limit) {
  if (limit > TEAM_INDEX_COUNT) limit = TEAM_INDEX_COUNT;
  for (int i = 0; i < limit; ++i)
    if (std::strncmp(TeamKeyTable[order][i], key, TEAM_KEY_CHARS) == 0) return i;
  return -1;
}

int InSeasonMode() { return Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB; }

}  // namespace

int Team_MapIndex(int index, int direction) {
  if (index < 0 || index >= TEAM_INDEX_COUNT) return 0;
  const int from = direction == TEAM_MAP_TO_SEASON ? TEAM_ORDER_ALPHA : TEAM_ORDER_SEASON;
  const int to = from == TEAM_ORDER_ALPHA ? TEAM_ORDER_SEASON : TEAM_ORDER_ALPHA;
  // With 30 teams, index 30 ("AllStarsA") sits at season index 31, beyond the limit, and gives 0.
  // A result of 0 can therefore also mean the first team.
  const int found = FindKey(to, TeamKeyTable[from][index], g_SeasonMode.numTeams);
  return found < 0 ? 0 : found;
}

int Team_SeasonIndexOf(int alphaIndex) {
  if (alphaIndex < 0 || alphaIndex >= TEAM_INDEX_COUNT) return -1;
  return FindKey(TEAM_ORDER_SEASON, TeamKeyTable[TEAM_ORDER_ALPHA][alphaIndex], TEAM_INDEX_COUNT);
}

void Team_ComboName(int alphaIndex, char* out) {
  // Emptied first, so an index outside the table leaves an empty string.
  out[0] = 0;
  if (alphaIndex == TEAM_ALPHA_AL_ALL_STARS || alphaIndex == TEAM_ALPHA_NL_ALL_STARS) {
    std::snprintf(out, TEAM_COMBO_TEXT_CHARS, "%s", alphaIndex == TEAM_ALPHA_AL_ALL_STARS ? "AL All Stars" : "NL All Stars");
    return;
  }
  const int club = Team_SeasonIndexOf(alphaIndex);
  if (club < 0) return;
  // The club's name is "City Nickname" with a one-word nickname.
  const char* name = g_ClubNameTable[club];
  // Searching from the right keeps a city of several words whole: "Blue Mesa X" is cut after 9
  // characters.
  const char* nick = std::strrchr(name, ' ');
  const int cityChars = nick != nullptr ? (int)(nick - name) : (int)std::strlen(name);
  std::snprintf(out, TEAM_COMBO_TEXT_CHARS, "%.*s", cityChars, name);
}

void Ui_MarkHumanTeam(const char* name, int alphaIndex, char* out) {
  int human = 0;
  // The season's teams are consulted in season mode only; elsewhere the name is copied without a
  // mark. out must not overlap name, since snprintf doesn't allow that.
  if (InSeasonMode()) {
    const int team = Team_MapIndex(alphaIndex, TEAM_MAP_TO_SEASON);
    human = g_SeasonMode.teams[team].userFlag == 1;
  }
  std::snprintf(out, TEAM_COMBO_TEXT_CHARS, human ? "* %s" : "%s", name);
}

int Ui_TeamComboCount() {
  const int mode = Frontend_GetMode();
  // The all-star teams are the last two alphabetical indexes, so a smaller count is enough to
  // leave them out.
  return mode == FRONTEND_MODE_SEASON_HUB || mode == FRONTEND_MODE_PLAYOFF_HUB ? TEAM_CLUB_COUNT : TEAM_INDEX_COUNT;
}
