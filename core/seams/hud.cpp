#include "hud/api/hud.h"

#include <cstdio>
#include <cstring>

#include "core/game_clock.h"

HudGlobals g_Hud = {{}, 0, 0, 0, 0, {HUD_CALL_NONE, 0.0f}, {}};
GroundMarker g_GroundMarkers[HUD_GROUND_MARKERS];

namespace {

const char* const kCallTexts[HUD_CALL_TEXTS] = {
    "BALL",         "STRIKE",     "FOUL",       "SAFE",        "OUT",
    "STRIKEOUT",    "HIT BY PITCH", "HOME RUN", "INFIELD FLY", "PLAY BALL",
    "BATTER UP",    "EJECTION",   "GRAND SLAM", "GROUND RULE DOUBLE", "INJURY",
    "WILD PITCH",   "PASSED BALL", "WILD THROW", "BOBBLE",     "BALK",
    "REMOTE PAUSE", "REMOTE LINEUP CHANGE", "FOUL TIP",
};

void SetShown(int overlay, int shown) { g_Hud.visible[overlay] = shown; }

void CopyText(char* to, const char* from) {
  std::snprintf(to, HUD_MESSAGE_CHARS, "%s", from != nullptr ? from : "");
}

}  // namespace

void HUD_CreateAll() {
  std::memset(&g_Hud, 0, sizeof g_Hud);
  g_Hud.callText.index = HUD_CALL_NONE;
  HUD_ClearMarkers();
}

void HUD_UpdateAll() {
  HudCallText* call = &g_Hud.callText;
  if (call->index == HUD_CALL_NONE) return;
  call->secondsLeft -= g_Clock.frameStep;
  if (call->secondsLeft <= 0.0f) {
    call->index = HUD_CALL_NONE;
    call->secondsLeft = 0.0f;
  }
}

void HUD_UpdateMarkers() {}

void HUD_ClearMarkers() {
  for (int i = 0; i < HUD_GROUND_MARKERS; i++) g_GroundMarkers[i].shown = 0;
}

void HUD_CallTextShow(int n, float seconds) {
  if (n < 0 || n >= HUD_CALL_TEXTS) {
    g_Hud.callText.index = HUD_CALL_NONE;
    g_Hud.callText.secondsLeft = 0.0f;
    return;
  }
  g_Hud.callText.index = n;
  g_Hud.callText.secondsLeft = seconds;
}

const char* HUD_CallTextString(int n) {
  if (n < 0 || n >= HUD_CALL_TEXTS) return nullptr;
  return kCallTexts[n];
}

void HUD_MessageShow(int box, int kind, const char* title, const char* line1, const char* line2,
                     const char* line3) {
  if (box != 0) return;
  HudMessage* m = &g_Hud.message;
  m->shown = 1;
  m->kind = kind;
  CopyText(m->title, title);
  CopyText(m->lines[0], line1);
  CopyText(m->lines[1], line2);
  CopyText(m->lines[2], line3);
  SetShown(HUD_MESSAGE_BOX, 1);
}

void HUD_MessageHide(int box) {
  if (box != 0) return;
  g_Hud.message.shown = 0;
  SetShown(HUD_MESSAGE_BOX, 0);
}

int HUD_IsShown(int overlay) {
  if (overlay < 0 || overlay >= HUD_OVERLAY_COUNT) return 0;
  return g_Hud.visible[overlay];
}

void HUD_BatterCardShow() { SetShown(HUD_BATTER_CARD, 1); }
void HUD_BatterCardHide() { SetShown(HUD_BATTER_CARD, 0); }
void HUD_PitcherCardShow() { SetShown(HUD_PITCHER_CARD, 1); }
void HUD_PitcherCardHide() { SetShown(HUD_PITCHER_CARD, 0); }
void HUD_PlayerStatsShow() { SetShown(HUD_PLAYER_STATS, 1); }
void HUD_PlayerStatsHide() { SetShown(HUD_PLAYER_STATS, 0); }
void HUD_RunnersBoxHide() { SetShown(HUD_RUNNERS_BOX, 0); }
void HUD_BatterBoxShow() { SetShown(HUD_BATTER_BOX, 1); }
void HUD_BatterBoxHide() { SetShown(HUD_BATTER_BOX, 0); }
void HUD_PitcherBoxShow() { SetShown(HUD_PITCHER_BOX, 1); }
void HUD_PitcherBoxHide() { SetShown(HUD_PITCHER_BOX, 0); }
void HUD_RadarShow() { SetShown(HUD_RADAR, 1); }
void HUD_RadarHide() { SetShown(HUD_RADAR, 0); }

void HUD_LineScoreShow() {
  SetShown(HUD_LINE_SCORE, 1);
  g_Hud.lineScoreFills++;
}

void HUD_LineScoreHide() { SetShown(HUD_LINE_SCORE, 0); }
void HUD_WindRadarShow() { SetShown(HUD_WIND_RADAR, 1); }
void HUD_WindRadarHide() { SetShown(HUD_WIND_RADAR, 0); }

void HUD_DueUpShow(int fade) {
  SetShown(HUD_DUE_UP, 1);
  g_Hud.dueUpFade = fade ? 1 : 0;
}

void HUD_DueUpHide() { SetShown(HUD_DUE_UP, 0); }
void HUD_DerbyBoardShow() { SetShown(HUD_DERBY_BOARD, 1); }
void HUD_DerbyBoardHide() { SetShown(HUD_DERBY_BOARD, 0); }
void HUD_DistanceBoxHide() { SetShown(HUD_DISTANCE_BOX, 0); }

void HUD_PitcherBoxFill() { g_Hud.pitcherBoxFills++; }

void HUD_ShowHomeRunDistance() {
  SetShown(HUD_DISTANCE_BOX, 1);
  g_Hud.homeRunDistanceShows++;
}
