#include "hud/hud_cards.h"

#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "engine/scene_objects.h"
#include "hud/hud_colours.h"
#include "hud/hud_fade.h"
#include "hud/hud_format.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"

HudBatterCard g_HudBatterCard;
HudPitcherBox g_HudPitcherBox;

namespace {

// Pitch speed stays blank this many fills after the pitch ends, then shows
// until the display count runs out.
enum { SPEED_DELAY = 20, SPEED_DISPLAY = 160 };

const char* const kPositions[11] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

HudLabel* Label(int group, int size, float x, float y, const float colour[3]) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(Hud_Groups()->inGameFont, Hud_Group(group), size, x, y, colour[0], colour[1], colour[2],
                      &label) != 0)
    return nullptr;
  return label;
}

const LineupEntry* CurrentBatter(const GameState* g) {
  const TeamGame* t = g->battingTeam != nullptr ? g->battingTeam : &g->teams[g->battingSide == 0 ? 0 : 1];
  const int slot = t->battingSlot >= 0 && t->battingSlot < 9 ? t->battingSlot : 0;
  return t->lineup[slot].player != nullptr ? &t->lineup[slot] : nullptr;
}

const PlayerRecord* CurrentPitcher(const GameState* g) {
  const TeamGame* t = g->fieldingTeam != nullptr ? g->fieldingTeam : &g->teams[g->battingSide == 0 ? 1 : 0];
  return t->currentPitcher;
}

}  // namespace

void HudCards_Forget() {
  g_HudBatterCard = HudBatterCard{};
  g_HudBatterCard.logo = ENGINE_HANDLE_NONE;
  for (EngineHandle& b : g_HudBatterCard.bars) b = ENGINE_HANDLE_NONE;
  g_HudBatterCard.logoTeam = -1;
  g_HudPitcherBox = HudPitcherBox{};
  for (EngineHandle& b : g_HudPitcherBox.bars) b = ENGINE_HANDLE_NONE;
}

void HudBatterCard_Create() {
  HudBatterCard* c = &g_HudBatterCard;
  const float bx = static_cast<float>(Hud_Width() / 2 - 186), by = static_cast<float>(Hud_Height() - 78);
  const EngineHandle group = Hud_Group(HUDG_BATTER_CARD);
  for (int i = 0; i < 4; ++i) HudArt_Clone(g_HudShared.barMiddle, group, bx + 48 + 64.0f * i, by, &c->bars[i]);
  HudArt_Clone(g_HudShared.barRight, group, bx + 304, by, &c->bars[4]);
  if ((c->name = Label(HUDG_BATTER_CARD, 96, bx + 50, by + 6, HUD_GREY)) == nullptr) return;
  if ((c->batsTitle = Label(HUDG_BATTER_CARD, 16, bx + 308, by + 6, HUD_YELLOW)) == nullptr) return;
  c->bats = Label(HUDG_BATTER_CARD, 16, bx + 350, by + 6, HUD_GREY);
}

void HudBatterCard_Destroy() {
  HudBatterCard* c = &g_HudBatterCard;
  HudArt_Free(&c->logo);
  for (EngineHandle& b : c->bars) HudArt_Free(&b);
  HUD_LabelFree(&c->name);
  HUD_LabelFree(&c->batsTitle);
  HUD_LabelFree(&c->bats);
}

void HudBatterCard_Fill() {
  HudBatterCard* c = &g_HudBatterCard;
  const GameState* g = g_Game;
  if (!c->wanted || g == nullptr) return;
  const LineupEntry* e = CurrentBatter(g);
  if (e == nullptr) return;
  const PlayerRecord* p = e->player;
  if (p->teamIndex != c->logoTeam) {
    HudArt_Free(&c->logo);
    const int home = g->gameType == 1 ? p->teamIndex > 13 : p->teamIndex == g->teams[0].teamIndex;
    HudArt_Clone(home ? g_HudShared.homeLarge : g_HudShared.visitorsLarge, Hud_Group(HUDG_BATTER_CARD),
                 static_cast<float>(Hud_Width() / 2 - 186 + 4), static_cast<float>(Hud_Height() - 78), &c->logo);
    c->logoTeam = p->teamIndex;
  }
  const TeamGame* t = g->battingTeam != nullptr ? g->battingTeam : &g->teams[g->battingSide == 0 ? 0 : 1];
  const int order = t->battingSlot + 1;
  int position = e->position >= 1 && e->position <= 10 ? e->position : 0;
  const char* shown = kPositions[position];
  if (position == 1 && p->position != 1) shown = "PH";
  HUD_LabelPrint(c->name, "%.1d %.16s %.16s - %2s", order, p->firstName, p->lastName, shown);
  HUD_LabelSetText(c->batsTitle, "BATS");
  HUD_LabelPrint(c->bats, "%c", p->bats == 0 ? 'L' : p->bats == 1 ? 'R' : 'S');
  HudArt_Show(c->logo, 1);
  for (EngineHandle b : c->bars) HudArt_Show(b, 1);
  HUD_LabelRefresh(c->name);
  HUD_LabelRefresh(c->batsTitle);
  HUD_LabelRefresh(c->bats);
}

void HudBatterCard_Show(int effect) {
  HudBatterCard* c = &g_HudBatterCard;
  c->wanted = 1;
  HudBatterCard_Fill();
  if (!c->shown) HUD_ShowEffect(effect, 0, Hud_Group(HUDG_BATTER_CARD));
  c->shown = 1;
}

void HudBatterCard_Hide(int effect) {
  HudBatterCard* c = &g_HudBatterCard;
  if (c->shown) HUD_ShowEffect(effect, 1, Hud_Group(HUDG_BATTER_CARD));
  c->shown = 0;
  c->wanted = 0;
}

void HudPitcherBox_Create() {
  HudPitcherBox* b = &g_HudPitcherBox;
  const float H = static_cast<float>(Hud_Height());
  const EngineHandle group = Hud_Group(HUDG_PITCHER_BOX);
  HudArt_Clone(g_HudShared.barLeft, group, 4, H - 52, &b->bars[0]);
  HudArt_Clone(g_HudShared.barRight, group, 68, H - 52, &b->bars[1]);
  for (EngineHandle h : b->bars) HudArt_Tint(h, 0.5f, 0.5f, 0.5f, 0.8f);
  if ((b->name = Label(HUDG_PITCHER_BOX, 32, 8, H - 46, HUD_GREY)) == nullptr) return;
  if ((b->pitchesTitle = Label(HUDG_PITCHER_BOX, 16, 8, H - 26, HUD_YELLOW)) == nullptr) return;
  if ((b->pitches = Label(HUDG_PITCHER_BOX, 16, 72, H - 26, HUD_GREY)) == nullptr) return;
  const float speed[3] = {0.8f, 0.8f, 0.2f};
  b->speed = Label(HUDG_PITCHER_BOX, 16, 36, H - 26, speed);
}

void HudPitcherBox_Destroy() {
  HudPitcherBox* b = &g_HudPitcherBox;
  for (EngineHandle& h : b->bars) HudArt_Free(&h);
  HudLabel** labels[] = {&b->name, &b->pitchesTitle, &b->pitches, &b->speed};
  for (HudLabel** l : labels) HUD_LabelFree(l);
}

void HudPitcherBox_Fill() {
  HudPitcherBox* b = &g_HudPitcherBox;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  if (!b->wanted) {
    b->delay = b->display = 0;
    return;
  }
  const PlayerRecord* p = CurrentPitcher(g);
  if (p == nullptr) return;
  const int inAir = g->playState == PS_PITCH && g_Ball.phase == BALL_PITCHED && !g_Ball.battedBall;
  if (inAir || b->display > 0) {
    if (inAir && !g_Ball.reachedCatcher) {
      HUD_LabelClear(b->speed);
      b->delay = SPEED_DELAY;
      b->display = SPEED_DISPLAY;
    } else if (b->delay == 0 && b->speed != nullptr) {
      Hud_FormatMph(b->speed->text, static_cast<size_t>(b->speed->size), g_PitchSeq.pitchSpeed);
      HUD_LabelClear(b->pitchesTitle);
      HUD_LabelClear(b->pitches);
    }
    b->delay--;
    b->display--;
  } else {
    HUD_LabelClear(b->speed);
  }
  if (HUD_LabelText(b->speed)[0] == 0) {
    HUD_LabelSetText(b->pitchesTitle, "PITCHES");
    HUD_LabelPrint(b->pitches, "%d", p->pitchCount);
  }
  HUD_LabelPrint(b->name, "%.16s", p->lastName);
  HudLabel* labels[] = {b->name, b->pitchesTitle, b->pitches, b->speed};
  for (HudLabel* l : labels) HUD_LabelRefresh(l);
  for (EngineHandle h : b->bars) HudArt_Show(h, 1);
}

void HudPitcherBox_Show() {
  g_HudPitcherBox.wanted = 1;
  HudPitcherBox_Fill();
  HudArt_Show(Hud_Group(HUDG_PITCHER_BOX), 1);
}

void HudPitcherBox_Hide() {
  HudArt_Show(Hud_Group(HUDG_PITCHER_BOX), 0);
  g_HudPitcherBox.wanted = 0;
  g_HudPitcherBox.delay = g_HudPitcherBox.display = 0;
}
