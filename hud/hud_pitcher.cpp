/*
 * Fills and shows the pitcher card and the small pitcher box from the current pitcher's record and
 * statistics. Each has its own global struct and HUD group, and its Fill works only after its Show
 * has set wanted. The card fades in and out and keeps its logo until the pitcher's team changes.
 * The box appears and vanishes at once, and its bottom row alternates between the pitch and
 * strikeout counts and the last pitch's speed, timed by two counters that go down by one per fill
 * rather than by a clock.
 */
#include "hud/hud_pitcher.h"

#include "platform/debug.h"

#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "hud/hud_cards.h"
#include "hud/hud_colours.h"
#include "hud/hud_fade.h"
#include "hud/hud_format.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"
#include "hud/hud_stats.h"

HudPitcherCard g_HudPitcherCard;
HudPitcherBox g_HudPitcherBox;

namespace {

// Pitch speed stays blank this many fills after the pitch ends, then shows
// until the display count runs out.
enum { SPEED_DELAY = 20, SPEED_DISPLAY = 160 };

float CardX() { return static_cast<float>(Hud_Width() / 2 - 186); }
constexpr float kCardY = 32;

// Leaves *value untouched when the title is refused, so a caller that started with null pointers
// can test the value alone to catch either failure.
void Pair(int group, int size, float y, float titleX, float valueX, HudLabel** title, HudLabel** value) {
  if ((*title = Hud_Label(group, size, titleX, y, HUD_YELLOW)) == nullptr) return;
  *value = Hud_Label(group, size, valueX, y, HUD_GREY);
}

}  // namespace

// Blanks both structs without destroying anything, so it belongs where the old objects no longer
// exist.
void HudPitcher_Forget() {
  g_HudPitcherCard = HudPitcherCard{};
  g_HudPitcherCard.logo = ENGINE_HANDLE_NONE;
  for (EngineHandle& b : g_HudPitcherCard.bars) b = ENGINE_HANDLE_NONE;
  // Zero could equal a real team index and HudPitcherCard_Fill would then never clone the logo; -1
  // forces it on the first fill.
  g_HudPitcherCard.logoTeam = -1;
  g_HudPitcherBox = HudPitcherBox{};
  for (EngineHandle& b : g_HudPitcherBox.bars) b = ENGINE_HANDLE_NONE;
}

void HudPitcherCard_Create() {
  HudPitcherCard* c = &g_HudPitcherCard;
  const float px = CardX(), py = kCardY;
  const int G = HUDG_PITCHER_CARD;
  // Four middle pieces 64 pixels apart start at 48, 112, 176 and 240, so the right end follows at
  // 304. The first 48 pixels are left for the logo.
  for (int i = 0; i < 4; ++i) HudArt_Clone(g_HudShared.barMiddle, Hud_Group(G), px + 48 + 64.0f * i, py, &c->bars[i]);
  HudArt_Clone(g_HudShared.barRight, Hud_Group(G), px + 304, py, &c->bars[4]);
  if ((c->name = Hud_Label(G, 64, px + 50, py + 6, HUD_GREY)) == nullptr) return;
  if ((c->today = Hud_Label(G, 64, px + 50, py + 26, HUD_GREY)) == nullptr) return;
  struct Cell {
    float titleX, valueX, y;
    HudLabel **title, **value;
  } cells[] = {{px + 240, px + 270, py + 6, &c->eraTitle, &c->era}, {px + 305, px + 335, py + 6, &c->obaTitle, &c->oba},
               {px + 260, px + 274, py + 26, &c->wTitle, &c->w},    {px + 300, px + 308, py + 26, &c->lTitle, &c->l},
               {px + 328, px + 346, py + 26, &c->svTitle, &c->sv}};
  for (const Cell& cell : cells) {
    Pair(G, 8, cell.y, cell.titleX, cell.valueX, cell.title, cell.value);
    if (*cell.value == nullptr) return;
  }
}

void HudPitcherCard_Destroy() {
  HudPitcherCard* c = &g_HudPitcherCard;
  HudArt_Free(&c->logo);
  for (EngineHandle& b : c->bars) HudArt_Free(&b);
  HudLabel** labels[] = {&c->name, &c->today, &c->eraTitle, &c->era, &c->obaTitle, &c->oba,
                         &c->wTitle, &c->w, &c->lTitle, &c->l, &c->svTitle, &c->sv};
  for (HudLabel** l : labels) HUD_LabelFree(l);
}

void HudPitcherCard_Fill() {
  HudPitcherCard* c = &g_HudPitcherCard;
  if (!c->wanted || g_Game == nullptr) return;
  const PlayerRecord* p = Hud_CurrentPitcher();
  if (p == nullptr) return;
  // The logo is cloned again only when the team differs from the one last drawn; the old clone is
  // freed first, as its handle is about to be overwritten.
  if (p->teamIndex != c->logoTeam) {
    HudArt_Free(&c->logo);
    HudArt_Clone(Hud_IsHomeLogo(p) ? g_HudShared.homeLarge : g_HudShared.visitorsLarge, Hud_Group(HUDG_PITCHER_CARD),
                 CardX() + 4, kCardY, &c->logo);
    c->logoTeam = p->teamIndex;
  }
  // A throws value of 0 prints LHP and any other prints RHP. With both names cut at 16 the line is
  // at most 39 characters.
  HUD_LabelPrint(c->name, "%.16s %.16s - %cHP", p->firstName, p->lastName, p->throws == 0 ? 'L' : 'R');
  const LineupEntry* batter = Hud_CurrentBatter();
  PitchingTotals period;
  // There may be no batter, in which case null is passed in his place.
  HudStats_Pitching(&period, p, batter != nullptr ? batter->player : nullptr);
  const int outs = HudStats_Count(period.v[PIT_OUTS]), hits = HudStats_Count(period.v[PIT_H]);
  HUD_LabelSetText(c->eraTitle, "ERA");
  // The figure is written directly into the label's buffer, so the label has to exist; the same
  // holds for the opponents' average and the line of the day.
  if (c->era != nullptr)
    Hud_FormatEra(c->era->text, static_cast<size_t>(c->era->size), outs, HudStats_Count(period.v[PIT_ER]));
  HUD_LabelSetText(c->obaTitle, "OBA");
  if (c->oba != nullptr) Hud_FormatOba(c->oba->text, static_cast<size_t>(c->oba->size), outs, hits);
  HUD_LabelSetText(c->wTitle, "W");
  HUD_LabelPrint(c->w, "%d", HudStats_Count(period.v[PIT_W]));
  HUD_LabelSetText(c->lTitle, "L");
  HUD_LabelPrint(c->l, "%d", HudStats_Count(period.v[PIT_L]));
  HUD_LabelSetText(c->svTitle, "SV");
  HUD_LabelPrint(c->sv, "%d", HudStats_Count(period.v[PIT_SV]));
  PitchingTotals today;
  HudStats_PitchingToday(&today, p);
  const HudPitchingDay day = {HudStats_Count(today.v[PIT_R]), HudStats_Count(today.v[PIT_ER]),
                              HudStats_Count(today.v[PIT_H]), HudStats_Count(today.v[PIT_K]),
                              HudStats_Count(today.v[PIT_BB])};
  if (c->today != nullptr) Hud_FormatPitchingDay(c->today->text, static_cast<size_t>(c->today->size), &day);
  HudLabel* const labels[] = {c->name, c->today, c->eraTitle, c->era, c->obaTitle, c->oba,
                              c->wTitle, c->w, c->lTitle, c->l, c->svTitle, c->sv};
  // Done once after every text is written, including those formatted straight into their buffers.
  for (HudLabel* l : labels) HUD_LabelRefresh(l);
  HudArt_Show(c->logo, 1);
  for (EngineHandle b : c->bars) HudArt_Show(b, 1);
}

void HudPitcherCard_Show(int effect) {
  HudPitcherCard* c = &g_HudPitcherCard;
  // Set before the fill, which does nothing without it.
  c->wanted = 1;
  HudPitcherCard_Fill();
  if (!c->shown) HUD_ShowEffect(effect, 0, Hud_Group(HUDG_PITCHER_CARD));
  c->shown = 1;
}

void HudPitcherCard_Hide(int effect) {
  HudPitcherCard* c = &g_HudPitcherCard;
  // No effect is started for a card that is not up, but wanted is cleared in any case.
  if (c->shown) HUD_ShowEffect(effect, 1, Hud_Group(HUDG_PITCHER_CARD));
  c->shown = 0;
  c->wanted = 0;
}

void HudPitcherBox_Create() {
  HudPitcherBox* b = &g_HudPitcherBox;
  const float H = static_cast<float>(Hud_Height());
  const int G = HUDG_PITCHER_BOX;
  HudArt_Clone(g_HudShared.barLeft, Hud_Group(G), 4, H - 52, &b->bars[0]);
  HudArt_Clone(g_HudShared.barRight, Hud_Group(G), 68, H - 52, &b->bars[1]);
  for (EngineHandle h : b->bars) HudArt_Tint(h, 0.5f, 0.5f, 0.5f, 0.8f);
  if ((b->name = Hud_Label(G, 32, 8, H - 46, HUD_GREY)) == nullptr) return;
  Pair(G, 16, H - 26, 8, 72, &b->pitchesTitle, &b->pitches);
  if (b->pitches == nullptr) return;
  Pair(G, 16, H - 26, 96, 108, &b->kTitle, &b->k);
  if (b->k == nullptr) return;
  const float speed[3] = {0.8f, 0.8f, 0.2f};
  // Sits on the same row as the counts and between them, so HudPitcherBox_Fill never leaves text
  // in both.
  b->speed = Hud_Label(G, 16, 36, H - 26, speed);
}

void HudPitcherBox_Destroy() {
  HudPitcherBox* b = &g_HudPitcherBox;
  for (EngineHandle& h : b->bars) HudArt_Free(&h);
  HudLabel** labels[] = {&b->name, &b->pitchesTitle, &b->pitches, &b->kTitle, &b->k, &b->speed};
  for (HudLabel** l : labels) HUD_LabelFree(l);
}

// Meant to be called repeatedly, since each call moves the speed timing on by one step.
void HudPitcherBox_Fill() {
  HudPitcherBox* b = &g_HudPitcherBox;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  if (!b->wanted) {
    // Stops the timing while the box is unwanted, so the next show does not resume an old pitch.
    b->delay = b->display = 0;
    return;
  }
  const PlayerRecord* p = Hud_CurrentPitcher();
  if (p == nullptr) return;
  const int inAir = g->playState == PS_PITCH && g_Ball.phase == BALL_PITCHED && !g_Ball.battedBall;
  if (inAir || b->display > 0) {
    // While the ball is on its way both counters are reloaded at every fill, so the countdown
    // really begins with the last such fill, which leaves them at 19 and 159.
    if (inAir && !g_Ball.reachedCatcher) {
      HUD_LabelClear(b->speed);
      b->delay = SPEED_DELAY;
      b->display = SPEED_DISPLAY;
    } else if (b->delay == 0 && b->speed != nullptr) {
      // Runs on the one fill where delay is exactly 0; it then goes negative and the text simply
      // stays. Once the pitch is over, that is the 20th fill, and the speed remains through the
      // 159th. The 160th finds display at 0 and clears it.
      Hud_FormatMph(b->speed->text, static_cast<size_t>(b->speed->size), g_PitchSeq.pitchSpeed);
      HudLabel* others[] = {b->pitchesTitle, b->pitches, b->kTitle, b->k};
      for (HudLabel* l : others) HUD_LabelClear(l);
    }
    b->delay--;
    b->display--;
  } else {
    HUD_LabelClear(b->speed);
  }
  // An empty speed text is what selects the counts, so this test must follow the timing step
  // above. The counts thus return on the same fill that clears the speed.
  if (HUD_LabelText(b->speed)[0] == 0) {
    PitchingTotals today;
    HudStats_PitchingToday(&today, p);
    HUD_LabelSetText(b->pitchesTitle, "PITCHES");
    HUD_LabelPrint(b->pitches, "%d", p->pitchCount);
    HUD_LabelSetText(b->kTitle, "K");
    HUD_LabelPrint(b->k, "%d", HudStats_Count(today.v[PIT_K]));
  }
  HUD_LabelPrint(b->name, "%.16s", p->lastName);
  // The debug trace names each pitcher the box comes to show.
  static const PlayerRecord* s_named = nullptr;
  // Compares record pointers, and the remembered one outlives HudPitcher_Forget; it affects only
  // the trace.
  if (p != s_named) {
    s_named = p;
    Debug_Print("Pitcher box: %.16s\n", p->lastName);
  }
  HudLabel* labels[] = {b->name, b->pitchesTitle, b->pitches, b->kTitle, b->k, b->speed};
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
  // Clearing the counters here as well means that a show soon afterwards starts with the counts,
  // even if no fill ran in between.
  g_HudPitcherBox.delay = g_HudPitcherBox.display = 0;
}
