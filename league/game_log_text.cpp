// The play-by-play lines of the game summary.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "league/club_names.h"
#include "league/game_log.h"
#include "league/game_log_internal.h"

namespace {

// Turns one logged event into its text for the game summary. GameLog_FormatLine picks the line by
// the event's kind and builds it in the caller's buffer through Put, which appends, so one event
// can give several pieces, such as a third strike and then its strikeout. Counts, scores and the
// inning come from the live game record at the moment of the call, so a line has to be formatted
// while the game still stands as the event left it. The remaining functions supply names,
// ordinals, suffixes and headings, and none of them changes the game.
const char kRule[] = "=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+";

// A missing player gives empty strings, so a line still formats when an event carries fewer
// players than it names.
const char* First(const PlayerRecord* p) { return p != nullptr ? p->firstName : ""; }
const char* Last(const PlayerRecord* p) { return p != nullptr ? p->lastName : ""; }

// Base texts by base number, null where the kind has no line.
const char* BaseWord(int base, bool homeAllowed) {
  switch (base) {
    case 1: return "first";
    case 2: return "second";
    case 3: return "third";
    // Home depends on the caller: a runner can steal or advance to it, but a pickoff line passes
    // false, gets null for base 4 and writes nothing.
    case 4: return homeAllowed ? "home" : nullptr;
    default: return nullptr;
  }
}

// Entry n - 1 belongs to position n, 1 to 10. The entries are used as printf formats, so each must
// keep exactly two %s, for the first and the last name.
const char* const kPositionLines[10] = {
    "\n\n%s %s is now the pitcher.",        "\n\n%s %s is now the catcher.",
    "\n\n%s %s is now the first baseman.",  "\n\n%s %s is now the second baseman.",
    "\n\n%s %s is now the third baseman.",  "\n\n%s %s is now the short stop.",
    "\n\n%s %s is now the left fielder.",   "\n\n%s %s is now the pitcher center fielder.",
    "\n\n%s %s is now the right fielder.",  "\n\n%s %s is now the designated hitter.",
};

// Indexed by base number minus one; the caller checks for 1 to 4 before it reads.
const char* const kBaseOut[4] = {"at first", "at second", "at third", "at home plate"};

// Appends formatted text to out, never past size.
void Put(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));

void Put(char* out, int size, const char* format, ...) {
  // The text already in out is measured on each call, so out must hold a terminated string before
  // the first one.
  int used = static_cast<int>(std::strlen(out));
  // With a size of 1024 and 1020 characters used, four bytes remain: three characters and the
  // terminator. vsnprintf cuts longer text there and still terminates it.
  if (used >= size - 1) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(out + used, static_cast<size_t>(size - used), format, args);
  va_end(args);
}

void StrikeOutLine(const GameState* g, const char* how, const PlayerRecord* batter, char* out, int size) {
  // The live count decides, so the third strike must be counted before its event is formatted: at
  // two strikes nothing is added, at three the strikeout follows the strike line.
  if (g != nullptr && g->strikes == 3) Put(out, size, "\n%s %s struck out %s.", First(batter), Last(batter), how);
}

void ScoreLines(const GameState* g, int firstSide, char* out, int size) {
  // The sides are 0 and 1, so this is the other one.
  int second = 1 - firstSide;
  Put(out, size, "\n\n%s: %i\n%s: %i", GameLog_ClubName(g, firstSide), g != nullptr ? g->runs[firstSide] : 0,
      GameLog_ClubName(g, second), g != nullptr ? g->runs[second] : 0);
}

}  // namespace

const char* GameLog_Ordinal(int n) {
  // 11, 12 and 13 break the rule of the last digit, hence both remainders: 22 gives "nd", but 112
  // has lastTwo 12 and gives "th". The remainder of a negative number is negative in C++, so both
  // signs are dropped.
  int last = n % 10, lastTwo = n % 100;
  if (last < 0) last = -last;
  if (lastTwo < 0) lastTwo = -lastTwo;
  if (last == 1 && lastTwo != 11) return "st";
  if (last == 2 && lastTwo != 12) return "nd";
  if (last == 3 && lastTwo != 13) return "rd";
  return "th";
}

const char* GameLog_ClubName(const GameState* game, int side) {
  if (game == nullptr || side < 0 || side > 1) return "";
  int club = game->teams[side].teamIndex;
  if (club < 0 || club >= CLUB_NAME_COUNT) return "";
  return g_ClubNameTable[club];
}

const char* GameLog_PositionSuffix(const PlayerRecord* player) {
  static const char* const kSuffix[10] = {"", "", " (C)", " (1B)", " (2B)", " (3B)", " (SS)", " (LF)", " (CF)", " (RF)"};
  if (player == nullptr) return "";
  // The pitcher is known by his own record; anyone else by the place he holds now in the fielding
  // team's lineup. A player who is not in that lineup gets no suffix.
  if (player->position == POS_P) return " (P)";
  GameState* g = g_Game;
  if (g == nullptr || g->fieldingTeam == nullptr) return "";
  for (const LineupEntry& e : g->fieldingTeam->lineup) {
    if (e.player != player) continue;
    return e.position >= 2 && e.position <= 9 ? kSuffix[e.position] : "";
  }
  return "";
}

void GameLog_SummaryHeading(char* out, int size) {
  if (out == nullptr || size <= 0) return;
  GameState* g = g_Game;
  // The heading is for the half that follows, worked out from the side still at bat, so it must be
  // asked for before the sides change. With side 1 batting in inning 3 it reads "Bottom of the 3rd
  // inning."; with side 0 batting in inning 3, "Top of the 4th inning."
  int bottom = g != nullptr && g->battingSide == 1;
  int inning = g != nullptr ? (bottom ? g->inning : g->inning + 1) : 1;
  std::snprintf(out, static_cast<size_t>(size), "\n\t%s%i%s inning.", bottom ? "Bottom of the " : "Top of the ",
                inning, GameLog_Ordinal(inning));
}

void GameLog_SidesLine(GameState* g, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  // Without a game the plain form is used, and both club names come back empty.
  if (g != nullptr && g->seasonGame) {
    std::snprintf(out, static_cast<size_t>(size), "\n\t%s (%i, %i)\n\t\tvs.\n\t%s (%i, %i)", GameLog_ClubName(g, 0),
                  g->teams[0].wins, g->teams[0].losses, GameLog_ClubName(g, 1), g->teams[1].wins,
                  g->teams[1].losses);
  } else {
    std::snprintf(out, static_cast<size_t>(size), "\n\t%s vs. %s", GameLog_ClubName(g, 0), GameLog_ClubName(g, 1));
  }
}

void GameLog_FormatLine(GameState* g, int kind, int arg, const EventPlayers* pl, const GameEvent* previous,
                        char* out, int size) {
  if (out == nullptr || size <= 0 || pl == nullptr) return;
  // Cleared first because Put appends, and because a kind without a line must leave out empty.
  // With null pl the function has already returned and out keeps its old content.
  out[0] = '\0';
  const PlayerRecord* a = pl->a;
  const PlayerRecord* b = pl->b;
  const PlayerRecord* c = pl->c;
  switch (kind) {
    case EV_NEW_BATTER: {
      // The heading is skipped when the last event was the same pairing, compared by player id
      // because the event stores ids. Any other event in between, even a single pitch, makes it
      // appear again.
      int aId = a != nullptr ? a->playerId : -1, bId = b != nullptr ? b->playerId : -1;
      bool repeat = previous != nullptr && previous->kind == EV_NEW_BATTER && previous->playerA == aId &&
                    previous->playerB == bId;
      if (!repeat) Put(out, size, "\n\n\n%s %s pitches to %s %s.", First(a), Last(a), First(b), Last(b));
      break;
    }
    case EV_BALL: Put(out, size, "\n\tBall %i", g != nullptr ? g->balls : 0); break;
    case EV_CALLED_STRIKE:
      Put(out, size, "\n\tStrike %i (called)", g != nullptr ? g->strikes : 0);
      StrikeOutLine(g, "looking", b, out, size);
      break;
    case EV_SWINGING_STRIKE:
      Put(out, size, "\n\tStrike %i (swinging)", g != nullptr ? g->strikes : 0);
      StrikeOutLine(g, "swinging", b, out, size);
      break;
    case EV_FOUL_STRIKE: Put(out, size, "\n\tStrike %i (foul)", g != nullptr ? g->strikes : 0); break;
    case EV_FOUL: Put(out, size, "\n\tFoul"); break;
    case EV_BUNT_FOUL_STRIKE_OUT:
      Put(out, size, "\n\tBunted foul (strike three)");
      StrikeOutLine(g, "swinging", b, out, size);
      break;
    case EV_HIT_BY_PITCH: Put(out, size, "\n%s %s hit %s %s.", First(a), Last(a), First(b), Last(b)); break;
    case EV_BALK: Put(out, size, "\n%s %s balked.", First(a), Last(a)); break;
    case EV_WALK: Put(out, size, "\n%s %s walked %s %s.", First(a), Last(a), First(b), Last(b)); break;
    case EV_PICKOFF_THROW:
      if (const char* w = BaseWord(arg, false)) Put(out, size, "\n\tPickoff to %s", w);
      break;
    case EV_WILD_PITCH: Put(out, size, "\n\tWild pitch"); break;
    case EV_FLY_OUT:
      Put(out, size, "\n%s %s flied out to %s %s%s.", First(b), Last(b), First(c), Last(c),
          GameLog_PositionSuffix(c));
      break;
    case EV_SINGLE: Put(out, size, "\n%s %s singled.", First(b), Last(b)); break;
    case EV_DOUBLE: Put(out, size, "\n%s %s doubled.", First(b), Last(b)); break;
    case EV_TRIPLE: Put(out, size, "\n%s %s tripled.", First(b), Last(b)); break;
    case EV_HOME_RUN: Put(out, size, "\n%s %s homered.", First(b), Last(b)); break;
    case EV_INSIDE_PARK_HOME_RUN:
      Put(out, size, "\n%s %s got an inside the park home run.", First(b), Last(b));
      break;
    case EV_RUN_SCORED: Put(out, size, "\n%s %s scored.", First(a), Last(a)); break;
    case EV_STOLEN_BASE:
      // The range check also keeps null away from the %s: bases 2 to 4 all have a word when home
      // is allowed.
      if (arg >= 2 && arg <= 4) Put(out, size, "\n%s %s stole %s.", First(a), Last(a), BaseWord(arg, true));
      break;
    case EV_RUNNER_ADVANCED:
      if (const char* w = BaseWord(arg, true)) Put(out, size, "\n\t%s %s advanced to %s.", First(a), Last(a), w);
      break;
    case EV_CAUGHT_STEALING:
      if (arg >= 2 && arg <= 4)
        Put(out, size, "\n%s %s caught stealing %s (%s, %s).", First(a), Last(a),
            arg == 4 ? "at the plate" : arg == 2 ? "at second" : "at third", Last(b), Last(c));
      break;
    case EV_PICKED_OFF:
      if (const char* w = BaseWord(arg, false)) Put(out, size, "\n%s %s picked off at %s.", First(b), Last(b), w);
      break;
    case EV_FORCE_OR_THROW_OUT:
      if (arg < 1 || arg > 4) break;
      // a is the fielder who made the out and c the one who threw to him. With no thrower, or the
      // same man in both places, the out is unassisted; otherwise c is named first and a is told
      // as covering.
      if (c == a || c == nullptr) {
        Put(out, size, "\n%s %s%s forces out %s %s %s (unassisted).", First(a), Last(a), GameLog_PositionSuffix(a),
            First(b), Last(b), kBaseOut[arg - 1]);
      } else {
        Put(out, size, "\n%s %s%s throws out %s %s %s, %s %s%s covering.", First(c), Last(c),
            GameLog_PositionSuffix(c), First(b), Last(b), kBaseOut[arg - 1], First(a), Last(a),
            GameLog_PositionSuffix(a));
      }
      break;
    case EV_TAG_OUT:
      Put(out, size, "\n%s %s tagged out by %s %s%s.", First(b), Last(b), First(a), Last(a),
          GameLog_PositionSuffix(a));
      break;
    case EV_CATCHING_ERROR:
      Put(out, size, "\n%s %s%s made a catching error.", First(a), Last(a), GameLog_PositionSuffix(a));
      break;
    case EV_THROWING_ERROR:
      Put(out, size, "\n%s %s%s made a throwing error.", First(a), Last(a), GameLog_PositionSuffix(a));
      break;
    case EV_PINCH_HITTER:
      Put(out, size, "\n\n%s %s is pinch hitting for %s %s%s.", First(a), Last(a), First(b), Last(b),
          GameLog_PositionSuffix(b));
      break;
    case EV_PINCH_RUNNER:
      Put(out, size, "\n\n%s %s is pinch running for %s %s%s.", First(a), Last(a), First(b), Last(b),
          GameLog_PositionSuffix(b));
      break;
    case EV_NEW_PITCHER:
      Put(out, size, "\n\n%s %s is coming in to pitch for %s %s.", First(a), Last(a), First(b), Last(b));
      break;
    case EV_DEFENSIVE_REPLACEMENT:
      Put(out, size, "\n\n%s %s is coming in for %s %s%s.", First(a), Last(a), First(b), Last(b),
          GameLog_PositionSuffix(b));
      break;
    case EV_POSITION_CHANGE:
      // Position 10, the designated hitter, is the last entry of the table; other values write
      // nothing.
      if (arg >= 1 && arg <= 10) Put(out, size, kPositionLines[arg - 1], First(a), Last(a));
      break;
    case EV_END_OF_HALF_INNING: {
      // The score is read live, so the runs of the half must be booked before this event is
      // logged. Side 1 is listed first here, side 0 at the end of the game.
      ScoreLines(g, 1, out, size);
      char heading[96];
      GameLog_SummaryHeading(heading, sizeof heading);
      Put(out, size, "\n\n%s%s\n%s", kRule, heading, kRule);
      break;
    }
    case EV_END_OF_GAME:
      ScoreLines(g, 0, out, size);
      Put(out, size, "\n\n%s\n%s\n\t\tEnd of game.\n%s\n%s\n\n", kRule, kRule, kRule, kRule);
      break;
    case EV_INTENTIONAL_WALK:
      Put(out, size, "\n%s %s intentionally walked %s %s.", First(a), Last(a), First(b), Last(b));
      break;
    // Kinds such as EV_PITCH, EV_DOUBLE_PLAY or EV_RUN_BATTED_IN have no line of their own and
    // leave out empty.
    default:
      break;
  }
}
