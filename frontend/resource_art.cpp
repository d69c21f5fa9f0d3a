#include "frontend/resource_art.h"

#include <cstdio>
#include <set>

#include "frontend/kit/park_tables.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/team_tables.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

namespace {

struct Size {
  int id, width, height;
};

// The pictures whose size is their own: backgrounds of the screens smaller
// than the screen, the season-end badges.
const Size kSizes[] = {
    {171, 293, 369}, {242, 311, 420}, {342, 292, 399}, {474, 603, 362}, {475, 603, 362}, {476, 603, 362}, {350, 301, 476}, {351, 544, 351}, {249, 607, 456}, {534, 287, 80}, {535, 287, 80},
    {423, 603, 214}, {424, 603, 239}, {425, 603, 239},
    {460, 446, 358}, {464, 214, 21}, {155, 59, 11}, {157, 59, 11}, {152, 5, 11}, {138, 11, 11}, {139, 17, 11}, {140, 23, 11},
    {141, 29, 11}, {142, 35, 11}, {144, 41, 11}, {147, 47, 11}, {135, 53, 11}, {136, 59, 11},
};

int IsFullScreen(int id) {
  switch (id) {
    case 108: case 112: case 124: case 151: case 223:
    case 520: case 521: case 522: case 523:
    case 120: case 241: case 245: case 250: case 480: case 482: case 156: case 125:
      return 1;
    default:
      return 0;
  }
}

int IsIn(const int* ids, int count, int id) {
  for (int i = 0; i < count; ++i)
    if (ids[i] == id) return 1;
  return 0;
}

}  // namespace

void ResourceArt_Size(int id, int* width, int* height) {
  int style, state;
  if (IsFullScreen(id)) {
    *width = 640;
    *height = 480;
  } else if (ButtonSkin_Find(id, &style, &state)) {
    *width = ButtonSkinStyles[style].width;
    *height = ButtonSkinStyles[style].height;
  } else if (IsIn(TeamLogoBitmaps, TEAM_INDEX_COUNT, id)) {
    *width = TEAM_LOGO_W;
    *height = TEAM_LOGO_H;
  } else if (IsIn(ParkPictureBitmaps, PARK_COUNT, id)) {
    *width = PARK_PICTURE_W;
    *height = PARK_PICTURE_H;
  } else {
    *width = 287;
    *height = 112;
    for (const Size& s : kSizes)
      if (s.id == id) {
        *width = s.width;
        *height = s.height;
      }
  }
}

void ResourceArt_Placeholder(int width, int height, Bitmap* out) {
  out->width = width < 1 ? 1 : width;
  out->height = height < 1 ? 1 : height;
  out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0x202830u);
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x)
      if (x < 2 || y < 2 || x >= out->width - 2 || y >= out->height - 2)
        out->pixels[static_cast<size_t>(y) * out->width + x] = 0x8090A0u;
}

namespace {
// The pictures already said to be missing or damaged: each is named once
// per run, not at every repaint.
std::set<int> s_Reported;
}  // namespace

void ResourceArt_ForgetReported() { s_Reported.clear(); }

int ResourceArt_Load(int id, Bitmap* out) {
  char name[48];
  std::snprintf(name, sizeof name, "Art/Frontend/%d.bmp", id);
  const int error = Bitmap_Load(name, out);
  if (error == BITMAP_OK) return 1;
  Debug_Print("%s: %s; a placeholder is shown\n", name, Bitmap_ErrorText(error));
  // A damaged picture would leave a blank screen that says nothing: the
  // file and its fault are shown once. (A missing one is the tests' and
  // tools' art-less run, and stays in the trace.)
  if (error != BITMAP_ERR_OPEN && s_Reported.insert(id).second) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: %s; a placeholder is shown in its place.", name, Bitmap_ErrorText(error));
    MsgBox_Show(text, "Varnel 2000", MSGBOX_OK);
  }
  int w, h;
  ResourceArt_Size(id, &w, &h);
  ResourceArt_Placeholder(w, h, out);
  return 0;
}
