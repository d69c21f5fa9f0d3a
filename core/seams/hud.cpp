// The overlays as the game sees them, and their stand-ins.
//
// The game records every call in g_Hud and g_GroundMarkers whether or not
// the overlay module runs, so what the flow decided to show reads the same
// in a headless game, in a shown one and in the tests; with the module
// installed and the game shown, each call is then passed on to its entry.
#include "hud/api/hud.h"

#include <cstdio>
#include <cstring>

#include "core/game_clock.h"
#include "core/seams/seam.h"

// Each show and hide call writes the shown flag of its overlay in g_Hud, then asks Live for the
// installed table and calls the matching entry if that entry is not null, so a table may leave
// entries out. HUD_CreateAll brings the record to its starting state, and HUD_UpdateAll counts the
// call text down by the clock's frame step. HUD_IsShown answers from the record and does not ask
// the overlay module.
HudGlobals g_Hud = {{}, 0, 0, 0, 0, {HUD_CALL_NONE, 0.0f}, {}};
GroundMarker g_GroundMarkers[HUD_GROUND_MARKERS];

namespace {

// Borrowed, not copied: the installed table must outlive its use here. Null means the record alone
// is kept.
const HudOps* s_ops = nullptr;

// The one place that decides between the overlay module and the stand-in.
const HudOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }

// The position is the call number, so reordering changes what callers get: HUD_CallTextString(2)
// is FOUL.
const char* const kCallTexts[HUD_CALL_TEXTS] = {
    "BALL",         "STRIKE",     "FOUL",       "SAFE",        "OUT",
    "STRIKEOUT",    "HIT BY PITCH", "HOME RUN", "INFIELD FLY", "PLAY BALL",
    "BATTER UP",    "EJECTION",   "GRAND SLAM", "GROUND RULE DOUBLE", "INJURY",
    "WILD PITCH",   "PASSED BALL", "WILD THROW", "BOBBLE",     "BALK",
    "REMOTE PAUSE", "REMOTE LINEUP CHANGE", "FOUL TIP",
};

// The index is not checked here; the callers in this file pass overlay constants.
void SetShown(int overlay, int shown) { g_Hud.visible[overlay] = shown; }

// The destination must hold HUD_MESSAGE_CHARS. Longer text is cut to one character less and still
// terminated, and null is stored as empty text. The fixed format keeps a percent sign in the text
// from being read as a conversion.
void CopyText(char* to, const char* from) {
  std::snprintf(to, HUD_MESSAGE_CHARS, "%s", from != nullptr ? from : "");
}

// Clears the shown flags and leaves the other marker fields as they were.
void HideMarkerRecords() {
  for (int i = 0; i < HUD_GROUND_MARKERS; i++) g_GroundMarkers[i].shown = 0;
}

}  // namespace

// Nothing is replayed on install: overlays already marked as shown are not announced to a new
// table. Null returns to the record alone.
void HUD_Install(const HudOps* ops) { s_ops = ops; }

void HUD_CreateAll() {
  std::memset(&g_Hud, 0, sizeof g_Hud);
  // This has to follow the memset, because index 0 is a real call (BALL) and zeroed bytes would
  // not mean that no call is up.
  g_Hud.callText.index = HUD_CALL_NONE;
  HideMarkerRecords();
  if (const HudOps* o = Live(); o != nullptr && o->CreateAll != nullptr) o->CreateAll();
}

// With 1.0 second left and a frame step of 0.25, the fourth update reaches 0 and removes the call.
// A call shown with zero seconds goes at the next update.
void HUD_UpdateAll() {
  HudCallText* call = &g_Hud.callText;
  if (call->index != HUD_CALL_NONE) {
    call->secondsLeft -= g_Clock.frameStep;
    if (call->secondsLeft <= 0.0f) {
      call->index = HUD_CALL_NONE;
      call->secondsLeft = 0.0f;
    }
  }
  if (const HudOps* o = Live(); o != nullptr && o->UpdateAll != nullptr) o->UpdateAll();
}

// The record has no marker places to update.
void HUD_UpdateMarkers() {
  if (const HudOps* o = Live(); o != nullptr && o->UpdateMarkers != nullptr) o->UpdateMarkers();
}

void HUD_ClearMarkers() {
  HideMarkerRecords();
  if (const HudOps* o = Live(); o != nullptr && o->ClearMarkers != nullptr) o->ClearMarkers();
}

// A number outside the table takes down the recorded call instead of being ignored. The module
// still receives the number unchanged, so its entry must cope with one out of range.
void HUD_CallTextShow(int n, float seconds) {
  if (n < 0 || n >= HUD_CALL_TEXTS) {
    g_Hud.callText.index = HUD_CALL_NONE;
    g_Hud.callText.secondsLeft = 0.0f;
  } else {
    g_Hud.callText.index = n;
    g_Hud.callText.secondsLeft = seconds;
  }
  if (const HudOps* o = Live(); o != nullptr && o->CallTextShow != nullptr) o->CallTextShow(n, seconds);
}

// Returns null for a number outside the table, so callers must test before printing. The text is
// static and must not be freed.
const char* HUD_CallTextString(int n) {
  if (n < 0 || n >= HUD_CALL_TEXTS) return nullptr;
  return kCallTexts[n];
}

void HUD_MessageShow(int box, int kind, const char* title, const char* line1, const char* line2,
                     const char* line3) {
  // Only box 0 has a record; for another box nothing is stored or forwarded.
  if (box != 0) return;
  HudMessage* m = &g_Hud.message;
  m->shown = 1;
  m->kind = kind;
  CopyText(m->title, title);
  CopyText(m->lines[0], line1);
  CopyText(m->lines[1], line2);
  CopyText(m->lines[2], line3);
  // The message has two shown flags, its own and the one HUD_IsShown reads. Show and hide change
  // both so that they agree.
  SetShown(HUD_MESSAGE_BOX, 1);
  const HudOps* o = Live();
  // The module gets the caller's own pointers, which may be null or longer than the recorded
  // copies.
  if (o != nullptr && o->MessageShow != nullptr) o->MessageShow(box, kind, title, line1, line2, line3);
}

// The kind and the texts stay in the record after hiding; the next show overwrites them.
void HUD_MessageHide(int box) {
  if (box != 0) return;
  g_Hud.message.shown = 0;
  SetShown(HUD_MESSAGE_BOX, 0);
  if (const HudOps* o = Live(); o != nullptr && o->MessageHide != nullptr) o->MessageHide(box);
}

// The argument comes from the caller, so it is range checked; an unknown overlay counts as hidden.
int HUD_IsShown(int overlay) {
  if (overlay < 0 || overlay >= HUD_OVERLAY_COUNT) return 0;
  return g_Hud.visible[overlay];
}

// The flag is set before the entry runs, so an entry that asks HUD_IsShown sees the new state. It
// is a flag and not a count: one hide undoes several shows. The plain show and hide pairs below
// work the same way.
void HUD_BatterCardShow() {
  SetShown(HUD_BATTER_CARD, 1);
  if (const HudOps* o = Live(); o != nullptr && o->BatterCardShow != nullptr) o->BatterCardShow();
}

void HUD_BatterCardHide() {
  SetShown(HUD_BATTER_CARD, 0);
  if (const HudOps* o = Live(); o != nullptr && o->BatterCardHide != nullptr) o->BatterCardHide();
}

void HUD_PitcherCardShow() {
  SetShown(HUD_PITCHER_CARD, 1);
  if (const HudOps* o = Live(); o != nullptr && o->PitcherCardShow != nullptr) o->PitcherCardShow();
}

void HUD_PitcherCardHide() {
  SetShown(HUD_PITCHER_CARD, 0);
  if (const HudOps* o = Live(); o != nullptr && o->PitcherCardHide != nullptr) o->PitcherCardHide();
}

void HUD_PlayerStatsShow() {
  SetShown(HUD_PLAYER_STATS, 1);
  if (const HudOps* o = Live(); o != nullptr && o->PlayerStatsShow != nullptr) o->PlayerStatsShow();
}

void HUD_PlayerStatsHide() {
  SetShown(HUD_PLAYER_STATS, 0);
  if (const HudOps* o = Live(); o != nullptr && o->PlayerStatsHide != nullptr) o->PlayerStatsHide();
}

void HUD_RunnersBoxShow() {
  SetShown(HUD_RUNNERS_BOX, 1);
  if (const HudOps* o = Live(); o != nullptr && o->RunnersBoxShow != nullptr) o->RunnersBoxShow();
}

void HUD_BullpenShow() {
  SetShown(HUD_BULLPEN, 1);
  if (const HudOps* o = Live(); o != nullptr && o->BullpenShow != nullptr) o->BullpenShow();
}

void HUD_BullpenHide() {
  SetShown(HUD_BULLPEN, 0);
  if (const HudOps* o = Live(); o != nullptr && o->BullpenHide != nullptr) o->BullpenHide();
}

void HUD_RunnersBoxHide() {
  SetShown(HUD_RUNNERS_BOX, 0);
  if (const HudOps* o = Live(); o != nullptr && o->RunnersBoxHide != nullptr) o->RunnersBoxHide();
}

void HUD_BatterBoxShow() {
  SetShown(HUD_BATTER_BOX, 1);
  if (const HudOps* o = Live(); o != nullptr && o->BatterBoxShow != nullptr) o->BatterBoxShow();
}

void HUD_BatterBoxHide() {
  SetShown(HUD_BATTER_BOX, 0);
  if (const HudOps* o = Live(); o != nullptr && o->BatterBoxHide != nullptr) o->BatterBoxHide();
}

void HUD_PitcherBoxShow() {
  SetShown(HUD_PITCHER_BOX, 1);
  if (const HudOps* o = Live(); o != nullptr && o->PitcherBoxShow != nullptr) o->PitcherBoxShow();
}

void HUD_PitcherBoxHide() {
  SetShown(HUD_PITCHER_BOX, 0);
  if (const HudOps* o = Live(); o != nullptr && o->PitcherBoxHide != nullptr) o->PitcherBoxHide();
}

void HUD_RadarShow() {
  SetShown(HUD_RADAR, 1);
  if (const HudOps* o = Live(); o != nullptr && o->RadarShow != nullptr) o->RadarShow();
}

void HUD_RadarHide() {
  SetShown(HUD_RADAR, 0);
  if (const HudOps* o = Live(); o != nullptr && o->RadarHide != nullptr) o->RadarHide();
}

void HUD_LineScoreShow() {
  SetShown(HUD_LINE_SCORE, 1);
  // Counts calls, not changes: showing a line score that is already up adds one again, and hiding
  // does not take it back.
  g_Hud.lineScoreFills++;
  if (const HudOps* o = Live(); o != nullptr && o->LineScoreShow != nullptr) o->LineScoreShow();
}

void HUD_LineScoreHide() {
  SetShown(HUD_LINE_SCORE, 0);
  if (const HudOps* o = Live(); o != nullptr && o->LineScoreHide != nullptr) o->LineScoreHide();
}

void HUD_WindRadarShow() {
  SetShown(HUD_WIND_RADAR, 1);
  if (const HudOps* o = Live(); o != nullptr && o->WindRadarShow != nullptr) o->WindRadarShow();
}

void HUD_WindRadarHide() {
  SetShown(HUD_WIND_RADAR, 0);
  if (const HudOps* o = Live(); o != nullptr && o->WindRadarHide != nullptr) o->WindRadarHide();
}

void HUD_DueUpShow(int fade) {
  SetShown(HUD_DUE_UP, 1);
  // The record holds 0 or 1 while the module gets the raw value: a fade of 4 is recorded as 1 and
  // passed on as 4.
  g_Hud.dueUpFade = fade ? 1 : 0;
  if (const HudOps* o = Live(); o != nullptr && o->DueUpShow != nullptr) o->DueUpShow(fade);
}

void HUD_DueUpHide() {
  SetShown(HUD_DUE_UP, 0);
  if (const HudOps* o = Live(); o != nullptr && o->DueUpHide != nullptr) o->DueUpHide();
}

void HUD_DerbyBoardShow() {
  SetShown(HUD_DERBY_BOARD, 1);
  if (const HudOps* o = Live(); o != nullptr && o->DerbyBoardShow != nullptr) o->DerbyBoardShow();
}

void HUD_DerbyBoardHide() {
  SetShown(HUD_DERBY_BOARD, 0);
  if (const HudOps* o = Live(); o != nullptr && o->DerbyBoardHide != nullptr) o->DerbyBoardHide();
}

// The matching show is HUD_ShowHomeRunDistance.
void HUD_DistanceBoxHide() {
  SetShown(HUD_DISTANCE_BOX, 0);
  if (const HudOps* o = Live(); o != nullptr && o->DistanceBoxHide != nullptr) o->DistanceBoxHide();
}

// Filling leaves the shown flag alone, so a fill can be counted while the box is hidden.
void HUD_PitcherBoxFill() {
  g_Hud.pitcherBoxFills++;
  if (const HudOps* o = Live(); o != nullptr && o->PitcherBoxFill != nullptr) o->PitcherBoxFill();
}

void HUD_ShowHomeRunDistance() {
  SetShown(HUD_DISTANCE_BOX, 1);
  g_Hud.homeRunDistanceShows++;
  if (const HudOps* o = Live(); o != nullptr && o->ShowHomeRunDistance != nullptr) o->ShowHomeRunDistance();
}
