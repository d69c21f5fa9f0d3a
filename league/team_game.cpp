/*
 * Prepares both sides of a game from a season and turns one side into a byte image and back. The
 * set-up first checks both clubs, then copies their eligible players into each side's roster, so
 * the game works on copies while the season keeps its own records. Starters are chosen next, since
 * the line-ups need them; line-ups follow, then fatigue, injuries and empty game lines, and last
 * the renumbering of players found on both sides. Line-up entries and pitcher fields are pointers
 * into the same side's roster array, so they hold only while that array stays in place. The image
 * stores player ids in their stead, and reading looks them up again.
 */
#include "league/team_game.h"

#include <cstring>

#include "ai/defense_ratings.h"
#include "core/capi.h"
#include "core/game_state.h"
#include "core/list.h"
#include "core/random.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/roster_gm.h"
#include "league/stats.h"
#include "platform/debug.h"

// Notes on the set-up.
//
// Unused roster slots are cleared whole and carry the id -1, so that no
// search by id (line-ups, rotation, the preference image) can mistake an
// empty slot for player 0 or for a player left over from the previous game.
//
// A club that plays itself (exhibition or network game) gets its visitors'
// copies renumbered by +10000, and their statistics lines are copied under
// the new ids. An id that would leave the 16-bit range, or land on a player
// of the season, refuses the whole set-up before anything is changed:
// renumbering there would wrap or overwrite another player's lines. Lines
// that an earlier such game left under a new id are dropped before the copy,
// so the copy holds exactly the player's lines.

namespace {

const int kSelfPlayIdOffset = 10000;
const int kMaxPlayerId = 32767;
const int kNoId = -1;
// A rotation has five slots, so eleven steps go round it twice and one further; a rotation with
// any filled slot is bound to yield an id before the limit.
const int kRotationSearchLimit = 11;
const int kReservedIdCount = 13;  // 9 line-up ids, current, 2 warm-up, starting

// Not the opposite of TeamGame_IsSeasonKind: a kind outside 2..5 belongs to neither group. Such a
// game would have its controls reset like a season game, yet would not receive the season's
// options.
bool TeamGame_IsFrontEndKind(int kind) {
  return kind == GAME_KIND_EXHIBITION || kind == GAME_KIND_NETWORK;
}

bool TeamGame_IsSeasonKind(int kind) {
  return kind == GAME_KIND_SEASON || kind == GAME_KIND_PLAYOFFS;
}

bool TeamGame_ValidIndex(int index) {
  return index >= 0 && index < SEASON_MAX_TEAMS;
}

// The players of season team `index` who may appear in a game, in slot
// order: major leaguers without injury, at most TEAM_ROSTER of them.
int TeamGame_CollectEligible(const Season* season, int index, const PlayerRecord* out[TEAM_ROSTER]) {
  const SeasonTeam* s = &season->teams[index];
  int n = 0;
  for (int slot = 0; slot < SEASON_TEAM_SLOTS && n < TEAM_ROSTER; slot++) {
    const PlayerRecord* p = s->slots[slot];
    if (p == nullptr || p->level != 0 || p->injuryDays != 0) continue;
    out[n++] = p;
  }
  return n;
}

// The number of roster copies the set-up made (they fill the front).
int TeamGame_RosterCount(const TeamGame* t) {
  int n = 0;
  while (n < TEAM_ROSTER && t->roster[n].playerId != kNoId) n++;
  return n;
}

// A copy starts with whatever the season record held, so the values that belong to a single game
// are reset here. This must come before the starter and the line-up are set, because both write
// playedFlag, gamePosition and gameDefense. Fatigue is left alone, as the set-up still needs it.
void TeamGame_ClearGameFields(PlayerRecord* p) {
  p->battingOrderKey = 0.0f;
  p->substitutionOrder = 0;
  p->playedFlag = PLAYED_NOT_YET;
  p->pitchCount = 0;
  p->ballCount = 0;
  p->groundBalls = 0;
  p->flyBalls = 0;
  p->reachedStreak = 0;
  p->warmUpLevel = 0.0f;
  p->expectedRunRate = 0.0f;
  p->saveSituation = 0;
  p->tyingRunFlag = 0;
  p->gamePosition = 0;
  p->gameDefense[0] = 0.0f;
  p->gameDefense[1] = 0.0f;
}

// Rates the player at the position he takes in this game, which may differ from his own.
// gameDefense and gamePosition are set together and have to stay in step, so a change of position
// calls for a new call.
void TeamGame_SetDefense(PlayerRecord* p, int position) {
  float range = 0.0f, fielding = 0.0f;
  Player_DefenseRatings(p, position, &range, &fielding, nullptr);
  p->gameDefense[0] = range;
  p->gameDefense[1] = fielding;
  p->gamePosition = static_cast<uint8_t>(position);
}

PlayerRecord* TeamGame_FindCopy(TeamGame* t, int id) {
  int i = Players_IndexOfId(id, t->roster, TEAM_ROSTER);
  return i >= 0 ? &t->roster[i] : nullptr;
}

// The starter when the rotation names nobody on the game roster: the first
// pitcher, else the first copy (the set-up refuses an empty roster).
PlayerRecord* TeamGame_FallbackStarter(TeamGame* t) {
  for (int i = 0; i < TEAM_ROSTER; i++) {
    if (t->roster[i].playerId != kNoId && t->roster[i].position == POS_P) return &t->roster[i];
  }
  return t->roster[0].playerId != kNoId ? &t->roster[0] : nullptr;
}

// C++ keeps the sign of the dividend in a remainder, so -1 % 5 gives -1 and needs the extra 5 to
// become 4. An index of 7 becomes 2.
int TeamGame_WrapRotation(int index) {
  int i = index % 5;
  return i < 0 ? i + 5 : i;
}

// In a season or playoff game the starter is whoever stands at the club's rotation index; in other
// games one of the five slots is drawn at random. An empty choice moves on through the season
// team's rotation, and the index stays at the slot where the search ended, so this call can change
// the season. A filled slot leaves the index where it was, apart from wrapping it into 0..4.
PlayerRecord* TeamGame_ChooseStarter(TeamGame* t, SeasonTeam* s, int kind) {
  s->rotationIndex = TeamGame_WrapRotation(s->rotationIndex);
  int id;
  if (TeamGame_IsSeasonKind(kind)) {
    id = s->rotation[s->rotationIndex];
  } else {
    // The factor just below 5 keeps the truncated index in 0..4 even for a draw of exactly 1.0,
    // where 5 would read past the array.
    id = t->rotation[static_cast<int>(4.99999 * Random_Uniform(RANDOM_GAME))];
  }
  for (int n = 0; id == kNoId && n < kRotationSearchLimit; n++) {
    s->rotationIndex = (s->rotationIndex + 1) % 5;
    id = s->rotation[s->rotationIndex];
  }
  if (id == kNoId) {
    Debug_Print("EMPTY ROTATION\n");
    return TeamGame_FallbackStarter(t);
  }
  PlayerRecord* p = TeamGame_FindCopy(t, id);
  if (p == nullptr) {
    Debug_Print("Team %d: rotation player %d is not on the game roster\n", t->teamIndex, id);
    return TeamGame_FallbackStarter(t);
  }
  return p;
}

// A null pitcher leaves both fields null, and later steps allow for that. The starter counts as
// fully warmed up and as having played, whether or not he also bats.
void TeamGame_StartPitcher(TeamGame* t, PlayerRecord* p) {
  t->startingPitcher = p;
  t->currentPitcher = p;
  if (p == nullptr) return;
  p->playedFlag = PLAYED_IN_GAME;
  p->warmUpLevel = 1.0f;
  TeamGame_SetDefense(p, POS_P);
}

// The fielding line is filed under gamePosition, so the line-up has to be in place before this
// runs. A player on the bench still has position 0 there.
void TeamGame_EmptyGameLines(const PlayerRecord* p) {
  const BattingTotals bat = {};
  const PitchingTotals pit = {};
  const FieldingTotals fld = {};
  int id = p->playerId;
  StatsDB_StoreBatting(&bat, id, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0);
  StatsDB_StorePitching(&pit, id, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0);
  StatsDB_StoreBatting(&bat, id, STATS_PLAYERS, 0, STATS_YEAR_GAME, 0);
  StatsDB_StorePitching(&pit, id, STATS_PLAYERS, 0, STATS_YEAR_GAME, 0);
  StatsDB_StoreFielding(&fld, id, STATS_PLAYERS, STATS_YEAR_GAME, p->gamePosition, 0);
}

void TeamGame_DrawInjury(PlayerRecord* p) {
  // The pitcher's figure is the chance of at least one hit in three trials of 0.005 each, about
  // 0.0149. Fatigue scales it: a pitcher with fatigue 0.05 has a chance of about 0.0157, a rested
  // fielder 0.005.
  double chance = p->position == POS_P ? 1.0 - 0.995 * 0.995 * 0.995 : 0.005;
  double u = Random_Uniform(RANDOM_GAME);
  if (u < (p->fatigue + 1.0) * chance) {
    // Truncation gives 0..7, so the inning lies in 1..8 and 0 stays free to mean no injury. The
    // second number is drawn only for a player who gets hurt, so the count of draws from the game
    // stream varies with the results.
    p->injuryInning = static_cast<uint8_t>(1 + static_cast<int>(7.99999 * Random_Uniform(RANDOM_GAME)));
  } else {
    p->injuryInning = 0;
  }
}

// Call it once for each set-up: fatigue is added to the copy's ratings in place, so a second call
// would count it twice.
void TeamGame_PrepareCopies(GameState* g, TeamGame* t) {
  int n = TeamGame_RosterCount(t);
  for (int i = 0; i < n; i++) {
    PlayerRecord* p = &t->roster[i];
    TeamGame_EmptyGameLines(p);
    if (p->position == POS_P) {
      TeamGame_ApplyPitcherFatigue(p);
    } else {
      Season_ApplyFatigue(p);
    }
    if (g->injuriesOn == 1) TeamGame_DrawInjury(p);
  }
}

// Gives `to` exactly the statistics lines of `from` in the players tree.
// Lines left under `to` by an earlier game of a club against itself go
// first: storing never overwrites a line, so they would survive the copy.
void TeamGame_CopyLines(int from, int to) {
  StatsDB_RemoveKey(to, STATS_PLAYERS);
  List* list = LIST_Create();
  if (list == nullptr) {
    Debug_Print("Team game: no memory to copy the lines of player %d\n", from);
    return;
  }
  // The lines are gathered in a list before any is stored, because storing adds to the same
  // players tree that is being read. Each kind of line gets a list of its own, as the loops cast
  // the untyped entries to one item type.
  StatsDB_ListBatting(list, from, STATS_PLAYERS);
  for (void* v = LIST_First(list); v != nullptr; v = LIST_Next(list)) {
    const BattingItem* b = static_cast<const BattingItem*>(v);
    StatsDB_StoreBatting(&b->t, to, STATS_PLAYERS, b->split, b->year, b->situation);
  }
  LIST_Destroy(list, 1);
  list = LIST_Create();
  if (list == nullptr) return;
  StatsDB_ListPitching(list, from, STATS_PLAYERS);
  for (void* v = LIST_First(list); v != nullptr; v = LIST_Next(list)) {
    const PitchingItem* p = static_cast<const PitchingItem*>(v);
    StatsDB_StorePitching(&p->t, to, STATS_PLAYERS, p->split, p->year, p->situation);
  }
  LIST_Destroy(list, 1);
  list = LIST_Create();
  if (list == nullptr) return;
  StatsDB_ListFielding(list, from, STATS_PLAYERS);
  for (void* v = LIST_First(list); v != nullptr; v = LIST_Next(list)) {
    const FieldingItem* f = static_cast<const FieldingItem*>(v);
    StatsDB_StoreFielding(&f->t, to, STATS_PLAYERS, f->year, f->position, f->situation);
  }
  LIST_Destroy(list, 1);
}

// A player on both sides carries id + 10000 in the visitors' record.
void TeamGame_SeparateSharedPlayers(GameState* g) {
  TeamGame* home = &g->teams[0];
  TeamGame* visitors = &g->teams[1];
  int n = TeamGame_RosterCount(visitors);
  int homeCount = TeamGame_RosterCount(home);
  // Only the visitors change: player 412 on both sides stays 412 at home and becomes 10412 here.
  // Rotation entries hold ids and must be raised along with him. Line-up and pitcher fields point
  // at the roster record itself, so they follow without any work.
  for (int i = 0; i < n; i++) {
    PlayerRecord* p = &visitors->roster[i];
    int id = p->playerId;
    if (Players_IndexOfId(id, home->roster, homeCount) < 0) continue;
    for (int r = 0; r < 5; r++) {
      if (visitors->rotation[r] == id) visitors->rotation[r] += kSelfPlayIdOffset;
    }
    // The id is a 16-bit field, so this cast keeps the value only because TeamGame_CheckSetup has
    // refused sums above 32767.
    p->playerId = static_cast<int16_t>(id + kSelfPlayIdOffset);
    TeamGame_CopyLines(id, id + kSelfPlayIdOffset);
  }
}

bool TeamGame_ContainsId(const PlayerRecord* const* list, int n, int id) {
  for (int i = 0; i < n; i++) {
    if (list[i]->playerId == id) return true;
  }
  return false;
}

// 1 when both sides can be set up as asked; 0 with the reason traced.
int TeamGame_CheckSetup(Season* season, const int teams[2], int kind) {
  const PlayerRecord* home[TEAM_ROSTER];
  const PlayerRecord* visitors[TEAM_ROSTER];
  int homeCount = TeamGame_CollectEligible(season, teams[0], home);
  int visitorCount = TeamGame_CollectEligible(season, teams[1], visitors);
  if (homeCount == 0 || visitorCount == 0) {
    Debug_Print("Season_SetupGame: team %d has no player who can play\n", homeCount == 0 ? teams[0] : teams[1]);
    return 0;
  }
  // Season and playoff games never reach the renumbering, so the ids need no check for them.
  if (TeamGame_IsSeasonKind(kind)) return 1;
  for (int i = 0; i < visitorCount; i++) {
    int id = visitors[i]->playerId;
    if (!TeamGame_ContainsId(home, homeCount, id)) continue;
    // The highest shared id that passes is 22767, which becomes 32767; 22768 is refused. The
    // raised id is then looked up in the whole season, not just in the two clubs, because
    // statistics lines are kept by id alone.
    int raised = id + kSelfPlayIdOffset;
    if (raised > kMaxPlayerId) {
      Debug_Print("Season_SetupGame: player %d on both sides cannot take id %d\n", id, raised);
      return 0;
    }
    if (Season_FindPlayer(season, raised) != nullptr) {
      Debug_Print("Season_SetupGame: player %d on both sides cannot take id %d, which is in use\n", id, raised);
      return 0;
    }
  }
  return 1;
}

void TeamGame_ClearRoster(TeamGame* t) {
  std::memset(t->roster, 0, sizeof(t->roster));
  for (int i = 0; i < TEAM_ROSTER; i++) t->roster[i].playerId = kNoId;
}

int TeamGame_IdOf(const PlayerRecord* p) {
  return p != nullptr ? p->playerId : kNoId;
}

}  // namespace

// Every rate allowed rises, with on-base and slugging moved further than the average. With fatigue
// 0.05 the average allowed gains 0.05, on-base 0.06 and slugging 0.075. Stamina is touched only
// above 0.03: here it is multiplied by 0.98, and it does not fall below 1.
void TeamGame_ApplyPitcherFatigue(PlayerRecord* p) {
  float f = p->fatigue;
  for (int s = 0; s < PLAYER_PITCH_SLOTS; s++) {
    PitchSlot* slot = &p->pitchSlots[s];
    for (int h = 0; h < 2; h++) {
      slot->avgAllowed[h] += f;
      slot->obpAllowed[h] += 1.2 * f;
      slot->slgAllowed[h] += 1.5 * f;
    }
  }
  if (f > 0.03) {
    p->stamina *= 1.0 - (f - 0.03);
    if (p->stamina < 1.0f) p->stamina = 1.0f;
  }
}

// The season's game options, word by word; the volume levels, the
// simulated-game flag, the attract words and the park belong to the front
// end and the ballpark and keep their values.
void TeamGame_CopyGameOptions(GameState* g, const SeasonOptions* o) {
  // The offsets below are tied to the order of the season's option words, so moving a word there
  // means changing its offset here. Season_SetupGame overrides two of these values afterwards.
  const int32_t* w = &o->words[OPT_GAME_OPTIONS];
  g->scheduledInnings = w[0];
  g->optionAfterInnings = w[1];
  g->dhRule = w[2];
  g->dhOption = w[3];
  g->windOption = w[4];
  g->injuriesOn = w[13];
  g->menuOption = w[14];
  g->errorsOn = w[15];
  g->gamePace = w[16];
  g->replayMirror = w[17];
  g->pitcherWarmUpOn = w[18];
  g->onePitchMode = w[19];
  g->zoneVariationOn = w[20];
}


// A null argument or a bad index leaves t as it was, with no report. For exhibition and network
// games the pad, the human control flag, the warm-up slots and the control settings are not
// written, so they must already be set when this is called.
void Season_SetupGameTeam(TeamGame* t, Season* season, int index, int kind) {
  if (t == nullptr || season == nullptr || !TeamGame_ValidIndex(index)) return;
  SeasonTeam* s = &season->teams[index];
  t->wins = s->wins;
  t->losses = s->losses;
  t->currentPitcher = nullptr;
  t->startingPitcher = nullptr;
  t->battingSlot = 0;
  t->lineupRepairPending = 0;
  if (!TeamGame_IsFrontEndKind(kind)) {
    t->padIndex = 0;
    t->humanControl = s->userFlag;
    t->warmUpSlots[0] = nullptr;
    t->warmUpSlots[1] = nullptr;
  }
  t->lineRuns = 0;
  t->lineHits = 0;
  t->lineErrors = 0;
  t->leftOnBase = 0;
  std::memset(t->runsByInning, 0, sizeof(t->runsByInning));
  t->substitutionCount = 0;
  std::memcpy(t->rotation, s->rotation, sizeof(t->rotation));
  if (!TeamGame_IsFrontEndKind(kind)) {
    std::memcpy(t->controlSettings, s->controlSettings, sizeof(t->controlSettings));
  }

  const PlayerRecord* eligible[TEAM_ROSTER];
  int n = TeamGame_CollectEligible(season, index, eligible);
  TeamGame_ClearRoster(t);
  bool aging = season->options.words[OPT_AGING] == 1;
  for (int i = 0; i < n; i++) {
    // The whole record is copied by value, so ageing, clearing and later fatigue alter this copy
    // and leave the season's player as he was.
    PlayerRecord* copy = &t->roster[i];
    *copy = *eligible[i];
    if (aging) Player_AgeRatings(copy);
    TeamGame_ClearGameFields(copy);
    if (index == 30 || index == 31) copy->teamIndex = static_cast<int8_t>(index);
  }
  // The roster slots now hold other players, so a pointer kept from an earlier game would name the
  // wrong man.
  for (LineupEntry& e : t->lineup) {
    e.player = nullptr;
    e.position = 0;
  }
}

int Season_SetupGame(GameState* g, Season* season, const int teams[2], int kind) {
  if (g == nullptr || season == nullptr || teams == nullptr) return 0;
  if (!TeamGame_ValidIndex(teams[0]) || !TeamGame_ValidIndex(teams[1])) {
    Debug_Print("Season_SetupGame: no such teams %d, %d\n", teams[0], teams[1]);
    return 0;
  }
  // Must stay ahead of every write: a refusal here leaves both the game record and the season
  // untouched.
  if (!TeamGame_CheckSetup(season, teams, kind)) return 0;

  SeasonTeam* side[2] = {&season->teams[teams[0]], &season->teams[teams[1]]};
  Season_SetupGameTeam(&g->teams[0], season, teams[0], kind);
  Season_SetupGameTeam(&g->teams[1], season, teams[1], kind);

  if (TeamGame_IsSeasonKind(kind)) {
    TeamGame_CopyGameOptions(g, &season->options);
    // These lines have to follow the copying of the options, which would otherwise put the
    // season's words back. The home club's rule on the designated hitter then holds for both
    // sides.
    g->optionAfterInnings = 255;
    g->dhRule = side[0]->usesDH;
    g->teams[0].controlSettings[CTRL_DIFFICULTY] = season->options.words[OPT_DIFFICULTY];
    g->teams[1].controlSettings[CTRL_DIFFICULTY] = season->options.words[OPT_DIFFICULTY];
  }

  g->gameType = GAME_TYPE_BASEBALL;
  g->battingSide = 1;
  g->inning = 1;
  g->outs = 0;
  g->balls = 0;
  g->strikes = 0;
  g->runs[0] = 0;
  g->runs[1] = 0;
  g->battingTeam = &g->teams[1];
  g->fieldingTeam = &g->teams[0];
  g->simulatedGame = 0;
  // Read only after both sides are set up, because in a season game humanControl comes from each
  // club's userFlag there.
  bool anyHuman = g->teams[0].humanControl != 0 || g->teams[1].humanControl != 0;
  g->precomputeAtBats = (g->onePitchMode == 1 || !anyHuman) ? 1 : 0;

  // Both starters are needed before either line-up is built: each side picks its line-up by the
  // throwing hand of the other side's starter, and without a designated hitter its own starter
  // fills the pitcher's spot.
  for (int j = 0; j < 2; j++) {
    TeamGame_StartPitcher(&g->teams[j], TeamGame_ChooseStarter(&g->teams[j], side[j], kind));
  }
  for (int j = 0; j < 2; j++) {
    const PlayerRecord* other = g->teams[1 - j].startingPitcher;
    int hand = other != nullptr ? other->throws : 1;
    Lineup_FromSeason(&g->teams[j], side[j]->lineups, hand, g->dhRule);
    if (TeamGame_IsSeasonKind(kind) && side[j]->userFlag == 0) {
      Roster_SetGameLineup(season, teams[j], &g->teams[j], hand);
    }
  }
  // Runs after the line-ups so that the empty fielding lines carry the positions just given out.
  TeamGame_PrepareCopies(g, &g->teams[0]);
  TeamGame_PrepareCopies(g, &g->teams[1]);
  // Comes last because the starter and line-up searches use the season's ids, which a renumbered
  // visitor no longer has. It also takes along the empty game lines stored just before.
  if (!TeamGame_IsSeasonKind(kind)) TeamGame_SeparateSharedPlayers(g);
  return 1;
}

void Lineup_FromSeason(TeamGame* t, const LineupSlotId lineups[4][9], int hand, int dh) {
  if (t == nullptr || lineups == nullptr) return;
  int handIndex = hand != 0 ? 1 : 0;
  int dhIndex = dh != 0 ? 1 : 0;
  // The four stored line-ups are ordered by hand first, then by designated hitter: hand 1 without
  // one gives set 1, hand 0 with one gives set 2, and hand 1 with one gives set 3.
  const LineupSlotId* set = lineups[handIndex + 2 * dhIndex];
  for (int slot = 0; slot < 9; slot++) {
    LineupEntry* e = &t->lineup[slot];
    e->position = set[slot].position;
    e->player = nullptr;
    // Without a designated hitter the stored id in the pitcher's spot is ignored and the current
    // pitcher bats, so currentPitcher has to be set before this call.
    if (set[slot].position == POS_P && dhIndex == 0) {
      e->player = t->currentPitcher;
      if (e->player != nullptr) e->player->playedFlag = PLAYED_IN_GAME;
    } else if (set[slot].id == kNoId) {
      Debug_Print("Team %d, hand %d, dh %d, spot %d, empty spot", t->teamIndex, hand, dh, slot);
    } else {
      e->player = TeamGame_FindCopy(t, set[slot].id);
      if (e->player == nullptr) {
        Debug_Print("Team %d, hand %d, dh %d, spot %d, can't find player", t->teamIndex, hand, dh, slot);
      }
    }
  }
  // A spot nobody could fill keeps its position with a null player and is passed over. If one
  // player stands in two spots, the later one decides his game position and defence.
  for (int slot = 0; slot < 9; slot++) {
    LineupEntry* e = &t->lineup[slot];
    if (e->player == nullptr) continue;
    TeamGame_SetDefense(e->player, e->position);
    e->player->playedFlag = PLAYED_IN_GAME;
  }
}

// On-base and slugging fall faster than the average, so they could drop below it; they are held at
// least 0.001 above. With fatigue 0.02, an average of 0.250 and on-base of 0.252 become 0.230 and
// 0.228, and on-base is lifted to 0.231.
void Season_ApplyFatigue(PlayerRecord* p) {
  if (p == nullptr) return;
  float f = p->fatigue;
  for (int h = 0; h < 2; h++) {
    p->batVsHand[h] -= f;
    p->obpVsHand[h] -= 1.2 * f;
    p->slgVsHand[h] -= 1.5 * f;
    if (p->obpVsHand[h] < p->batVsHand[h] + 0.001) p->obpVsHand[h] = p->batVsHand[h] + 0.001;
    if (p->slgVsHand[h] < p->batVsHand[h] + 0.001) p->slgVsHand[h] = p->batVsHand[h] + 0.001;
  }
}

int TeamGame_Write(ByteWriter* w, const TeamGame* t) {
  // The room for the whole image is tested before the first byte, so a short buffer gets no
  // partial record.
  if (w == nullptr || t == nullptr || w->failed || w->size - w->pos < TEAM_GAME_BYTES) return 0;
  Bytes_WriteI32(w, t->teamIndex);
  Bytes_WriteRaw(w, t->reserved4, sizeof(t->reserved4));
  Bytes_WriteI32(w, t->wins);
  Bytes_WriteI32(w, t->losses);
  Bytes_WriteI32(w, t->humanControl);
  Bytes_WriteI32(w, t->remoteSide);
  Bytes_WriteI32(w, t->manageOnly);
  Bytes_WriteI32(w, t->padIndex);
  Bytes_WriteI32(w, t->inputDevice);
  Bytes_WriteI32(w, t->lineRuns);
  Bytes_WriteI32(w, t->lineHits);
  Bytes_WriteI32(w, t->lineErrors);
  Bytes_WriteI32(w, t->leftOnBase);
  for (int32_t runs : t->runsByInning) Bytes_WriteI32(w, runs);
  for (const PlayerRecord& p : t->roster) Player_Write(w, &p);
  for (const LineupEntry& e : t->lineup) {
    // A reference takes four bytes in the image whatever the size of a pointer in memory, which is
    // why the fields are written one by one and not as a block.
    Bytes_WriteZeros(w, 4);
    Bytes_WriteI32(w, e.position);
  }
  for (int32_t id : t->rotation) Bytes_WriteI32(w, id);
  Bytes_WriteI32(w, t->battingSlot);
  Bytes_WriteZeros(w, 4 * 4);  // current, two warm-up, starting pitcher
  Bytes_WriteI32(w, t->lineupRepairPending);
  for (int32_t c : t->controlSettings) Bytes_WriteI32(w, c);
  for (const LineupEntry& e : t->lineup) Bytes_WriteI32(w, TeamGame_IdOf(e.player));
  Bytes_WriteI32(w, TeamGame_IdOf(t->currentPitcher));
  Bytes_WriteI32(w, TeamGame_IdOf(t->warmUpSlots[0]));
  Bytes_WriteI32(w, TeamGame_IdOf(t->warmUpSlots[1]));
  Bytes_WriteI32(w, TeamGame_IdOf(t->startingPitcher));
  // The 13 ids fill 52 of the 148 reserved bytes and 96 zeros follow, which puts substitutionCount
  // at offset 17428. A new id has to raise kReservedIdCount and be added in the same place in
  // TeamGame_Read.
  Bytes_WriteZeros(w, sizeof(t->reserved17280) - 4 * kReservedIdCount);
  Bytes_WriteI32(w, t->substitutionCount);
  return w->failed ? 0 : 1;
}

int TeamGame_Read(ByteReader* r, TeamGame* t) {
  if (r == nullptr || t == nullptr || r->failed || r->size - r->pos < TEAM_GAME_BYTES) return 0;
  // The image is read into a scratch record, so a bad one leaves t as it was. The reader has moved
  // on all the same, except when the first test or the allocation fails.
  TeamGame* n = nullptr;
  if (Mem_Alloc(sizeof(TeamGame), reinterpret_cast<void**>(&n)) != CAPI_RESULT_OK) return 0;
  std::memset(n, 0, sizeof(*n));
  n->teamIndex = Bytes_ReadI32(r);
  Bytes_ReadRaw(r, n->reserved4, sizeof(n->reserved4));
  n->wins = Bytes_ReadI32(r);
  n->losses = Bytes_ReadI32(r);
  n->humanControl = Bytes_ReadI32(r);
  n->remoteSide = Bytes_ReadI32(r);
  n->manageOnly = Bytes_ReadI32(r);
  n->padIndex = Bytes_ReadI32(r);
  n->inputDevice = Bytes_ReadI32(r);
  n->lineRuns = Bytes_ReadI32(r);
  n->lineHits = Bytes_ReadI32(r);
  n->lineErrors = Bytes_ReadI32(r);
  n->leftOnBase = Bytes_ReadI32(r);
  for (int32_t& runs : n->runsByInning) runs = Bytes_ReadI32(r);
  for (PlayerRecord& p : n->roster) Player_Read(r, &p);
  for (LineupEntry& e : n->lineup) {
    Bytes_Skip(r, 4);  // a reference: rebuilt from the ids below
    e.position = Bytes_ReadI32(r);
  }
  for (int32_t& id : n->rotation) id = Bytes_ReadI32(r);
  n->battingSlot = Bytes_ReadI32(r);
  Bytes_Skip(r, 4 * 4);
  n->lineupRepairPending = Bytes_ReadI32(r);
  for (int32_t& c : n->controlSettings) c = Bytes_ReadI32(r);
  // The order is that of TeamGame_Write: 0..8 the line-up, 9 the current pitcher, 10 and 11 the
  // warm-up slots, 12 the starter.
  int ids[kReservedIdCount];
  for (int& id : ids) id = Bytes_ReadI32(r);
  Bytes_Skip(r, sizeof(n->reserved17280) - 4 * kReservedIdCount);
  n->substitutionCount = Bytes_ReadI32(r);

  // Values that would fall outside the nine line-up spots or the known positions reject the whole
  // image, not just the field.
  bool ok = !r->failed && n->battingSlot >= 0 && n->battingSlot < 9;
  for (const LineupEntry& e : n->lineup) {
    if (e.position < POS_NONE || e.position > POS_DH) ok = false;
  }
  if (ok) {
    *t = *n;
    // The search runs in t's roster, after the copy. Pointers found in the scratch record would
    // refer to memory released a few lines below.
    for (int i = 0; i < 9; i++) t->lineup[i].player = TeamGame_FindCopy(t, ids[i]);
    t->currentPitcher = TeamGame_FindCopy(t, ids[9]);
    t->warmUpSlots[0] = TeamGame_FindCopy(t, ids[10]);
    t->warmUpSlots[1] = TeamGame_FindCopy(t, ids[11]);
    t->startingPitcher = TeamGame_FindCopy(t, ids[12]);
  }
  Mem_Free(n);
  return ok ? 1 : 0;
}
