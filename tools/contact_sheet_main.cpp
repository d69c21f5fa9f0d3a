// vrnl-contact-sheet RUNDIR: every figure at its finest level (posed as it
// stands on the field, seen three-quarters from the front), the ball, and a
// top view of each of the 38 parks, read from the data tree in RUNDIR and
// drawn through the model renderer into the software back-end's memory,
// written as one picture RUNDIR/Art/contact_sheet.bmp so the kit's art can
// be looked at at a glance; below them the overlay pictures and the club
// logos (large, small twice its size and small as it is) on a grass green,
// as the game screen shows them over the field; and three mock game
// screens with the overlays laid out, tinted and lettered (tools/
// overlay_mock.h). The figures wear the first club's home set, the
// second club's road set and the umpires' set when the tree has them, and
// stand untextured otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "core/animation.h"
#include "core/park_table.h"
#include "datakit/anim_kit.h"
#include "datakit/bmp_writer.h"
#include "datakit/field_art_kit.h"
#include "datakit/figure_kit.h"
#include "datakit/logo_kit.h"
#include "league/club_names.h"
#include "datakit/overlay_art_kit.h"
#include "datakit/stadium_kit.h"
#include "engine/backend_table.h"
#include "engine/image.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_scene.h"
#include "engine/model_texture.h"
#include "engine/texture.h"
#include "engine/texture_set.h"
#include "platform/msgbox.h"
#include "platform/path.h"
#include "tools/overlay_mock.h"

namespace {

enum {
  SCREEN_W = 640,
  SCREEN_H = 480,
  FIGURE_CELL = 240,  // the middle 480 x 480 of a figure's screen, halved
  PARK_CELL_W = 160,  // a park's whole screen, a quarter each way
  PARK_CELL_H = 120,
  PARKS_PER_ROW = 9,
  SHEET_W = PARKS_PER_ROW * PARK_CELL_W,
  PARK_ROWS = (STADIUM_COUNT + PARKS_PER_ROW - 1) / PARKS_PER_ROW,
  SHEET_H = FIGURE_CELL + PARK_ROWS * PARK_CELL_H,
  BACKGROUND = 0x808890,  // a neutral grey a shade toward blue
  OVERLAY_GROUND = 0x2E5A2E,  // the field the overlays are seen over
  OVERLAY_GAP = 8,
};

int Quiet(const char*, const char*, int, void*) { return MSGBOX_ANSWER_OK; }

const ModelRastCalls kSwCalls = {RAST_DrawingGround, RAST_SetCullCW, RAST_SetCullCCW, RAST_DrawTriangles,
                                 RAST_DrawPolygon};

// The texture layer loads through the bound table; here the back-end's code
// is linked in, so its exports are bound directly.
void BindTextureCalls() {
  g_BackEnd.GFX_QueryDeviceInfo = GFX_QueryDeviceInfo;
  g_BackEnd.GFX_GetPixelFormat = GFX_GetPixelFormat;
  g_BackEnd.TRAM_Create = TRAM_Create;
  g_BackEnd.TRAM_Destroy = TRAM_Destroy;
  g_BackEnd.TRAM_Load = TRAM_Load;
  g_BackEnd.TRAM_CreateLoadBuffer = TRAM_CreateLoadBuffer;
  g_BackEnd.TRAM_DestroyLoadBuffer = TRAM_DestroyLoadBuffer;
  g_BackEnd.TRAM_SetLoadBuffer = TRAM_SetLoadBuffer;
  g_BackEnd.TRAM_SetLoadBuffer_FromImage = TRAM_SetLoadBuffer_FromImage;
  g_BackEnd.TRAM_SetLoadBuffer_FromPartOfImage = TRAM_SetLoadBuffer_FromPartOfImage;
}

CAPI_RESULT LoadListImage(const char* key, FILE* file, int, TextureSlot** out) {
  return TEXTURE_LoadFromTexFile(file, key, TEXFLAGS_TEXLIST, 0, out);
}
void ReleaseListImage(TextureSlot* slot) { TEXTURE_Release(slot); }
const TextureLoaderOps kListLoader = {LoadListImage, ReleaseListImage};

int StartTarget() {
  MsgBox_SetPresenter(Quiet, nullptr);
  if (GFX_InitDevice(nullptr, nullptr) != 0) return 0;
  if (GFX_SetMode(16, 0) != 0) {
    GFX_ExitDevice();
    return 0;
  }
  BindTextureCalls();
  if (TEXTURE_Init(TEXTURE_SLOTS) != 0) return 0;
  TexList_InstallLoader(&kListLoader);
  RAST_BeginScene();
  MODEL_SetRastCalls(&kSwCalls);
  MODEL_SetDefaultOptions();
  return 1;
}

void StopTarget() {
  MODEL_SetRastCalls(nullptr);
  RAST_EndScene();
  TexList_InstallLoader(nullptr);
  TEXTURE_Exit();
  GFX_ExitDevice();
  g_BackEnd = BackEndTable{};
  MsgBox_SetPresenter(nullptr, nullptr);
}

void ClearTarget(uint32_t rgb) {
  const SwBuffers* b = Sw_Buffers();
  const uint16_t pixel = Sw_PackColour(rgb);
  for (int y = 0; y < b->height; ++y) {
    std::fill_n(&b->colour[y * b->pitchPixels], b->width, pixel);
    std::fill_n(&b->depth[y * b->width], b->width, uint16_t{0xFFFF});
  }
}

uint32_t Unpack565(uint16_t p) {
  uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// The screen rectangle (x0, y0, w, h) shrunk by the factor into the sheet at
// (cx, cy), each sheet pixel the mean of its block.
void CopyToSheet(std::vector<uint32_t>* sheet, int cx, int cy, int x0, int y0, int w, int h, int factor) {
  const SwBuffers* b = Sw_Buffers();
  for (int y = 0; y < h / factor; ++y)
    for (int x = 0; x < w / factor; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          uint32_t c = Unpack565(b->colour[(y0 + y * factor + j) * b->pitchPixels + x0 + x * factor + i]);
          sum[0] += c >> 16, sum[1] += (c >> 8) & 255, sum[2] += c & 255;
        }
      const uint32_t n = (uint32_t)(factor * factor);
      (*sheet)[(size_t)(cy + y) * SHEET_W + cx + x] = (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n;
    }
}

// A left-handed look-at view of the 640 x 480 screen (y up) with its near
// and far distances.
ModelView LookAt(Vec3 eye, Vec3 target, float fovDegrees, float nearZ, float farZ) {
  auto sub = [](Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  auto unit = [&](Vec3 a) {
    float l = std::sqrt(dot(a, a));
    return Vec3{a.x / l, a.y / l, a.z / l};
  };
  Vec3 f = unit(sub(target, eye));
  Vec3 r = unit(cross(Vec3{0, 1, 0}, f));
  Vec3 u = cross(f, r);
  Mat4 view{};
  view.m[0] = r.x, view.m[1] = u.x, view.m[2] = f.x;
  view.m[4] = r.y, view.m[5] = u.y, view.m[6] = f.y;
  view.m[8] = r.z, view.m[9] = u.z, view.m[10] = f.z;
  view.m[12] = -dot(r, eye), view.m[13] = -dot(u, eye), view.m[14] = -dot(f, eye), view.m[15] = 1.0f;
  const float ys = 1.0f / std::tan(fovDegrees * 3.14159265f / 360.0f);
  Mat4 proj{};
  proj.m[0] = ys * float(SCREEN_H) / float(SCREEN_W);
  proj.m[5] = ys;
  proj.m[10] = farZ / (farZ - nearZ);
  proj.m[11] = 1.0f;
  proj.m[14] = -nearZ * farZ / (farZ - nearZ);
  ModelView v{};
  Mat4_MultiplyGeneral(&view, &proj, &v.viewProjection);
  v.viewport = Mat4{};
  v.viewport.m[0] = 0.5f, v.viewport.m[5] = 0.5f, v.viewport.m[10] = 1.0f;
  v.viewport.m[12] = 0.5f, v.viewport.m[13] = 0.5f, v.viewport.m[15] = 1.0f;
  v.sx = SCREEN_W, v.ox = 0.0f, v.sy = -float(SCREEN_H), v.oy = SCREEN_H;
  v.eye = eye;
  return v;
}

// Models are z up; the world is y up with x mirrored, as the scene places them.
Mat4 ZUpToWorld(float scale) {
  Mat4 m{};
  m.m[0] = -scale;
  m.m[6] = scale;
  m.m[9] = scale;
  m.m[15] = 1.0f;
  return m;
}

// One key of a kit animation held as the engine's animation.
struct Pose {
  AnimKitKey kit[ANIMKIT_MAX_KEYS];
  PartRotation parts[SKEL_PART_COUNT];
  AnimationKey key;
  Animation anim;
};

int MakePose(const char* name, Pose* p) {
  const int index = AnimKit_Find(name);
  const int keys = index < 0 ? 0 : AnimKit_BuildKeys(index, p->kit, ANIMKIT_MAX_KEYS);
  if (keys <= 0) return 0;
  const AnimKitKey& k = p->kit[0];
  for (int i = 0; i < SKEL_PART_COUNT; ++i) p->parts[i] = PartRotation{k.rot[i][0], k.rot[i][1], k.rot[i][2], k.rot[i][3]};
  p->key = AnimationKey{0, k.root[0], k.root[1], k.root[2], p->parts};
  p->anim = Animation{1, SKEL_PART_COUNT, &p->key};
  return 1;
}

// Binds a figure's materials to the set's textures by name, as the scene
// dresses a model; a material the set lacks stays untextured.
void Dress(ModelObject* m, TextureSet* set) {
  if (set != nullptr) Model_ApplyTextureSet(m, set);
}

void Undress(ModelObject* m) {
  m->textures = nullptr;
  m->textureCount = 0;
}

// One model on the background, the middle square of the screen into a cell
// of the sheet's top row.
void DrawInCell(ModelObject* m, const ModelView& v, std::vector<uint32_t>* sheet, int cell) {
  ClearTarget(BACKGROUND);
  MODEL_BeginView(&v);
  MODEL_Draw(m);
  CopyToSheet(sheet, cell * FIGURE_CELL, 0, (SCREEN_W - SCREEN_H) / 2, 0, SCREEN_H, SCREEN_H, 2);
}

// The sets the figures wear: the first club at home, the second on the
// road (the batter), the umpires'.
enum { SET_HOME, SET_ROAD, SET_UMPIRES, SET_COUNT };

struct FigureShot {
  FigureKind kind;
  const char* pose;
  int set;
};

const FigureShot kFigures[] = {
    {FIGURE_FIELDER, "ReadyStand", SET_HOME},         {FIGURE_CATCHER, "CatcherTarget", SET_HOME},
    {FIGURE_BATTER, "BatReady0", SET_ROAD},           {FIGURE_PLATE_UMPIRE, "UmpPlateStand", SET_UMPIRES},
    {FIGURE_BASE_UMPIRE, "UmpBaseReady", SET_UMPIRES},
};

int DrawFigure(const FigureShot& shot, TextureSet* const* sets, std::vector<uint32_t>* sheet, int cell) {
  const std::string path = std::string("Art/Animations/models/") + FigureKit_FileName(shot.kind, 0);
  ModelObject* m = nullptr;
  if (MODEL_Create(path.c_str(), nullptr, 0, &m) != 0) {
    fprintf(stderr, "vrnl-contact-sheet: cannot read %s\n", path.c_str());
    return 0;
  }
  static Pose pose;
  if (!MakePose(shot.pose, &pose)) {
    fprintf(stderr, "vrnl-contact-sheet: no animation %s\n", shot.pose);
    MODEL_Destroy(m);
    return 0;
  }
  Dress(m, sets[shot.set]);
  const Mat4 world = ZUpToWorld(SKELETON_FEET_PER_UNIT);
  m->world = &world;
  MODEL_SetAnimation(m, &pose.anim, 0, 1);
  MODEL_SetFrame(m, 0);
  MODEL_SetShadow(m, 1);
  MODEL_SetFigureBox(m);
  DrawInCell(m, LookAt(Vec3{-5.2f, 4.4f, 8.4f}, Vec3{0.0f, 2.8f, 0.0f}, 40.0f, 1.0f, 100.0f), sheet, cell);
  Undress(m);
  MODEL_Destroy(m);
  return 1;
}

int DrawBall(std::vector<uint32_t>* sheet, int cell) {
  ModelObject* m = nullptr;
  if (MODEL_Create("Art/Misc/ball.mdl", nullptr, 1, &m) != 0) {
    fprintf(stderr, "vrnl-contact-sheet: cannot read Art/Misc/ball.mdl\n");
    return 0;
  }
  const Mat4 world = ZUpToWorld(1.0f);
  m->world = &world;
  DrawInCell(m, LookAt(Vec3{-0.45f, 0.45f, 0.8f}, Vec3{0.0f, 0.0f, 0.0f}, 40.0f, 0.05f, 10.0f), sheet, cell);
  MODEL_Destroy(m);
  return 1;
}

// A park's field frame (its foul lines on x and y) turned so that centre
// field is straight up the picture and first base to the right.
Mat4 ParkToWorld() {
  Mat4 m{};
  m.m[0] = -PARK_FRAME_SCALE, m.m[2] = PARK_FRAME_SCALE;
  m.m[4] = PARK_FRAME_SCALE, m.m[6] = PARK_FRAME_SCALE;
  m.m[9] = 1.0f;
  m.m[15] = 1.0f;
  return m;
}

int DrawPark(int park, std::vector<uint32_t>* sheet) {
  const std::string path = std::string("Art/Stadiums/") + g_StadiumFileNames[park] + ".std";
  ModelObject* m = nullptr;
  if (MODEL_Create(path.c_str(), nullptr, 1, &m) != 0) {
    fprintf(stderr, "vrnl-contact-sheet: cannot read %s\n", path.c_str());
    return 0;
  }
  const Mat4 world = ParkToWorld();
  for (ModelObject* g = m; g != nullptr; g = g->next) g->world = &world;
  ClearTarget(BACKGROUND);
  // From high over second base, home plate at the foot of the picture.
  ModelView v = LookAt(Vec3{0.0f, 960.0f, 205.0f}, Vec3{0.0f, 0.0f, 215.0f}, 40.0f, 300.0f, 2000.0f);
  MODEL_BeginView(&v);
  MODEL_Draw(m);
  const int cx = (park % PARKS_PER_ROW) * PARK_CELL_W, cy = FIGURE_CELL + (park / PARKS_PER_ROW) * PARK_CELL_H;
  CopyToSheet(sheet, cx, cy, 0, 0, SCREEN_W, SCREEN_H, SCREEN_W / PARK_CELL_W);
  MODEL_Destroy(m);
  return 1;
}

TextureSet* LoadSet(const char* folder, const char* file) {
  char here[1024];
  if (Path_GetCurrentDir(here, sizeof here) == 0) return nullptr;
  TextureSet* set = nullptr;
  if (Path_SetCurrentDir(folder) && TEXSET_Load(file, 0, &set) != 0) set = nullptr;
  Path_SetCurrentDir(here);
  return set;
}

// One overlay picture on the sheet: its file below Art/Overlays, where and
// how many times enlarged.
struct OverlayCell {
  std::string name;
  int x, y, scale;
};

// The overlay pictures, then the large logos, the small ones doubled and
// the small ones as they are, each group from a new row, left to right in
// rows as wide as the sheet; the band's height.
int LayOutOverlays(std::vector<OverlayCell>* cells) {
  struct Item {
    std::string name;
    int w, h, scale, newRow;
  };
  std::vector<Item> items;
  for (int i = 0; i < OverlayArt_Count(); ++i) {
    const OverlayArtPicture* p = OverlayArt_Picture(i);
    items.push_back({p->name, p->width, p->height, 1, i == 0});
  }
  const int sides[3] = {LOGO_LARGE, LOGO_SMALL, LOGO_SMALL}, scales[3] = {1, 2, 1};
  for (int g = 0; g < 3; ++g)
    for (int id = 0; id < LOGO_COUNT; ++id)
      items.push_back({std::string("teamlogos/") + g_ClubLogoNames[id] + std::to_string(sides[g]), sides[g], sides[g],
                       scales[g], id == 0});
  int x = OVERLAY_GAP, y = OVERLAY_GAP, rowH = 0;
  for (const Item& it : items) {
    const int w = it.w * it.scale, h = it.h * it.scale;
    if ((it.newRow && x > OVERLAY_GAP) || x + w + OVERLAY_GAP > SHEET_W) {
      x = OVERLAY_GAP;
      y += rowH + OVERLAY_GAP;
      rowH = 0;
    }
    cells->push_back({it.name, x, y, it.scale});
    x += w + OVERLAY_GAP;
    rowH = std::max(rowH, h);
  }
  return y + rowH + OVERLAY_GAP;
}

// Paints the band's pictures, read by the engine's reader, below top.
int DrawOverlays(const std::vector<OverlayCell>& cells, int top, int bandH, std::vector<uint32_t>* sheet) {
  std::fill(sheet->begin() + (size_t)top * SHEET_W, sheet->begin() + (size_t)(top + bandH) * SHEET_W,
            uint32_t{OVERLAY_GROUND});
  int ok = 1;
  for (const OverlayCell& cell : cells) {
    const std::string path = "Art/Overlays/" + cell.name;
    TramImage* image = nullptr;
    if (BMP_Load(path.c_str(), 1, 0, &image) != 0) {
      fprintf(stderr, "vrnl-contact-sheet: cannot read %s.bmp\n", path.c_str());
      ok = 0;
      continue;
    }
    for (int y = 0; y < image->height * cell.scale; ++y)
      for (int x = 0; x < image->width * cell.scale; ++x) {
        const int sx = x / cell.scale, sy = y / cell.scale, px = cell.x + x, py = top + cell.y + y;
        const uint8_t index = image->pixels[(size_t)sy * image->width + sx];
        if (index == image->transparentIndex || px >= SHEET_W || py >= top + bandH) continue;
        const TramPaletteEntry& e = image->palette[index];
        (*sheet)[(size_t)py * SHEET_W + px] = (uint32_t)e.red << 16 | (uint32_t)e.green << 8 | e.blue;
      }
    IMAGE_Free(image);
  }
  return ok;
}

// The mock game screens, two a row, below top: the band's height.
const int kMockW = MOCK_W, kMockH = MOCK_H;

int MockBandHeight() { return ((MOCK_SCREENS + 1) / 2) * (kMockH + OVERLAY_GAP) + OVERLAY_GAP; }

int DrawMocks(int top, std::vector<uint32_t>* sheet) {
  int ok = 1;
  std::vector<uint32_t> screen;
  for (int i = 0; i < MOCK_SCREENS; ++i) {
    ok &= OverlayMock_Paint(i, &screen);
    const int x0 = OVERLAY_GAP + (i % 2) * (kMockW + OVERLAY_GAP);
    const int y0 = top + OVERLAY_GAP + (i / 2) * (kMockH + OVERLAY_GAP);
    for (int y = 0; y < MOCK_H; ++y)
      std::copy_n(screen.begin() + (size_t)y * MOCK_W, MOCK_W, sheet->begin() + (size_t)(y0 + y) * SHEET_W + x0);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    fprintf(stderr, "usage: vrnl-contact-sheet RUNDIR\n");
    return 1;
  }
  if (!Path_SetCurrentDir(argv[1])) {
    fprintf(stderr, "vrnl-contact-sheet: cannot enter %s\n", argv[1]);
    return 1;
  }
  if (!StartTarget()) {
    fprintf(stderr, "vrnl-contact-sheet: the software back-end did not start\n");
    return 1;
  }
  std::vector<OverlayCell> overlays;
  const int bandH = LayOutOverlays(&overlays), mockH = MockBandHeight();
  std::vector<uint32_t> sheet((size_t)SHEET_W * (SHEET_H + bandH + mockH), BACKGROUND);
  TextureSet* sets[SET_COUNT] = {LoadSet("Art/Animations/Uniforms/Home", "h-Baltimore.tex"),
                                 LoadSet("Art/Animations/Uniforms/Away", "a-Boston.tex"),
                                 LoadSet("Art/Animations/Uniforms", "umpire.tex")};
  int ok = 1, cell = 0;
  for (const FigureShot& shot : kFigures) ok &= DrawFigure(shot, sets, &sheet, cell++);
  ok &= DrawBall(&sheet, cell);
  for (int park = 0; park < STADIUM_COUNT; ++park) ok &= DrawPark(park, &sheet);
  ok &= DrawOverlays(overlays, SHEET_H, bandH, &sheet);
  ok &= DrawMocks(SHEET_H + bandH, &sheet);
  for (TextureSet* set : sets)
    if (set != nullptr) TEXSET_Release(set);
  StopTarget();
  if (!ok || !Bmp_Write24(SHEET_W, SHEET_H + bandH + mockH, sheet.data(), "Art/contact_sheet.bmp")) {
    fprintf(stderr, "vrnl-contact-sheet: failed to write %s/Art/contact_sheet.bmp\n", argv[1]);
    return 1;
  }
  return 0;
}
