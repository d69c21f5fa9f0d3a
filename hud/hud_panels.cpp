/*
 * Runs four overlays, each kept in a global struct of sprite handles and label pointers.
 * HudPanels_Forget blanks the structs, a Create makes the pieces inside the overlay's HUD group,
 * and Show and Hide act on that group. A Create gives up at the first sprite or label it is
 * refused and leaves the earlier ones for its Destroy. The due-up and runners Fills return at once
 * until their Show has set wanted, so calls while hidden change nothing. Those two and the caption
 * fade through HUD_ShowEffect and remember it in shown; the distance box is switched directly and
 * writes its text in its Show.
 */
#include "hud/hud_panels.h"

#include <cmath>

#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "engine/api/scene_objects.h"
#include "hud/hud_cards.h"
#include "hud/hud_colours.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"
#include "hud/hud_stats.h"
#include "league/ratings.h"

// These start zeroed; HudPanels_Forget is what puts ENGINE_HANDLE_NONE into the handles.
HudDueUp g_HudDueUp;
HudCaption g_HudCaption;
HudRunnersBox g_HudRunners;
HudDistanceBox g_HudDistance;

namespace {

// Skips a sprite that was never made, so callers can size a partly created panel without checking.
void SetRect(EngineHandle sprite, int x, int y, int w, int h) {
  if (sprite == ENGINE_HANDLE_NONE) return;
  const int32_t rect[4] = {x, y, w, h};
  OBJ_SetSpriteRect(sprite, rect);
}

void FreeLabels(HudLabel** const* labels, int n) {
  for (int i = 0; i < n; ++i) HUD_LabelFree(labels[i]);
}

// Fades in when not shown; out when shown, else hides at once.
void ShowGroup(int group, int effect, int32_t* shown) {
  // A second Show while the group is up starts no new fade; the caller's Fill has already updated
  // the text.
  if (!*shown) HUD_ShowEffect(effect, 0, Hud_Group(group));
  *shown = 1;
}
void HideGroup(int group, int effect, int32_t* shown) {
  // The effect is requested even when shown is 0, so a group made visible by other means is hidden
  // too. The caption and runners Hides differ: they do nothing unless shown is set.
  HUD_ShowEffect(*shown ? effect : HUD_EFFECT_AT_ONCE, 1, Hud_Group(group));
  *shown = 0;
}

}  // namespace

// Drops the handles and pointers without destroying what they name. Call it only when the objects
// are already gone or were never made; otherwise nothing is left for the Destroy functions to
// free.
void HudPanels_Forget() {
  g_HudDueUp = HudDueUp{};
  g_HudDueUp.panel = g_HudDueUp.logo = ENGINE_HANDLE_NONE;
  for (EngineHandle& r : g_HudDueUp.rows) r = ENGINE_HANDLE_NONE;
  g_HudCaption = HudCaption{};
  g_HudCaption.box = ENGINE_HANDLE_NONE;
  g_HudRunners = HudRunnersBox{};
  g_HudRunners.top = g_HudRunners.body = ENGINE_HANDLE_NONE;
  g_HudDistance = HudDistanceBox{};
  g_HudDistance.box = ENGINE_HANDLE_NONE;
}

// ---------------------------------------------------------------- due up

namespace {
// The panel's left and top edge; on a 640 by 480 screen they come to 227 and 340.
float DueX() { return static_cast<float>(Hud_Width() / 2 - 93); }
float DueY() { return static_cast<float>(Hud_Height() - 140); }
}  // namespace

// Rows step by 21 pixels below the title, with each text 4 pixels inside its row: row 0 is at dy +
// 21 and its text at dy + 25. The logo is not made here, since its side is known only when
// HudDueUp_Fill runs.
void HudDueUp_Create() {
  HudDueUp* d = &g_HudDueUp;
  const int G = HUDG_DUE_UP;
  const float dx = DueX(), dy = DueY();
  if (HudArt_Sprite("pause_dueup_blue", Hud_Group(G), 1, dx, dy, &d->panel) != 0) return;
  HudArt_Tint(d->panel, 0.5f, 0.5f, 0.5f, 0.5f);
  for (int r = 0; r < 3; ++r) {
    if (HudArt_Sprite("pause_dueup_black", Hud_Group(G), 1, dx, dy + 21.0f * (r + 1), &d->rows[r]) != 0) return;
    HudArt_Tint(d->rows[r], 0.5f, 0.5f, 0.5f, 0.5f);
  }
  if ((d->title = Hud_Label(G, 16, dx + 24, dy + 4, HUD_YELLOW)) == nullptr) return;
  for (int r = 0; r < 3; ++r)
    if ((d->lines[r] = Hud_Label(G, 64, dx + 4, dy + 25 + 21.0f * r, HUD_GREY)) == nullptr) return;
}

void HudDueUp_Destroy() {
  HudDueUp* d = &g_HudDueUp;
  HudArt_Free(&d->panel);
  HudArt_Free(&d->logo);
  for (EngineHandle& r : d->rows) HudArt_Free(&r);
  HudLabel** const labels[] = {&d->title, &d->lines[0], &d->lines[1], &d->lines[2]};
  FreeLabels(labels, 4);
}

// Rebuilds the whole card from the game state, so it can be repeated whenever the batter or the
// side changes.
void HudDueUp_Fill() {
  HudDueUp* d = &g_HudDueUp;
  const GameState* g = g_Game;
  if (!d->wanted || g == nullptr) return;
  // Between pitches the side at bat is due up after the man at the plate;
  // at any other moment the other side leads off from where it stopped.
  const int menus = g->playState == PS_MENUS;
  // Any battingSide other than 0 counts as 1, which keeps the index inside the two teams.
  const int side = menus ? (g->battingSide == 0 ? 0 : 1) : (g->battingSide == 0 ? 1 : 0);
  const TeamGame* t = &g->teams[side];
  // A slot outside 0 to 8 falls back to the top of the order, so the lineup is never indexed out
  // of range.
  const int current = t->battingSlot >= 0 && t->battingSlot < 9 ? t->battingSlot : 0;
  const int first = menus ? (current + 1) % 9 : current;
  // The side may have changed since the last fill, and cloning over the handle would lose the old
  // logo.
  HudArt_Free(&d->logo);
  HudArt_Clone(side == 0 ? g_HudShared.homeSmall : g_HudShared.visitorsSmall, Hud_Group(HUDG_DUE_UP), DueX(),
               DueY() + 2, &d->logo);
  HudArt_Show(d->logo, 1);
  HUD_LabelSetText(d->title, "DUE UP");
  HUD_LabelRefresh(d->title);
  for (int r = 0; r < 3; ++r) {
    // Wraps round the nine places. With battingSlot 7 between pitches, first is 8 and the rows
    // take slots 8, 0 and 1, printed as 9, 1 and 2.
    const int slot = (first + r) % 9;
    const PlayerRecord* p = t->lineup[slot].player;
    // An empty lineup place blanks its row, so no name from an earlier fill stays. The precision
    // of 16 keeps a line to at most 36 characters, within the 64 asked for.
    if (p != nullptr)
      HUD_LabelPrint(d->lines[r], "%d  %.16s %.16s", slot + 1, p->firstName, p->lastName);
    else
      HUD_LabelClear(d->lines[r]);
    HUD_LabelRefresh(d->lines[r]);
  }
}

void HudDueUp_Show(int effect) {
  // Must be set before the fill, which returns at once while wanted is 0.
  g_HudDueUp.wanted = 1;
  HudDueUp_Fill();
  ShowGroup(HUDG_DUE_UP, effect, &g_HudDueUp.shown);
}

void HudDueUp_Hide(int effect) {
  HideGroup(HUDG_DUE_UP, effect, &g_HudDueUp.shown);
  g_HudDueUp.wanted = 0;
}

// ---------------------------------------------------------------- caption

void HudCaption_Create() {
  HudCaption* c = &g_HudCaption;
  const float H = static_cast<float>(Hud_Height());
  // The box and label get only a provisional place here; HudCaption_Fill sizes and centres both
  // once the text is known.
  if (HudArt_Sprite("small_black_box", Hud_Group(HUDG_PLAYER_STATS), 1, 0, H - 28, &c->box) != 0) return;
  HudArt_Tint(c->box, 0.5f, 0.5f, 0.5f, 0.6f);
  c->label = Hud_Label(HUDG_PLAYER_STATS, 64, 0, H - 25, HUD_YELLOW);
}

void HudCaption_Destroy() {
  HudArt_Free(&g_HudCaption.box);
  HUD_LabelFree(&g_HudCaption.label);
}

// Needs no game and has no wanted flag: the text comes from the period and split chosen in
// g_HudStats.
void HudCaption_Fill() {
  HudCaption* c = &g_HudCaption;
  if (c->label == nullptr) return;
  // Writes straight into the label's own buffer, so the width must be measured after this and the
  // label refreshed at the end.
  HudStats_Caption(c->label->text, static_cast<size_t>(c->label->size), g_HudStats.period, g_HudStats.split);
  int32_t w = 0;
  HUD_LabelGetWidth(c->label, &w);
  // Rounds the text width up to an even number and adds 4 pixels each side. A width of 101 gives
  // 102 + 8 = 110; on a 640 screen the box starts at 265 and the text at 269.
  const int boxWidth = (w + 1) / 2 * 2 + 8;
  const int x = (Hud_Width() - boxWidth) / 2, H = Hud_Height();
  SetRect(c->box, x, H - 28, boxWidth, 20);
  HUD_LabelSetPosition(c->label, static_cast<float>(x + 4), static_cast<float>(H - 25));
  HUD_LabelRefresh(c->label);
  HudArt_Show(c->box, 1);
}

void HudCaption_Show(int effect) {
  HudCaption_Fill();
  ShowGroup(HUDG_PLAYER_STATS, effect, &g_HudCaption.shown);
}

void HudCaption_Hide(int effect) {
  if (g_HudCaption.shown) HUD_ShowEffect(effect, 1, Hud_Group(HUDG_PLAYER_STATS));
  g_HudCaption.shown = 0;
}

// ---------------------------------------------------------------- runners

namespace {

// Left edges of the five columns within the box: base, name, speed, steals, caught stealing. The
// headers use entries 2 to 4, so moving a column moves its header with it.
const float kCellX[HUD_RUNNER_CELLS] = {10, 40, 155, 210, 245};

float RunnersX() { return static_cast<float>((Hud_Width() - 280) / 2); }
float RunnersY() { return static_cast<float>((Hud_Height() - 134) / 2); }

}  // namespace

void HudRunners_Create() {
  HudRunnersBox* b = &g_HudRunners;
  const int G = HUDG_RUNNERS_BOX;
  const float rx = RunnersX(), ry = RunnersY();
  if (HudArt_Sprite("statbar_blue", Hud_Group(G), 1, rx, ry, &b->top) != 0) return;
  if (HudArt_Sprite("small_black_box", Hud_Group(G), 1, rx, (Hud_Height() - 90) / 2.0f, &b->body) != 0) return;
  SetRect(b->top, static_cast<int>(rx), static_cast<int>(ry), 280, 44);
  SetRect(b->body, static_cast<int>(rx), (Hud_Height() - 90) / 2, 280, 90);
  HudArt_Tint(b->top, 0.5f, 0.5f, 0.5f, 0.5f);
  HudArt_Tint(b->body, 0.5f, 0.5f, 0.5f, 0.5f);
  // The labels are made in reading order and the first refusal ends the work, leaving the later
  // pointers as they were.
  if ((b->title = Hud_Label(G, 64, rx + 10, ry + 5, HUD_YELLOW)) == nullptr) return;
  for (int i = 0; i < 3; ++i)
    if ((b->header[i] = Hud_Label(G, 64, rx + kCellX[i + 2], ry + 30, HUD_YELLOW)) == nullptr) return;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < HUD_RUNNER_CELLS; ++i)
      if ((b->cells[row][i] = Hud_Label(G, 64, rx + kCellX[i], ry + 50 + 20.0f * row, i == 0 ? HUD_YELLOW : HUD_GREY)) ==
          nullptr)
        return;
}

void HudRunners_Destroy() {
  HudRunnersBox* b = &g_HudRunners;
  HudArt_Free(&b->top);
  HudArt_Free(&b->body);
  HUD_LabelFree(&b->title);
  for (HudLabel*& l : b->header) HUD_LabelFree(&l);
  for (auto& row : b->cells)
    for (HudLabel*& l : row) HUD_LabelFree(&l);
}

void HudRunners_Fill() {
  HudRunnersBox* b = &g_HudRunners;
  const GameState* g = g_Game;
  if (!b->wanted || g == nullptr) return;
  HUD_LabelSetText(b->title, "Current Baserunners");
  const char* const headers[3] = {"Speed", "SB", "CS"};
  for (int i = 0; i < 3; ++i) HUD_LabelSetText(b->header[i], headers[i]);
  const char* const bases[3] = {"1B:", "2B:", "3B:"};
  // A null pointer here means that the base is empty.
  const PlayerRecord* const runners[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  for (int row = 0; row < 3; ++row) {
    HudLabel* const* cell = b->cells[row];
    HUD_LabelSetText(cell[0], bases[row]);
    const PlayerRecord* p = runners[row];
    if (p == nullptr) {
      HUD_LabelSetText(cell[1], "Unoccupied");
      // Blanks the three figures, which would otherwise still show the runner who has left this
      // base.
      for (int i = 2; i < HUD_RUNNER_CELLS; ++i) HUD_LabelClear(cell[i]);
      continue;
    }
    DisplayRatings ratings{};
    Ratings_FromProfile(p, &ratings);
    BattingTotals period;
    HudStats_Batting(&period, p, nullptr);
    HUD_LabelPrint(cell[1], "%.16s", p->lastName);
    HUD_LabelPrint(cell[2], "    %.1f", static_cast<double>(ratings.r[3]));
    HUD_LabelPrint(cell[3], "%i", HudStats_Count(period.v[BAT_SB]));
    HUD_LabelPrint(cell[4], "%i", HudStats_Count(period.v[BAT_CS]));
  }
  // Refreshing after the loop covers both occupied and empty rows, since the empty ones leave the
  // loop body early.
  HUD_LabelRefresh(b->title);
  for (HudLabel* l : b->header) HUD_LabelRefresh(l);
  for (auto& row : b->cells)
    for (HudLabel* l : row) HUD_LabelRefresh(l);
}

void HudRunners_Show(int effect) {
  g_HudRunners.wanted = 1;
  HudRunners_Fill();
  ShowGroup(HUDG_RUNNERS_BOX, effect, &g_HudRunners.shown);
}

void HudRunners_Hide(int effect) {
  if (g_HudRunners.shown) HUD_ShowEffect(effect, 1, Hud_Group(HUDG_RUNNERS_BOX));
  g_HudRunners.shown = 0;
  g_HudRunners.wanted = 0;
}

// ---------------------------------------------------------------- distance

void HudDistance_Create() {
  HudDistanceBox* d = &g_HudDistance;
  const EngineHandle group = Hud_Group(HUDG_DISTANCE_BOX);
  // Without the font or the group nothing is made, and HudDistance_Show later stops on the missing
  // third line.
  if (Hud_Groups()->inGameFont == ENGINE_HANDLE_NONE || group == ENGINE_HANDLE_NONE) return;
  if (HudArt_Sprite("small_black_box", group, 1, 0, 0, &d->box) != 0) return;
  HudArt_Tint(d->box, 0.5f, 0.5f, 0.5f, 0.6f);
  const float white[3] = {1, 1, 1};
  for (HudLabel*& l : d->lines)
    if ((l = Hud_Label(HUDG_DISTANCE_BOX, HUD_DISTANCE_CHARS, 0, 0, white)) == nullptr) return;
  OBJ_GroupEnableAlpha(group, 1);
  OBJ_GroupSetAlphaColour(group, 1, 1, 1, 0.9f);
  // The group starts hidden and stays so until HudDistance_Show has filled it.
  HudArt_Show(group, 0);
}

void HudDistance_Destroy() {
  // Ends all fades, those of other overlays included, before the box and its labels are freed.
  HUD_FadeClearAll();
  HudArt_Free(&g_HudDistance.box);
  for (HudLabel*& l : g_HudDistance.lines) HUD_LabelFree(&l);
}

// Also blanks the lines, so a later show without a home run number has no old one left in the
// middle line.
void HudDistance_Hide() {
  HudArt_Show(Hud_Group(HUDG_DISTANCE_BOX), 0);
  for (HudLabel* l : g_HudDistance.lines) {
    HUD_LabelClear(l);
    HUD_LabelRefresh(l);
  }
}

namespace {

// The season's home run number of this one, 0 outside league play.
int HomeRunNumber(const PlayerRecord* p) {
  // Relies on the caller having checked g_Game.
  const GameState* g = g_Game;
  if (g->gameType != GAME_TYPE_BASEBALL || !(g->seasonGame || g->playoffGame)) return 0;
  // Playoff home runs are counted apart from those of the regular season.
  const int year = g->playoffGame ? STATS_YEAR_PLAYOFFS : HudStats_PeriodYear(HUD_PERIOD_SEASON);
  BattingTotals before{}, today{};
  StatsDB_SumBatting(&before, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
  StatsDB_SumBatting(&today, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  // The one is the hit being shown, which today's total must not yet include. With 12 before today
  // and 1 earlier in this game, the answer is 14.
  return HudStats_Count(before.v[BAT_HR] + today.v[BAT_HR]) + 1;
}

// Writes a line centred at y and answers its width.
int CentredLine(HudLabel* l, int y) {
  // The width is that of the text already in the label, so print the text before calling this.
  int32_t w = 0;
  HUD_LabelGetWidth(l, &w);
  HUD_LabelSetPosition(l, static_cast<float>((Hud_Width() - w) / 2), static_cast<float>(y));
  HUD_LabelSetColourAlpha(l, 1, 1, 1, 1);
  HUD_LabelRefresh(l);
  return w;
}

}  // namespace

void HudDistance_Show() {
  HudDistanceBox* d = &g_HudDistance;
  HudDistance_Hide();
  const LineupEntry* e = Hud_CurrentBatter();
  // HudDistance_Create makes the lines in order and stops at a failure, so the third stands for
  // all three.
  if (g_Game == nullptr || e == nullptr || d->lines[2] == nullptr) return;
  const int W = Hud_Width(), H = Hud_Height();
  HUD_LabelPrint(d->lines[0], "%.16s %.16s", e->player->firstName, e->player->lastName);
  // Only the name sets the box width, with 10 pixels a side in total 20 and a minimum of 120; the
  // widths of the lower lines are not used.
  int width = CentredLine(d->lines[0], H / 2 + 90) + 20;
  if (width < 120) width = 120;
  const int number = HomeRunNumber(e->player);
  // Two lines need 60 pixels. A home run number takes the second place, pushing the distance from
  // H / 2 + 110 to H / 2 + 130 and the height to 80.
  int lastY = H / 2 + 110, height = 20 + 40;
  if (number > 0) {
    HUD_LabelPrint(d->lines[1], "Home Run #%d", number);
    CentredLine(d->lines[1], H / 2 + 110);
    lastY += 20;
    height += 20;
  }
  const Vec3& b = g_Ball.position;
  // Distance over the ground from the origin, with the height y left out and the fraction cut off:
  // x = 300 and z = 200 give 360.
  const int feet = static_cast<int>(std::sqrt(b.x * b.x + b.z * b.z));
  HUD_LabelPrint(d->lines[2], "%d Feet", feet);
  CentredLine(d->lines[2], lastY);
  SetRect(d->box, (W - width) / 2 - 4, H / 2 + 77, width, height);
  d->width = width;
  d->height = height;
  HudArt_Show(d->box, 1);
  HudArt_Show(Hud_Group(HUDG_DISTANCE_BOX), 1);
}
