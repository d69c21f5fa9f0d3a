#include "announcer/calls_season.h"

#include "announcer/announcer_state.h"
#include "core/game_state.h"
#include "league/season.h"
#include "platform/debug.h"

namespace {

int ValidTeam(int team) { return team >= 0 && team < g_SeasonMode.numTeams && team < SEASON_MAX_TEAMS; }

// Games behind: how far club x stands ahead of club t, in games.
float GamesAhead(const SeasonTeam& x, const SeasonTeam& t) {
  return 0.5f * static_cast<float>((x.wins - t.wins) + (t.losses - x.losses));
}

// 1 when club i leads its division (a tie for first leads too).
int LeadsDivision(int i) {
  const SeasonTeam& t = g_SeasonMode.teams[i];
  for (int k = 0; k < g_SeasonMode.numTeams; ++k) {
    const SeasonTeam& x = g_SeasonMode.teams[k];
    if (k != i && x.league == t.league && x.division == t.division && GamesAhead(x, t) > 0) return 0;
  }
  return 1;
}

// The standing of the team among the rivals `inRace` admits. A team that
// trails is measured against the club at the top (only that club can take
// the title from it); a team at the top against the nearest club behind.
template <typename InRace>
void Standing(int team, InRace inRace, int* count, float* margin, int* rival) {
  *count = 0;
  *margin = 0;
  *rival = -1;
  if (!ValidTeam(team)) return;
  const SeasonTeam& t = g_SeasonMode.teams[team];
  float top = 0, nearestBehind = 0;
  int topTeam = -1, behindTeam = -1, rivals = 0;
  for (int k = 0; k < g_SeasonMode.numTeams; ++k) {
    if (k == team || !inRace(k)) continue;
    ++rivals;
    const float ahead = GamesAhead(g_SeasonMode.teams[k], t);
    if (ahead > 0) {
      ++*count;
      if (topTeam < 0 || ahead > top) {
        top = ahead;
        topTeam = k;
      }
    } else if (behindTeam < 0 || ahead > nearestBehind) {
      nearestBehind = ahead;
      behindTeam = k;
    }
  }
  if (rivals == 0) return;
  if (*count > 0) {
    *margin = top;
    *rival = topTeam;
  } else {
    *margin = nearestBehind;  // 0 when tied for the top, else negative
    *rival = behindTeam;
  }
}

// Step two of the race status for one race: the fields of a division or a
// wild-card race. Gives 1 when the wild-card race is to be looked at next.
struct RaceFields {
  int32_t *clinched, *couldClinch, *lost, *couldLose, *ahead, *number;
};

int WorkOutRace(int team, int c, float m, int r, const RaceFields& f, const char* what) {
  *f.ahead = c;
  const int G = Announcer_SeasonGamesPerTeam();
  const SeasonTeam& t = g_SeasonMode.teams[team];
  if (c == 0) {
    if (m >= 0 || !ValidTeam(r)) {
      Debug_Print("Team can't clinch %s.\n", what);
      return 0;
    }
    const SeasonTeam& x = g_SeasonMode.teams[r];
    const int e = G - x.losses - t.wins + 1;
    const int g2 = G - x.wins - t.losses + 1;
    *f.number = e;
    if (e <= 0) {
      *f.clinched = 1;
      Debug_Print("Already clinched %s\n", what);
    } else if (e == 1 && g2 > 1) {
      *f.couldClinch = 1;
      Debug_Print("Team could clinch %s with a victory.\n", what);
    } else {
      Debug_Print("Team can't clinch %s.\n", what);
    }
    return 0;
  }
  if (!ValidTeam(r)) return 1;
  const SeasonTeam& x = g_SeasonMode.teams[r];
  const int e = G - x.wins - t.losses + 1;
  const int g2 = G - x.losses - t.wins + 1;
  *f.number = g2;
  if (e <= 0) {
    *f.couldLose = 0;
    *f.lost = 1;
    Debug_Print("Already lost %s\n", what);
  } else if (e == 1) {
    *f.couldLose = 1;
    Debug_Print("Team could lose %s with a loss.\n", what);
  } else {
    *f.couldLose = 0;
    Debug_Print("Team can't lose %s.\n", what);
  }
  return 1;
}

}  // namespace

const SeasonTeam* Announcer_SeasonTeamOf(int side) {
  if (g_Game == nullptr || !g_Game->seasonGame || (side != 0 && side != 1)) return nullptr;
  const int team = g_Game->teams[side].teamIndex;
  return ValidTeam(team) ? &g_SeasonMode.teams[team] : nullptr;
}

int Announcer_SeasonGamesPerTeam() { return g_SeasonMode.options.words[OPT_GAMES_PER_SEASON]; }

void Announcer_RecentRecord(int team, int limit, int* wins, int* losses) {
  int w = 0, l = 0;
  // The walk stops only once more than `limit` games are counted, so it
  // counts limit + 1 games: the remark's margin (more than six) was set on
  // that many, nine of the last eleven, and is kept with it.
  for (int day = g_SeasonMode.curDay; day >= 0 && w + l <= limit; --day) {
    if (day >= SEASON_DAYS) continue;
    for (int slot = SEASON_GAMES_PER_DAY - 1; slot >= 0 && w + l <= limit; --slot) {
      const ScheduleGame& s = g_SeasonMode.schedule[day][slot];
      if (s.home < 0 || s.homeRuns == s.visitorRuns) continue;
      if (s.home != team && s.visitors != team) continue;
      const int mine = s.home == team ? s.homeRuns : s.visitorRuns;
      const int theirs = s.home == team ? s.visitorRuns : s.homeRuns;
      if (mine > theirs)
        ++w;
      else
        ++l;
    }
  }
  *wins = w;
  *losses = l;
}

void Announcer_TeamRecordRemark() {
  const float r = Announcer_Draw();
  (void)r;  // drawn for the remark's variety; its three remarks have one form each
  if (!Announcer_Active()) return;
  const int side = g_Game->battingSide == 1 ? 1 : 0;
  const SeasonTeam* t = Announcer_SeasonTeamOf(side);
  if (t == nullptr) return;
  if (t->wins > 4 && t->losses == 0) {
    Announcer_QueuePhrase(1101, 1.0f, 0.0f);
  } else if (t->losses > 4 && t->wins == 0) {
    Announcer_QueuePhrase(1102, 1.0f, 0.0f);
  } else if (t->wins + t->losses > 30) {
    int w = 0, l = 0;
    Announcer_RecentRecord(g_Game->teams[side].teamIndex, 10, &w, &l);
    if (w - l > 6) Announcer_QueuePhrase(1103, 1.0f, 0.0f);
    if (l - w > 6) Announcer_QueuePhrase(1104, 1.0f, 0.0f);
  }
}

void Announcer_DivisionStanding(int team, int* count, float* margin, int* rival) {
  if (!ValidTeam(team)) {
    Standing(team, [](int) { return false; }, count, margin, rival);
    return;
  }
  const SeasonTeam& t = g_SeasonMode.teams[team];
  Standing(
      team,
      [&t](int k) { return g_SeasonMode.teams[k].league == t.league && g_SeasonMode.teams[k].division == t.division; },
      count, margin, rival);
}

void Announcer_WildCardStanding(int team, int* count, float* margin, int* rival) {
  if (!ValidTeam(team)) {
    Standing(team, [](int) { return false; }, count, margin, rival);
    return;
  }
  const SeasonTeam& t = g_SeasonMode.teams[team];
  Standing(
      team, [&t](int k) { return g_SeasonMode.teams[k].league == t.league && !LeadsDivision(k); }, count, margin,
      rival);
}

void Announcer_ClearRace() {
  const int G = Announcer_SeasonGamesPerTeam();
  for (RaceRecord& r : g_Announcer.race) {
    r = RaceRecord{};
    r.divisionAhead = r.wildcardAhead = -1;
    r.divisionNumber = r.wildcardNumber = r.gamesRemaining = G;
  }
}

void Announcer_RaceStatus(int team, int side) {
  if (!Announcer_Active() || !ValidTeam(team) || (side != 0 && side != 1)) return;
  RaceRecord& race = g_Announcer.race[side];
  const SeasonTeam& t = g_SeasonMode.teams[team];
  race.gamesRemaining = Announcer_SeasonGamesPerTeam() - t.wins - t.losses;
  int c = 0, r = -1;
  float m = 0;
  Announcer_DivisionStanding(team, &c, &m, &r);
  const RaceFields division = {&race.clinchedDivision, &race.couldClinchDivision, &race.lostDivision,
                               &race.couldLoseDivision, &race.divisionAhead, &race.divisionNumber};
  if (!WorkOutRace(team, c, m, r, division, "division")) return;
  Announcer_WildCardStanding(team, &c, &m, &r);
  const RaceFields wildcard = {&race.clinchedWildcard, &race.couldClinchWildcard, &race.lostWildcard,
                               &race.couldLoseWildcard, &race.wildcardAhead, &race.wildcardNumber};
  WorkOutRace(team, c, m, r, wildcard, "wild card");
}
