#include "hud/hud_module.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "engine/ballpark_scene.h"
#include "hud/api/hud.h"
#include "hud/api/pause.h"
#include "hud/hud_cards.h"
#include "hud/hud_derby.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"
#include "hud/manage_art.h"
#include "hud/mouse_ptr.h"
#include "hud/hud_notices.h"
#include "hud/hud_scoreboard.h"

namespace {

EngineHandle s_replay = ENGINE_HANDLE_NONE;
int s_created = 0;
int s_derby = 0;

void Forget() {
  HudShared_Forget();
  HudScoreboard_Forget();
  HudNotices_Forget();
  HudDerby_Forget();
  HudCards_Forget();
  s_replay = ENGINE_HANDLE_NONE;
}

void CreateGame() {
  HudRadar_Create();
  HudLineScore_Create(g_HudShared.visitorsSmall, g_HudShared.homeSmall);
  HudWind_Create();
  HudCount_Create();
  HudBatterCard_Create();
  HudPitcherBox_Create();
  HudCall_Create();
  HudMessage_Create();
  const int hidden[] = {HUDG_LINE_SCORE, HUDG_RADAR,      HUDG_WIND,    HUDG_BATTER_CARD, HUDG_PITCHER_CARD,
                        HUDG_RUNNERS_BOX, HUDG_PLAYER_STATS, HUDG_DUE_UP, HUDG_BULLPEN,     HUDG_MESSAGE_BOX};
  for (int g : hidden) HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(g));
}

void CreateDerby() {
  HudDerby_Create();
  HudWind_Create();
  HudCall_Create();
  HudBatterCard_Create();
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_DERBY_BOARD));
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_WIND));
}

// Groups the flow shows and hides by effect; groups of the other game type
// exist but hold nothing, so their switches change nothing that is seen.
void Fade(int group, int hide) { HUD_ShowEffect(HUD_EFFECT_SLOW, hide, Hud_Group(group)); }
void AtOnce(int group, int hide) { HUD_ShowEffect(HUD_EFFECT_AT_ONCE, hide, Hud_Group(group)); }

void BatterCardShow() { HudBatterCard_Show(HUD_EFFECT_SLOW); }
void BatterCardHide() { HudBatterCard_Hide(HUD_EFFECT_SLOW); }
void PitcherCardShow() { Fade(HUDG_PITCHER_CARD, 0); }
void PitcherCardHide() { Fade(HUDG_PITCHER_CARD, 1); }
void PlayerStatsShow() { Fade(HUDG_PLAYER_STATS, 0); }
void PlayerStatsHide() { Fade(HUDG_PLAYER_STATS, 1); }
void RunnersBoxHide() { Fade(HUDG_RUNNERS_BOX, 1); }
void BatterBoxShow() { AtOnce(HUDG_BATTER_BOX, 0); }
void BatterBoxHide() { AtOnce(HUDG_BATTER_BOX, 1); }
void PitcherBoxShow() {
  if (!s_derby) HudPitcherBox_Show();
}
void PitcherBoxHide() { HudPitcherBox_Hide(); }
void DueUpShow(int fade) { HUD_ShowEffect(fade ? HUD_EFFECT_SLOW : HUD_EFFECT_AT_ONCE, 0, Hud_Group(HUDG_DUE_UP)); }
void DueUpHide() { AtOnce(HUDG_DUE_UP, 1); }
void DistanceBoxHide() { AtOnce(HUDG_DISTANCE_BOX, 1); }

void RadarShow() {
  if (!s_derby) HudRadar_Show();
}
void LineScoreShow() {
  if (!s_derby) HudLineScore_Show();
}
void DerbyShow() {
  if (s_derby) HudDerby_Show();
}

void MessageShow(int box, int kind, const char* title, const char* l1, const char* l2, const char* l3) {
  if (box == 0 && !s_derby) HudMessage_Show(kind, title, l1, l2, l3);
}
void MessageHide(int box) {
  if (box == 0) HudMessage_Hide();
}

const HudOps kOps = {
    HudSet_CreateAll, HudSet_UpdateAll, HudMarkers_Update, HudMarkers_Clear, HudCall_Show, MessageShow,
    MessageHide, BatterCardShow, BatterCardHide, PitcherCardShow, PitcherCardHide, PlayerStatsShow,
    PlayerStatsHide, RunnersBoxHide, BatterBoxShow, BatterBoxHide, PitcherBoxShow, PitcherBoxHide, RadarShow,
    HudRadar_Hide, LineScoreShow, HudLineScore_Hide, HudWind_Show, HudWind_Hide, DueUpShow, DueUpHide, DerbyShow,
    HudDerby_Hide, DistanceBoxHide, HudPitcherBox_Fill, nullptr,
};

}  // namespace

void HudSet_CreateAll() {
  if (s_created) HudSet_DestroyAll();
  Forget();
  HUD_EffectsReset();
  // In a game on screen the ballpark load has made the groups and markers.
  if (Hud_UseBallparkGroups()) HudMarkers_SetObjects(g_BallparkActors.markers);
  if (Hud_Group(HUDG_ROOT) == ENGINE_HANDLE_NONE || g_Game == nullptr) return;
  s_created = 1;
  s_derby = g_Game->gameType == 1;
  if (s_derby)
    HudShared_Create(HUD_LOGO_NL, HUD_LOGO_AL);
  else
    HudShared_Create(g_Game->teams[0].teamIndex, g_Game->teams[1].teamIndex);
  if (g_Game->gameType == 0) CreateGame();
  if (s_derby) CreateDerby();
  HudArt_Sprite("Replay", Hud_Group(HUDG_ROOT), 0, 20, static_cast<float>(Hud_Height() - 60), &s_replay);
  // The system cursor is hidden in a game: the scene draws its own pointer
  // over every overlay. A former scene took its sprite with it.
  MousePtr_Create(Hud_Group(HUDG_ROOT));
}

void HudSet_UpdateAll() {
  const GameState* g = g_Game;
  if (!s_created || g == nullptr) return;
  MousePtr_Draw();
  HUD_TimedHidesEnd(g_Clock.gameTime);
  if (g->replayPlaying) {
    if (s_derby) {
      HudDerby_Fill();
    } else {
      HudLineScore_Fill();
      HudRadar_Hide();
    }
    HudWind_Fill();
    HudCall_Show(-1, 0.0f);
    HudCall_Tick();
    HudArt_Show(s_replay, 1);
    return;
  }
  if (s_derby) {
    HudDerby_Fill();
    HudWind_Fill();
    HudCall_Tick();
    HudBatterCard_Fill();
    HudArt_Show(s_replay, 0);
    return;
  }
  if (g->playState == PS_SPECIAL && g->specialKind == SK_PRE_GAME) return;
  HudLineScore_Fill();
  HudRadar_Fill();
  HudCount_Fill();
  HudWind_Fill();
  HudCall_Tick();
  HudBatterCard_Fill();
  HudPitcherBox_Fill();
  HudArt_Show(s_replay, 0);
}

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
    HudPitcherBox_Destroy();
    HudShared_Destroy();
  }
  s_created = 0;
  Forget();
}

EngineHandle HudSet_ReplaySprite() { return s_replay; }

const HudOps* Hud_ModuleOps() { return &kOps; }

void Hud_InstallModule() {
  HUD_Install(&kOps);
  // Only the manage-only menus' art is ours; the pause menu keeps the
  // game's stand-ins.
  static const PauseOps kPauseOps = {nullptr, nullptr, nullptr, nullptr, ManageArt_Create};
  Pause_Install(&kPauseOps);
}
