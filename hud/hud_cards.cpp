/*
 * Builds, fills and shows two overlays for the batter at the plate, and offers the lookups of
 * sides and players they draw on. HudCards_Forget puts both records in their empty state,
 * HudBatterCard_Create then makes the sprites and labels of both, and HudBatterCard_Destroy frees
 * both. The Show functions set wanted before they fill, since the Fill functions do nothing
 * without that flag. A fill reads the line-up and totals afresh, writes the label texts and then
 * refreshes the labels.
 */
#include "hud/hud_cards.h"

#include "core/game_state.h"
#include "hud/hud_colours.h"
#include "hud/hud_fade.h"
#include "hud/hud_format.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"
#include "hud/hud_stats.h"

HudBatterCard g_HudBatterCard;
HudBatterBox g_HudBatterBox;

namespace {

// Indexed by position code 1 to 10; callers turn any other code into 0, the blank entry. P and C
// carry a blank so that the ten names are all two characters wide.
const char* const kPositions[11] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

// The card's left edge, worked out at each call so that FillLogo places a later logo by the same
// origin as the bars: a width of 640 gives 320 - 186 = 134.
float CardX() { return static_cast<float>(Hud_Width() / 2 - 186); }
float CardY() { return static_cast<float>(Hud_Height() - 78); }

// A yellow title and its grey value on one row of the card.
void TitleAndValue(int group, int size, float y, float titleX, float valueX, HudLabel** title, HudLabel** value) {
  // When the title is refused the value pointer is not written and keeps the null from
  // HudCards_Forget, which is why callers test the value alone.
  if ((*title = Hud_Label(group, size, titleX, y, HUD_YELLOW)) == nullptr) return;
  *value = Hud_Label(group, size, valueX, y, HUD_GREY);
}

HudBattingDay DayOf(const BattingTotals& t) {
  HudBattingDay d{};
  d.atBats = HudStats_Count(t.v[BAT_AB]);
  d.hits = HudStats_Count(t.v[BAT_H]);
  d.doubles = HudStats_Count(t.v[BAT_2B]);
  d.triples = HudStats_Count(t.v[BAT_3B]);
  d.homeRuns = HudStats_Count(t.v[BAT_HR]);
  d.rbi = HudStats_Count(t.v[BAT_RBI]);
  d.walks = HudStats_Count(t.v[BAT_BB]);
  d.strikeouts = HudStats_Count(t.v[BAT_K]);
  d.runs = HudStats_Count(t.v[BAT_R]);
  d.stolenBases = HudStats_Count(t.v[BAT_SB]);
  return d;
}

void WriteAverage(HudLabel* label, const BattingTotals& t) {
  // The text goes straight into the label's own buffer, hence the null check here.
  if (label != nullptr)
    Hud_FormatAverage(label->text, static_cast<size_t>(label->size), HudStats_Count(t.v[BAT_H]),
                      HudStats_Count(t.v[BAT_AB]));
}

void Refresh(HudLabel* const* labels, int n) {
  for (int i = 0; i < n; ++i) HUD_LabelRefresh(labels[i]);
}

}  // namespace

const TeamGame* Hud_BattingTeam() {
  const GameState* g = g_Game;
  if (g == nullptr) return nullptr;
  return g->battingTeam != nullptr ? g->battingTeam : &g->teams[g->battingSide == 0 ? 0 : 1];
}

const LineupEntry* Hud_CurrentBatter() {
  const TeamGame* t = Hud_BattingTeam();
  if (t == nullptr) return nullptr;
  // A slot outside 0 to 8 falls back to the first of the nine batting places.
  const int slot = t->battingSlot >= 0 && t->battingSlot < 9 ? t->battingSlot : 0;
  return t->lineup[slot].player != nullptr ? &t->lineup[slot] : nullptr;
}

const PlayerRecord* Hud_CurrentPitcher() {
  const GameState* g = g_Game;
  if (g == nullptr) return nullptr;
  // The mirror of Hud_BattingTeam: with side 0 at bat the fielders are teams[1]. The result is
  // null when that team has no current pitcher.
  const TeamGame* t = g->fieldingTeam != nullptr ? g->fieldingTeam : &g->teams[g->battingSide == 0 ? 1 : 0];
  return t->currentPitcher;
}

// Reads the player and, outside the derby, the game without a null check, so both must exist. In
// the derby team 13 gives 0 and team 14 gives 1.
int Hud_IsHomeLogo(const PlayerRecord* p) {
  const GameState* g = g_Game;
  return Game_IsDerby(g) ? p->teamIndex > 13 : p->teamIndex == g->teams[0].teamIndex;
}

HudLabel* Hud_Label(int group, int size, float x, float y, const float colour[3]) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(Hud_Groups()->inGameFont, Hud_Group(group), size, x, y, colour[0], colour[1], colour[2],
                      &label) != 0)
    return nullptr;
  return label;
}

// Frees nothing, so live sprites and labels must go through HudBatterCard_Destroy first. The
// handles are set one by one because zeroing leaves 0, not the none value, and logoTeam starts at
// -1 so that team 0 also gets its logo on the first fill.
void HudCards_Forget() {
  g_HudBatterCard = HudBatterCard{};
  g_HudBatterCard.logo = ENGINE_HANDLE_NONE;
  for (EngineHandle& b : g_HudBatterCard.bars) b = ENGINE_HANDLE_NONE;
  g_HudBatterCard.logoTeam = -1;
  g_HudBatterBox = HudBatterBox{};
  for (EngineHandle& b : g_HudBatterBox.bars) b = ENGINE_HANDLE_NONE;
}

namespace {

void CreateBatterBox() {
  HudBatterBox* s = &g_HudBatterBox;
  const int G = HUDG_BATTER_BOX;
  const float sx = static_cast<float>(Hud_Width() - 136), sy = static_cast<float>(Hud_Height() - 52);
  HudArt_Clone(g_HudShared.barLeft, Hud_Group(G), sx, sy, &s->bars[0]);
  HudArt_Clone(g_HudShared.barRight, Hud_Group(G), sx + 64, sy, &s->bars[1]);
  for (EngineHandle h : s->bars) HudArt_Tint(h, 0.5f, 0.5f, 0.5f, 0.8f);
  if ((s->name = Hud_Label(G, 64, sx + 4, sy + 6, HUD_GREY)) == nullptr) return;
  TitleAndValue(G, 16, sy + 26, sx + 4, sx + 34, &s->avgTitle, &s->avg);
  if (s->avg == nullptr) return;
  TitleAndValue(G, 16, sy + 26, sx + 78, sx + 100, &s->hrTitle, &s->hr);
}

}  // namespace

void HudBatterCard_Create() {
  HudBatterCard* c = &g_HudBatterCard;
  const float bx = CardX(), by = CardY();
  const int G = HUDG_BATTER_CARD;
  // Four middle pieces start at 48, 112, 176 and 240 from the card's left and the right end
  // follows at 304; the first 48 are left for the logo.
  for (int i = 0; i < 4; ++i) HudArt_Clone(g_HudShared.barMiddle, Hud_Group(G), bx + 48 + 64.0f * i, by, &c->bars[i]);
  HudArt_Clone(g_HudShared.barRight, Hud_Group(G), bx + 304, by, &c->bars[4]);
  // Made before the card's labels, so that an early return below cannot leave the box unbuilt.
  CreateBatterBox();
  if ((c->name = Hud_Label(G, 96, bx + 50, by + 6, HUD_GREY)) == nullptr) return;
  if ((c->today = Hud_Label(G, 96, bx + 50, by + 26, HUD_GREY)) == nullptr) return;
  struct Pair {
    float titleX, valueX, y;
    HudLabel **title, **value;
  } pairs[] = {{bx + 244, bx + 272, by + 6, &c->avgTitle, &c->avg},  {bx + 308, bx + 350, by + 6, &c->batsTitle, &c->bats},
               {bx + 234, bx + 254, by + 26, &c->hrTitle, &c->hr},   {bx + 274, bx + 298, by + 26, &c->rbiTitle, &c->rbi},
               {bx + 324, bx + 344, by + 26, &c->sbTitle, &c->sb}};
  for (const Pair& p : pairs) {
    TitleAndValue(G, 16, p.y, p.titleX, p.valueX, p.title, p.value);
    if (*p.value == nullptr) return;
  }
}

void HudBatterCard_Destroy() {
  HudBatterCard* c = &g_HudBatterCard;
  HudArt_Free(&c->logo);
  for (EngineHandle& b : c->bars) HudArt_Free(&b);
  HudLabel** labels[] = {&c->name, &c->today, &c->avgTitle, &c->avg, &c->batsTitle, &c->bats,
                         &c->hrTitle, &c->hr, &c->rbiTitle, &c->rbi, &c->sbTitle, &c->sb};
  for (HudLabel** l : labels) HUD_LabelFree(l);
  HudBatterBox* s = &g_HudBatterBox;
  for (EngineHandle& b : s->bars) HudArt_Free(&b);
  HudLabel** box[] = {&s->name, &s->avgTitle, &s->avg, &s->hrTitle, &s->hr};
  for (HudLabel** l : box) HUD_LabelFree(l);
}

namespace {

void FillLogo(HudBatterCard* c, const PlayerRecord* p) {
  // logoTeam remembers whose logo is up, so the sprite is replaced only when the batter's team
  // differs. The old one is freed first because the clone overwrites the handle.
  if (p->teamIndex == c->logoTeam) return;
  HudArt_Free(&c->logo);
  HudArt_Clone(Hud_IsHomeLogo(p) ? g_HudShared.homeLarge : g_HudShared.visitorsLarge, Hud_Group(HUDG_BATTER_CARD),
               CardX() + 4, CardY(), &c->logo);
  c->logoTeam = p->teamIndex;
}

void FillNameAndToday(HudBatterCard* c, const LineupEntry* e) {
  const GameState* g = g_Game;
  const PlayerRecord* p = e->player;
  if (Game_IsDerby(g)) {
    // The derby takes the position from the player's own record; a regular game takes it from the
    // line-up entry.
    const int shown = p->position >= 1 && p->position <= 10 ? p->position : 0;
    HUD_LabelPrint(c->name, "%.1d %.16s %.16s - %2s", Hud_BattingTeam()->battingSlot + 1, p->firstName, p->lastName,
                   kPositions[shown]);
    // The contestant line keeps two trailing blanks off, as the day line's cut does.
    HUD_LabelPrint(c->today, "    PLAYER %d", g_Derby.currentContestant + 1);
    return;
  }
  const int position = e->position >= 1 && e->position <= 10 ? e->position : 0;
  // An entry in the pitcher's place whose player is no pitcher by his own record shows as PH:
  // entry position 1 with record position 7 gives PH, 1 with 1 gives P.
  const char* shown = position == 1 && p->position != 1 ? "PH" : kPositions[position];
  HUD_LabelPrint(c->name, "%.1d %.16s %.16s - %2s", Hud_BattingTeam()->battingSlot + 1, p->firstName, p->lastName,
                 shown);
  BattingTotals today;
  HudStats_BattingToday(&today, p);
  const HudBattingDay day = DayOf(today);
  if (c->today != nullptr) Hud_FormatBattingDay(c->today->text, static_cast<size_t>(c->today->size), &day);
}

}  // namespace

void HudBatterCard_Fill() {
  HudBatterCard* c = &g_HudBatterCard;
  if (!c->wanted || g_Game == nullptr) return;
  const LineupEntry* e = Hud_CurrentBatter();
  if (e == nullptr) return;
  const PlayerRecord* p = e->player;
  FillLogo(c, p);
  FillNameAndToday(c, e);
  BattingTotals period;
  HudStats_Batting(&period, p, Hud_CurrentPitcher());
  HUD_LabelSetText(c->avgTitle, "AVG");
  WriteAverage(c->avg, period);
  HUD_LabelSetText(c->batsTitle, "BATS");
  HUD_LabelPrint(c->bats, "%c", p->bats == 0 ? 'L' : p->bats == 1 ? 'R' : 'S');
  HUD_LabelSetText(c->hrTitle, "HR");
  HUD_LabelPrint(c->hr, "%d", HudStats_Count(period.v[BAT_HR]));
  HUD_LabelSetText(c->rbiTitle, "RBI");
  HUD_LabelPrint(c->rbi, "%d", HudStats_Count(period.v[BAT_RBI]));
  HUD_LabelSetText(c->sbTitle, "SB");
  HUD_LabelPrint(c->sb, "%d", HudStats_Count(period.v[BAT_SB]));
  HudArt_Show(c->logo, 1);
  for (EngineHandle b : c->bars) HudArt_Show(b, 1);
  HudLabel* const labels[] = {c->name, c->today, c->avgTitle, c->avg, c->batsTitle, c->bats,
                              c->hrTitle, c->hr, c->rbiTitle, c->rbi, c->sbTitle, c->sb};
  // The count must match the array above, as Refresh has only a pointer to go by.
  Refresh(labels, 12);
}

// The order matters: wanted lets the fill run, and the fill puts the new texts in before the group
// comes up. A second call while the card is shown updates the contents without starting the effect
// again.
void HudBatterCard_Show(int effect) {
  HudBatterCard* c = &g_HudBatterCard;
  c->wanted = 1;
  HudBatterCard_Fill();
  if (!c->shown) HUD_ShowEffect(effect, 0, Hud_Group(HUDG_BATTER_CARD));
  c->shown = 1;
}

// The effect runs only if the card was up, so a repeated call starts no second fade. Clearing
// wanted makes later fills return at once.
void HudBatterCard_Hide(int effect) {
  HudBatterCard* c = &g_HudBatterCard;
  if (c->shown) HUD_ShowEffect(effect, 1, Hud_Group(HUDG_BATTER_CARD));
  c->shown = 0;
  c->wanted = 0;
}

void HudBatterBox_Fill() {
  HudBatterBox* s = &g_HudBatterBox;
  if (!s->wanted || g_Game == nullptr) return;
  const LineupEntry* e = Hud_CurrentBatter();
  if (e == nullptr) return;
  BattingTotals period;
  HudStats_Batting(&period, e->player, Hud_CurrentPitcher());
  HUD_LabelPrint(s->name, "%.1d %.16s", Hud_BattingTeam()->battingSlot + 1, e->player->lastName);
  HUD_LabelSetText(s->avgTitle, "AVG");
  WriteAverage(s->avg, period);
  HUD_LabelSetText(s->hrTitle, "HR");
  HUD_LabelPrint(s->hr, "%d", HudStats_Count(period.v[BAT_HR]));
  HudLabel* const labels[] = {s->name, s->avgTitle, s->avg, s->hrTitle, s->hr};
  Refresh(labels, 5);
  for (EngineHandle b : s->bars) HudArt_Show(b, 1);
}

// Unlike the card, the box keeps no shown flag: the group is shown on each call, at once, which
// takes no timed-hide record.
void HudBatterBox_Show() {
  g_HudBatterBox.wanted = 1;
  HudBatterBox_Fill();
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 0, Hud_Group(HUDG_BATTER_BOX));
}

void HudBatterBox_Hide() {
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_BATTER_BOX));
  g_HudBatterBox.wanted = 0;
}
