// The announcer and the season: a club's season record remarked on once per
// side and game (an unbeaten or winless start, a hot or cold run), and at the
// start of a season game each club's place in the pennant race (can a win
// clinch, a loss lose, its division or the wild card), which the game's
// close and the first inning's remarks speak of. Everything is read from
// the season of the season mode: its clubs' leagues, divisions, wins and
// losses, its games per team, its schedule of played games, its day.
#pragma once

struct SeasonTeam;

// The season team of a side of the game (0 home, 1 visitors), null outside
// a season game or for a club the season does not hold.
const SeasonTeam* Announcer_SeasonTeamOf(int side);
// The season's games per team (16, 81 or 162; 0 without a season).
int Announcer_SeasonGamesPerTeam();

// After the first pitch of a plate appearance, once per side and game.
void Announcer_TeamRecordRemark();
// The team's wins and losses in its most recent decided games, walking the
// schedule back from the current day. The count is kept to `limit` games.
void Announcer_RecentRecord(int team, int limit, int* wins, int* losses);
// Fills the side's race record for season team `team`.
void Announcer_RaceStatus(int team, int side);
// The standing queries: clubs ahead of the team (in its division; for the
// wild card among its league's clubs that do not lead their divisions), the
// margin in games behind the nearest club ahead (negative, the lead over
// the nearest club behind, when none is ahead), and that rival club (-1
// when the team has no rival).
void Announcer_DivisionStanding(int team, int* count, float* margin, int* rival);
void Announcer_WildCardStanding(int team, int* count, float* margin, int* rival);
// Clears both race records (flags 0, counts -1, numbers and games left the
// season's games per team).
void Announcer_ClearRace();
