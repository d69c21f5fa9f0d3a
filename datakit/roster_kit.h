// The data kit's roster sets "Stats/Rom/Demo" (year 1999) and
// "Stats/Rom/Default1998" (year 1998): whole season folders of the 30
// invented clubs, each with 25 healthy major leaguers (nine starters, four
// bench players, five starting pitchers, six relievers and a closer) and
// fifteen players on each of the three minor levels, their stored line-ups
// and rotations, the 162-game schedule and last year's statistics lines.
//
// Every player is a complete record: both statistical profiles, hand
// splits, batted-ball tendencies, pitch mix, fielding, body and the values
// of the general manager. The profiles are drawn around a quality per
// player and then re-centred per league, so that the plate-appearance
// weighted rates of the major-league hitters (and the batters-faced
// weighted rates allowed by the major-league pitchers) are exactly the
// league rates of the at-bat model. Both sets are fixed by their seeds: the
// same run writes the same bytes.
#pragma once
#include <cstdint>

#include "league/season.h"

enum {
  ROSTER_KIT_MAJORS = 25,
  ROSTER_KIT_MINORS_PER_LEVEL = 15,
  ROSTER_KIT_CLUB_PLAYERS = ROSTER_KIT_MAJORS + 3 * ROSTER_KIT_MINORS_PER_LEVEL,
};

// The league the kit's major leaguers are centred on, per plate appearance:
// the one place the kit states its league rates. The first six are the
// at-bat model's (its walks take in the hit batters); the rest are what
// the game's rules give a league of these players (the hit batters, the
// manager's sacrifices and steals, the fly outs that score a runner).
enum {
  KIT_RATE_WALK, KIT_RATE_STRIKEOUT, KIT_RATE_HIT, KIT_RATE_DOUBLE, KIT_RATE_TRIPLE, KIT_RATE_HOME_RUN,
  KIT_RATE_HIT_BY_PITCH, KIT_RATE_SACRIFICE_HIT, KIT_RATE_SACRIFICE_FLY, KIT_RATE_STOLEN_BASE,
  KIT_RATE_CAUGHT_STEALING, KIT_RATE_COUNT,
  KIT_MODEL_RATES = KIT_RATE_HOME_RUN + 1,
};
extern const double kRosterKitLeagueRates[KIT_RATE_COUNT];
extern const double kRosterKitLeagueGroundBall;
// Share of a batter's plate appearances against left-handed pitchers, by
// which his two hand splits are weighted.
extern const double kRosterKitLeftPitcherShare;
// Share of a pitcher's batters who bat left-handed, by throwing hand
// ([0] left-handed pitchers, [1] right-handed).
extern const double kRosterKitLeftBatterShare[2];

// A fielder's rating (`fieldingSkill`) is what the game's error tests read:
// each test fails with 1 - sqrt(rating) (a catch times the park's error
// factor). A chance does not run one test each: a fielder camped under the
// ball is never tested, a short throw is not, a bobble he recovers from in
// time is charged to nobody. kRosterKitErrorsPerMiss is what seasons and
// exhibitions of the kit's players give: charged errors per chance for each unit of
// 1 - sqrt(rating). The kit draws every fielder's fielding percentage and
// writes the rating that gives it back; the two below are inverses.
extern const double kRosterKitErrorsPerMiss;
double RosterKit_FieldingRating(double fieldingPercentage);
double RosterKit_FieldingPercentage(double rating);

// The share of a profile's walks the at-bat plan is to draw. The rest come
// without it: the manager's intentional walks and pitch-outs, and the
// pitches of a plan the play cannot follow. Seasons and runs of
// exhibitions of the kit's players gave 6-7% of their walks so. The hand
// splits (which the plan reads) hold the plan's share of the walks; the
// profile and the lines hold them all.
extern const double kRosterKitPlannedWalkShare;

// The hit batters among a profile's walks. Only the at-bat plan hits a
// batter: it makes one walk it draws in ten a hit batter, it draws
// kRosterKitPlannedWalkShare of the walks, and a few of its hit batters
// are never pitched, their plans ending first (a foul caught, the third
// out on the bases, a pinch hitter, a pitch-out). The plan's log5 draws
// a batter's walks against the kit's pitchers above his profile by the
// ratio of their walks to its own league line, and so his hit batters too.
extern const double kRosterKitHitBattersPerWalk;

// The walks per batter faced of the kit's pitchers (the league's batters
// walk at kRosterKitLeagueRates[KIT_RATE_WALK]).
extern const double kRosterKitPitcherWalks;
// The triples per batter faced of the kit's pitchers: the at-bat plan's own
// line of triples among hits, so that its log5 plays the batters' triples
// as their profiles hold them.
extern const double kRosterKitPitcherTriples;
// The rate the kit's major-league pitchers allow, per batter faced, of one
// KIT_RATE_ (the league's rate but for the walks, the hit batters among
// them and the triples); 0 for a bad index.
double RosterKit_PitcherRate(int rate);

// Builds the roster set of iYear `year` from `seed` into a zeroed season
// (its players go into the season's tree; last year's statistics lines into
// the statistics store, which should be empty). The game's random streams
// are left as they were. 1, or 0 when memory runs out or the schedule
// cannot be made (the season then holds what was built; Season_Free frees it).
int RosterKit_BuildSeason(Season* season, int year, int32_t seed);

// Writes both roster sets into outDir/"Stats/Rom": 1, or 0 on failure. The
// statistics store and the player cursor are as they were afterwards.
int Datakit_WriteRosterSets(const char* outDir);
// Builds the kit's roster set of that folder ("Stats/Rom/Demo" or
// "Stats/Rom/Default1998") from its own year and seed in a statistics store
// of its own, hands it to use, then frees it all and puts the caller's
// store and player cursor back: use's answer, or 0 for another folder or
// when the set cannot be built.
int RosterKit_WithSet(const char* folder, int (*use)(const Season* season, void* context), void* context);
