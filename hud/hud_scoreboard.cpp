/*
 * Draws the count and outs, the corner scoreboard with its runner blips, the line score and the
 * wind dial, all read from g_Game. Each part has Create, Fill and Destroy; a Fill rewrites the
 * texts and refreshes the labels, while Show and Hide switch a whole HUD group. The count has no
 * Show of its own: its labels belong to the corner scoreboard's group and appear and vanish with
 * it. The line score holds figures only during a break, and its Fill blanks it at other times.
 * Team index 0 is the home side and 1 the visitors throughout.
 */
#include "hud/hud_scoreboard.h"

#include <cstdio>

#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "engine/api/camera.h"
#include "hud/hud_colours.h"
#include "hud/hud_groups.h"
#include "engine/api/scene_objects.h"
#include "hud/hud_format.h"
#include "hud/hud_label.h"
#include "hud/hud_logos.h"

HudScoreboard g_HudScoreboard;
HudLineScore g_HudLineScore;
HudWindRadar g_HudWind;

namespace {

// A label in the in-game font, or none (the overlay goes on without it).
HudLabel* Label(int group, int size, float x, float y, const float colour[3]) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(Hud_Groups()->inGameFont, Hud_Group(group), size, x, y, colour[0], colour[1], colour[2],
                      &label) != 0)
    return nullptr;
  return label;
}

// A break is the special state between half innings or after the game; other special plays do not
// count. It blanks the count and fills the line score.
int InBreak(const GameState* g) {
  return g->playState == PS_SPECIAL && (g->specialKind == SK_HALF_INNING_OVER || g->specialKind == SK_GAME_OVER);
}

// Filled by position, so the values must keep the order of the struct's members.
HudWindRadar NoWind() { return HudWindRadar{-1, -1, nullptr, nullptr}; }

}  // namespace

// Ids outside the table, such as -1, answer three dashes instead of reading past its ends.
const char* Hud_TeamAbbrev(int32_t teamId) {
  if (teamId < 0 || teamId >= CLUB_NAME_COUNT) return "---";
  return g_ClubAbbrevTable[teamId];
}

// Resets all three structs without freeing anything; run it only when the pieces they name no
// longer exist.
void HudScoreboard_Forget() {
  HudScoreboard* s = &g_HudScoreboard;
  *s = HudScoreboard{};
  s->base = ENGINE_HANDLE_NONE;
  for (EngineHandle& b : s->blips) b = ENGINE_HANDLE_NONE;
  g_HudLineScore = HudLineScore{};
  g_HudLineScore.leftEnd = g_HudLineScore.visitorsLogo = g_HudLineScore.homeLogo = ENGINE_HANDLE_NONE;
  for (EngineHandle& b : g_HudLineScore.boxes) b = ENGINE_HANDLE_NONE;
  g_HudWind = NoWind();
}

// ---- count and outs -------------------------------------------------------

void HudCount_Create() {
  HudScoreboard* s = &g_HudScoreboard;
  // HudRadar_Create sets the same corner, so the two may be called in either order. On a 640
  // screen rx is 524.
  s->rx = static_cast<float>(Hud_Width() - 116);
  s->ry = 8.0f;
  s->count = Label(HUDG_RADAR, 8, s->rx + 18, s->ry + 70, HUD_YELLOW);
  if (s->count == nullptr) return;
  s->outs = Label(HUDG_RADAR, 8, s->rx + 45, s->ry + 70, HUD_GREY);
}

void HudCount_Fill() {
  HudScoreboard* s = &g_HudScoreboard;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  if (InBreak(g)) {
    HUD_LabelClear(s->count);
    HUD_LabelClear(s->outs);
  } else {
    // Once the ball is hit the count has no meaning for the play, so it goes blank while the outs
    // stay.
    const int hit = g->playState == PS_PITCH && g_Ball.phase != BALL_PITCHED && g_Ball.battedBall;
    if (hit)
      HUD_LabelClear(s->count);
    else
      HUD_LabelPrint(s->count, "%d-%d", g->balls, g->strikes);
    HUD_LabelPrint(s->outs, "%d OUT", g->outs);
  }
  HUD_LabelRefresh(s->count);
  HUD_LabelRefresh(s->outs);
}

void HudCount_Destroy() {
  HUD_LabelFree(&g_HudScoreboard.count);
  HUD_LabelFree(&g_HudScoreboard.outs);
}

// ---- scoreboard corner ----------------------------------------------------

void HudRadar_Create() {
  HudScoreboard* s = &g_HudScoreboard;
  s->rx = static_cast<float>(Hud_Width() - 116);
  s->ry = 8.0f;
  const EngineHandle group = Hud_Group(HUDG_RADAR);
  // Without the base picture neither the texts nor the blips are made.
  if (HudArt_Sprite("radarbase", group, 1, s->rx, s->ry, &s->base) != 0) return;
  HudArt_Tint(s->base, 0.5f, 0.5f, 0.5f, 0.8f);
  if ((s->half = Label(HUDG_RADAR, 4, s->rx + 18, s->ry + 19, HUD_YELLOW)) == nullptr) return;
  if ((s->inning = Label(HUDG_RADAR, 8, s->rx + 54, s->ry + 19, HUD_GREY)) == nullptr) return;
  if ((s->visitorsName = Label(HUDG_RADAR, 8, s->rx + 18, s->ry + 36, HUD_GREY)) == nullptr) return;
  if ((s->visitorsRuns = Label(HUDG_RADAR, 4, s->rx + 64, s->ry + 36, HUD_GREY)) == nullptr) return;
  if ((s->homeName = Label(HUDG_RADAR, 8, s->rx + 18, s->ry + 53, HUD_GREY)) == nullptr) return;
  if ((s->homeRuns = Label(HUDG_RADAR, 4, s->rx + 64, s->ry + 53, HUD_GREY)) == nullptr) return;
  // The names are set once here, as the teams stay the same for the game; HudRadar_Fill only
  // refreshes them.
  if (g_Game != nullptr) {
    HUD_LabelSetText(s->visitorsName, Hud_TeamAbbrev(g_Game->teams[1].teamIndex));
    HUD_LabelSetText(s->homeName, Hud_TeamAbbrev(g_Game->teams[0].teamIndex));
  }
  // Blips are made hidden and placed at the corner; HudRadar_Fill moves and shows those in use.
  for (EngineHandle& b : s->blips)
    if (HudArt_Sprite("runnerblip", group, 0, s->rx, s->ry, &b) != 0) return;
}

void HudRadar_Fill() {
  HudScoreboard* s = &g_HudScoreboard;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    // Covers the batter and the three actors numbered after him, one blip each.
    const int actor = ACTOR_BATTER + i;
    if (Actor_GetActive(actor) && Actor_GetPlayer(actor) != nullptr) {
      const Vec3 p = *Actor_GetPos(actor);
      // Turns field positions into a diamond on the screen, 90 units to a side. The origin lands
      // at (rx + 45, ry + 90), z = 90 alone at (rx + 91, ry + 45), x = 90 alone at (rx - 1, ry +
      // 45), and both at 90 at (rx + 45, ry).
      OBJ_SetScreenPos(s->blips[i], s->rx + 45 + 46 * (p.z - p.x) / 90, s->ry + 90 - 45 * (p.x + p.z) / 90);
      HudArt_Show(s->blips[i], 1);
    } else {
      // Hides the blip of an actor who is no longer active, which would otherwise stay at his last
      // place.
      HudArt_Show(s->blips[i], 0);
    }
  }
  HUD_LabelPrint(s->visitorsRuns, "%d", g->runs[1]);
  HUD_LabelPrint(s->homeRuns, "%d", g->runs[0]);
  HUD_LabelSetText(s->half, g->battingSide == 1 ? "TOP" : "BOT");
  HUD_LabelPrint(s->inning, "%d%s", g->inning, Hud_OrdinalSuffix(g->inning));
  HudLabel* labels[] = {s->half, s->inning, s->visitorsName, s->visitorsRuns, s->homeName, s->homeRuns};
  for (HudLabel* l : labels) HUD_LabelRefresh(l);
}

void HudRadar_Destroy() {
  HudScoreboard* s = &g_HudScoreboard;
  HudArt_Free(&s->base);
  for (EngineHandle& b : s->blips) HudArt_Free(&b);
  HudLabel** labels[] = {&s->half, &s->inning, &s->visitorsName, &s->visitorsRuns, &s->homeName, &s->homeRuns};
  for (HudLabel** l : labels) HUD_LabelFree(l);
}

void HudRadar_Show() {
  // Filling first means that the group never appears with old figures.
  HudRadar_Fill();
  HudArt_Show(Hud_Group(HUDG_RADAR), 1);
}

void HudRadar_Hide() { HudArt_Show(Hud_Group(HUDG_RADAR), 0); }

// ---- line score -----------------------------------------------------------

void HudLineScore_Create(EngineHandle visitorsSmallLogo, EngineHandle homeSmallLogo) {
  HudLineScore* l = &g_HudLineScore;
  const float lx = static_cast<float>(Hud_Width() / 2 - 140), ly = 56.0f;
  const EngineHandle group = Hud_Group(HUDG_LINE_SCORE);
  if (HudArt_Sprite("linescoreleftend", group, 0, lx, ly, &l->leftEnd) != 0) return;
  HudArt_Tint(l->leftEnd, 0.5f, 0.5f, 0.5f, 0.7f);
  // The logos passed in are only copied; HudLineScore_Destroy frees the copies and leaves the
  // originals to their owner.
  HudArt_Clone(visitorsSmallLogo, group, lx + 2, ly + 22, &l->visitorsLogo);
  HudArt_Clone(homeSmallLogo, group, lx + 2, ly + 42, &l->homeLogo);
  for (int c = 1; c <= HUD_LINE_COLUMNS; ++c) {
    // Columns count from 1 and are 20 pixels wide, the space before the first being the left
    // end's. Array entries are one lower, so column 1 is entry 0 at lx + 20.
    const float x = lx + 20.0f * c;
    if (HudArt_Sprite("linescorebox", group, 0, x, ly, &l->boxes[c - 1]) != 0) return;
    HudArt_Tint(l->boxes[c - 1], 0.5f, 0.5f, 0.5f, 0.7f);
    if ((l->headers[c - 1] = Label(HUDG_LINE_SCORE, 4, x + 6, ly + 4, HUD_GREY)) == nullptr) return;
    if ((l->visitors[c - 1] = Label(HUDG_LINE_SCORE, 4, x + 6, ly + 24, HUD_YELLOW)) == nullptr) return;
    if ((l->home[c - 1] = Label(HUDG_LINE_SCORE, 4, x + 6, ly + 44, HUD_YELLOW)) == nullptr) return;
  }
}

namespace {

// Switches the pictures one by one, so the line score can go blank while its group stays shown.
void ShowLineScorePieces(int shown) {
  HudLineScore* l = &g_HudLineScore;
  HudArt_Show(l->leftEnd, shown);
  HudArt_Show(l->visitorsLogo, shown);
  HudArt_Show(l->homeLogo, shown);
  for (EngineHandle b : l->boxes) HudArt_Show(b, shown);
}

void RefreshLineScore() {
  HudLineScore* l = &g_HudLineScore;
  for (int c = 0; c < HUD_LINE_COLUMNS; ++c) {
    HUD_LabelRefresh(l->headers[c]);
    HUD_LabelRefresh(l->visitors[c]);
    HUD_LabelRefresh(l->home[c]);
  }
}

// Innings count from 1 and both ends are included. The second bound keeps the index inside
// runsByInning whatever the caller asks for.
int SumRuns(const TeamGame* t, int from, int to) {
  int sum = 0;
  for (int i = from; i <= to && i <= TEAM_INNINGS; ++i) sum += t->runsByInning[i - 1];
  return sum;
}

}  // namespace

// Entries 0 to 8 are the first nine innings, 9 gathers all extra innings and 10 to 12 are the
// totals.
void HudLineScore_Fill() {
  HudLineScore* l = &g_HudLineScore;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  // Everything is cleared first, because the code below writes only the cells that have been
  // played.
  for (int c = 0; c < HUD_LINE_COLUMNS; ++c) {
    HUD_LabelClear(l->headers[c]);
    HUD_LabelClear(l->visitors[c]);
    HUD_LabelClear(l->home[c]);
  }
  if (!InBreak(g)) {
    ShowLineScorePieces(0);
    // The cleared texts still have to be refreshed before leaving.
    RefreshLineScore();
    return;
  }
  ShowLineScorePieces(1);
  const TeamGame* home = &g->teams[0];
  const TeamGame* visitors = &g->teams[1];
  const int inning = g->inning, homeBats = g->battingSide == 0;
  for (int c = 1; c <= 9; ++c) {
    HUD_LabelPrint(l->headers[c - 1], "%d", c);
    if (c <= inning) HUD_LabelPrint(l->visitors[c - 1], "%d", visitors->runsByInning[c - 1]);
    // The home side's current inning is written only if it is the side at bat. When the last
    // scheduled inning has no home half because the home side leads, say 4 to 2 after the top of
    // the ninth, the cell gets an X instead.
    if (c < inning || (c == inning && homeBats))
      HUD_LabelPrint(l->home[c - 1], "%d", home->runsByInning[c - 1]);
    else if (c == inning && inning == g->scheduledInnings && g->runs[0] > g->runs[1])
      HUD_LabelSetText(l->home[c - 1], "X");
  }
  if (inning > 9) {
    HUD_LabelSetText(l->headers[9], "X");
    // Adds up to TEAM_INNINGS and not just to the current inning, so innings still to come must
    // hold 0. One run in the 10th and two in the 12th show as 3.
    HUD_LabelPrint(l->visitors[9], "%d", SumRuns(visitors, 10, TEAM_INNINGS));
    // After the top of the 10th the home side has not yet batted in extra innings, so its cell
    // stays blank and does not show a 0.
    if (!(inning == 10 && !homeBats)) HUD_LabelPrint(l->home[9], "%d", SumRuns(home, 10, TEAM_INNINGS));
  }
  const char* heads[3] = {"R", "H", "E"};
  // Each pair holds the visitors first and the home side second, matching the upper and lower
  // rows.
  const int32_t values[3][2] = {{visitors->lineRuns, home->lineRuns},
                                {visitors->lineHits, home->lineHits},
                                {visitors->lineErrors, home->lineErrors}};
  for (int i = 0; i < 3; ++i) {
    HUD_LabelSetText(l->headers[10 + i], heads[i]);
    HUD_LabelPrint(l->visitors[10 + i], "%d", values[i][0]);
    HUD_LabelPrint(l->home[10 + i], "%d", values[i][1]);
  }
  RefreshLineScore();
}

void HudLineScore_Destroy() {
  HudLineScore* l = &g_HudLineScore;
  HudArt_Free(&l->leftEnd);
  HudArt_Free(&l->visitorsLogo);
  HudArt_Free(&l->homeLogo);
  for (int c = 0; c < HUD_LINE_COLUMNS; ++c) {
    HudArt_Free(&l->boxes[c]);
    HUD_LabelFree(&l->headers[c]);
    HUD_LabelFree(&l->visitors[c]);
    HUD_LabelFree(&l->home[c]);
  }
}

void HudLineScore_Show() {
  HudLineScore_Fill();
  HudArt_Show(Hud_Group(HUDG_LINE_SCORE), 1);
}

void HudLineScore_Hide() { HudArt_Show(Hud_Group(HUDG_LINE_SCORE), 0); }

// ---- wind radar -----------------------------------------------------------

void HudWind_Create() {
  HudWindRadar* w = &g_HudWind;
  const float wx = static_cast<float>(Hud_Width() - 84), wy = static_cast<float>(Hud_Height()) / 3.0f;
  const EngineHandle group = Hud_Group(HUDG_WIND);
  if (HudArt_Sprite("windradar", group, 0, wx, wy, &w->dial) != 0) return;
  HudArt_Tint(w->dial, 0.5f, 0.5f, 0.5f, 0.7f);
  if (HudArt_Sprite("windarrow", group, 0, wx + 40, wy + 6, &w->arrow) != 0) return;
  if ((w->speed = Label(HUDG_WIND, 8, wx + 12, wy + 2, HUD_YELLOW)) == nullptr) return;
  const float unit[3] = {0.8f, 0.8f, 0.8f};
  // A refused unit label leaves null here, and the pieces made before it remain usable.
  w->unit = Label(HUDG_WIND, 8, wx + 2, wy + 14, unit);
}

// Reads the camera's yaw at each call, so the arrow follows a turning camera only as often as this
// is called.
void HudWind_Fill() {
  HudWindRadar* w = &g_HudWind;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  const int speed = g->park.windShown;
  // With no wind the pictures are hidden and the texts cleared, but the group itself is left as it
  // is.
  if (speed == 0) {
    HudArt_Show(w->dial, 0);
    HudArt_Show(w->arrow, 0);
    HUD_LabelClear(w->speed);
    HUD_LabelClear(w->unit);
  } else {
    HudArt_Show(w->dial, 1);
    HUD_LabelPrint(w->speed, "%d", speed);
    HUD_LabelSetText(w->unit, "MPH");
    // Turns the wind's direction into the camera's view and brings it into the range 0 to 360.
    // Direction 90 with yaw 30 gives 300; direction 10 with yaw 50 gives 400, which becomes 40.
    float angle = 360.0f - g->park.windDirection + Camera_GetYaw();
    while (angle > 360.0f) angle -= 360.0f;
    while (angle < 0.0f) angle += 360.0f;
    HudArt_Show(w->arrow, 1);
    // The arrow may be missing if its picture was refused, so it is checked before being turned.
    if (w->arrow != ENGINE_HANDLE_NONE) OBJ_SetSpriteRotation(w->arrow, angle);
  }
  HUD_LabelRefresh(w->speed);
  HUD_LabelRefresh(w->unit);
}

void HudWind_Destroy() {
  HudWindRadar* w = &g_HudWind;
  HudArt_Free(&w->dial);
  HudArt_Free(&w->arrow);
  HUD_LabelFree(&w->speed);
  HUD_LabelFree(&w->unit);
}

void HudWind_Show() {
  HudWind_Fill();
  HudArt_Show(Hud_Group(HUDG_WIND), 1);
}

void HudWind_Hide() { HudArt_Show(Hud_Group(HUDG_WIND), 0); }
