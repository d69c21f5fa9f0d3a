// The front end's season and league screens as the main screen and the
// after-game dispatch open them (each DoModal answers the button that
// closed it), and the season words they share with the main window. Until
// their pages are drawn every screen closes at once (noting its name as
// the last screen opened, see frontend/game_screens.h).
#pragma once
#include <cstdint>

struct Season;

// 1 or 2 while the end of a season is in progress (the main screen shows
// badge 535 or 534), else 0.
extern int32_t g_SeasonEndStage;
// -1 when no season could be loaded, else 0.
extern int32_t g_NoSeasonLoaded;
// The playoff screens' view choice (F1 to F4 on the playoff hub: 0 to 3).
extern int32_t g_PlayoffView;
// 1 when the playoff hub reopens its playoff tree after a game.
extern int32_t g_PlayoffTreeFlag;

// The magic number of a season club: the fewest further wins of the club
// (or losses of its division's best other club) that make it the division
// winner, counted against the season's games per club; 0 once it has
// clinched (and for a club alone in its division), -1 for a bad club.
// The standings screen will show it; the milestone check reads it now.
int Season_MagicNumber(const Season* season, int club);
// The next-season step of the end of a season. The season screens will
// take the user through the new year; until then the end-of-season stage
// is cleared and the main window repainted without its badge. Answers 1.
int Season_BeginNextSeason();

class CStandings_Dialog {
 public:
  int DoModal();
};

class CLeagueLeaders_Dialog {
 public:
  int DoModal();
};

class CTeamRoster_Dialog {
 public:
  int DoModal();
};

class CScheduleCalendar_Dialog {
 public:
  int DoModal();
};

class CPlayoffTree_Dialog {
 public:
  int DoModal();
};
