// The at-bat outcome model: what a computer batter does with a pitch and
// what becomes of the ball he puts in play, decided from the two players'
// statistical profiles. Offers the rate machinery (PitchRates per 600 plate
// appearances, the log5 matchup formula, the expected matchup per 600), the
// draw of a whole plate appearance for the at-bat precomputation, the
// computer batter's swing and contact plan at the release, and the results
// of a human bunt and of a derby swing.
//
// A PitchRates record is 12 floats, counts per 600 plate appearances, indexed
// by the PB_RATE_* words; entries 8 and 11 hold runs created (only the
// matchup odds fill them), the rest of the unnamed entries are 0. Every draw
// comes from random stream 0.
#pragma once
#include <cstdint>

struct GameState;
struct PlayerRecord;

enum { PB_RATES = 12 };  // PitchRates: counts per 600 plate appearances
enum {
  PB_RATE_AB = 1, PB_RATE_H = 2, PB_RATE_2B = 3, PB_RATE_3B = 4,
  PB_RATE_HR = 5, PB_RATE_W = 6, PB_RATE_K = 7, PB_RATE_RC = 8,
  PB_RATE_RC2 = 11,
};

// Park factors: six multipliers, 1.0 neutral.
enum {
  PARK_HITS = 0, PARK_DOUBLES = 1, PARK_TRIPLES = 2, PARK_HOME_RUNS = 3,
  PARK_WALKS = 4, PARK_STRIKEOUTS = 5, PARK_FACTORS = 6,
};

// Planned results (the flow's pitch result word).
enum PitchResult {
  PR_NONE = 0,          // strike taken or missed, or nothing decided
  PR_BALL = 1,
  PR_FOUL = 2,
  PR_SINGLE = 3,
  PR_DOUBLE = 4,
  PR_TRIPLE = 5,
  PR_HOME_RUN = 6,
  PR_FLY_OUT = 7,
  PR_GROUND_OUT = 8,
  PR_AIR_OUT = 9,
  PR_BUNT = 13,
  PR_SQUEEZE = 14,
  PR_PICKOFF = 18,
  PR_HIT_BY_PITCH = 19,
  PR_LAUNCHED = 21,
};

// The chance of an event for a batter of rate b against a pitcher of rate p
// in a league of rate l; 0 when the formula has no value (l of 0 or 1).
float PB_Log5(float b, float p, float l);
// a / b, or the fallback when a rate line gives nothing to divide by.
float PB_RatioOr(float a, float b, float fallback);
// The chances of a single, double, triple and home run for a hit by this
// batter off this pitcher: each side's share of its own hits, met by Log5
// against the league's shares; the hit and run shifts them toward singles.
// Not yet brought to a sum of 1.
void PB_HitKindShares(const float* bat, const float* pit, int hitAndRun, float out[4]);
// Raises each chance to at least 0.002, brings the four to a sum of 1 and
// picks the kind for the uniform draw u: PR_SINGLE .. PR_HOME_RUN.
int PB_PickHitKind(float p[4], float u);

// Counts per 600 plate appearances from a stat line (BattingTotals layout:
// at-bats [1], hits [2], doubles [3], triples [4], home runs [5], walks [6],
// strikeouts [7]) and the average, on-base and slugging rates to be met.
// Rates that have no value (an average of 1, an empty line) give the
// league's shares instead of dividing by zero.
void PB_RatesPer600(const float* line, float avg, float obp, float slg, float* out);
// The batter's rates against the pitcher's throwing hand (null pitcher:
// right-handed). A null batter gets a league-average line.
void PB_BatterRates(const PlayerRecord* batter, const PlayerRecord* pitcher, float* out);
// The pitcher's rates of one pitch slot against batters of hand index hand.
void PB_PitcherSlotRates(const PlayerRecord* pitcher, int slot, int hand, float* out);
// The pitcher's rates over all his slots, weighted by their shares.
void PB_PitcherRates(const PlayerRecord* pitcher, int hand, float* out);
// The game's park factors (neutral without a game).
void PB_GameParkFactors(const GameState* game, float* out);

// Expected outcomes per 600 plate appearances of this batter against this
// pitcher in this park (park null: neutral).
void PB_MatchupOdds(const PlayerRecord* pitcher, const PlayerRecord* batter,
                    const float* park, float* out);
// A whole plate appearance: 0 strikeout, 1 walk, 19 hit by pitch, 3..6
// single to home run, 7, 8 or 9 an out in play.
int PB_DrawAtBatResult(const PlayerRecord* batter, const PlayerRecord* pitcher,
                       const float* park);

// The computer batter's decision at the release of the current pitch
// (g_PitchModel): writes the swing decision (1 swing) and the contact plan,
// and returns the planned result.
int PB_CpuBatterDecide(GameState* game, int* swing);
// The human bunt meets the pitch: 0 missed, 13 a bunt (fair or foul), and
// the contact plan. A computer-run batting side keeps its plan.
int PB_HumanBuntResult(GameState* game);
// The derby swing with bat angle (degrees) and contact distance along the
// bat (feet): 21 when the ball was launched, else 0.
int PB_HumanSwingContact(GameState* game, float angle, float distance);
