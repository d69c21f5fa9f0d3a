// The team logos: the picture names of the 32 logos by team id, and the
// shared sprites the overlays clone (stat-bar pieces, both teams' large and
// small logos), made hidden in the HUD root group for each game.
#pragma once
#include <cstdint>

#include "engine/api/object.h"
#include "league/club_names.h"

// The derby's slots: the league 0 all-stars' logo at home, league 1's visiting.
enum { HUD_LOGO_NAMES = CLUB_NAME_COUNT, HUD_LOGO_NL = CLUB_ALL_STARS_LEAGUE_0, HUD_LOGO_AL = CLUB_ALL_STARS_LEAGUE_1 };

// "orioles" ... "giants", "nl", "al"; "nl" for ids outside the table.
const char* Hud_LogoName(int32_t teamId);

struct HudSharedSprites {
  EngineHandle barLeft, barMiddle, barRight;
  EngineHandle homeLarge, visitorsLarge, homeSmall, visitorsSmall;
};
extern HudSharedSprites g_HudShared;

// The logo slots of the game: team ids, or "nl" / "al" in the derby.
void HudShared_Create(int32_t homeLogo, int32_t visitorsLogo);
void HudShared_Destroy();
void HudShared_Forget();
