#include "datakit/frontend_art_kit.h"

#include <cstdio>

#include "datakit/art_cards.h"
#include "datakit/art_screens.h"
#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"

namespace {

const FrontendArtResource kResources[] = {
    {124, 640, 480}, {108, 640, 480}, {151, 640, 480}, {112, 640, 480}, {223, 640, 480},
    {534, ART_BADGE_W, ART_BADGE_H}, {535, ART_BADGE_W, ART_BADGE_H},
    {150, ART_HOVER_W, ART_HOVER_H}, {224, ART_HOVER_W, ART_HOVER_H}, {226, ART_HOVER_W, ART_HOVER_H},
    {228, ART_HOVER_W, ART_HOVER_H}, {231, ART_HOVER_W, ART_HOVER_H}, {232, ART_HOVER_W, ART_HOVER_H},
    {233, ART_HOVER_W, ART_HOVER_H},
    {520, 640, 480}, {521, 640, 480}, {522, 640, 480}, {523, 640, 480},
};
const int kResourceCount = (int)(sizeof(kResources) / sizeof(kResources[0]));

}  // namespace

int FrontendArt_Count() { return kResourceCount; }

const FrontendArtResource* FrontendArt_Resource(int index) {
  return index >= 0 && index < kResourceCount ? &kResources[index] : nullptr;
}

int FrontendArt_Paint(int id, KitCanvas* c) {
  if (!KitText_Open()) return 0;
  return ArtScreens_PaintBackground(id, c) || ArtScreens_PaintHover(id, c) || ArtScreens_PaintBadge(id, c) ||
         ArtCards_Paint(id, c);
}

int Datakit_WriteFrontendArt(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Frontend")) return 0;
  for (const FrontendArtResource& r : kResources) {
    KitCanvas c;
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
