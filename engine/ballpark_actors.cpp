/*
 * Loads the art of the figures, the ball and the markers for the ballpark scene, and hands it to
 * the game core. Ballpark_LoadActors builds the ball and markers, then the home, away and umpire
 * texture sets, then the models that wear them, and last the dust and lines. Texture indexes are
 * looked up in the home set only and used for both team sets, so the two must be filled in exactly
 * the same order; a picture that cannot be added is replaced by a grey placeholder to keep the
 * numbering. The handles and sets live in g_BallparkActors, and Ballpark_UnloadActors releases
 * them, also after a load that failed part way.
 */
#include "engine/ballpark_actors.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/actor.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "core/ball.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/markers.h"
#include "engine/api/scene.h"
#include "engine/backend_table.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/image.h"
#include "engine/lettering.h"
#include "engine/model_render.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_transform.h"
#include "engine/scene_tree.h"
#include "engine/texture_set.h"
#include "platform/msgbox.h"

namespace {

// The derby ids are used as indexes into UniformFolderNames, like ordinary team ids.
enum { DERBY_HOME_TEAM = 30, DERBY_AWAY_TEAM = 31, PLACEHOLDER_SIDE = 8 };
constexpr float kActorScale = 0.09f;
constexpr float kTrailScale = 1.5f;
const char* const kUniformsFolder = "Art/Animations/Uniforms";

const char* const kMarkerFiles[BALLPARK_MARKERS] = {"m1.mdl", "m2.mdl", "m3.mdl", "m4.mdl"};
const char* const kMirroredFronts[3] = {"jersy_f", "cap_f", "helm_f"};
const char* const kHelmetFiles[9] = {"W_helm_B.bmp", "W_helmLS.bmp", "W_helmRS.bmp", "H_helm_B.bmp", "H_helmLS.bmp",
                                     "H_helmRS.bmp", "B_helm_B.bmp", "B_helmLS.bmp", "B_helmRS.bmp"};
const char kTones[3] = {'W', 'H', 'B'};
// The tone files of the players, then of the umpires; 'X' stands for the tone.
const char* const kPlayerToneFiles[13] = {"X_arm_B",  "X_arm_F",  "X_hand_K", "X_hand_P", "X_head_B",
                                          "X_head_S", "X1head_F", "X2head_F", "XC_mask",  "XChead_B",
                                          "XChead_S", "XP_arm_B", "XP_arm_F"};
const char* const kUmpireToneFiles[10] = {"X_hand_K", "X_hand_P", "X_head_B", "X_head_S", "X1head_F",
                                          "XC_mask",  "XChead_B", "XChead_S", "XP_arm_B", "XP_arm_F"};

// Placeholder and the W, H, B names of each skin group ('X' the tone).
struct SkinRow {
  const char* placeholder;
  const char* tone;
};
const SkinRow kSkinRows[BALLPARK_SKIN_GROUPS] = {
    {"p_arm_b", "XP_arm_B"}, {"p_arm_f", "XP_arm_F"},   {"arm_b", "X_arm_B"},     {"arm_f", "X_arm_F"},
    {"hand_k", "X_hand_K"},  {"hand_p", "X_hand_P"},    {"head_b", "X_head_B"},   {"head_s", "X_head_S"},
    {"head_f", "X1head_F"},  {"c_head_b", "XChead_B"},  {"c_head_s", "XChead_S"}, {"c_mask", "XC_mask"},
    {"helm_b", "X_helm_B"},  {"helm_ls", "X_helmLS"},   {"helm_rs", "X_helmRS"}};
// From this row on the names are helmets, which are added with the set's own prefix; the rows
// before it are shared files added without one.
enum { FIRST_HELMET_ROW = 12 };
// Indexes into kSkinRows: the bare arm rows 2 and 3 and the helmets from 12 on are left out.
// Umpire group 2, for example, is skin row 4, "hand_k".
const int kUmpireRows[BALLPARK_UMPIRE_SKIN_GROUPS] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};

struct ActorFiles {
  const char* level[4];
};
const ActorFiles kPitcher = {{"pit8.mdl", "pit5.mdl", "pit3.mdl", "pit1.mdl"}};
// Detail levels 1 and 2 share one file here, as they do for both kinds of umpire.
const ActorFiles kCatcher = {{"cat5.mdl", "cat3.mdl", "cat3.mdl", "cat1.mdl"}};
const ActorFiles kBatter = {{"bat8.mdl", "bat5.mdl", "bat3.mdl", "bat1.mdl"}};
const ActorFiles kPlateUmpire = {{"hump5.mdl", "hump3.mdl", "hump3.mdl", "hump1.mdl"}};
const ActorFiles kBaseUmpire = {{"ump5.mdl", "ump3.mdl", "ump3.mdl", "ump1.mdl"}};

const ActorFiles& FilesOf(int actor) {
  // The catcher has to be tested first, because the next test takes every other actor up to 8.
  // Actors 9 to 12 get the batter's files, 13 the plate umpire's and later ones the base umpires'.
  if (actor == 1) return kCatcher;
  if (actor <= 8) return kPitcher;
  if (actor <= 12) return kBatter;
  return actor == 13 ? kPlateUmpire : kBaseUmpire;
}

const float kDustCorners[16] = {0, 2, 4, 1, 4, 2, 4, 1, 4, 0, 0, 1, 0, 0, 0, 1};

// The grey placeholders made while the actors load: how many, and the
// first one's picture and texture list, for the one notice on screen at
// the end of the load (each is also named on standard error).
struct PlaceholderNote {
  int count;
  char picture[64];
  char list[64];
};
PlaceholderNote s_placeholders = {};

void NotePlaceholder(const char* picture, const char* list) {
  // Every call is counted, but only the first one's names are kept for the message.
  if (s_placeholders.count++ > 0) return;
  snprintf(s_placeholders.picture, sizeof(s_placeholders.picture), "%s", picture);
  snprintf(s_placeholders.list, sizeof(s_placeholders.list), "%s", list);
}

// One box for all the placeholders of the load: the players are drawn in
// grey where their pictures are missing, and the player is told why.
void ShowPlaceholders() {
  if (s_placeholders.count == 0) return;
  char text[400];
  if (s_placeholders.count == 1)
    snprintf(text, sizeof(text), "The picture \"%s\" of \"%s\" is missing or damaged: it is drawn in grey.",
             s_placeholders.picture, s_placeholders.list);
  else
    snprintf(text, sizeof(text),
             "%d pictures of the players' uniforms are missing or damaged, the first \"%s\" of \"%s\": "
             "they are drawn in grey.",
             s_placeholders.count, s_placeholders.picture, s_placeholders.list);
  MsgBox_Show(text, "Varnel 2000", MSGBOX_OK);
  // Reset after showing, so the same pictures are not reported again.
  s_placeholders = {};
}

// The five side faces of a pentagonal prism over the plate, 2 to 4 ft up.
const float kPlateQuads[BALLPARK_PLATE_QUADS][12] = {
    {0.5f, 4, 1.5f, 0, 4, 1, 0, 2, 1, 0.5f, 2, 1.5f},
    {0, 4, 1, 0, 4, 0, 0, 2, 0, 0, 2, 1},
    {0, 4, 0, 1, 4, 0, 1, 2, 0, 0, 2, 0},
    {1, 4, 0, 1.5f, 4, 0.5f, 1.5f, 2, 0.5f, 1, 2, 0},
    {1.5f, 4, 0.5f, 0.5f, 4, 1.5f, 0.5f, 2, 1.5f, 1.5f, 2, 0.5f}};

int Halve() { return g_GfxOptionWords.words[GFXOPT_LOW_TEXTURES]; }
int LetteringOn() { return g_GfxOptionWords.words[GFXOPT_UNIFORM_NAMES] == 1 ? 1 : 0; }

// The name with its 'X' put to the tone letter.
void ToneName(const char* pattern, char tone, char* out, size_t size) {
  // The pattern is copied first and changed in the copy: "X1head_F" with tone 'H' becomes
  // "H1head_F".
  snprintf(out, size, "%s", pattern);
  for (char* c = out; *c != '\0'; ++c)
    if (*c == 'X') *c = tone;
}

int32_t Find(const TextureSet* set, const char* name, int prefix) {
  int32_t index = -1;
  // A missing name is reported and becomes -1, which goes into the tables as it is; it does not
  // stop the load.
  if (TEXSET_FindTexture(set, name, prefix, &index) != 0) {
    fprintf(stderr, "Ballpark: no texture \"%s\" in \"%s\"\n", name, set->fileName);
    return -1;
  }
  return index;
}

// Fills a placeholder's texels with a neutral grey.
int32_t FillGrey(void* context, LoadBufferInfo* info) {
  (void)context;
  // RGB565 is only the starting value; a bound back-end is asked for its real format, so that the
  // packed grey comes out right on it.
  int32_t code = TEXFORMAT_RGB565;
  if (g_BackEnd.GFX_GetPixelFormat != nullptr) g_BackEnd.GFX_GetPixelFormat(&code);
  uint16_t grey = 0;
  COLOUR_Pack16(code, 128, 128, 128, &grey);
  for (int y = 0; y < PLACEHOLDER_SIDE; ++y) {
    // The pitch is in bytes and may be larger than the row's texels, so rows are stepped on a byte
    // pointer and not by PLACEHOLDER_SIDE.
    uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(info->pixels) + y * info->pitch);
    for (int x = 0; x < PLACEHOLDER_SIDE; ++x) row[x] = grey;
  }
  return 0;
}

int AddPlaceholder(TextureSet* set, const char* name) {
  TextureSlot* slot = nullptr;
  if (TEXTURE_CreateBlank(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, nullptr, -1, TEXFLAGS_SET, FillGrey, nullptr, &slot) != 0)
    return 1;
  // The slot takes the name of the picture it replaces before it joins the set, so that it can be
  // looked up under that name.
  snprintf(slot->name, sizeof(slot->name), "%s", name);
  if (TEXSET_AppendSlot(set, slot) != 0) {
    // The set did not take the slot, so it is still ours to release.
    TEXTURE_Release(slot);
    return 1;
  }
  return 0;
}

// A copy of entry index with the suffix; a failed copy leaves a placeholder
// of the copy's name in its place. The index of the new entry, -1 for none.
int32_t AddCopy(TextureSet* set, int32_t index, const char* suffix, const char* copyName) {
  // New entries go to the end of the set, so the copy is the last one.
  if (TEXSET_AddCopy(set, index, suffix) == 0) return set->count - 1;
  fprintf(stderr, "Ballpark: \"%s\" could not be made in \"%s\"; a grey placeholder takes its place\n", copyName,
          set->fileName);
  NotePlaceholder(copyName, set->fileName);
  char name[TEXTURE_NAME_CHARS];
  snprintf(name, sizeof(name), "%s%s.bmp", set->fileName, copyName);
  // The placeholder takes the very index the copy would have had. Without it, every later entry
  // would move down by one and no longer match the other team's set.
  return AddPlaceholder(set, name) == 0 ? set->count - 1 : -1;
}

int32_t AddFlippedCopy(TextureSet* set, int32_t index, const char* suffix, const char* copyName) {
  int32_t copy = AddCopy(set, index, suffix, copyName);
  // Only the copy is flipped; the entry it was made from keeps its picture.
  if (copy >= 0) TEXSET_FlipTexture(set, copy);
  return copy;
}

void AddMirroredFronts(TextureSet* set, int store) {
  for (int k = 0; k < 3; ++k) {
    const int32_t front = Find(set, kMirroredFronts[k], 1);
    char copyName[40];
    snprintf(copyName, sizeof(copyName), "%s-flip", kMirroredFronts[k]);
    const int32_t flip = AddFlippedCopy(set, front, "-flip", copyName);
    if (store) {
      // Pairs 0 to 2 hold the jersey, cap and helmet fronts. They are stored for the home set
      // alone, as the away set has the same indexes.
      MirrorTexturePairs[k][0] = front;
      MirrorTexturePairs[k][1] = flip;
    }
  }
}

void AddHelmets(TextureSet* set, const char* sideFolder, const char* team) {
  char folder[160];
  snprintf(folder, sizeof(folder), "%s/%s/%s", kUniformsFolder, sideFolder, team);
  // A missing folder is reported but does not fail the load; pictures that then cannot be added
  // turn into placeholders.
  if (BallparkScene_EnterFolder(folder) == 0)
    fprintf(stderr, "Ballpark: the uniform folder \"%s\" is missing\n", folder);
  for (const char* file : kHelmetFiles) Ballpark_AddSetTexture(set, file, 1, Halve());
  // Back to the shared folder, because the tone files added next are named without a path.
  BallparkScene_EnterFolder(kUniformsFolder);
}

// The tone is the outer loop: all the patterns for 'W' come first, then 'H', then 'B'. The 13
// player patterns make 39 entries.
void AddToneFiles(TextureSet* set, const char* const* patterns, int count) {
  char name[40];
  for (char tone : kTones)
    for (int i = 0; i < count; ++i) {
      ToneName(patterns[i], tone, name, sizeof(name));
      strncat(name, ".bmp", sizeof(name) - strlen(name) - 1);
      Ballpark_AddSetTexture(set, name, 0, Halve());
    }
}

void AddSharedPlayerFiles(TextureSet* set) {
  AddToneFiles(set, kPlayerToneFiles, 13);
  char name[40];
  // Faces 1 and 2 are already among the tone patterns, so this loop starts at 3 and adds 8 x 3 =
  // 24 more.
  for (int face = 3; face <= 10; ++face)
    for (char tone : kTones) {
      snprintf(name, sizeof(name), "%c%dhead_F.bmp", tone, face);
      Ballpark_AddSetTexture(set, name, 0, Halve());
    }
  for (const char* bat : {"Bat01.bmp", "Bat02.bmp", "Bat03.bmp"}) Ballpark_AddSetTexture(set, bat, 0, Halve());
}

// Runs after the helmets and shared files are in the set, since it finds them by name, and before
// the uniform backs, which are copied from the jerseyBack it sets.
void FindTeamTables(const TextureSet* set) {
  BallparkTextureTables& t = g_BallparkTextures;
  char name[40];
  for (int row = 0; row < BALLPARK_SKIN_GROUPS; ++row) {
    // Column 0 is the placeholder texture named in the model; columns 1 to 3 are its replacements
    // in the order of kTones.
    t.skin[row][0] = Find(set, kSkinRows[row].placeholder, 1);
    for (int k = 0; k < 3; ++k) {
      ToneName(kSkinRows[row].tone, kTones[k], name, sizeof(name));
      t.skin[row][k + 1] = Find(set, name, row >= FIRST_HELMET_ROW ? 1 : 0);
    }
  }
  t.face[0] = Find(set, "head_f", 1);
  for (int f = 0; f < 10; ++f)
    for (int k = 0; k < 3; ++k) {
      snprintf(name, sizeof(name), "%c%dhead_F", kTones[k], f + 1);
      // Three entries a face, after the placeholder in entry 0: face 4 (f = 3) in tone 'H' (k = 1)
      // is entry 3 * 3 + 1 + 1 = 11.
      t.face[3 * f + k + 1] = Find(set, name, 0);
    }
  t.bat[0] = Find(set, "bat", 1);
  for (int b = 1; b < BALLPARK_BATS; ++b) {
    snprintf(name, sizeof(name), "Bat%02d", b);
    t.bat[b] = Find(set, name, 0);
  }
  t.jerseyBack = Find(set, "jersy_b", 1);
}

void FindUmpireTables(const TextureSet* set) {
  char name[40];
  for (int row = 0; row < BALLPARK_UMPIRE_SKIN_GROUPS; ++row) {
    // The group number is translated to a row of kSkinRows here, while the result is stored under
    // the umpires' own group number.
    const SkinRow& skin = kSkinRows[kUmpireRows[row]];
    g_BallparkTextures.umpireSkin[row][0] = Find(set, skin.placeholder, 1);
    for (int k = 0; k < 3; ++k) {
      ToneName(skin.tone, kTones[k], name, sizeof(name));
      g_BallparkTextures.umpireSkin[row][k + 1] = Find(set, name, 0);
    }
  }
}

// The uniform backs of one team's 25 roster slots, lettered in the colour
// entry; pairs 3 to 27 hold home-set indexes, which the away set shares.
void AddUniformBacks(TextureSet* set, const TeamGame* team, int teamId, int away, int colour, int store) {
  // With lettering off no copies are made, and the pairs are marked unused so that
  // HandTablesToActors falls back to the plain jersey back.
  if (LetteringOn() == 0) {
    for (int s = 0; s < BALLPARK_ROSTER_BACKS; ++s) MirrorTexturePairs[3 + s][0] = MirrorTexturePairs[3 + s][1] =
        MODEL_NO_MIRROR_TEXTURE;
    return;
  }
  const int numberOnly = Ballpark_NumberOnlyBack(teamId, away);
  for (int s = 0; s < BALLPARK_ROSTER_BACKS; ++s) {
    char suffix[16], name[40];
    snprintf(suffix, sizeof(suffix), "-%d", s);
    snprintf(name, sizeof(name), "jersy_b-%d", s);
    // Each slot adds its back and then the flipped back. The fronts, helmets and shared files
    // before them are 3 + 9 + 66 = 78 entries, so in a list of n pictures slot 4's back is entry n
    // + 78 + 8 and its flip n + 87.
    const int32_t back = AddCopy(set, g_BallparkTextures.jerseyBack, suffix, name);
    const PlayerRecord* p = team != nullptr ? &team->roster[s] : nullptr;
    // The lettering must be drawn before the flipped copy is made, as that copy is taken from this
    // texture. Without a team record the back stays blank.
    if (back >= 0 && p != nullptr) TEXSET_DrawUniformNumber(set, back, p->uniformNumber, numberOnly ? "" : p->lastName, colour);
    snprintf(name, sizeof(name), "jersy_b-%dflip", s);
    const int32_t flip = AddFlippedCopy(set, back, "flip", name);
    if (store) {
      MirrorTexturePairs[3 + s][0] = back;
      MirrorTexturePairs[3 + s][1] = flip;
    }
  }
}

int TeamIdOf(int record) {
  GameState* g = g_Game;
  if (g == nullptr) return 0;
  // The derby ignores the records' team ids: record 0 wears uniform 30 and record 1 uniform 31.
  if (g->gameType == GAME_TYPE_DERBY) return record == 0 ? DERBY_HOME_TEAM : DERBY_AWAY_TEAM;
  const int id = g->teams[record].teamIndex;
  // An id outside the folder table becomes 0, so the result can index UniformFolderNames directly.
  return id >= 0 && id < BALLPARK_UNIFORM_FOLDERS ? id : 0;
}

// One team's set: the list file, mirrored fronts, helmets, tone textures
// and lettered backs, all in the one order both team sets share.
int LoadTeamSet(int away, TextureSet** out) {
  const int id = TeamIdOf(away);
  const char* team = UniformFolderNames[id];
  const char* side = away ? "Away" : "Home";
  char folder[160], list[64];
  snprintf(folder, sizeof(folder), "%s/%s", kUniformsFolder, side);
  snprintf(list, sizeof(list), "%s%s.tex", away ? "a-" : "h-", team);
  // The list is opened by its bare name, so the folder has to be entered first; if that fails, the
  // load is not tried.
  if (BallparkScene_EnterFolder(folder) == 0 || TEXSET_Load(list, Halve(), out) != 0) {
    LoadError_Set((std::string(folder) + "/" + list).c_str(), "the uniform list cannot be read");
    return 1;
  }
  TextureSet* set = *out;
  // From here on the order of the calls fixes the texture numbers. A step added, dropped or moved
  // for one side only would make the shared indexes name the wrong pictures on the other.
  AddMirroredFronts(set, !away);
  AddHelmets(set, side, team);
  AddSharedPlayerFiles(set);
  if (!away) FindTeamTables(set);
  const TeamGame* record = g_Game != nullptr ? &g_Game->teams[away] : nullptr;
  // The lettering colours lie in pairs, home then away: team 7 uses entry 14 at home and 15 away.
  // Only the home set stores its mirror pairs.
  AddUniformBacks(set, record, id, away, 2 * id + away, !away);
  return 0;
}

int LoadUmpireSet() {
  BallparkActors& a = g_BallparkActors;
  if (BallparkScene_EnterFolder(kUniformsFolder) == 0 || TEXSET_Load("umpire.tex", Halve(), &a.umpireSet) != 0) {
    LoadError_Set((std::string(kUniformsFolder) + "/umpire.tex").c_str(), "the umpires' uniform list cannot be read");
    return 1;
  }
  // The tone files come from kUniformsFolder, still the current folder, and must be added before
  // FindUmpireTables looks for them.
  AddToneFiles(a.umpireSet, kUmpireToneFiles, 10);
  FindUmpireTables(a.umpireSet);
  return 0;
}

// The actors' hand-over record (engine/api/scene.h) from the tables.
void HandTablesToActors() {
  const BallparkActors& a = g_BallparkActors;
  const BallparkTextureTables& t = g_BallparkTextures;
  g_ActorArt.homeUniforms = a.homeSet;
  g_ActorArt.visitorUniforms = a.awaySet;
  g_ActorArt.umpireUniforms = a.umpireSet;
  for (int s = 0; s < ACTOR_ART_NUMBER_SLOTS; ++s) {
    // The roster has 25 backs, so higher slots wrap around: slot 30 would use back 5, which is
    // pair 8.
    const int32_t back = MirrorTexturePairs[3 + s % BALLPARK_ROSTER_BACKS][0];
    g_ActorArt.numberTex[s] = back != MODEL_NO_MIRROR_TEXTURE ? back : t.jerseyBack;
  }
  for (int col = 0; col < BALLPARK_SKIN_GROUPS; ++col)
    for (int row = 0; row < 4; ++row) g_ActorArt.skin[col][row] = t.skin[col][row];
  for (int f = 0; f < BALLPARK_FACES; ++f) g_ActorArt.face[f] = t.face[f];
  for (int b = 0; b < BALLPARK_BATS; ++b) g_ActorArt.extraSkin[b] = t.bat[b];
  for (int col = 0; col < BALLPARK_UMPIRE_SKIN_GROUPS; ++col)
    for (int row = 0; row < 4; ++row) g_ActorArt.umpire[col][row] = t.umpireSkin[col][row];
}

int LoadBallAndMarkers() {
  BallparkActors& a = g_BallparkActors;
  const ObjectOps* ops = Scene_ObjectOps();
  if (OBJ_CreateModel("ball.mdl", 1, g_Ballpark.playersGroup, 0, 0, &a.ball) != 0) {
    LoadError_Set("ball.mdl", "the ball cannot be built");
    return 1;
  }
  // The trail is optional: a ball that cannot be made is passed over, while a missing main ball or
  // marker fails the load.
  for (EngineHandle& t : a.trail)
    if (OBJ_CreateModel("ball.mdl", 1, g_Ballpark.playersGroup, 0, 0, &t) == 0) ops->SetScale(t, kTrailScale);
  for (int m = 0; m < BALLPARK_MARKERS; ++m) {
    if (OBJ_CreateModel(kMarkerFiles[m], 1, g_Ballpark.markersGroup, 0, 0, &a.markers[m]) != 0) return 1;
    // Marker 0, the one later handed to Ball_SetModels with the ball, is black and fainter than
    // the other three, which are white.
    if (m == 0) OBJ_SetAlphaColour(a.markers[m], 0, 0, 0, 0.3f);
    else OBJ_SetAlphaColour(a.markers[m], 1, 1, 1, 0.7f);
    OBJ_EnableAlpha(a.markers[m], 1);
  }
  return 0;
}

// The figures are modelled with z up and +y forward (the game's root
// offsets read them so: x reversed, y forward, z up). Their rest basis says
// so, so that the game's forward and up (heading on the ground, world up)
// stand the figure upright facing its heading.
void UseFigureBasis(EngineHandle model) {
  ObjectNode* node = static_cast<ObjectNode*>(Handle_Get(model, HANDLE_KIND_NODE));
  if (node == nullptr || node->drawable == nullptr || node->drawable->transform == nullptr) return;
  Transform* t = node->drawable->transform;
  const Vec3 forward = {0.0f, 1.0f, 0.0f}, up = {0.0f, 0.0f, 1.0f};
  // The handedness is taken over from the node's frame, so that only the axes change; 0 is used
  // when there is no frame.
  Transform_Init(t, &forward, &up, t->frame != nullptr ? t->frame->handedness : 0, t->frame);
  // Marks the node and those above it as changed, so that values worked out from the old basis are
  // not used again.
  NODE_MarkDirtyUp(node);
}

// Needs the three texture sets and jerseyBack in place, since each figure gets both as it is
// built.
int LoadActorModels() {
  BallparkActors& a = g_BallparkActors;
  const ObjectOps* ops = Scene_ObjectOps();
  if (BallparkScene_EnterFolder("Art/Animations/models") == 0) return 1;
  for (int actor = 0; actor < BALLPARK_ACTORS; ++actor) {
    const ActorFiles& files = FilesOf(actor);
    EngineHandle model = ENGINE_HANDLE_NONE;
    if (OBJ_CreateModel(files.level[0], 0, g_Ballpark.playersGroup, 0, 0, &model) != 0) {
      LoadError_Set(files.level[0], "the figure cannot be read");
      return 1;
    }
    // Stored before the steps that can still fail, so that Ballpark_UnloadActors finds and
    // destroys this model after a failed load.
    a.models[actor] = model;
    UseFigureBasis(model);
    ActorRecord& rec = g_Actors[actor];
    // The record's former model handle is kept, and Ballpark_UnloadActors puts it back.
    a.figureModels[actor] = rec.model;
    rec.model = model;
    rec.numberTex = g_BallparkTextures.jerseyBack;
    // The new model has had no skin, face or extra texture applied yet, so the record must not
    // claim any from an earlier one.
    rec.skinApplied = rec.faceApplied = rec.extraTexApplied = 0;
    OBJ_LoadModelDetail(model, files.level[1], 1);
    OBJ_LoadModelDetail(model, files.level[2], 2);
    // The figure can do without levels 1 and 2, whose results are not looked at, but not without
    // level 3.
    if (OBJ_LoadModelDetail(model, files.level[3], 3) != 0) return 1;
    if (ops->SetScale(model, kActorScale) != 0 || OBJ_SetModelShadow(model, 1) != 0) return 1;
    // The same split as in FilesOf: 0 to 8 start in the home set, 9 to 12 in the away set and the
    // rest in the umpires'.
    TextureSet* set = actor <= 8 ? a.homeSet : actor <= 12 ? a.awaySet : a.umpireSet;
    ops->ApplyTextureSet(model, set);
  }
  return 0;
}

void LoadDustAndLines() {
  BallparkActors& a = g_BallparkActors;
  // All clouds are made before they are shared out in pairs below: g_ActorDust[3] gets clouds 6
  // and 7.
  for (EngineHandle& d : a.dust) OBJ_CreateDust(kDustCorners, nullptr, g_Ballpark.dustGroup, 0, 0, &d);
  // Eight of the clouds are the slides' dust of the batter and the runners.
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k) g_ActorDust[i].object[k] = a.dust[2 * i + k];
  const EngineHandle lines = g_HudGroups.groups[HUD_GROUP_PLATE_LINES];
  for (int k = 0; k < BALLPARK_PLATE_QUADS; ++k) {
    OBJ_CreateLines(kPlateQuads[k], 4, nullptr, 0, lines, 0, 0, &a.plateLines[0][k]);
    // Each quad takes four points in a row from the zone's array, so quad 2 begins at point 8. The
    // points must lie close together as x, y, z.
    OBJ_CreateLines(&g_Markers.zonePoints[4 * k].x, 4, nullptr, 0, lines, 0, 0, &a.plateLines[1][k]);
  }
}

// The game core's hold on the objects it places and shows.
void HandObjectsToGame() {
  // The game gets handles only; g_BallparkActors stays the owner and destroys them.
  const BallparkActors& a = g_BallparkActors;
  Ball_SetModels(a.ball, a.markers[0]);
  for (int i = 0; i < MARKER_TRAIL_COUNT; ++i) g_Markers.trail[i] = a.trail[i];
  for (int k = 0; k < BALLPARK_PLATE_QUADS; ++k) {
    g_Markers.landing[k] = a.plateLines[0][k];
    g_Markers.zoneLines[k] = a.plateLines[1][k];
  }
}

void DestroyHandle(EngineHandle* h) {
  // Empty handles are passed over and used ones are emptied, so a half-loaded set can be torn down
  // and no handle is destroyed twice.
  if (*h != ENGINE_HANDLE_NONE) OBJ_Destroy(*h);
  *h = ENGINE_HANDLE_NONE;
}

}  // namespace

int Ballpark_NumberOnlyBack(int teamId, int away) {
  // Teams 2 and 9 wear a number without a name both home and away, team 5 only at home.
  return teamId == 2 || teamId == 9 || (teamId == 5 && away == 0) ? 1 : 0;
}

// Returns 0 for a placeholder as well; 1 means a null argument or that even the placeholder could
// not be added.
int Ballpark_AddSetTexture(TextureSet* set, const char* imageName, int prefix, int halve) {
  if (set == nullptr || imageName == nullptr) return 1;
  if (TEXSET_AddTexture(set, imageName, prefix, halve) == 0) return 0;
  fprintf(stderr, "Ballpark: the picture \"%s\" for \"%s\" is missing; a grey placeholder takes its place\n",
          imageName, set->fileName);
  NotePlaceholder(imageName, set->fileName);
  char name[TEXTURE_NAME_CHARS];
  // With prefix 1 the set's file name goes in front of the picture's name, so the placeholder is
  // named the way its set's own pictures are.
  snprintf(name, sizeof(name), "%s%s", prefix == 1 ? set->fileName : "", imageName);
  return AddPlaceholder(set, name);
}

int Ballpark_LoadActors() {
  BallparkActors& a = g_BallparkActors;
  // Set before anything is loaded, so that after a failure Ballpark_UnloadActors still does its
  // work; the parts already loaded are left for it.
  a.loaded = 1;
  s_placeholders = {};
  if (BallparkScene_EnterFolder("Art/MISC") == 0 || LoadBallAndMarkers() != 0) {
    BallparkScene_EnterFolder("");
    return 1;
  }
  // The actor tasks name their animations by place in the game's own list,
  // which the game core loaded and keeps for the program.
  BallparkScene_EnterFolder("");
  // An animation list that is already loaded is used as it is. The path is relative to the base
  // folder, which is why that was restored first.
  if (g_AnimDB.count == 0 && AnimDB_Load("Art/Animations") != CAPI_RESULT_OK) return 1;
  // Each step runs only if those before it succeeded, and the order matters: the tables need all
  // three sets, and the models need the sets and the tables.
  int status = LoadTeamSet(0, &a.homeSet);
  if (status == 0) status = LoadTeamSet(1, &a.awaySet);
  if (status == 0) status = LoadUmpireSet();
  if (status == 0) HandTablesToActors();
  if (status == 0) status = LoadActorModels();
  BallparkScene_EnterFolder("");
  if (status != 0) {
    // A failed load shows no placeholder box, so the notes are dropped here.
    s_placeholders = {};
    return 1;
  }
  LoadDustAndLines();
  HandObjectsToGame();
  ShowPlaceholders();
  return 0;
}

void Ballpark_UnloadActors() {
  BallparkActors& a = g_BallparkActors;
  // A second call, or one without a load, does nothing.
  if (a.loaded == 0) return;
  for (EngineHandle& d : a.dust) DestroyHandle(&d);
  // These are copies of handles destroyed just above, so they are emptied and not destroyed again.
  for (ActorSlideDust& d : g_ActorDust) d.object[0] = d.object[1] = ENGINE_HANDLE_NONE;
  // The game lets go of the ball and its marker before they are destroyed, so that it never holds
  // a dead handle.
  Ball_SetModels(ENGINE_HANDLE_NONE, ENGINE_HANDLE_NONE);
  DestroyHandle(&a.ball);
  for (EngineHandle& t : a.trail) DestroyHandle(&t);
  for (auto& set : a.plateLines)
    for (EngineHandle& l : set) DestroyHandle(&l);
  for (EngineHandle& m : a.markers) DestroyHandle(&m);
  // Clears the marker code's own copies of the trail and line handles, which have just been
  // destroyed.
  Marker_ForgetObjects();
  for (int actor = 0; actor < BALLPARK_ACTORS; ++actor) {
    // After a load that stopped early the later actors have no model, and their records were never
    // changed, so there is nothing to put back.
    if (a.models[actor] == ENGINE_HANDLE_NONE) continue;
    // The model gives up its textures before it goes, and both happen before the sets are released
    // below.
    OBJ_ClearModelTextures(a.models[actor]);
    DestroyHandle(&a.models[actor]);
    g_Actors[actor].model = a.figureModels[actor];
    a.figureModels[actor] = ENGINE_HANDLE_NONE;
  }
  // Emptied before the release, because it holds pointers to the three sets.
  g_ActorArt = ActorArtTables{};
  if (a.homeSet != nullptr) TEXSET_Release(a.homeSet);
  if (a.awaySet != nullptr) TEXSET_Release(a.awaySet);
  if (a.umpireSet != nullptr) TEXSET_Release(a.umpireSet);
  a.homeSet = a.awaySet = a.umpireSet = nullptr;
  a.loaded = 0;
}
