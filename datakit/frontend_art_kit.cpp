/*
 * Collects the front-end picture ids from several tables into one list, paints a picture by
 * offering its id to the art painters in turn, and writes each listed picture as a numbered BMP.
 * The list and the painters meet only through the id, so an id added to a table also needs a
 * painter that accepts it. Otherwise the write stops there.
 */
#include "datakit/frontend_art_kit.h"

#include <cstdio>
#include <vector>

#include "datakit/art_bars.h"
#include "datakit/art_cards.h"
#include "datakit/art_dialogs.h"
#include "datakit/art_parks.h"
#include "datakit/art_screens.h"
#include "datakit/art_skins.h"
#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"
#include "datakit/logo_kit.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/team_tables.h"
#include "frontend/resource_art.h"

namespace {

// The pictures of the main window's modes, their hover pictures and badges,
// and the start-up cards.
const int kModeArt[] = {124, 108, 151, 112, 223, 534, 535, 150, 224, 226, 228, 231, 232, 233, 520, 521, 522, 523};

void Add(std::vector<FrontendArtResource>* list, int id) {
  // An id that several tables share keeps the place of its first mention, so it is painted and
  // written once.
  for (const FrontendArtResource& r : *list)
    if (r.id == id) return;
  FrontendArtResource r = {id, 0, 0};
  ResourceArt_Size(id, &r.width, &r.height);
  list->push_back(r);
}

// Every resource once, in a fixed order: the modes' art, the dialogs'
// backgrounds, the button skins style by style, the logos, the parks.
const std::vector<FrontendArtResource>& Resources() {
  // Filled on the first call and left unchanged afterwards, so pointers that FrontendArt_Resource
  // hands out stay valid.
  static std::vector<FrontendArtResource> list;
  if (!list.empty()) return list;
  for (int id : kModeArt) Add(&list, id);
  for (int i = 0; i < ArtDialogs_Count(); ++i) Add(&list, ArtDialogs_Id(i));
  for (int i = 0; i < ArtBars_Count(); ++i) Add(&list, ArtBars_Id(i));
  for (const ButtonSkinStyle& s : ButtonSkinStyles)
    for (int id : s.bitmaps) Add(&list, id);
  for (int id : TeamLogoBitmaps) Add(&list, id);
  for (int id : ParkPictureBitmaps) Add(&list, id);
  return list;
}

// The club (team id) of a logo id.
int LogoTeam(int id) {
  // The position in TeamLogoBitmaps is not the team id; Team_SeasonIndexOf turns it into the one
  // the plate painter takes. An id that is no logo gives -1.
  for (int a = 0; a < TEAM_INDEX_COUNT; ++a)
    if (TeamLogoBitmaps[a] == id) return Team_SeasonIndexOf(a);
  return -1;
}

}  // namespace

int FrontendArt_Count() { return (int)Resources().size(); }

const FrontendArtResource* FrontendArt_Resource(int index) {
  return index >= 0 && index < FrontendArt_Count() ? &Resources()[index] : nullptr;
}

int FrontendArt_Paint(int id, KitCanvas* c) {
  if (!KitText_Open()) return 0;
  const int team = LogoTeam(id);
  // A logo id is settled here: when its plate fails, the other painters are not tried.
  if (team >= 0) return LogoKit_PaintPlate(team, c);
  // Evaluation stops at the first painter that returns non-zero, so the order decides if two
  // accept the same id.
  return ArtScreens_PaintBackground(id, c) || ArtScreens_PaintHover(id, c) || ArtScreens_PaintBadge(id, c) ||
         ArtCards_Paint(id, c) || ArtDialogs_Paint(id, c) || ArtBars_Paint(id, c) || ArtSkins_Paint(id, c) || ArtParks_Paint(id, c);
}

int Datakit_WriteFrontendArt(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Frontend")) return 0;
  for (const FrontendArtResource& r : Resources()) {
    KitCanvas c;
    // The first failure ends the run; pictures written before it stay on disk.
    if (!FrontendArt_Paint(r.id, &c)) {
      fprintf(stderr, "vrnl-datakit: cannot paint front-end picture %d\n", r.id);
      return 0;
    }
    char relative[64], path[KIT_PATH_CHARS];
    snprintf(relative, sizeof(relative), "Art/Frontend/%d.bmp", r.id);
    if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative) || !Bmp_Write(&c, path)) return 0;
  }
  return 1;
}
