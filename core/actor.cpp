#include "core/actor.h"

#include "core/load_error.h"
#include "core/actor_task_file.h"

#include "core/task_ids.h"
#include "engine/api/scene.h"
#include "core/flow.h"

#include <cmath>
#include <cstring>

#include "core/actor_tasks.h"
#include "core/game_state.h"
#include "core/umpire.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "engine/api/camera.h"
#include "league/player.h"
#include "league/team_game.h"
#include "platform/debug.h"

ActorRecord g_Actors[ACTOR_COUNT];

namespace {

constexpr float kFovDegrees = 70.0f;           // the field of view at which distances count as they are
constexpr float kCatcherHideDistance = 8.0f;   // the catcher and plate umpire stand in the camera
constexpr float kRootLiftTaskOffset = 2.719755f;
constexpr int kDustFrame = 200;                // slides raise dust after this animation time
constexpr int kNoPlayerId = -1;

// What the last update did to each model.
struct ModelView {
  int32_t shown;
  int32_t detail;
  int32_t mirrored;
  int32_t uniform;  // ActorUniform
};
ModelView s_View[ACTOR_COUNT];

// Models do not exist until the scene builds them.
void SetStartUpValues() {
  for (int i = 0; i < ACTOR_COUNT; ++i) {
    g_Actors[i].model = ENGINE_HANDLE_NONE;
    g_Actors[i].complexion = 2;
    g_Actors[i].hand = 1;
    s_View[i] = {0, -1, 0, ACTOR_UNIFORM_KEPT};
  }
}

struct StartUp {
  StartUp() { SetStartUpValues(); }
} s_StartUp;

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

bool IsUmpire(int actor) { return actor >= ACTOR_PLATE_UMPIRE && actor <= ACTOR_LAST_UMPIRE; }
bool IsBatterOrRunner(int actor) { return actor >= ACTOR_BATTER && actor <= ACTOR_RUNNER_THIRD; }
bool HasModel(const ActorRecord* a) { return a->model != ENGINE_HANDLE_NONE; }

// Complexion rows of the skin table run 0-3; "none" (255) and anything else
// that is no row reads as 2.
int ComplexionOf(const PlayerRecord* p) {
  if (!p || p->complexion > 3) return 2;
  return p->complexion;
}

int FacialHairOf(const PlayerRecord* p) { return p && p->facialHair != 0 ? 1 : 0; }

void DeriveComplexionAndHand(int actor) {
  ActorRecord* a = &g_Actors[actor];
  const PlayerRecord* p = a->player;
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

void Bind(int actor, PlayerRecord* p) {
  g_Actors[actor].player = p;
  DeriveComplexionAndHand(actor);
}

// ---------------------------------------------------------------------------
// Appearance.

// An entry the scene could not find is -1; swapping it would repaint the
// polygons left untextured for a missing picture, so it is left alone.
void ReplaceTexture(const ActorRecord* a, int oldTexture, int newTexture) {
  if (oldTexture < 0 || newTexture < 0) return;
  OBJ_ReplaceModelTexture(a->model, oldTexture, newTexture);
}

bool SkinRow(int row) { return row >= 0 && row < ACTOR_ART_SKIN_ROWS; }

void ApplyUniform(int actor, int kind) {
  TextureSet* set = nullptr;
  if (kind == ACTOR_UNIFORM_HOME) set = g_ActorArt.homeUniforms;
  if (kind == ACTOR_UNIFORM_VISITORS) set = g_ActorArt.visitorUniforms;
  if (kind == ACTOR_UNIFORM_UMPIRES) set = g_ActorArt.umpireUniforms;
  s_View[actor].uniform = kind;
  if (set) TEXSET_ApplyToModel(g_Actors[actor].model, set);
}

// Team record (0 home, 1 visitors) the player belongs to, or -1.
int TeamRecordOf(const PlayerRecord* p) {
  GameState* g = g_Game;
  if (!g) return -1;
  bool sameClub = g->teams[0].teamIndex == g->teams[1].teamIndex;
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < TEAM_ROSTER; ++s) {
      const PlayerRecord* r = &g->teams[t].roster[s];
      // Both sides of an intra-squad game carry the same ids: only the
      // record's address tells them apart.
      if (sameClub ? r == p : (r->playerId == p->playerId && p->playerId != kNoPlayerId)) return t;
    }
  }
  return -1;
}

int UniformFor(const PlayerRecord* p) {
  GameState* g = g_Game;
  if (!g) return ACTOR_UNIFORM_KEPT;
  if (Game_IsDerby(g)) return p->teamIndex < 15 ? ACTOR_UNIFORM_VISITORS : ACTOR_UNIFORM_HOME;
  int t = TeamRecordOf(p);
  if (t < 0) return ACTOR_UNIFORM_KEPT;
  return t == 0 ? ACTOR_UNIFORM_HOME : ACTOR_UNIFORM_VISITORS;
}

// The first number slot (0 to slots - 1; slot s is roster slot s % 25 of team
// record s / 25 when slots is 50, or of either team record when 25) whose
// player has p's id, or -1.
int NumberSlotOf(const PlayerRecord* p, int slots) {
  GameState* g = g_Game;
  if (!g || p->playerId == kNoPlayerId) return -1;
  for (int s = 0; s < slots; ++s) {
    int slot = s % TEAM_ROSTER;
    if (slots > TEAM_ROSTER) {
      if (g->teams[s / TEAM_ROSTER].roster[slot].playerId == p->playerId) return s;
    } else if (g->teams[0].roster[slot].playerId == p->playerId ||
               g->teams[1].roster[slot].playerId == p->playerId) {
      return s;
    }
  }
  return -1;
}

void ApplyNumber(ActorRecord* a, int slot) {
  if (slot < 0 || slot >= ACTOR_ART_NUMBER_SLOTS) return;
  int tex = g_ActorArt.numberTex[slot];
  if (tex == a->numberTex) return;
  ReplaceTexture(a, a->numberTex, tex);
  a->numberTex = tex;
}

// Batters and runners wear the column-12 texture where column 6 was.
void ApplyRunnerSkinVariant(const ActorRecord* a, int c) {
  ReplaceTexture(a, g_ActorArt.skin[ACTOR_ART_SKIN_RUNNER_TO][c], g_ActorArt.skin[ACTOR_ART_SKIN_RUNNER_FROM][c]);
}

void ApplySkin(int actor, bool runnerVariant) {
  ActorRecord* a = &g_Actors[actor];
  int c = a->complexion;
  if (a->skinApplied == c || !SkinRow(c)) return;
  if (SkinRow(a->skinApplied)) {
    for (int col = 0; col < ACTOR_ART_SKIN_COLUMNS; ++col) {
      if (col == ACTOR_ART_SKIN_SKIPPED) continue;
      ReplaceTexture(a, g_ActorArt.skin[col][a->skinApplied], g_ActorArt.skin[col][c]);
    }
  }
  if (runnerVariant) ApplyRunnerSkinVariant(a, c);
  a->skinApplied = c;
}

void ApplyExtraSkin(ActorRecord* a) {
  int c = a->complexion;
  if (!SkinRow(c)) return;
  if (SkinRow(a->extraTexApplied)) ReplaceTexture(a, g_ActorArt.extraSkin[a->extraTexApplied], g_ActorArt.extraSkin[c]);
  a->extraTexApplied = c;
}

void DressUmpire(int actor) {
  ActorRecord* a = &g_Actors[actor];
  ApplyUniform(actor, ACTOR_UNIFORM_UMPIRES);
  int k = Umpire_GetLook(actor - ACTOR_PLATE_UMPIRE);
  if (k < 0 || k >= ACTOR_ART_UMPIRE_LOOKS || a->skinApplied == k) return;
  if (a->skinApplied >= 0 && a->skinApplied < ACTOR_ART_UMPIRE_LOOKS) {
    for (int col = 0; col < ACTOR_ART_UMPIRE_COLUMNS; ++col) {
      ReplaceTexture(a, g_ActorArt.umpire[col][a->skinApplied], g_ActorArt.umpire[col][k]);
    }
  }
  a->skinApplied = k;
}

void DressPlayer(int actor) {
  ActorRecord* a = &g_Actors[actor];
  const PlayerRecord* p = a->player;
  int uniform = UniformFor(p);
  if (uniform != ACTOR_UNIFORM_KEPT) ApplyUniform(actor, uniform);
  if (g_GfxOptions.namesAndNumbers == 1) ApplyNumber(a, NumberSlotOf(p, TEAM_ROSTER));
  ApplySkin(actor, IsBatterOrRunner(actor));
  Actor_ReplaceFace(actor, 3 * FacialHairOf(p) + a->complexion);
  ApplyExtraSkin(a);
}

// Umpires get their look; any other actor without a player, or without a
// model, gets no textures.
void Dress(int actor) {
  ActorRecord* a = &g_Actors[actor];
  if (!HasModel(a)) return;
  if (IsUmpire(actor)) {
    DressUmpire(actor);
  } else if (a->player) {
    DressPlayer(actor);
  }
}

// The animation handle of a task, or 0 with 1 answered when the task or its
// animation is unknown.
int TaskAnimation(int task, uint32_t* handle, int* noRootMotion) {
  if (task < 0 || task >= ACTOR_TASK_COUNT) return 0;
  int anim = g_ActorTasks[task].anim;
  if (anim < 0 || anim >= g_AnimDB.count) return 0;
  *handle = g_AnimDB.entries[anim].handle;
  *noRootMotion = g_ActorTasks[task].noRootMotion;
  return 1;
}

// ---------------------------------------------------------------------------
// Binding helpers.

bool OnFieldActor(const PlayerRecord* p) {
  for (int i = 0; i <= 8; ++i) {
    if (g_Actors[i].player == p) return true;
  }
  return false;
}

bool InLineup(const TeamGame* t, const PlayerRecord* p) {
  for (int i = 0; i < 9; ++i) {
    if (t->lineup[i].player == p) return true;
  }
  return p == t->currentPitcher;
}

PlayerRecord* FielderAt(TeamGame* t, int position) {
  for (int i = 0; i < 9; ++i) {
    if (t->lineup[i].position == position) return t->lineup[i].player;
  }
  Debug_Print("Error - no match for position.\n");
  return nullptr;
}

void ClearForGame(ActorRecord* a) {
  // The scene's fields (model, its kind and the textures on it) and the
  // task lock are the scene's and the runner's; everything else starts over.
  a->active = 0;
  a->player = nullptr;
  a->anchor = a->pos = a->target = a->velocity = Vec3{0.0f, 0.0f, 0.0f};
  a->heading = 0.0f;
  a->frame = 0;
  a->animDone = a->animReverse = a->animHold = 0;
  a->prevTask = a->task = a->nextTask = 0;
  a->arrivalTime = 0.0f;
  a->param = 0.0f;
  a->pendingStart = 0;
  a->facing = 0;
  a->complexion = 2;
  a->hand = 1;
}

void PlaceCommon(int actor, PlayerRecord* player, const Vec3* pos, int firstTask) {
  ActorRecord* a = &g_Actors[actor];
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
}

float Rad(float degrees) { return degrees / MATH_DEG_PER_RAD; }

void OrientTo(EngineHandle object, float heading) {
  float h = Rad(heading);
  Vec3 forward = {Math_SinT(h), 0.0f, Math_CosT(h)};
  Vec3 up = {0.0f, 1.0f, 0.0f};
  OBJ_SetOrientation(object, &forward, &up);
}

void ShowModel(int actor, int shown) {
  const ActorRecord* a = &g_Actors[actor];
  if (HasModel(a)) OBJ_Show(a->model, shown);
  s_View[actor].shown = shown;
}

void SetDetail(int actor, int level) {
  const ActorRecord* a = &g_Actors[actor];
  if (HasModel(a)) OBJ_SetModelDetail(a->model, level);
  s_View[actor].detail = level;
}

void SetMirrored(int actor, int mirrored) {
  const ActorRecord* a = &g_Actors[actor];
  if (HasModel(a)) OBJ_SetModelMirrored(a->model, mirrored);
  s_View[actor].mirrored = mirrored;
}

// The game step's mirroring: the batter by the side he bats from, the
// fielders and umpires by their throwing hand, runners never.
int PoseMirrored(int actor, const ActorRecord* a) {
  if (actor == ACTOR_BATTER) return a->hand == 1;
  if (IsBatterOrRunner(actor)) return 0;
  return a->hand == 0;
}

void HideDust(int actor) {
  if (!IsBatterOrRunner(actor)) return;
  ActorSlideDust* d = &g_ActorDust[actor - ACTOR_BATTER];
  for (EngineHandle o : d->object) {
    if (o != ENGINE_HANDLE_NONE) OBJ_Show(o, 0);
  }
  d->shown = 0;
}

bool RaisesDust(const ActorRecord* a) {
  return (a->task == TASK_STOP_TURN_BACK || a->task == TASK_SLIDE_FEET || a->task == TASK_SLIDE_HEAD) &&
         a->frame > kDustFrame;
}

void PlaceDust(int actor) {
  const ActorRecord* a = &g_Actors[actor];
  ActorSlideDust* d = &g_ActorDust[actor - ACTOR_BATTER];
  d->pos = Vec3{a->pos.x - 1.0f, 0.0f, a->pos.z - 1.0f};
  d->heading[0] = a->heading + 90.0f;
  d->heading[1] = a->heading - 90.0f;
  for (int i = 0; i < 2; ++i) {
    if (d->object[i] == ENGINE_HANDLE_NONE) continue;
    OBJ_SetPosition(d->object[i], &d->pos);
    OrientTo(d->object[i], d->heading[i]);
    OBJ_Show(d->object[i], 1);
  }
  d->shown = 1;
}

bool ShownByOptions(int actor, const ActorRecord* a, bool exactlyOne) {
  if (exactlyOne ? a->active != 1 : a->active == 0) return false;
  return !IsUmpire(actor) || g_GfxOptions.umpiresShown == 1;
}

// The table entry of each actor's heading as the headless update last
// worked it out: the heading of a step is mostly the one of the step before.
struct HeadingMemo {
  int32_t valid;
  float heading;
  int32_t trigIndex;
};
HeadingMemo s_Heading[ACTOR_COUNT];

void ForgetHeadingMemos() { std::memset(s_Heading, 0, sizeof s_Heading); }

// pos from the anchor, the root offset o and the heading's table sine s and
// cosine c; only the jump moves up and down.
void PlaceByRoot(ActorRecord* a, Vec3 o, float s, float c) {
  a->pos.x = a->anchor.x + c * o.x + s * o.z;
  a->pos.z = a->anchor.z - s * o.x + c * o.z;
  a->pos.y = a->anchor.y;
  if (a->task == TASK_JUMP) a->pos.y = a->anchor.y + o.y - kRootLiftTaskOffset;
}

int TrigIndexOfHeading(int actor, float heading) {
  HeadingMemo* memo = &s_Heading[actor];
  if (!memo->valid || std::memcmp(&memo->heading, &heading, sizeof heading) != 0)
    *memo = {1, heading, Math_TrigIndex(Rad(heading))};
  return memo->trigIndex;
}

// One actor's step of the model update in a game nobody looks at: the task,
// the root motion and the frame move the actor; the model's detail, pose
// and dust only draw him. His model is the game's own figure model (a
// headless game has no scene), read and set here directly as the object
// seam's stand-ins would.
void UpdateHeadless(int actor, ActorRecord* a) {
  if (a->nextTask != a->task || a->taskLock == 1) Actor_CommitTask(actor);
  AnimModel* m = HasModel(a) ? Anim_GetModel(a->model) : nullptr;
  float o[3] = {0.0f, 0.0f, 0.0f};
  int32_t length = m != nullptr ? MODEL_GetRootAndLength(m, o) : 0;
  int i = TrigIndexOfHeading(actor, a->heading);
  PlaceByRoot(a, Vec3{o[0], o[1], o[2]}, g_SinTable[i], g_CosTable[i]);
  Actor_AdvanceFrameOf(actor, HasModel(a) ? length : ActorTask_ListLength(a->task));
  if (m != nullptr) MODEL_SetFrame(m, a->frame);
}

bool StandsInCamera(int actor) { return actor == ACTOR_CATCHER || actor == ACTOR_PLATE_UMPIRE; }

float ScaledDistance(const Vec3* camera, const Vec3* point, float fov) {
  return Vec3_Distance(camera, point) * (fov / kFovDegrees);
}

}  // namespace

void Actor_ForgetPlayersIn(const void* block, size_t bytes) {
  const char* begin = static_cast<const char*>(block);
  for (ActorRecord& a : g_Actors) {
    const char* at = reinterpret_cast<const char*>(a.player);
    if (begin != nullptr && at >= begin && at < begin + bytes) a.player = nullptr;
  }
}

void Actor_ClearAll() {
  // The undrawn models the actors were given go back to the pool; a model
  // of the scene is the scene's to free.
  for (ActorRecord& a : g_Actors) Anim_DestroyModel(a.model);
  std::memset(g_Actors, 0, sizeof(g_Actors));
  SetStartUpValues();
  ForgetHeadingMemos();
}


// ---------------------------------------------------------------------------
// Accessors.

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

Vec3* Actor_GetVelocity(int actor) { return &SlotOrEmpty(actor)->velocity; }

float Actor_GetHeading(int actor) { return SlotOrEmpty(actor)->heading; }

void Actor_SetHeading(int actor, float heading) {
  ActorRecord* a = Slot(actor);
  if (!a || !std::isfinite(heading)) return;
  // Far out the stepping would take long (and stall once 360 no longer
  // changes the float): reduce first, keeping the loops' answer, where a
  // positive multiple of 360 ends at 360.
  if (heading > 3600.0f) {
    heading = std::fmod(heading, 360.0f);
    if (heading == 0.0f) heading = 360.0f;
  } else if (heading < -3600.0f) {
    heading = std::fmod(heading, 360.0f);
  }
  while (heading < 0.0f) heading += 360.0f;
  while (heading > 360.0f) heading -= 360.0f;
  a->heading = heading;
}

int Actor_GetComplexion(int actor) { return SlotOrEmpty(actor)->complexion; }

void Actor_SetComplexion(int actor, int complexion) {
  if (ActorRecord* a = Slot(actor)) a->complexion = complexion;
}

int Actor_GetAnimDone(int actor) { return SlotOrEmpty(actor)->animDone; }

void Actor_SetAnimDone(int actor, int done) {
  if (ActorRecord* a = Slot(actor)) a->animDone = done;
}

int Actor_GetAnimReverse(int actor) { return SlotOrEmpty(actor)->animReverse; }

void Actor_SetAnimReverse(int actor, int reverse) {
  if (ActorRecord* a = Slot(actor)) a->animReverse = reverse;
}

void Actor_SetAnimHold(int actor, int hold) {
  if (ActorRecord* a = Slot(actor)) a->animHold = hold;
}

int Actor_GetHand(int actor) {
  const PlayerRecord* p = SlotOrEmpty(actor)->player;
  if (!p) return 1;
  return actor == ACTOR_BATTER ? p->bats : p->throws;
}

int Actor_GetThrowHand(int actor) { return SlotOrEmpty(actor)->hand; }

void Actor_SetThrowHand(int actor, int hand) {
  if (ActorRecord* a = Slot(actor)) a->hand = hand;
}

int Actor_GetPrevTask(int actor) { return SlotOrEmpty(actor)->prevTask; }

int Actor_GetTask(int actor) { return SlotOrEmpty(actor)->task; }

void Actor_SetTask(int actor, int task) {
  if (ActorRecord* a = Slot(actor)) a->task = task;
}

int Actor_GetNextTask(int actor) { return SlotOrEmpty(actor)->nextTask; }

int Actor_GetFrame(int actor) { return SlotOrEmpty(actor)->frame; }

void Actor_SetFrame(int actor, int frame) {
  if (ActorRecord* a = Slot(actor)) a->frame = frame;
}

void Actor_ResetPosToAnchor(int actor) {
  if (ActorRecord* a = Slot(actor)) a->pos = a->anchor;
}

void Actor_SetAnchorToPos(int actor) {
  if (ActorRecord* a = Slot(actor)) a->anchor = a->pos;
}

// ---------------------------------------------------------------------------
// Binding and appearance.

PlayerRecord* Actor_ChooseStandInFielder(TeamGame* t) {
  if (!t) return nullptr;
  // Best a bench player who has not played, then anyone not on the field,
  // then anyone at all: a fielder with a doubled player still fields, one
  // with none cannot.
  for (int pass = 0; pass < 3; ++pass) {
    for (int s = 0; s < TEAM_ROSTER; ++s) {
      PlayerRecord* p = &t->roster[s];
      if (p->playerId == kNoPlayerId) continue;
      bool free = !OnFieldActor(p) && !InLineup(t, p);
      if (pass == 0 && free && p->playedFlag == PLAYED_NOT_YET) return p;
      if (pass == 1 && free) return p;
      if (pass == 2) return p;
    }
  }
  return nullptr;
}

void Actor_InitFromLineups(int gameType) {
  (void)gameType;
  for (ActorRecord& a : g_Actors) ClearForGame(&a);
  ForgetHeadingMemos();
  GameState* g = g_Game;
  if (g) {
    if (TeamGame* f = g->fieldingTeam) {
      Bind(ACTOR_PITCHER, f->currentPitcher);
      bool missing[9] = {};
      for (int actor = 1; actor <= 8; ++actor) {
        PlayerRecord* p = FielderAt(f, actor + 1);
        missing[actor] = p == nullptr;
        Bind(actor, p);
      }
      // Stand-ins are chosen once every found player is on his actor, so
      // that none of them is taken twice.
      for (int actor = 0; actor <= 8; ++actor) {
        if (actor == ACTOR_PITCHER ? g_Actors[actor].player == nullptr : missing[actor]) {
          Bind(actor, Actor_ChooseStandInFielder(f));
        }
      }
    }
    if (TeamGame* b = g->battingTeam) {
      int slot = b->battingSlot;
      if (slot >= 0 && slot < 9) Bind(ACTOR_BATTER, b->lineup[slot].player);
    }
  }
  Actor_LoadAnimations();
  ActorTask_ReadFile();
}

void Actor_LoadAnimations() {
  // The task table names its animations by their place in the list, and
  // the animations time every task and carry the actors' root motion (a
  // dive, a slide), with or without a scene to draw them.
  if (g_AnimDB.count == 0 && AnimDB_Load("Art/Animations") != CAPI_RESULT_OK)
    Debug_Print("Actors: the animation list could not be read; animated tasks end at once\n");
  // An actor the scene gave no model plays his animations on a model of
  // his own that nobody draws.
  for (ActorRecord& a : g_Actors)
    if (a.model == ENGINE_HANDLE_NONE) a.model = Anim_CreateModel();
}

int Actor_CheckGameFiles() {
  if (g_AnimDB.count == 0 && AnimDB_Load("Art/Animations") != CAPI_RESULT_OK) return 0;
  const int count = ActorTask_ReadFile();
  if (count < 0) return 0;
  // Every task the game asks for has its line: a file cut short would
  // leave the later tasks without their animations.
  if (count < ACTOR_TASK_COUNT) {
    LoadError_Set(ACTOR_TASK_FILE, "the file holds %d of the %d tasks (it is cut short)", count, ACTOR_TASK_COUNT);
    return 0;
  }
  return 1;
}

void Actor_Place(int actor, PlayerRecord* player, const Vec3* pos, float heading, int firstTask) {
  if (!Slot(actor)) return;
  PlaceCommon(actor, player, pos, firstTask);
  Dress(actor);
  g_Actors[actor].frame = 0;
  Actor_SetHeading(actor, heading);
}

void Actor_PlaceCreditsPlayer(int actor, PlayerRecord* player, const Vec3* pos, float heading, int task) {
  if (actor != 0 && actor != 2) return;
  PlaceCommon(actor, player, pos, task);
  ActorRecord* a = &g_Actors[actor];
  if (player && HasModel(a)) {
    ApplyUniform(actor, ACTOR_UNIFORM_HOME);
    ApplyNumber(a, NumberSlotOf(player, ACTOR_ART_NUMBER_SLOTS));
    int c = a->complexion;
    if (a->skinApplied != c) {
      ApplySkin(actor, true);
      Actor_ReplaceFace(actor, 3 * FacialHairOf(player) + c);
    }
  }
  a->frame = 0;
  Actor_SetHeading(actor, heading);
}

void Actor_ReplaceFace(int actor, int faceIndex) {
  ActorRecord* a = Slot(actor);
  if (!a || faceIndex < 0 || faceIndex >= ACTOR_ART_FACES) return;
  if (HasModel(a) && a->faceApplied >= 0 && a->faceApplied < ACTOR_ART_FACES) {
    ReplaceTexture(a, g_ActorArt.face[a->faceApplied], g_ActorArt.face[faceIndex]);
  }
  a->faceApplied = faceIndex;
}

void Actor_ApplyAllAppearances() {
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
    DeriveComplexionAndHand(actor);
    Dress(actor);
    const ActorRecord* a = &g_Actors[actor];
    uint32_t anim = 0;
    int noRootMotion = 0;
    if (HasModel(a) && TaskAnimation(a->task, &anim, &noRootMotion)) {
      OBJ_SetModelAnim(a->model, anim, 0, noRootMotion);
      OBJ_SetModelFrame(a->model, a->frame);
    }
  }
}

int Actor_GetUniform(int actor) { return Slot(actor) ? s_View[actor].uniform : ACTOR_UNIFORM_KEPT; }

// ---------------------------------------------------------------------------
// Model update.

int Actor_DetailForDistance(float d, int quality) {
  if (d < 30.0f && quality == 2) return 0;
  if (d < 60.0f && quality >= 1) return 1;
  if (d < 170.0f) return 2;
  return 3;
}

void Actor_UpdateModels() {
  Vec3 camera = {Camera_GetX(), Camera_GetY(), Camera_GetZ()};
  Actor_UpdateModelsFromView(&camera, Camera_GetFov());
}

void Actor_UpdateModelsFromView(const Vec3* camera, float fov) {
  Vec3 origin = {0.0f, 0.0f, 0.0f};
  if (!camera) camera = &origin;
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
    ActorRecord* a = &g_Actors[actor];
    if (g_Flow.headless) {
      if (ShownByOptions(actor, a, false)) UpdateHeadless(actor, a);
      continue;
    }
    if (!ShownByOptions(actor, a, false)) {
      ShowModel(actor, 0);
      HideDust(actor);
      continue;
    }
    float d = ScaledDistance(camera, &a->anchor, fov);
    int shown = 1;
    if (StandsInCamera(actor) && d < kCatcherHideDistance) {
      shown = 0;
    } else {
      SetDetail(actor, Actor_DetailForDistance(d, g_GfxOptions.playerQuality));
    }
    Actor_CommitTask(actor);
    Actor_ApplyRootMotion(actor);
    Actor_AdvanceFrame(actor);
    if (HasModel(a)) OBJ_SetModelFrame(a->model, a->frame);
    Actor_PushPose(actor);
    ShowModel(actor, shown);
  }
}

void Actor_UpdateModelsAll() {
  Vec3 camera = {Camera_GetX(), Camera_GetY(), Camera_GetZ()};
  Actor_UpdateModelsAllFromView(&camera, Camera_GetFov());
}

void Actor_UpdateModelsAllFromView(const Vec3* camera, float fov) {
  Vec3 origin = {0.0f, 0.0f, 0.0f};
  if (!camera) camera = &origin;
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
    ActorRecord* a = &g_Actors[actor];
    if (!ShownByOptions(actor, a, true)) {
      ShowModel(actor, 0);
      HideDust(actor);
      continue;
    }
    float d = ScaledDistance(camera, &a->pos, fov);
    if (StandsInCamera(actor) && d <= kCatcherHideDistance) {
      ShowModel(actor, 0);
      continue;
    }
    SetDetail(actor, Actor_DetailForDistance(d, g_GfxOptions.playerQuality));
    uint32_t anim = 0;
    int noRootMotion = 0;
    if (HasModel(a)) {
      OBJ_SetPosition(a->model, &a->pos);
      // Playback poses the recorded position itself: root motion stays off.
      if (TaskAnimation(a->task, &anim, &noRootMotion)) OBJ_SetModelAnim(a->model, anim, 0, 1);
      OBJ_SetModelFrame(a->model, a->frame);
      OrientTo(a->model, a->heading);
    }
    SetMirrored(actor, actor == ACTOR_BATTER ? a->hand == 1 : a->hand == 0);
    if (IsBatterOrRunner(actor)) {
      int face = ActorTask_FaceIndex(a->task, FacialHairOf(a->player), a->complexion);
      if (face != a->faceApplied) Actor_ReplaceFace(actor, face);
    }
    ShowModel(actor, 1);
  }
}

void Actor_RebindModels() {
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
    const ActorRecord* a = &g_Actors[actor];
    if (!HasModel(a)) continue;
    Actor_BindTaskModel(actor);
    SetMirrored(actor, PoseMirrored(actor, a));
  }
}

void Actor_ApplyRootMotion(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  Vec3 o = {0.0f, 0.0f, 0.0f};
  if (HasModel(a)) OBJ_GetModelAnimPos(a->model, &o);
  float h = Rad(a->heading);
  PlaceByRoot(a, o, Math_SinT(h), Math_CosT(h));
}

void Actor_PushPose(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  SetMirrored(actor, PoseMirrored(actor, a));
  if (HasModel(a)) {
    // The model stands at the base point of its animation; pos is where the
    // game logic has the actor.
    OBJ_SetPosition(a->model, &a->anchor);
    OrientTo(a->model, a->heading);
  }
  if (!IsBatterOrRunner(actor)) return;
  HideDust(actor);
  if (RaisesDust(a)) PlaceDust(actor);
}

int Actor_GetModelShown(int actor) { return Slot(actor) ? s_View[actor].shown : 0; }
int Actor_GetModelDetail(int actor) { return Slot(actor) ? s_View[actor].detail : -1; }
int Actor_GetModelMirrored(int actor) { return Slot(actor) ? s_View[actor].mirrored : 0; }
