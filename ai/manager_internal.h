// Shared helpers of the manager's source files: sides and teams of a record
// (chosen by battingSide, so that they work alike on the live record and on
// scratch copies), scores, bases, ratings at a position, batting slots,
// matchup rates and the game's pitching line.
#pragma once

#include "ai/manager.h"
#include "core/game_state.h"
#include "core/pitch_model.h"

int Mgr_BatSide(const GameState* g);
int Mgr_FieldSide(const GameState* g);
TeamGame* Mgr_Team(GameState* g, int side);
const TeamGame* Mgr_TeamC(const GameState* g, int side);
TeamGame* Mgr_Batting(GameState* g);
TeamGame* Mgr_Fielding(GameState* g);
// Runs of the side minus the other side's.
int Mgr_Lead(const GameState* g, int side);
// The absolute score difference.
int Mgr_ScoreDiff(const GameState* g);
int Mgr_RunnersOn(const GameState* g);
// Scheduled innings, 9 when the record holds no usable value.
int Mgr_Scheduled(const GameState* g);
float Mgr_Draw();
// 1 in a simulated game; 1 in a simulated game or in one-pitch mode.
int Mgr_Simulated(const GameState* g);
int Mgr_SimOrOnePitch(const GameState* g);

void Mgr_Ratings(const PlayerRecord* p, int position, float* range, float* fielding);
// Range above the position's minimum and fielding above 0.9.
int Mgr_CanPlay(const PlayerRecord* p, int position);
// Both bounds inclusive.
int Mgr_CanPlayAtLeast(const PlayerRecord* p, int position);
// Range at least the minimum and fielding above 0.9.
int Mgr_CanPlayRangeAtLeast(const PlayerRecord* p, int position);
// gameDefense and gamePosition for the position.
void Mgr_PutAtPosition(PlayerRecord* p, int position);

// The batting slot (0-8) of the player in the team's line-up, -1 when none.
int Mgr_SlotOf(const TeamGame* t, const PlayerRecord* p);
// The roster index of the record in the team, -1 when it is not a roster record.
int Mgr_RosterIndex(const TeamGame* t, const PlayerRecord* p);
// The team's line-up player k places after its batting-order index.
PlayerRecord* Mgr_Upcoming(const TeamGame* t, int k);

// PB_MatchupOdds in the record's park; all zero for a missing player.
void Mgr_Odds(const GameState* g, const PlayerRecord* pitcher, const PlayerRecord* batter, float* out);
// Runs created per plate appearance of the rates, 0 without plate appearances.
float Mgr_RunsPerPA(const float* odds);
// The pitcher's line of the game in progress (zero when he has none).
void Mgr_GameTotals(const PlayerRecord* p, PitchingTotals* out);
// Strikeouts per at-bat of a profile (BattingTotals layout), 0 without at-bats.
float Mgr_StrikeoutRate(const float* profile);
// Slugging against the other player's hand.
float Mgr_SlugVs(const PlayerRecord* batter, const PlayerRecord* pitcher);

// The batting side becomes the fielding side (team references follow).
void Mgr_SwapSides(GameState* g);
// The batter walks on the record: forced runners move up, a run scores with
// the bases loaded.
void Mgr_ApplyWalk(GameState* g, PlayerRecord* batter);
// A pitcher leaves a warm-up slot without entering the game.
void Mgr_SendDown(GameState* g, TeamGame* t, int slot);

// The pinch-hit choice of a computer batting side for the batter in the
// batting slot (pitcher or quality); 1 when a pinch hitter came in.
int Mgr_PinchHitChoice(GameState* g, PlayerRecord** batter, int warmUpOnPitcher);
