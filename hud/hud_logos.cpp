/*
 * Makes the hidden sprites that several overlays share and picks each logo's picture by team id
 * and size. The HUD root group must be in use before HudShared_Create, or every handle stays
 * ENGINE_HANDLE_NONE. Creating again overwrites the handles without destroying the old sprites, so
 * HudShared_Destroy or a scene teardown has to come first.
 */
#include "hud/hud_logos.h"

#include <cstdio>

#include "hud/hud_groups.h"
#include "league/club_names.h"

HudSharedSprites g_HudShared;

namespace {

// The picture name is the folder, logo name and size run together: "nl" with "64" gives
// "teamlogos/nl64".
void Logo(int32_t team, const char* size, EngineHandle* out) {
  char name[48];
  std::snprintf(name, sizeof name, "teamlogos/%s%s", Hud_LogoName(team), size);
  HudArt_Sprite(name, Hud_Group(HUDG_ROOT), 0, 0, 0, out);
}

}  // namespace

const char* Hud_LogoName(int32_t teamId) {
  return teamId >= 0 && teamId < HUD_LOGO_NAMES ? g_ClubLogoNames[teamId] : g_ClubLogoNames[HUD_LOGO_NL];
}

// Drops the handles without destroying anything, for sprites that are already gone.
void HudShared_Forget() {
  EngineHandle* all[] = {&g_HudShared.barLeft,   &g_HudShared.barMiddle,     &g_HudShared.barRight,
                         &g_HudShared.homeLarge, &g_HudShared.visitorsLarge, &g_HudShared.homeSmall,
                         &g_HudShared.visitorsSmall};
  for (EngineHandle* h : all) *h = ENGINE_HANDLE_NONE;
}

void HudShared_Create(int32_t homeLogo, int32_t visitorsLogo) {
  const EngineHandle root = Hud_Group(HUDG_ROOT);
  HudArt_Sprite("statbar_left", root, 0, 0, 0, &g_HudShared.barLeft);
  HudArt_Sprite("statbar_middle", root, 0, 0, 0, &g_HudShared.barMiddle);
  HudArt_Sprite("statbar_right", root, 0, 0, 0, &g_HudShared.barRight);
  Logo(homeLogo, "64", &g_HudShared.homeLarge);
  Logo(visitorsLogo, "64", &g_HudShared.visitorsLarge);
  Logo(homeLogo, "16", &g_HudShared.homeSmall);
  Logo(visitorsLogo, "16", &g_HudShared.visitorsSmall);
}

void HudShared_Destroy() {
  EngineHandle* all[] = {&g_HudShared.barLeft,   &g_HudShared.barMiddle,     &g_HudShared.barRight,
                         &g_HudShared.homeLarge, &g_HudShared.visitorsLarge, &g_HudShared.homeSmall,
                         &g_HudShared.visitorsSmall};
  // HudArt_Free also resets each handle, so a second call does nothing.
  for (EngineHandle* h : all) HudArt_Free(h);
}
