// The front end's screens as the game sees them, and their stand-ins.
#include "frontend/api/screens.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/seams/seam.h"

namespace {
const ScreensOps* s_ops = nullptr;

// The one place that decides between the front end and the stand-in.
const ScreensOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Screens_Install(const ScreensOps* ops) { s_ops = ops; }

void Bullpen_BringInPitcher(int rosterIndex, int team) {
  const ScreensOps* o = Live();
  if (o != nullptr && o->BringInPitcher != nullptr) return o->BringInPitcher(rosterIndex, team);
  if (g_Game == nullptr) return;
  if (team < 0 || team > 1 || rosterIndex < 0 || rosterIndex >= TEAM_ROSTER) return;
  TeamGame& t = g_Game->teams[team];
  t.currentPitcher = &t.roster[rosterIndex];
}

// Without the line-up screen the bench list stays as it is.
void Lineup_CollectBench(int side, List* bench) {
  const ScreensOps* o = Live();
  if (o != nullptr && o->CollectBench != nullptr) o->CollectBench(side, bench);
}

void Lineup_MarkInGame(int team) {
  const ScreensOps* o = Live();
  if (o != nullptr && o->MarkInGame != nullptr) o->MarkInGame(team);
}

void Ui_FormatDate(int monthStyle, int dayStyle, int flags, int day, char* out, int size) {
  const ScreensOps* o = Live();
  if (o != nullptr && o->FormatDate != nullptr) return o->FormatDate(monthStyle, dayStyle, flags, day, out, size);
  if (out == nullptr || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "Day %d", day + 1);
}

const char* PlayoffGameTitle() {
  const ScreensOps* o = Live();
  if (o != nullptr && o->PlayoffGameTitle != nullptr) return o->PlayoffGameTitle();
  return "";
}
