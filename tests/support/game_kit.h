// The data a whole game needs, written by the data kit into a test folder:
// tuning, schedules, roster sets, animations and the actor task table.
#pragma once

#include <unistd.h>

#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "datakit/anim_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "league/stats.h"
#include "platform/path.h"
#include "tests/support/tempdir.h"

// 1 when every part was written into dir.
inline int GameKit_Write(const char* dir) {
  return Datakit_WriteTuning(dir) == 1 && Datakit_WriteSchedules(dir) == 1 && Datakit_WriteRosterSets(dir) == 1 &&
                 Datakit_WriteAnimations(dir) == 1 && Datakit_WriteActorTasks(dir) == 1
             ? 1
             : 0;
}

// A test suite's game folder: the kit written into a fresh temporary folder
// made the current one, with the game record allocated; left again (and the
// statistics freed) at the end of the suite.
struct GameKitFolder {
  TempDir* kit = nullptr;
  char savedCwd[4096] = "";
};

inline int GameKit_Enter(GameKitFolder* f) {
  f->kit = new TempDir();
  const char* dir = f->kit->path().c_str();
  if (!GameKit_Write(dir)) return 0;
  if (getcwd(f->savedCwd, sizeof f->savedCwd) == nullptr) f->savedCwd[0] = '\0';
  if (!Path_SetCurrentDir(dir)) return 0;
  Math_InitTrigTables();
  return Game_AllocRecord() == CAPI_RESULT_OK ? 1 : 0;
}

inline void GameKit_Leave(GameKitFolder* f) {
  Game_FreeRecord();
  GameReset_All();  // nothing may keep pointing into the freed record
  StatsDB_FreeAll();
  if (f->savedCwd[0] != '\0') Path_SetCurrentDir(f->savedCwd);
  delete f->kit;
  f->kit = nullptr;
}
