/*
 * Works out a club's magic number from the standings and holds state shared by the season screens,
 * of which only g_SeasonEndStage is written here. The dialogs' DoModal methods just return what
 * FrontendScreen_CloseAtOnce gives for their name.
 */
#include "frontend/season/season_screens.h"

#include "frontend/frame/main_frame.h"
#include "frontend/screens/game_screens.h"
#include "league/season.h"
#include "platform/debug.h"

int32_t g_SeasonEndStage = 0;
int32_t g_NoSeasonLoaded = 0;
int32_t g_PlayoffView = 0;
int32_t g_PlayoffTreeFlag = 0;

int Season_MagicNumber(const Season* season, int club) {
  if (season == nullptr || club < 0 || club >= season->numTeams || club >= SEASON_MAX_TEAMS) return -1;
  const SeasonTeam& t = season->teams[club];
  const int games = season->options.words[OPT_GAMES_PER_SEASON];
  int magic = 0;
  for (int i = 0; i < season->numTeams && i < SEASON_MAX_TEAMS; ++i) {
    const SeasonTeam& o = season->teams[i];
    if (i == club || o.league != t.league || o.division != t.division) continue;
    // The hardest division rival sets the result. With 82 games, 50 wins and 30 rival losses this
    // is 3: the rival can reach 52 wins, so 53 are needed. Beaten rivals give zero or less and
    // leave magic alone.
    const int m = games + 1 - t.wins - o.losses;
    if (m > magic) magic = m;
  }
  return magic;
}

int Season_BeginNextSeason() {
  g_SeasonEndStage = 0;
  Frame_RedrawBackground();
  return 1;
}

int CStandings_Dialog::DoModal() { return FrontendScreen_CloseAtOnce("CStandings_Dialog"); }
int CLeagueLeaders_Dialog::DoModal() { return FrontendScreen_CloseAtOnce("CLeagueLeaders_Dialog"); }
int CTeamRoster_Dialog::DoModal() { return FrontendScreen_CloseAtOnce("CTeamRoster_Dialog"); }
int CScheduleCalendar_Dialog::DoModal() { return FrontendScreen_CloseAtOnce("CScheduleCalendar_Dialog"); }
int CPlayoffTree_Dialog::DoModal() { return FrontendScreen_CloseAtOnce("CPlayoffTree_Dialog"); }
