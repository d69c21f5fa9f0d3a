/*
 * Draws the bullpen panel: the current pitcher's name, remaining energy and pitches, and below
 * them a warm-up section for each team. HudBullpen_Create builds the sprites and labels once and
 * leaves the group hidden; HudBullpen_Fill writes the game's current values into them.
 * HudBullpen_Show sets wanted before it fills, because Fill does nothing without it, and then
 * brings the group in; HudBullpen_Hide clears it again. HudBullpen_Destroy releases the pieces,
 * while HudBullpen_Forget only resets the record. All of them work on g_HudBullpen.
 */
#include "hud/hud_bullpen.h"

#include <cstdio>

#include "core/game_state.h"
#include "engine/api/scene_objects.h"
#include "hud/hud_cards.h"
#include "hud/hud_colours.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "hud/hud_stats.h"
#include "league/club_names.h"

HudBullpen g_HudBullpen;

namespace {

// Pitch codes clockwise from up, in step with the arrow positions below: index 0 is up with code
// 4, index 2 is right with code 2. Code 1 has no arrow, as it is the pad's neutral position in
// AtBat_PitchFromPad.
const int kDirectionPitch[HUD_ARROWS] = {4, 5, 2, 6, 8, 7, 3, 9};
const float kArrowX[HUD_ARROWS] = {87, 106, 125, 106, 87, 68, 48, 68};
const float kArrowY[HUD_ARROWS] = {42, 53, 68, 83, 98, 83, 68, 53};
// Indexed by pitch code minus 1, like the name positions below, so Fastball is code 1.
const char* const kPitchNames[HUD_PITCH_NAMES] = {"Fastball", "Curve",  "Slider",   "Changeup", "Knuckle",
                                                  "Split",    "Sinker", "Forkball", "Screwball"};
const float kNameX[HUD_PITCH_NAMES] = {66, 140, 4, 62, 122, 122, 24, 64, 4};
const float kNameY[HUD_PITCH_NAMES] = {40, 40, 40, 0, 14, 66, 66, 82, 14};
const float kSectionY[2] = {180, 270};
const float kDark[3] = {0.3f, 0.3f, 0.3f};

// Centres the 185-wide panel: a screen width of 640 gives 320 - 93 = 227.
float PanelX() { return static_cast<float>(Hud_Width() / 2 - 93); }
constexpr float kPanelY = 24;

void SetRect(EngineHandle sprite, float x, float y, int w, int h) {
  if (sprite == ENGINE_HANDLE_NONE) return;
  // Fractions are cut off, not rounded, when the position becomes whole pixels.
  const int32_t rect[4] = {static_cast<int32_t>(x), static_cast<int32_t>(y), w, h};
  OBJ_SetSpriteRect(sprite, rect);
}

int Sprite(const char* name, float x, float y, EngineHandle* out) {
  // Turns the art call's 0 for success into 1, so that the creation code can chain its steps with
  // a plain test.
  return HudArt_Sprite(name, Hud_Group(HUDG_BULLPEN), 1, x, y, out) == 0;
}

int Body(float x, float y, EngineHandle* out) {
  if (!Sprite("small_black_box", x, y, out)) return 0;
  SetRect(*out, x, y, 185, 114);
  HudArt_Tint(*out, 0.5f, 0.5f, 0.5f, 0.5f);
  return 1;
}

// Stops at the first piece that fails. What was made before it stays in the section, where
// HudBullpen_Destroy finds it.
int CreateSection(HudBullpenSection* s, float y) {
  const float X = PanelX();
  const float white[3] = {1, 1, 1}, light[3] = {0.8f, 0.8f, 0.8f};
  if (!Sprite("pause_dueup_blue", X, y + 5, &s->panel) || !Body(X, y + 28, &s->body)) return 0;
  // Body gives the box its full height of 114; a section needs only 76.
  SetRect(s->body, X, y + 28, 185, 76);
  if ((s->title = Hud_Label(HUDG_BULLPEN, 32, X + 15, y + 11, white)) == nullptr) return 0;
  for (int i = 0; i < 2; ++i) {
    if ((s->relievers[i] = Hud_Label(HUDG_BULLPEN, 32, X + 10, y + 36 + 22.0f * i, light)) == nullptr) return 0;
    if (!Sprite("statusbar00", X + 110, y + 37 + 22.0f * i, &s->frames[i])) return 0;
    if (!Sprite("statusbar01", X + 113, y + 40 + 22.0f * i, &s->bars[i])) return 0;
  }
  return 1;
}

void ShowSection(HudBullpenSection* s, int shown) {
  HudArt_Show(s->panel, shown);
  HudArt_Show(s->body, shown);
  if (!shown) {
    HUD_LabelClear(s->title);
    HUD_LabelRefresh(s->title);
  }
  // When showing, the bars and frames are left alone, because FillSection decides them slot by
  // slot. When hiding, the text is cleared as well.
  for (int i = 0; i < 2; ++i) {
    if (!shown) HUD_LabelClear(s->relievers[i]);
    HUD_LabelRefresh(s->relievers[i]);
    if (!shown) HudArt_Show(s->frames[i], 0), HudArt_Show(s->bars[i], 0);
  }
}

void FillSection(HudBullpenSection* s, const TeamGame* t, float y) {
  ShowSection(s, 1);
  // A team index outside the name table falls back to club 0.
  const int club = t->teamIndex >= 0 && t->teamIndex < CLUB_NAME_COUNT ? t->teamIndex : 0;
  // The city is the club name up to its one-word nickname.
  char city[CLUB_NAME_CHARS] = "";
  std::snprintf(city, sizeof city, "%.31s", g_ClubNameTable[club]);
  // Keeps moving to the latest space, so the cut falls at the last one: "New Town Bears" becomes
  // "New Town". A name without a space stays whole.
  char* cut = nullptr;
  for (char* c = city; *c != 0; ++c)
    if (*c == ' ') cut = c;
  if (cut != nullptr) *cut = 0;
  HUD_LabelPrint(s->title, "%s's Bullpen", city);
  HUD_LabelRefresh(s->title);
  for (int i = 0; i < 2; ++i) {
    const PlayerRecord* r = t->warmUpSlots[i];
    if (r == nullptr) {
      HUD_LabelClear(s->relievers[i]);
      HudArt_Show(s->frames[i], 0);
      HudArt_Show(s->bars[i], 0);
    } else {
      HUD_LabelPrint(s->relievers[i], "%.16s", r->lastName);
      // Held between 0 and 1 so the bar stays within its 64 pixels; a level of 0.5 draws 32.
      const float level = r->warmUpLevel < 1.0f ? (r->warmUpLevel > 0.0f ? r->warmUpLevel : 0.0f) : 1.0f;
      SetRect(s->bars[i], PanelX() + 113, y + 40 + 22.0f * i, static_cast<int>(level * 64), 8);
      HudArt_Show(s->frames[i], 1);
      HudArt_Show(s->bars[i], 1);
    }
    HUD_LabelRefresh(s->relievers[i]);
  }
}

}  // namespace

int Hud_DirectionPitch(int direction) {
  // 0 for an unknown direction is not a pitch code; those run from 1 to 9.
  return direction >= 0 && direction < HUD_ARROWS ? kDirectionPitch[direction] : 0;
}

int Hud_Throws(const PlayerRecord* p, int pitchCode) {
  // A count outside the slot range is taken as no pitches, so the loop never leaves the array.
  const int n = p->pitchTypeCount >= 0 && p->pitchTypeCount <= PLAYER_PITCH_SLOTS ? p->pitchTypeCount : 0;
  for (int i = 0; i < n; ++i)
    if (p->pitchSlots[i].pitchType == pitchCode) return 1;
  return 0;
}

float Hud_EnergyUsed(const PlayerRecord* p) {
  PitchingTotals today;
  HudStats_PitchingToday(&today, p);
  const float faced = today.v[PIT_OUTS] + today.v[PIT_H] + today.v[PIT_BB];
  float load = faced * 3.4f;
  // The load is the larger of the pitches thrown and 3.4 for each out, hit and walk. With 6 outs,
  // 2 hits and 1 walk that is 30.6, so a count of 35 wins.
  if (load < p->pitchCount) load = p->pitchCount;
  const float capacity = p->stamina * 14.0f;
  // Today's work uses up 0.4 at most. A load of 35 with stamina 5, a capacity of 70, gives 0.2.
  // Stamina 0 takes the fixed 0.4 and never divides by zero.
  const float part = load < capacity ? 0.4f * load / capacity : 0.4f;
  // Fatigue comes on top at 6 per unit, and the sum is capped at 1 below.
  const float used = part + p->fatigue * 10.0f * 0.6f;
  return used < 1.0f ? used : 1.0f;
}

// Releases nothing: pieces still held would be lost to HudBullpen_Destroy. The handles are set one
// by one because the cleared record is not taken to mean ENGINE_HANDLE_NONE.
void HudBullpen_Forget() {
  HudBullpen* b = &g_HudBullpen;
  *b = HudBullpen{};
  b->panel = b->body = b->energyFrame = b->energyBar = ENGINE_HANDLE_NONE;
  for (int d = 0; d < HUD_ARROWS; ++d) b->green[d] = b->yellow[d] = ENGINE_HANDLE_NONE;
  for (HudBullpenSection& s : b->sections) {
    s.panel = s.body = ENGINE_HANDLE_NONE;
    for (int i = 0; i < 2; ++i) s.frames[i] = s.bars[i] = ENGINE_HANDLE_NONE;
  }
}

int HudBullpen_Create() {
  HudBullpen* b = &g_HudBullpen;
  const float X = PanelX(), Y = kPanelY;
  // The steps sit in a lambda so that a failure can leave early and the group is still hidden
  // afterwards, even when only partly built.
  const int ok = [&] {
    if (!Sprite("pause_dueup_blue", X, Y + 5, &b->panel) || !Body(X, Y + 28, &b->body)) return 0;
    if ((b->name = Hud_Label(HUDG_BULLPEN, 32, X + 24, Y + 12, HUD_GREY)) == nullptr) return 0;
    for (int d = 0; d < HUD_ARROWS; ++d) {
      char name[16];
      std::snprintf(name, sizeof name, "Garrow%1d", d);
      // Both colours lie on the same spot; HudBullpen_Fill shows one of the two.
      if (!Sprite(name, X + kArrowX[d], Y + kArrowY[d], &b->green[d])) return 0;
      std::snprintf(name, sizeof name, "Yarrow%1d", d);
      if (!Sprite(name, X + kArrowX[d], Y + kArrowY[d], &b->yellow[d])) return 0;
    }
    const float created[3] = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < HUD_PITCH_NAMES; ++i)
      if ((b->pitches[i] = Hud_Label(HUDG_BULLPEN, 16, X + kNameX[i], Y + 29 + kNameY[i], created)) == nullptr)
        return 0;
    if (!Sprite("statusbar00", X + 59, Y + 128, &b->energyFrame)) return 0;
    if (!Sprite("statusbar01", X + 62, Y + 130, &b->energyBar)) return 0;
    for (int s = 0; s < 2; ++s)
      if (!CreateSection(&b->sections[s], kSectionY[s])) return 0;
    return 1;
  }();
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_BULLPEN));
  return ok;
}

// wanted and shown keep their values here; HudBullpen_Forget is what clears them.
void HudBullpen_Destroy() {
  HudBullpen* b = &g_HudBullpen;
  EngineHandle* sprites[] = {&b->panel, &b->body, &b->energyFrame, &b->energyBar};
  for (EngineHandle* h : sprites) HudArt_Free(h);
  for (int d = 0; d < HUD_ARROWS; ++d) HudArt_Free(&b->green[d]), HudArt_Free(&b->yellow[d]);
  HUD_LabelFree(&b->name);
  for (HudLabel*& l : b->pitches) HUD_LabelFree(&l);
  for (HudBullpenSection& s : b->sections) {
    HudArt_Free(&s.panel);
    HudArt_Free(&s.body);
    for (int i = 0; i < 2; ++i) HudArt_Free(&s.frames[i]), HudArt_Free(&s.bars[i]);
    HUD_LabelFree(&s.title);
    for (HudLabel*& l : s.relievers) HUD_LabelFree(&l);
  }
}

void HudBullpen_Fill() {
  HudBullpen* b = &g_HudBullpen;
  const GameState* g = g_Game;
  // A call while the panel is hidden ends here, so a refresh cannot make its pieces appear.
  if (!b->wanted || g == nullptr) return;
  const PlayerRecord* p = Hud_CurrentPitcher();
  if (p == nullptr) return;
  HudArt_Show(b->panel, 1);
  HudArt_Show(b->body, 1);
  // Section and team share the index. With the warm-up switched off both sections are emptied and
  // hidden.
  for (int s = 0; s < 2; ++s) {
    if (g->pitcherWarmUpOn)
      FillSection(&b->sections[s], &g->teams[s], kSectionY[s]);
    else
      ShowSection(&b->sections[s], 0);
  }
  const float used = Hud_EnergyUsed(p);
  // Shows what is left, not what is used: 0.2 used gives 0.8 * 64, cut to 51 pixels.
  SetRect(b->energyBar, PanelX() + 62, kPanelY + 131, static_cast<int>((1.0f - used) * 64), 7);
  HudArt_Show(b->energyFrame, 1);
  HudArt_Show(b->energyBar, 1);
  HUD_LabelPrint(b->name, "%.16s %.16s", p->firstName, p->lastName);
  HUD_LabelRefresh(b->name);
  for (int d = 0; d < HUD_ARROWS; ++d) {
    // One test drives both arrows, so exactly one is switched on: green for a pitch he throws,
    // yellow otherwise.
    const int has = Hud_Throws(p, kDirectionPitch[d]);
    HudArt_Show(b->green[d], has);
    HudArt_Show(b->yellow[d], !has);
  }
  for (int i = 0; i < HUD_PITCH_NAMES; ++i) {
    HudLabel* l = b->pitches[i];
    HUD_LabelSetText(l, kPitchNames[i]);
    // i + 1 is the pitch code; names of pitches he lacks are darkened, not removed.
    const float* colour = Hud_Throws(p, i + 1) ? HUD_GREY : kDark;
    HUD_LabelSetColour(l, colour[0], colour[1], colour[2]);
    HUD_LabelRefresh(l);
  }
}

void HudBullpen_Show(int effect) {
  HudBullpen* b = &g_HudBullpen;
  b->wanted = 1;
  HudBullpen_Fill();
  // The effect plays only when the panel was not up yet; a repeated call just refreshes the
  // contents.
  if (!b->shown) HUD_ShowEffect(effect, 0, Hud_Group(HUDG_BULLPEN));
  b->shown = 1;
}

void HudBullpen_Hide(int effect) {
  HudBullpen* b = &g_HudBullpen;
  // A panel that is not up is hidden at once, so no closing effect plays for it.
  HUD_ShowEffect(b->shown ? effect : HUD_EFFECT_AT_ONCE, 1, Hud_Group(HUDG_BULLPEN));
  b->shown = 0;
  b->wanted = 0;
}
