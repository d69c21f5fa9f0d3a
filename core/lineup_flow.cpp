/*
 * Compares both line-ups with a stored snapshot and turns the differences into log events,
 * box-score notes, on-screen notices and network messages. Flow_SnapshotLineups sets the base;
 * announcing and sending only read it, so a second announcement without a new snapshot reports the
 * same changes and hands out substitution numbers again. Notice texts wait in g_Notices, filled by
 * Notice_Post and drained by Notice_ShowStep. Flow_ApplyLineupMessage is the receiving end of
 * Flow_SendLineupChanges, and the two must agree on the field numbers.
 */
#include "core/lineup_flow.h"

#include <cstdio>
#include <cstring>

#include "ai/defense.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/batter.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/tuning.h"
#include "league/club_names.h"
#include "frontend/api/screens.h"
#include "league/box_score.h"
#include "league/game_log.h"
#include "league/player.h"
#include "league/team_game.h"
#include "net/api/net.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "hud/api/hud.h"

// An entry is busy while its time is above 0. Both indexes step the same way round the ring, so
// notices come out in the order they were posted.
NoticeQueue g_Notices;

namespace {

int s_HomeRunCallKind;
int s_HomeRunCallSample;

// strncpy writes no terminator when the text fills the space, so the last byte is set by hand: a
// text of 40 characters keeps its first 33.
void CopyText(char* dst, const char* src) {
  if (!src) src = "";
  std::strncpy(dst, src, NOTICE_TEXT - 1);
  dst[NOTICE_TEXT - 1] = '\0';
}

int NextIndex(int i) { return i + 1 >= NOTICE_COUNT ? 0 : i + 1; }

// The indexes are only ever written here, but a bad value must not index
// outside the ring.
int SafeIndex(int i) { return i >= 0 && i < NOTICE_COUNT ? i : 0; }

}  // namespace

int Notice_Post(const char* title, const char* line1, const char* line2, const char* line3, float time,
                int kind) {
  // A notice without time would sit in the ring as a free entry ahead of
  // the later ones and hold them back, so it is refused.
  if (!(time > 0.0f)) return 0;
  int i = SafeIndex(g_Notices.writeIndex);
  // The search starts at the write index and visits each entry at most once, so a full ring ends
  // in 0 and no waiting notice is overwritten.
  for (int looked = 0; looked < NOTICE_COUNT; ++looked, i = NextIndex(i)) {
    Notice& n = g_Notices.entries[i];
    if (n.time > 0.0f) continue;
    // The next post starts behind this entry, which keeps the busy entries in one run from the
    // read index onwards.
    g_Notices.writeIndex = NextIndex(i);
    n.time = time;
    n.shown = 0;
    CopyText(n.title, title);
    CopyText(n.line1, line1);
    CopyText(n.line2, line2);
    CopyText(n.line3, line3);
    n.kind = kind;
    return 1;
  }
  return 0;
}

int Notice_ShowStep() {
  g_Notices.readIndex = SafeIndex(g_Notices.readIndex);
  Notice& n = g_Notices.entries[g_Notices.readIndex];
  // Only the entry at the read index is tested: if it is free, the ring counts as empty.
  if (!(n.time > 0.0f)) return 1;
  if (!n.shown) {
    n.shown = 1;
    HUD_MessageShow(0, n.kind, n.title, n.line1, n.line2, n.line3);
  }
  // The time already runs on the step that shows the notice. With a frame step of 0.5 a 5.0 second
  // notice is spent on the tenth call; the next one appears on the call after that.
  n.time -= g_Clock.frameStep;
  if (n.time <= 0.0f) {
    n.time = 0.0f;
    g_Notices.readIndex = NextIndex(g_Notices.readIndex);
    HUD_MessageHide(0);
  }
  return 0;
}

void Notice_EndCurrent() {
  g_Notices.readIndex = SafeIndex(g_Notices.readIndex);
  Notice& n = g_Notices.entries[g_Notices.readIndex];
  // With nothing shown the read index must stay where the next notice goes.
  if (!(n.time > 0.0f)) return;
  n.time = 0.0f;
  g_Notices.readIndex = NextIndex(g_Notices.readIndex);
}

void Notice_Reset() {
  for (Notice& n : g_Notices.entries) {
    n.time = 0.0f;
    n.shown = 0;
    n.kind = 1;
  }
  g_Notices.writeIndex = 0;
  g_Notices.readIndex = 0;
}

// ---------------------------------------------------------------------------
// Line-up snapshot and the substitution pass.

namespace {

// Holds pointers into the game record, not copies of players. A change is therefore seen when a
// slot points to another man, not when a player's own data changes.
struct LineupSnapshot {
  PlayerRecord* pitcher;
  LineupEntry lineup[9];
  PlayerRecord* perGame[2];
};

LineupSnapshot s_Snapshot[2];

// The blank entry 0 lets position codes 1 to 10 index the table directly.
const char* const kPositionNames[11] = {
    "",          "Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
    "Shortstop", "Left Field", "Center Field", "Right Field", "Designated Hitter",
};

const char* PositionName(int code) { return code >= 1 && code <= 10 ? kPositionNames[code] : ""; }

// Gathers requests from all changes on both sides, so that fielders and runners are placed at most
// once, at the end of the pass.
struct PassFlags {
  int placeFielders;
  int placeRunners;
};

// The player's name as notices show it.
void PlayerName(const PlayerRecord* p, char* out, size_t size) {
  if (p == nullptr) {
    out[0] = '\0';
    return;
  }
  // 16 bytes are copied and terminated here, so a name that fills its whole field still ends. The
  // longest result is 16 + 1 + 16 = 33 characters, which just fits a notice line.
  char first[17], last[17];
  std::memcpy(first, p->firstName, 16);
  std::memcpy(last, p->lastName, 16);
  first[16] = last[16] = '\0';
  std::snprintf(out, size, "%s %s", first, last);
}

void ClubLine(const TeamGame* t, char* out, size_t size) {
  // A team index outside the table falls back to club 0 instead of reading past it.
  int club = t->teamIndex >= 0 && t->teamIndex < CLUB_NAME_COUNT ? t->teamIndex : 0;
  char name[CLUB_NAME_CHARS + 1];
  std::memcpy(name, g_ClubNameTable[club], CLUB_NAME_CHARS);
  name[CLUB_NAME_CHARS] = '\0';
  std::snprintf(out, size, "%s (CPU)", name);
}

// Notices show only the changes the player did not make himself here.
int NoticeCondition(const GameState* game, int side) {
  const TeamGame& t = game->teams[side];
  // One of the three is enough: a computer side, a network game, or automatic substitution
  // switched on for that side.
  return t.humanControl == 0 || game->networkGame != 0 || g_Tuning[side].autosub == 1;
}

void PostChange(const TeamGame* t, const PlayerRecord* who, const char* verb, const char* what) {
  char club[64], name[40];
  ClubLine(t, club, sizeof club);
  PlayerName(who, name, sizeof name);
  Notice_Post(club, name, verb, what, 5.0f, 1);
}

void PostChange(const TeamGame* t, const PlayerRecord* who, const char* verb, const PlayerRecord* other) {
  char name[40];
  PlayerName(other, name, sizeof name);
  PostChange(t, who, verb, name);
}

// The newcomer bats where the player he replaces did, and gets the next
// substitution number of his side.
void OrderNewcomer(TeamGame* t, PlayerRecord* incoming, const PlayerRecord* outgoing) {
  if (incoming == nullptr) return;
  // The small step sorts the newcomer directly behind the man he replaces and ahead of the next
  // whole key: 3.0 gives 3.01, and his own substitute gets 3.02.
  if (outgoing != nullptr) incoming->battingOrderKey = outgoing->battingOrderKey + 0.01f;
  t->substitutionCount += 1;
  incoming->substitutionOrder = (uint8_t)t->substitutionCount;
}

void AnnouncePitcher(GameState* game, int side, PassFlags* flags) {
  TeamGame* t = &game->teams[side];
  PlayerRecord* old = s_Snapshot[side].pitcher;
  PlayerRecord* now = t->currentPitcher;
  if (old == now) return;
  // The batter request and the substitution number come before the simulated-game return, so a
  // simulated game gets them too; the log, the flags and the notice do not.
  Batter_RequestReplace();
  OrderNewcomer(t, now, old);
  if (game->simulatedGame) return;
  GameLog_AddEvent(EV_NEW_PITCHER, 0, now, old);
  if (side != game->battingSide) {
    flags->placeFielders = 1;
    g_Flow.lineupChanged = 1;
  }
  if (NoticeCondition(game, side)) PostChange(t, now, "is the new", "Pitcher");
}

void AnnouncePinchRunners(GameState* game, int side, PlayerRecord* now, PlayerRecord* old, PassFlags* flags) {
  // Addresses of the base fields, so that the loop can put the new man on the base where the old
  // one stood.
  PlayerRecord** bases[3] = {&game->runnerOn1, &game->runnerOn2, &game->runnerOn3};
  for (PlayerRecord** base : bases) {
    // An empty slot has a null old player, which would otherwise match every empty base.
    if (old == nullptr || *base != old) continue;
    BoxScore_AddPlayerNote(side, now, "pr");
    if (game->simulatedGame) continue;
    GameLog_AddEvent(EV_PINCH_RUNNER, 0, now, old);
    *base = now;
    flags->placeRunners = 1;
    if (NoticeCondition(game, side)) PostChange(&game->teams[side], now, "pinch running for", old);
  }
}

void AnnounceSlot(GameState* game, int side, int i, PassFlags* flags) {
  TeamGame* t = &game->teams[side];
  PlayerRecord* old = s_Snapshot[side].lineup[i].player;
  PlayerRecord* now = t->lineup[i].player;
  if (old == now) return;
  OrderNewcomer(t, now, old);
  int sim = game->simulatedGame;
  if (side == game->battingSide) {
    // Only a change in the slot now at bat is a pinch hitter; other slots of the batting side are
    // plain replacements.
    int current = i == t->battingSlot;
    if (current) {
      Batter_RequestReplace();
      if (!sim) Actor_SetActive(ACTOR_BATTER, 0);
      g_Flow.lineupChanged = 1;
      BoxScore_AddPlayerNote(side, now, "ph");
      if (!sim) GameLog_AddEvent(EV_PINCH_HITTER, 0, now, old);
    }
    if (!sim && NoticeCondition(game, side))
      PostChange(t, now, current ? "pinch hitting for" : "is replacing", old);
    // The replaced man may be standing on a base, whichever slot he bats in.
    AnnouncePinchRunners(game, side, now, old, flags);
    return;
  }
  flags->placeFielders = 1;
  int p = t->lineup[i].position;
  // Position 1 is left to AnnouncePitcher for the log and the notice, so a new pitcher is not
  // announced twice; the box-score note is still written.
  if (p != 1 && !sim) GameLog_AddEvent(EV_DEFENSIVE_REPLACEMENT, 0, now, old);
  BoxScore_AddPlayerNote(side, now, Game_PositionAbbrev(p));
  if (!sim && p != 1 && NoticeCondition(game, side)) PostChange(t, now, "comes in for", old);
}

// Compares positions only, whoever fills the slot. A slot whose man and position both changed
// passes through here as well as through AnnounceSlot.
void AnnouncePosition(GameState* game, int side, int i, PassFlags* flags) {
  TeamGame* t = &game->teams[side];
  int p = t->lineup[i].position;
  if (p == s_Snapshot[side].lineup[i].position) return;
  PlayerRecord* who = t->lineup[i].player;
  int sim = game->simulatedGame;
  if (!sim) GameLog_AddEvent(EV_POSITION_CHANGE, p, who);
  BoxScore_AddPlayerNote(side, who, Game_PositionAbbrev(p));
  if (sim) return;
  if (side != game->battingSide) flags->placeFielders = 1;
  if (p != 1 && NoticeCondition(game, side)) PostChange(t, who, "is now playing", PositionName(p));
}

// Answers 0 whenever side 1 is not remote, so it does not tell whether there is a remote side at
// all.
int RemoteSide(const GameState* game) { return game->teams[1].remoteSide ? 1 : 0; }

// Players travel as ids because pointers mean nothing on the other machine; this turns an id into
// the local roster record.
PlayerRecord* RosterCopyWithId(TeamGame* t, int id, int* index) {
  for (int r = 0; r < TEAM_ROSTER; r++) {
    if (t->roster[r].playerId == id) {
      if (index != nullptr) *index = r;
      return &t->roster[r];
    }
  }
  return nullptr;
}

}  // namespace

// Call it after the changes so far have been announced and sent: whatever is copied here counts as
// old from then on.
void Flow_SnapshotLineups(GameState* game) {
  if (game == nullptr) return;
  for (int side = 0; side < 2; side++) {
    const TeamGame& t = game->teams[side];
    LineupSnapshot& s = s_Snapshot[side];
    s.pitcher = t.currentPitcher;
    for (int i = 0; i < 9; i++) s.lineup[i] = t.lineup[i];
    s.perGame[0] = t.warmUpSlots[0];
    s.perGame[1] = t.warmUpSlots[1];
  }
}

void Flow_ClearLineupSnapshot() {
  for (LineupSnapshot& s : s_Snapshot) s = LineupSnapshot{};
}

PlayerRecord* Flow_SnapshotPitcher(int side) { return side == 0 || side == 1 ? s_Snapshot[side].pitcher : nullptr; }

LineupEntry Flow_SnapshotEntry(int side, int slot) {
  if ((side != 0 && side != 1) || slot < 0 || slot > 8) return LineupEntry{nullptr, 0};
  return s_Snapshot[side].lineup[slot];
}

void Flow_AnnounceSubstitutions(GameState* game) {
  if (game == nullptr) return;
  PassFlags flags = {0, 0};
  for (int side = 0; side < 2; side++) {
    AnnouncePitcher(game, side, &flags);
    // All slots go before any position, so the newcomers are announced before the moves they
    // cause.
    for (int i = 0; i < 9; i++) AnnounceSlot(game, side, i, &flags);
    for (int i = 0; i < 9; i++) AnnouncePosition(game, side, i, &flags);
  }
  if (game->simulatedGame) return;
  if (flags.placeFielders) Defense_PlaceFielders();
  if (flags.placeRunners) Runner_PlaceForBatter();
}

void Flow_SendLineupChanges(GameState* game) {
  if (game == nullptr || !game->networkGame) return;
  int sent = 0;
  for (int side = 0; side < 2; side++) {
    const TeamGame& t = game->teams[side];
    // Each machine reports only the sides it controls, so changes received from the peer are not
    // sent back.
    if (t.remoteSide != 0) continue;
    const LineupSnapshot& s = s_Snapshot[side];
    if (s.pitcher != t.currentPitcher && t.currentPitcher != nullptr) {
      NetSync_SendAction(5, 0, t.currentPitcher->playerId);
      sent = 1;
    }
    for (int i = 0; i < 9; i++) {
      if (s.lineup[i].player != t.lineup[i].player && t.lineup[i].player != nullptr) {
        NetSync_SendAction(5, 1 + i, t.lineup[i].player->playerId);
        sent = 1;
      }
      if (s.lineup[i].position != t.lineup[i].position) {
        // Field numbers: 0 pitcher, 1-9 the players of slots 0-8, 11-19 their positions, 21-22 the
        // warm-up slots. Moving slot 3 to left field sends field 14 with value 7, which the
        // receiver stores in lineup[14 - 11].
        NetSync_SendAction(5, 11 + i, t.lineup[i].position);
        sent = 1;
      }
    }
    for (int k = 0; k < 2; k++) {
      if (s.perGame[k] == t.warmUpSlots[k]) continue;
      // -1 stands for an emptied warm-up slot.
      NetSync_SendAction(5, 21 + k, t.warmUpSlots[k] != nullptr ? t.warmUpSlots[k]->playerId : -1);
      sent = 1;
    }
  }
  // The closing message goes out only after at least one change, and its form depends on the
  // line-up screen flag.
  if (!sent) return;
  if (game->lineupScreenFlag == 0)
    NetSync_SendChoice(-1, 0, 0, 0, 0);
  else
    NetSync_SendAction(5, 24, 0);
}

void Flow_ApplyLineupMessage(int field, int value) {
  GameState* game = g_Game;
  if (game == nullptr) return;
  int side = RemoteSide(game);
  TeamGame* t = &game->teams[side];
  if (field == 0) {
    // Bullpen_BringInPitcher takes a roster index, so the id is looked up here instead of through
    // RosterCopyWithId.
    for (int r = 0; r < TEAM_ROSTER; r++)
      if (t->roster[r].playerId == value) Bullpen_BringInPitcher(r, side);
  } else if (field == 24) {
    // Field 24 closes a batch: bench and in-game marks are rebuilt once, after the single fields
    // have been stored.
    Lineup_CollectBench(side, nullptr);
    Lineup_MarkInGame(side);
  } else if (field >= 1 && field <= 9) {
    PlayerRecord* p = RosterCopyWithId(t, value, nullptr);
    if (p != nullptr) t->lineup[field - 1].player = p;
  } else if (field >= 11 && field <= 19) {
    if (value >= 1 && value <= 10) t->lineup[field - 11].position = value;
  } else if (field == 20) {
    t->currentPitcher = nullptr;
  } else if (field == 21 || field == 22) {
    PlayerRecord* p = value == -1 ? nullptr : RosterCopyWithId(t, value, nullptr);
    // A null player is stored only for -1; an unknown id also gives null but must leave the slot
    // as it is.
    if (p != nullptr || value == -1) t->warmUpSlots[field - 21] = p;
  }
}

void Flow_NoteHomeRunCall(int kind, int sample) {
  g_Flow.homeRunCall = 1;
  s_HomeRunCallKind = kind;
  s_HomeRunCallSample = sample;
}

// Gives the last noted value whether or not g_Flow.homeRunCall is still set, and 0 before the
// first call.
int Flow_GetHomeRunCallKind() { return s_HomeRunCallKind; }

int Flow_GetHomeRunCallSample() { return s_HomeRunCallSample; }

