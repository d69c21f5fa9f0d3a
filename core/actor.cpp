#include "core/actor.h"

#include <cmath>
#include <cstring>

#include "core/game_state.h"
#include "platform/debug.h"

ActorRecord g_Actors[ACTOR_COUNT];

namespace {

// A delayed start waiting for its time.
struct PendingStart {
  int32_t task;
  float x, z;
  int32_t facing;
};
PendingStart s_Pending[ACTOR_COUNT];

// Reads of a bad actor number land here; writes through it are harmless.
ActorRecord s_NoActor;

ActorRecord* Slot(int actor) {
  if (actor < 0 || actor >= ACTOR_COUNT) {
    std::memset(&s_NoActor, 0, sizeof(s_NoActor));
    return nullptr;
  }
  return &g_Actors[actor];
}

ActorRecord* SlotOrEmpty(int actor) {
  ActorRecord* a = Slot(actor);
  return a ? a : &s_NoActor;
}

int ComplexionOf(const PlayerRecord* p) {
  if (!p || p->complexion == 255) return 2;
  return p->complexion;
}

void Bind(int actor, PlayerRecord* p) {
  ActorRecord* a = &g_Actors[actor];
  a->player = p;
  a->complexion = ComplexionOf(p);
  if (!p) return;
  if (actor != ACTOR_BATTER) {
    a->hand = p->throws;
  } else if (p->bats == 2) {
    // A switch-hitter bats from the side opposite the pitcher's hand.
    a->hand = g_Actors[ACTOR_PITCHER].hand == 0 ? 1 : 0;
  } else {
    a->hand = p->bats;
  }
}

PlayerRecord* FielderAt(TeamGame* t, int position) {
  for (int i = 0; i < 9; ++i) {
    if (t->lineup[i].position == position) return t->lineup[i].player;
  }
  Debug_Print("Error - no match for position.\n");
  return nullptr;
}

}  // namespace

int Actor_GetActive(int actor) { return SlotOrEmpty(actor)->active; }

void Actor_SetActive(int actor, int active) {
  if (ActorRecord* a = Slot(actor)) a->active = active;
}

PlayerRecord* Actor_GetPlayer(int actor) { return SlotOrEmpty(actor)->player; }

Vec3* Actor_GetPos(int actor) { return &SlotOrEmpty(actor)->pos; }

void Actor_SetPos(int actor, const Vec3* pos) {
  ActorRecord* a = Slot(actor);
  if (a && pos) a->pos = *pos;
}

Vec3* Actor_GetAnchorPos(int actor) { return &SlotOrEmpty(actor)->anchor; }

void Actor_SetAnchorPos(int actor, const Vec3* pos) {
  ActorRecord* a = Slot(actor);
  if (a && pos) a->anchor = *pos;
}

Vec3* Actor_GetTargetPos(int actor) { return &SlotOrEmpty(actor)->target; }

void Actor_SetTargetPos(int actor, const Vec3* pos) {
  ActorRecord* a = Slot(actor);
  if (a && pos) a->target = *pos;
}

float Actor_GetHeading(int actor) { return SlotOrEmpty(actor)->heading; }

void Actor_SetHeading(int actor, float heading) {
  ActorRecord* a = Slot(actor);
  if (!a || !(heading == heading)) return;  // NaN would never wrap
  if (heading < -3600.0f || heading > 3600.0f) heading = std::fmod(heading, 360.0f);
  while (heading < 0.0f) heading += 360.0f;
  while (heading > 360.0f) heading -= 360.0f;
  a->heading = heading;
}

int Actor_GetTask(int actor) { return SlotOrEmpty(actor)->task; }

void Actor_SetTask(int actor, int task) {
  if (ActorRecord* a = Slot(actor)) a->task = task;
}

int Actor_GetNextTask(int actor) { return SlotOrEmpty(actor)->nextTask; }

void Actor_SetNextTask(int actor, int task, float param) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  if (task >= 128 && task <= 131) a->anchor = a->pos;
  a->nextTask = task;
  a->param = param;
}

void Actor_SetNextTaskLocked(int actor, int task, float param) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  a->nextTask = task;
  a->param = param;
  a->taskLock = 1;
}

void Actor_ClearPendingTask(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  a->pendingStart = 0;
  a->param = 0.0f;
}

int Actor_StartTask(int actor, int task, float x, float z, int facing, float delay) {
  ActorRecord* a = Slot(actor);
  if (!a) return 0;
  if (delay > 0.0f) {
    s_Pending[actor] = {task, x, z, facing};
    a->param = delay;
    a->pendingStart = 1;
    return 0;
  }
  Actor_SetNextTask(actor, task, delay);
  a->target.x = x;
  a->target.z = z;
  a->facing = facing;
  a->anchor.y = 0.0f;
  a->pendingStart = 0;
  return 1;
}

void Actor_SetFacing(int actor, int facing) {
  if (ActorRecord* a = Slot(actor)) a->facing = facing;
}

void Actor_SetArrivalTime(int actor, float time) {
  if (ActorRecord* a = Slot(actor)) a->arrivalTime = time;
}

void Actor_InitFromLineups(int gameType) {
  (void)gameType;
  std::memset(g_Actors, 0, sizeof(g_Actors));
  for (ActorRecord& a : g_Actors) {
    a.complexion = 2;
    a.hand = 1;
  }
  GameState* g = g_Game;
  if (!g) return;
  if (TeamGame* f = g->fieldingTeam) {
    Bind(ACTOR_PITCHER, f->currentPitcher);
    for (int actor = 1; actor <= 8; ++actor) Bind(actor, FielderAt(f, actor + 1));
  }
  if (TeamGame* b = g->battingTeam) {
    int slot = b->battingSlot;
    if (slot >= 0 && slot < 9) Bind(ACTOR_BATTER, b->lineup[slot].player);
  }
}

void Actor_Place(int actor, PlayerRecord* player, const Vec3* pos, float heading, int firstTask) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  a->active = 1;
  a->param = 0.0f;
  a->pendingStart = 0;
  a->animDone = 0;
  a->animReverse = 0;
  if (pos) a->anchor = *pos;
  a->pos = a->anchor;
  a->prevTask = 0;
  a->task = 0;
  a->nextTask = firstTask;
  a->hand = 1;
  Bind(actor, player);
  a->frame = 0;
  Actor_SetHeading(actor, heading);
}

void Actor_RunTasks() {}

void Actor_UpdateModels() {}

void Actor_LeaveField() {}

void Actor_ScheduleLeaveField() {}

void Actor_ResetTaskMachine() {}
