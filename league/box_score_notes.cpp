// The box score's note rows: the events of one kind gathered from the game
// log, merged by player, with season totals and per-event details.
#include <cstdio>
#include <cstring>

#include "league/box_score_internal.h"
#include "league/player.h"
#include "league/game_log.h"

namespace {

// Each note row is driven by an entry of kRows, which names the event kinds to gather, the player
// to list and the parts to print. Box_NoteRow has Collect copy the matching events out of the log,
// merges those of one player into a single entry, and adds season totals and details. The text
// goes through the wrapped output of g_Box, whose eventCount and exhibition must be set
// beforehand. Rows without events print nothing, not even the section heading.
enum NoteKey { KEY_NONE = 0, KEY_A = 1, KEY_B = 2 };
// The values index kIndex in the function SeasonTotal, so both must keep the same order.
enum SeasonTotal { TOTAL_NONE = 0, TOTAL_2B, TOTAL_3B, TOTAL_HR, TOTAL_SB, TOTAL_CS, TOTAL_E, TOTAL_RBI };

// paren puts the season total and the details in brackets, details asks for a text per event, and
// key chooses which of the event's players the entry is listed under.
struct NoteRow {
  const char* label;
  int kind, kind2;  // kind2 -1 when the row has one kind
  int paren;
  int total;        // SeasonTotal
  int details;
  int key;          // NoteKey
};

// The position in this table is the row number that callers pass and that Collect, Details and
// Box_NoteRow test, so a new row belongs at the end. Kinds 39 and 40 serve two rows each: 10 and
// 11 list a player, 12 and 13 the chain of fielders.
const NoteRow kRows[22] = {
    {"2B", 17, -1, 1, TOTAL_2B, 1, KEY_B},
    {"3B", 18, -1, 1, TOTAL_3B, 1, KEY_B},
    {"HR", 19, 20, 1, TOTAL_HR, 1, KEY_B},
    {"SB", 22, -1, 1, TOTAL_SB, 1, KEY_A},
    {"CS", 24, -1, 1, TOTAL_CS, 1, KEY_A},
    {"WP", 13, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"PB", 14, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"HBP", 9, -1, 1, TOTAL_NONE, 1, KEY_B},
    {"E", 30, 31, 1, TOTAL_E, 1, KEY_A},
    {"Picked off", 25, -1, 1, TOTAL_NONE, 1, KEY_B},
    {"GIDP", 39, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"GITP", 40, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"DP", 39, -1, 0, TOTAL_NONE, 1, KEY_NONE},
    {"TP", 40, -1, 0, TOTAL_NONE, 1, KEY_NONE},
    {"RBI", 41, -1, 0, TOTAL_RBI, 0, KEY_A},
    {"2-OUT RBI", 41, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"Balk", 10, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"IBB", 42, -1, 1, TOTAL_NONE, 1, KEY_B},
    {"Runners left in scoring position, 2 outs", 43, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"SF", 44, -1, 0, TOTAL_NONE, 0, KEY_A},
    {"Outfield assist", 45, -1, 1, TOTAL_NONE, 1, KEY_A},
    {"S", 46, -1, 0, TOTAL_NONE, 0, KEY_A},
};

const char* LastName(int id) {
  const PlayerRecord* p = GameLog_FindPlayer(id);
  return p != nullptr ? p->lastName : "";
}

// A double or triple play counts against the batter only when it came from
// his own ball: walking back, his plate appearance starts before any fly out.
bool GroundedInto(int index) {
  for (int i = index - 1; i >= 0; --i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0) return false;
    if (e->kind == EV_NEW_BATTER) return true;
    if (e->kind == EV_FLY_OUT) return false;
  }
  // The log began without a new batter, so the play is not counted.
  return false;
}

// Copies events in log order into out, which must hold BOX_COLLECT_MAX of them; events beyond that
// number are left out. side is the side at bat, and -1 takes both.
int Collect(int row, int side, GameEvent* out) {
  const NoteRow& r = kRows[row];
  int n = 0;
  for (int i = 0; i < g_Box.eventCount && n < BOX_COLLECT_MAX; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0) break;
    if (e->kind != r.kind && e->kind != r.kind2) continue;
    if (side != -1 && e->battingSide != side) continue;
    if (row == 15 && e->argument != 2) continue;
    if ((row == 10 || row == 11) && !GroundedInto(i)) continue;
    out[n++] = *e;
  }
  return n;
}

int KeyOf(const NoteRow& r, const GameEvent& e) {
  if (r.key == KEY_A) return e.playerA;
  if (r.key == KEY_B) return e.playerB;
  return -1;
}

void BaseText(int base, char* out, int size) {
  if (base == 0 || base == 4) std::snprintf(out, static_cast<size_t>(size), "home plate");
  else std::snprintf(out, static_cast<size_t>(size), "%i%s base", base, GameLog_Ordinal(base));
}

// The fielders of a double or triple play, from the first to handle the
// ball to the last.
void DoublePlayChain(int sequence, char* out, int size) {
  // Filled from the last fielder back to the first, as the log is walked backward from the play to
  // its pitch or pickoff throw; the names are then printed in reverse.
  int ids[BOX_CHAIN_MAX];
  int n = 0;
  auto add = [&](int id) {
    if (n < BOX_CHAIN_MAX) ids[n++] = id;
  };
  for (int i = sequence; i >= 0 && n < BOX_CHAIN_MAX; --i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0) break;
    if (e->kind == EV_PITCH || e->kind == EV_PICKOFF_THROW) break;
    switch (e->kind) {
      case EV_CALLED_STRIKE: case EV_SWINGING_STRIKE:
        if (e->strikes == 3) {
          add(e->playerA);
          add(e->playerC);
        }
        break;
      case EV_FLY_OUT: add(e->playerC); break;
      case EV_PICKED_OFF:
        add(e->playerC);
        add(e->playerA);
        break;
      case EV_FIELDER_TAKES_BALL:
        // A fielder who took the ball and then made the out would otherwise appear twice. Takes by
        // S and T, an out by T, a take by F and an out by F collect F, T, S and print S-T-F.
        if (n == 0 || ids[n - 1] != e->playerA) add(e->playerA);
        break;
      case EV_FORCE_OR_THROW_OUT: case EV_TAG_OUT: add(e->playerA); break;
      default: break;
    }
  }
  out[0] = '\0';
  for (int k = n - 1; k >= 0; --k) {
    if (k != n - 1) std::strncat(out, "-", static_cast<size_t>(size) - std::strlen(out) - 1);
    // The bound leaves room for the terminator, so a chain too long for out is cut short.
    std::strncat(out, LastName(ids[k]), static_cast<size_t>(size) - std::strlen(out) - 1);
  }
}

// A row whose details flag is set needs a case here, or its text stays empty.
void Details(int row, const GameEvent& e, char* out, int size) {
  char base[32];
  out[0] = '\0';
  switch (row) {
    case 0: case 1: std::snprintf(out, static_cast<size_t>(size), "%s", LastName(e.playerA)); break;
    case 2:
      std::snprintf(out, static_cast<size_t>(size), "%i%s inning off %s, %i on, %i out", e.inning,
                    GameLog_Ordinal(e.inning), LastName(e.playerA), e.runnersOn, e.outs);
      break;
    case 3:
      BaseText(e.argument, base, sizeof base);
      std::snprintf(out, static_cast<size_t>(size), "%s off %s/%s", base, LastName(e.playerB), LastName(e.playerC));
      break;
    case 4:
      BaseText(e.argument, base, sizeof base);
      std::snprintf(out, static_cast<size_t>(size), "%s by %s/%s", base, LastName(e.playerB), LastName(e.playerC));
      break;
    case 7: case 17: std::snprintf(out, static_cast<size_t>(size), "by %s", LastName(e.playerA)); break;
    case 8: {
      static const char* const kCatching[4] = {"fly ball", "bobble", "ground ball", "foul fly"};
      const char* text = "";
      if (e.kind == EV_THROWING_ERROR) text = "Throw";
      else if (e.argument >= 0 && e.argument < 4) text = kCatching[e.argument];
      std::snprintf(out, static_cast<size_t>(size), "%s", text);
      break;
    }
    case 9:
      BaseText(e.argument, base, sizeof base);
      std::snprintf(out, static_cast<size_t>(size), "%s, %s", base, LastName(e.playerC));
      break;
    case 12: case 13: DoublePlayChain(e.sequence, out, size); break;
    case 20:
      BaseText(e.argument, base, sizeof base);
      std::snprintf(out, static_cast<size_t>(size), "%s at %s", LastName(e.playerB), base);
      break;
    default: break;
  }
}

// The season total of a row for a player, "" when the row shows none here.
void SeasonTotal(const NoteRow& r, int id, char* out, int size) {
  out[0] = '\0';
  // An exhibition belongs to no season, so its rows print this game's figures alone.
  if (r.total == TOTAL_NONE || g_Box.exhibition) return;
  const PlayerRecord* p = GameLog_FindPlayer(id);
  if (p == nullptr) return;
  if (r.total == TOTAL_E) {
    std::snprintf(out, static_cast<size_t>(size), "%i, ", static_cast<int>(Box_SeasonErrors(p)));
    return;
  }
  // The zeros for TOTAL_NONE and TOTAL_E are never used, as both have returned above.
  static const int kIndex[] = {0, BAT_2B, BAT_3B, BAT_HR, BAT_SB, BAT_CS, 0, BAT_RBI};
  int value = static_cast<int>(Box_SeasonBatting(p).v[kIndex[r.total]]);
  // The RBI row has neither brackets nor details, so its total brings its own brackets; the others
  // end in a comma because details follow.
  if (r.total == TOTAL_RBI) std::snprintf(out, static_cast<size_t>(size), " (%i)", value);
  else std::snprintf(out, static_cast<size_t>(size), "%i, ", value);
}

}  // namespace

// Prints one row as label, entries separated by semicolons, and a full stop. A player with events
// 0, 2 and 5 is listed once, at event 0, with a count of 3 and the details of all three in that
// order.
void Box_NoteRow(int row, int side) {
  if (row < 0 || row >= 22) return;
  const NoteRow& r = kRows[row];
  GameEvent events[BOX_COLLECT_MAX];
  int n = Collect(row, side, events);
  if (n == 0) return;
  Box_SectionNote();
  Box_WrapPrintf("%s: ", r.label);
  bool chainRow = row == 12 || row == 13;
  bool merged[BOX_COLLECT_MAX] = {};
  bool firstEntry = true;
  char text[512];
  for (int i = 0; i < n; ++i) {
    if (merged[i]) continue;
    if (!firstEntry) Box_Wrap("; ");
    int key = KeyOf(r, events[i]);
    int count = 1;
    if (chainRow) {
      // Fielding chains are not merged: the number of plays comes once, before the first chain,
      // and the bracket opened here is closed after the last one.
      if (firstEntry) Box_WrapPrintf("%i (", n);
    } else {
      Box_Wrap(LastName(key));
      if (r.key != KEY_NONE)
        for (int j = i + 1; j < n; ++j)
          if (!merged[j] && KeyOf(r, events[j]) == key) {
            merged[j] = true;
            ++count;
          }
      if (count > 1) Box_WrapPrintf(" %i", count);
    }
    firstEntry = false;
    if (r.paren) Box_Wrap(" (");
    SeasonTotal(r, key, text, sizeof text);
    Box_Wrap(text);
    if (r.details) {
      Details(row, events[i], text, sizeof text);
      Box_Wrap(text);
      for (int j = i + 1; j < n; ++j) {
        // merged also marks events that belong to other entries, so the key is compared again.
        if (!merged[j] || KeyOf(r, events[j]) != key || r.key == KEY_NONE) continue;
        Details(row, events[j], text, sizeof text);
        Box_Wrap(", ");
        Box_Wrap(text);
      }
    }
    if (r.paren) Box_Wrap(")");
  }
  Box_Wrap(chainRow ? ").  " : ".  ");
}
