// The overlays that describe the state of the game: the scoreboard corner
// (base-runner radar, half and inning, both teams' runs, count and outs), the
// line score of the half-inning breaks and the game's end, and the wind
// radar. Each is made under its overlay group, refilled from the game record
// every step, and destroyed with the overlay set.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;

enum { HUD_LINE_COLUMNS = 13 };

struct HudScoreboard {
  EngineHandle base, blips[4];
  HudLabel *half, *inning, *visitorsName, *visitorsRuns, *homeName, *homeRuns, *count, *outs;
  float rx, ry;
};

struct HudLineScore {
  EngineHandle leftEnd, visitorsLogo, homeLogo, boxes[HUD_LINE_COLUMNS];
  HudLabel *headers[HUD_LINE_COLUMNS], *visitors[HUD_LINE_COLUMNS], *home[HUD_LINE_COLUMNS];
};

struct HudWindRadar {
  EngineHandle dial, arrow;
  HudLabel *speed, *unit;
};

extern HudScoreboard g_HudScoreboard;
extern HudLineScore g_HudLineScore;
extern HudWindRadar g_HudWind;

// Every handle -1 and no labels (before a creation; frees nothing).
void HudScoreboard_Forget();

// The three-letter name a team is shown by on the scoreboard.
const char* Hud_TeamAbbrev(int32_t teamId);

void HudCount_Create();
void HudCount_Fill();
void HudCount_Destroy();
void HudRadar_Create();
void HudRadar_Fill();
void HudRadar_Destroy();
void HudRadar_Show();
void HudRadar_Hide();

// The small logos the line score clones (the shared sprites).
void HudLineScore_Create(EngineHandle visitorsSmallLogo, EngineHandle homeSmallLogo);
void HudLineScore_Fill();
void HudLineScore_Destroy();
void HudLineScore_Show();
void HudLineScore_Hide();

void HudWind_Create();
void HudWind_Fill();
void HudWind_Destroy();
void HudWind_Show();
void HudWind_Hide();
