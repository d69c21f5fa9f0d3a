// The heads-up overlays of a game: cards, boxes, radars, line score, due-up
// card, derby board, distance box, the call text under the middle of the
// screen, the notice message box and the four ground markers.
//
// The game records what would be shown, always: each switch records whether
// its overlay is shown (g_Hud.visible, indexed by HudOverlay), the call text
// keeps its index and the time it has left, and the message box keeps its
// texts, so that the flow and the tests can see what the player would see.
// The overlay module installs its drawing with HUD_Install when it starts;
// once it has, and while the game is shown, every call is recorded first
// and then passed on to the module's entry (core/seams/hud.cpp). Until then,
// and in every headless game, the record is all there is. HUD_IsShown and
// HUD_CallTextString answer from the record and the game's call table either
// way, so they have no entry.
#pragma once
#include <cstdint>

enum HudOverlay {
  HUD_BATTER_CARD = 0,
  HUD_PITCHER_CARD,
  HUD_PLAYER_STATS,
  HUD_RUNNERS_BOX,
  HUD_BATTER_BOX,
  HUD_PITCHER_BOX,
  HUD_RADAR,        // the base-runner radar
  HUD_LINE_SCORE,
  HUD_WIND_RADAR,
  HUD_DUE_UP,
  HUD_DERBY_BOARD,
  HUD_DISTANCE_BOX,
  HUD_MESSAGE_BOX,
  HUD_BULLPEN,      // the pitcher panel, opened by a bullpen key between pitches
  HUD_OVERLAY_COUNT
};

enum {
  HUD_CALL_TEXTS = 23,
  HUD_CALL_NONE = -1,
  HUD_GROUND_MARKERS = 4,
  HUD_MESSAGE_CHARS = 64,  // longer message texts are cut to 63 characters
};

// Call text numbers.
enum {
  CALL_BALL = 0, CALL_STRIKE, CALL_FOUL, CALL_SAFE, CALL_OUT, CALL_STRIKEOUT, CALL_HIT_BY_PITCH,
  CALL_HOME_RUN, CALL_INFIELD_FLY, CALL_PLAY_BALL, CALL_BATTER_UP, CALL_EJECTION, CALL_GRAND_SLAM,
  CALL_GROUND_RULE_DOUBLE, CALL_INJURY, CALL_WILD_PITCH, CALL_PASSED_BALL, CALL_WILD_THROW,
  CALL_BOBBLE, CALL_BALK, CALL_REMOTE_PAUSE, CALL_REMOTE_LINEUP_CHANGE, CALL_FOUL_TIP
};

// The call text being shown: index HUD_CALL_NONE when none; secondsLeft
// counts down by the frame step in HUD_UpdateAll and clears it at 0.
struct HudCallText {
  int32_t index;
  float secondsLeft;
};

struct HudMessage {
  int32_t shown;
  int32_t kind;
  char title[HUD_MESSAGE_CHARS];
  char lines[3][HUD_MESSAGE_CHARS];
};

struct HudGlobals {
  int32_t visible[HUD_OVERLAY_COUNT];
  int32_t dueUpFade;            // 1 when the due-up card was faded in
  int32_t lineScoreFills;       // times the line score was refilled
  int32_t pitcherBoxFills;      // times the pitcher box was refilled
  int32_t homeRunDistanceShows;
  HudCallText callText;
  HudMessage message;
};

extern HudGlobals g_Hud;

// One ground marker: marker 0 follows the ball, marker 1 stands on its
// stored point (the landing spot), markers 2 and 3 under their actors (the
// chaser and the holder).
enum { HUD_MARKER_BALL = 0, HUD_MARKER_LANDING = 1, HUD_MARKER_CHASER = 2, HUD_MARKER_HOLDER = 3 };

struct GroundMarker {
  int32_t shown;
  int32_t actor;
  float x, y, z;
};

extern GroundMarker g_GroundMarkers[HUD_GROUND_MARKERS];

// Per-game creation: every overlay hidden, no call text, no message.
void HUD_CreateAll();
// Per step: ages the call text.
void HUD_UpdateAll();
// Per step: places the shown markers (nothing to place yet).
void HUD_UpdateMarkers();
// Every marker hidden.
void HUD_ClearMarkers();

// Shows call text n (0-22) for the given seconds; -1 (or any other number) clears it.
void HUD_CallTextShow(int n, float seconds);
// The text of call n, or null outside 0-22.
const char* HUD_CallTextString(int n);

// The notice message box (only box 0 exists; null texts are empty).
void HUD_MessageShow(int box, int kind, const char* title, const char* line1, const char* line2,
                     const char* line3);
void HUD_MessageHide(int box);

// 1 when the overlay is shown (0 for numbers outside HudOverlay).
int HUD_IsShown(int overlay);

// The overlay switches.
void HUD_BatterCardShow();
void HUD_BatterCardHide();
void HUD_PitcherCardShow();
void HUD_PitcherCardHide();
void HUD_PlayerStatsShow();
void HUD_PlayerStatsHide();
// Show fills the box with the runners on base first.
void HUD_RunnersBoxShow();
void HUD_RunnersBoxHide();
// The pitcher panel (faded in and out quickly).
void HUD_BullpenShow();
void HUD_BullpenHide();
void HUD_BatterBoxShow();
void HUD_BatterBoxHide();
void HUD_PitcherBoxShow();
void HUD_PitcherBoxHide();
void HUD_RadarShow();
void HUD_RadarHide();
// Show refills the line score.
void HUD_LineScoreShow();
void HUD_LineScoreHide();
void HUD_WindRadarShow();
void HUD_WindRadarHide();
// fade 1 fades the card in.
void HUD_DueUpShow(int fade);
void HUD_DueUpHide();
void HUD_DerbyBoardShow();
void HUD_DerbyBoardHide();
void HUD_DistanceBoxHide();
// Writes the last pitch's speed and the pitch count into the pitcher box.
void HUD_PitcherBoxFill();
// Shows the distance of the home run just hit (the distance box).
void HUD_ShowHomeRunDistance();

// The overlay module's implementations, each called after the game recorded
// the call. An entry left null keeps the stand-in (the record alone).
struct HudOps {
  void (*CreateAll)();
  void (*UpdateAll)();
  void (*UpdateMarkers)();
  void (*ClearMarkers)();
  void (*CallTextShow)(int n, float seconds);
  // Only for box 0, the one box there is.
  void (*MessageShow)(int box, int kind, const char* title, const char* line1, const char* line2,
                      const char* line3);
  void (*MessageHide)(int box);
  void (*BatterCardShow)();
  void (*BatterCardHide)();
  void (*PitcherCardShow)();
  void (*PitcherCardHide)();
  void (*PlayerStatsShow)();
  void (*PlayerStatsHide)();
  void (*RunnersBoxHide)();
  void (*BatterBoxShow)();
  void (*BatterBoxHide)();
  void (*PitcherBoxShow)();
  void (*PitcherBoxHide)();
  void (*RadarShow)();
  void (*RadarHide)();
  void (*LineScoreShow)();
  void (*LineScoreHide)();
  void (*WindRadarShow)();
  void (*WindRadarHide)();
  void (*DueUpShow)(int fade);
  void (*DueUpHide)();
  void (*DerbyBoardShow)();
  void (*DerbyBoardHide)();
  void (*DistanceBoxHide)();
  void (*PitcherBoxFill)();
  void (*ShowHomeRunDistance)();
  void (*RunnersBoxShow)();
  void (*BullpenShow)();
  void (*BullpenHide)();
};

// Installs the overlay module's table (null puts the stand-ins back). The
// table must outlive its installation.
void HUD_Install(const HudOps* ops);
