// Shared helpers of the general manager's organisation files.
#pragma once

struct Season;
struct SeasonTeam;
struct PlayerRecord;

// The club's record, or null for a bad index or season.
SeasonTeam* RosterGm_Team(Season* season, int club);
// Appends a news item of the kind for a player of a club.
void RosterGm_AddNews(Season* season, int kind, int club, const PlayerRecord* p);
// Organises one level of the club (placement, line-ups, rotation); false
// when the level was left as it was.
bool RosterGm_AssignLevel(Season* season, int club, int level, float b);
// A player id, -1 for none.
int RosterGm_Id(const PlayerRecord* p);

enum { NEWS_KIND_SIGNING = 2, NEWS_KIND_RELEASE = 3 };
