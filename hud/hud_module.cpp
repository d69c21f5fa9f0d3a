/*
 * Builds, refills and tears down the whole set of overlays, and offers their switches to the game
 * as one table of functions. HudSet_CreateAll picks the groups and hands over to CreateSet, which
 * makes the pieces for the game type; HudSet_UpdateAll then runs once per logic step and refills
 * them from the game state. s_created and s_derby carry the result of creation to the later calls:
 * the first gates updates and teardown, the second steers fills and switches. Hud_InstallModule
 * needs neither a scene nor a game, as it only passes on the table's address.
 */
#include "hud/hud_module.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/render_system.h"
#include "hud/api/hud.h"
#include "hud/api/pause.h"
#include "hud/pause_menu.h"
#include "hud/hud_bullpen.h"
#include "hud/hud_cards.h"
#include "hud/hud_debug.h"
#include "hud/hud_derby.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"
#include "hud/manage_art.h"
#include "hud/api/mouse_ptr.h"
#include "hud/hud_notices.h"
#include "hud/hud_panels.h"
#include "hud/hud_pitcher.h"
#include "hud/hud_scoreboard.h"
#include "hud/hud_stats.h"

namespace {

EngineHandle s_replay = ENGINE_HANDLE_NONE;
// Set by CreateSet once there is a root group and a game; while it is 0, updates and statistics
// refills do nothing.
int s_created = 0;
// Taken from the game at creation and not read again, so the switches match the overlays that were
// made.
int s_derby = 0;

// Resets every overlay's handles without destroying objects. It must run before creation, because
// zeroed globals would pass for real handles, and after teardown, so that no stale handle is left.
void Forget() {
  HudShared_Forget();
  HudScoreboard_Forget();
  HudNotices_Forget();
  HudDerby_Forget();
  HudCards_Forget();
  HudPitcher_Forget();
  HudPanels_Forget();
  HudBullpen_Forget();
  HudDebug_Forget();
  s_replay = ENGINE_HANDLE_NONE;
}

void CreateGame() {
  HudRadar_Create();
  // The line score is given the shared small logos, so HudShared_Create has to run before
  // CreateGame.
  HudLineScore_Create(g_HudShared.visitorsSmall, g_HudShared.homeSmall);
  HudWind_Create();
  HudCount_Create();
  HudBatterCard_Create();
  HudPitcherCard_Create();
  HudPitcherBox_Create();
  HudCaption_Create();
  HudRunners_Create();
  HudDueUp_Create();
  HudCall_Create();
  HudBullpen_Create();
  HudMessage_Create();
  HudDistance_Create();
  // These groups start hidden, at once and without a fade, until the flow calls their switches.
  const int hidden[] = {HUDG_LINE_SCORE, HUDG_RADAR,      HUDG_WIND,    HUDG_BATTER_CARD, HUDG_PITCHER_CARD,
                        HUDG_RUNNERS_BOX, HUDG_PLAYER_STATS, HUDG_DUE_UP, HUDG_BULLPEN,     HUDG_MESSAGE_BOX};
  for (int g : hidden) HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(g));
}

// A derby makes only these overlays; the rest keep the empty state Forget gave them, which is why
// many switches below test s_derby.
void CreateDerby() {
  HudDerby_Create();
  HudWind_Create();
  HudCall_Create();
  HudBatterCard_Create();
  HudDistance_Create();
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_DERBY_BOARD));
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_WIND));
}

// The switches the flow calls; groups of the other game type exist but hold
// nothing, so their switches change nothing that is seen.

void BatterCardShow() { HudBatterCard_Show(HUD_EFFECT_SLOW); }
void BatterCardHide() { HudBatterCard_Hide(HUD_EFFECT_SLOW); }
void PitcherCardShow() { HudPitcherCard_Show(HUD_EFFECT_SLOW); }
void PitcherCardHide() { HudPitcherCard_Hide(HUD_EFFECT_SLOW); }
void PlayerStatsShow() { HudCaption_Show(HUD_EFFECT_SLOW); }
void PlayerStatsHide() { HudCaption_Hide(HUD_EFFECT_SLOW); }
// The show is refused in a derby, where no runners box was made. The hide needs no such test.
void RunnersBoxShow() {
  if (!s_derby) HudRunners_Show(HUD_EFFECT_SLOW);
}
void RunnersBoxHide() { HudRunners_Hide(HUD_EFFECT_SLOW); }
void BullpenShow() {
  if (!s_derby) HudBullpen_Show(HUD_EFFECT_QUICK);
}
void BullpenHide() { HudBullpen_Hide(HUD_EFFECT_QUICK); }
void BatterBoxShow() {
  if (!s_derby) HudBatterBox_Show();
}
void PitcherBoxShow() {
  if (!s_derby) HudPitcherBox_Show();
}
// Any non-zero fade brings the group in slowly; 0 shows it at once.
void DueUpShow(int fade) { HudDueUp_Show(fade ? HUD_EFFECT_SLOW : HUD_EFFECT_AT_ONCE); }
void DueUpHide() { HudDueUp_Hide(HUD_EFFECT_AT_ONCE); }

void RadarShow() {
  if (!s_derby) HudRadar_Show();
}
void LineScoreShow() {
  if (!s_derby) HudLineScore_Show();
}
// The reverse of the other tests: the board exists only in a derby.
void DerbyShow() {
  if (s_derby) HudDerby_Show();
}

// Only box 0 is served, and other box numbers are ignored. The kind is passed on as the alignment
// of the text lines.
void MessageShow(int box, int kind, const char* title, const char* l1, const char* l2, const char* l3) {
  if (box == 0 && !s_derby) HudMessage_Show(kind, title, l1, l2, l3);
}
void MessageHide(int box) {
  if (box == 0) HudMessage_Hide();
}

// Entries point straight at an overlay's function where no game-type test or fixed fade speed has
// to be added, and at a wrapper above otherwise. The table lives as long as the program, so its
// address can be kept.
const HudOps kOps = {
    .CreateAll = HudSet_CreateAll,
    .UpdateAll = HudSet_UpdateAll,
    .UpdateMarkers = HudMarkers_Update,
    .ClearMarkers = HudMarkers_Clear,
    .CallTextShow = HudCall_Show,
    .MessageShow = MessageShow,
    .MessageHide = MessageHide,
    .BatterCardShow = BatterCardShow,
    .BatterCardHide = BatterCardHide,
    .PitcherCardShow = PitcherCardShow,
    .PitcherCardHide = PitcherCardHide,
    .PlayerStatsShow = PlayerStatsShow,
    .PlayerStatsHide = PlayerStatsHide,
    .RunnersBoxHide = RunnersBoxHide,
    .BatterBoxShow = BatterBoxShow,
    .BatterBoxHide = HudBatterBox_Hide,
    .PitcherBoxShow = PitcherBoxShow,
    .PitcherBoxHide = HudPitcherBox_Hide,
    .RadarShow = RadarShow,
    .RadarHide = HudRadar_Hide,
    .LineScoreShow = LineScoreShow,
    .LineScoreHide = HudLineScore_Hide,
    .WindRadarShow = HudWind_Show,
    .WindRadarHide = HudWind_Hide,
    .DueUpShow = DueUpShow,
    .DueUpHide = DueUpHide,
    .DerbyBoardShow = DerbyShow,
    .DerbyBoardHide = HudDerby_Hide,
    .DistanceBoxHide = HudDistance_Hide,
    .PitcherBoxFill = HudPitcherBox_Fill,
    .ShowHomeRunDistance = HudDistance_Show,
    .RunnersBoxShow = RunnersBoxShow,
    .BullpenShow = BullpenShow,
    .BullpenHide = BullpenHide,
};

}  // namespace

namespace {
// Declared ahead because HudSet_CreateAll calls it before its body. Unnamed namespaces in one
// source file are the same namespace, so both name one function.
void CreateSet();
}  // namespace

void HudSet_CreateAll() {
  // A set still standing is destroyed before its handles are forgotten; the other order would lose
  // the objects.
  if (s_created) HudSet_DestroyAll();
  Forget();
  HUD_EffectsReset();
  // In a game on screen the ballpark load has made the groups and markers,
  // and the overlay pictures are found in their own folder.
  int inFolder = 0;
  // Without ballpark groups the table in use and the display size stay as the caller set them, and
  // the art folder is not changed.
  if (Hud_UseBallparkGroups()) {
    // The overlays place themselves by the display mode the game runs in.
    if (g_CurrentDisplayMode.width > 0 && g_CurrentDisplayMode.height > 0)
      Hud_SetDisplaySize(g_CurrentDisplayMode.width, g_CurrentDisplayMode.height);
    HudMarkers_SetObjects(g_BallparkActors.markers);
    inFolder = BallparkScene_EnterFolder("Art/Overlays");
  }
  // Runs after the folder change, because sprites are looked up by name while they are being made.
  CreateSet();
  if (inFolder) BallparkScene_EnterFolder("");
}

namespace {

void CreateSet() {
  // Leaves s_created at 0, so the later steps return early instead of working on overlays that do
  // not exist.
  if (Hud_Group(HUDG_ROOT) == ENGINE_HANDLE_NONE || g_Game == nullptr) return;
  // Set before the pieces are made, so HudSet_DestroyAll also clears up a set that is only partly
  // complete.
  s_created = 1;
  s_derby = Game_IsDerby(g_Game);
  HudStats_ResetForGame();
  if (s_derby)
    HudShared_Create(HUD_LOGO_NL, HUD_LOGO_AL);
  else
    HudShared_Create(g_Game->teams[0].teamIndex, g_Game->teams[1].teamIndex);
  // A game type that is neither of these two still gets the shared sprites, the replay sign, the
  // debug overlay and the pointer.
  if (g_Game->gameType == GAME_TYPE_BASEBALL) CreateGame();
  if (s_derby) CreateDerby();
  // Made hidden, 20 pixels from the left and 60 above the bottom edge: y is 420 on a display 480
  // high.
  HudArt_Sprite("Replay", Hud_Group(HUDG_ROOT), 0, 20, static_cast<float>(Hud_Height() - 60), &s_replay);
  HudDebug_Create();
  // The system cursor is hidden in a game: the scene draws its own pointer
  // over every overlay. A former scene took its sprite with it.
  MousePtr_Create(Hud_Group(HUDG_ROOT));
}

}  // namespace

void HudSet_UpdateAll() {
  const GameState* g = g_Game;
  if (!s_created || g == nullptr) return;
  PauseMenu_BlockPointer();
  MousePtr_Draw();
  // Timed hides run before the replay test, so they still end while a replay plays.
  HUD_TimedHidesEnd(g_Clock.gameTime);
  // The fades move once per game step, and stand still while a replay plays.
  if (!g->replayPlaying) HUD_FadeUpdate();
  HudDebug_CountStep();
  // During a replay only the score, the wind and the sign are kept up. Cards and boxes are not
  // refilled and keep their last contents.
  if (g->replayPlaying) {
    if (s_derby) {
      HudDerby_Fill();
    } else {
      HudLineScore_Fill();
      HudRadar_Hide();
    }
    HudWind_Fill();
    // Show(-1) only marks the call as over; the tick after it empties the label, so both are
    // needed.
    HudCall_Show(-1, 0.0f);
    HudCall_Tick();
    HudArt_Show(s_replay, 1);
    return;
  }
  if (s_derby) {
    HudDebug_BlankVersion();
    HudDerby_Fill();
    HudWind_Fill();
    HudCall_Tick();
    HudBatterCard_Fill();
    HudArt_Show(s_replay, 0);
    return;
  }
  // Before the game the overlays are not refilled, but the pointer, timed hides and fades above
  // have already had their step.
  if (g->playState == PS_SPECIAL && g->specialKind == SK_PRE_GAME) return;
  HudDebug_BlankVersion();
  HudLineScore_Fill();
  HudRadar_Fill();
  HudCount_Fill();
  HudWind_Fill();
  HudCall_Tick();
  HudBullpen_Fill();
  HudBatterCard_Fill();
  HudPitcherCard_Fill();
  HudPitcherBox_Fill();
  HudArt_Show(s_replay, 0);
}

// Goes through the overlays of both game types, whichever was made; the unmade ones hold the empty
// handles set by Forget. The shared sprites go after the overlays that use them. The replay sprite
// is outside the test because HudArt_Free ignores an empty handle.
void HudSet_DestroyAll() {
  HudArt_Free(&s_replay);
  HUD_EffectsReset();
  if (s_created) {
    HudMessage_Destroy();
    HudCall_Destroy();
    HudWind_Destroy();
    HudCount_Destroy();
    HudLineScore_Destroy();
    HudRadar_Destroy();
    HudDerby_Destroy();
    HudBatterCard_Destroy();
    HudPitcherCard_Destroy();
    HudPitcherBox_Destroy();
    HudCaption_Destroy();
    HudRunners_Destroy();
    HudDueUp_Destroy();
    HudBullpen_Destroy();
    HudDistance_Destroy();
    HudShared_Destroy();
  }
  HudDebug_Destroy();
  s_created = 0;
  Forget();
}

void HudSet_StatsChoiceChanged() {
  if (!s_created) return;
  HudBatterCard_Fill();
  HudBatterBox_Fill();
  HudPitcherCard_Fill();
  HudRunners_Fill();
  // The caption is refilled only while it is shown, unlike the cards and boxes above.
  if (g_HudCaption.shown) HudCaption_Fill();
}

EngineHandle HudSet_ReplaySprite() { return s_replay; }

const HudOps* Hud_ModuleOps() { return &kOps; }

void Hud_InstallModule() { HUD_Install(&kOps); }
