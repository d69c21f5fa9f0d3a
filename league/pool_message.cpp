/*
 * Turns game states, random streams, playoff progress, statistic lines, reports, events and news
 * into a flat run of bytes and back. Writers append to the end of a PoolBytes buffer; readers take
 * the values from a ByteReader in exactly the order written. No field names or tags go into the
 * bytes, so the two halves of a pair must change together. Pointers into a game's rosters and
 * teams travel as number codes. A whole game is read into a copy that replaces the target only on
 * success, while the smaller readers fill their target directly and leave the reader's failed flag
 * to the caller.
 */
#include "league/pool_message.h"

#include <cstring>

#include "core/game_state.h"
#include "core/random.h"
#include "league/game_log.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/sim.h"
#include "league/stats.h"

namespace {

// A writer over n new bytes at the end of the buffer; Trim gives back what
// the writer did not use.
ByteWriter Room(PoolBytes* b, size_t n) {
  // The old size is taken before the resize because the new bytes begin there. The writer points
  // straight into the buffer's storage, so it must be finished with before the buffer grows again,
  // which may move that storage.
  const size_t at = b->size();
  b->resize(at + n);
  ByteWriter w;
  Bytes_InitWriter(&w, b->data() + at, n);
  return w;
}

// n must be the amount given to Room, with nothing appended in between, because the cut is
// measured from the end. With 10 bytes present, a Room of 100 makes 110; if the writer used 40,
// the new size is 110 - 100 + 40 = 50.
void Trim(PoolBytes* b, size_t n, const ByteWriter& w) { b->resize(b->size() - n + w.pos); }

// ---- references ------------------------------------------------------------

int32_t PlayerCode(const GameState* g, const PlayerRecord* p) {
  // The code is side times TEAM_ROSTER plus the roster index, so index 3 of side 1 becomes
  // TEAM_ROSTER + 3. The match is by address: null, or a copy of the record held outside this g's
  // rosters, gives -1.
  for (int side = 0; side < 2; ++side) {
    const PlayerRecord* roster = g->teams[side].roster;
    if (p >= roster && p < roster + TEAM_ROSTER) return side * TEAM_ROSTER + static_cast<int32_t>(p - roster);
  }
  return -1;
}

// Inverse of PlayerCode. The range test comes first because the code was read from a message and
// would otherwise index past the teams; -1 comes back as null. The result points into the g passed
// here, so the choice of g decides whose roster is meant.
PlayerRecord* PlayerFromCode(GameState* g, int32_t code) {
  if (code < 0 || code >= 2 * TEAM_ROSTER) return nullptr;
  return &g->teams[code / TEAM_ROSTER].roster[code % TEAM_ROSTER];
}

// Compares addresses, so a copy of a team gives -1, as null does.
int32_t TeamCode(const GameState* g, const TeamGame* t) {
  for (int side = 0; side < 2; ++side)
    if (t == &g->teams[side]) return side;
  return -1;
}

// Any code other than 0 or 1, including TeamCode's -1, becomes null.
TeamGame* TeamFromCode(GameState* g, int32_t code) { return code == 0 || code == 1 ? &g->teams[code] : nullptr; }

// ---- the game record's parts -------------------------------------------------

// The play state, the count and the score: every word before the runners.
void WriteState(ByteWriter* w, const GameState* g) {
  // Seventeen words, the countdown as a float, then sixteen words. ReadState lists the same fields
  // in the same order; a field added, dropped or moved in one list alone would shift every value
  // after it.
  const int32_t words[] = {g->gameType,        g->replayPlaying,     g->precomputeAtBats, g->frontEndWord,
                           g->playState,       g->specialKind,       g->prevPlayState,    g->prevSpecialKind,
                           g->nextPlayState,   g->nextSpecialKind,   g->stateAfterSynch,  g->pauseSource,
                           g->stateChanged,    g->specialChanged,    g->lockstep,         g->networkGame,
                           g->networkMaster};
  for (int32_t v : words) Bytes_WriteI32(w, v);
  Bytes_WriteF32(w, g->countdown);
  const int32_t more[] = {g->peerMenusDone, g->bOffenseMenusDone, g->bDefenseMenusDone, g->humanSides,
                          g->lineupScreenFlag, g->screenSide, g->screenReason, g->battingSide,
                          g->inning, g->outs, g->balls, g->strikes,
                          g->eventWord, g->runs[0], g->runs[1], g->runnersOn};
  for (int32_t v : more) Bytes_WriteI32(w, v);
}

void ReadState(ByteReader* r, GameState* g) {
  // The lists hold addresses so that one loop can assign the fields, and the int32_t* type makes
  // the compiler refuse a field of another width. A short message is not reported here:
  // PoolMsg_ReadGame tests the reader's flag once at the end.
  int32_t* words[] = {&g->gameType,      &g->replayPlaying,   &g->precomputeAtBats, &g->frontEndWord,
                      &g->playState,     &g->specialKind,     &g->prevPlayState,    &g->prevSpecialKind,
                      &g->nextPlayState, &g->nextSpecialKind, &g->stateAfterSynch,  &g->pauseSource,
                      &g->stateChanged,  &g->specialChanged,  &g->lockstep,         &g->networkGame,
                      &g->networkMaster};
  for (int32_t* v : words) *v = Bytes_ReadI32(r);
  g->countdown = Bytes_ReadF32(r);
  int32_t* more[] = {&g->peerMenusDone, &g->bOffenseMenusDone, &g->bDefenseMenusDone, &g->humanSides,
                     &g->lineupScreenFlag, &g->screenSide, &g->screenReason, &g->battingSide,
                     &g->inning, &g->outs, &g->balls, &g->strikes,
                     &g->eventWord, &g->runs[0], &g->runs[1], &g->runnersOn};
  for (int32_t* v : more) *v = Bytes_ReadI32(r);
}

// The game options a season copies, through the attract words.
void WriteOptions(ByteWriter* w, const GameState* g) {
  const int32_t head[] = {g->scheduledInnings, g->optionAfterInnings, g->dhRule, g->dhOption, g->windOption};
  for (int32_t v : head) Bytes_WriteI32(w, v);
  // Array lengths come from GameState and are not written, so both sides must agree on the sizes
  // of volumeLevels and attractWords.
  for (int32_t v : g->volumeLevels) Bytes_WriteI32(w, v);
  const int32_t tail[] = {g->simulatedGame, g->injuriesOn,    g->menuOption,      g->errorsOn,       g->gamePace,
                          g->replayMirror,  g->pitcherWarmUpOn, g->onePitchMode, g->zoneVariationOn};
  for (int32_t v : tail) Bytes_WriteI32(w, v);
  for (int32_t v : g->attractWords) Bytes_WriteI32(w, v);
}

void ReadOptions(ByteReader* r, GameState* g) {
  int32_t* head[] = {&g->scheduledInnings, &g->optionAfterInnings, &g->dhRule, &g->dhOption, &g->windOption};
  for (int32_t* v : head) *v = Bytes_ReadI32(r);
  for (int32_t& v : g->volumeLevels) v = Bytes_ReadI32(r);
  int32_t* tail[] = {&g->simulatedGame, &g->injuriesOn,      &g->menuOption,   &g->errorsOn,       &g->gamePace,
                     &g->replayMirror,  &g->pitcherWarmUpOn, &g->onePitchMode, &g->zoneVariationOn};
  for (int32_t* v : tail) *v = Bytes_ReadI32(r);
  for (int32_t& v : g->attractWords) v = Bytes_ReadI32(r);
}

void WritePark(ByteWriter* w, const StadiumRecord& p) {
  const int32_t head[] = {p.stadiumIndex, p.sky,          p.infieldSurface, p.outfieldSurface,
                          p.roof,         p.parkWords[0], p.parkWords[1],   p.capacity, p.attendance};
  for (int32_t v : head) Bytes_WriteI32(w, v);
  Bytes_WriteF32(w, p.fillRatio);
  Bytes_WriteF32(w, p.windDirection);
  Bytes_WriteF32(w, p.windSpeed);
  // An integer among floats, so it is written on its own to keep its place in the order; ReadPark
  // does the same.
  Bytes_WriteI32(w, p.windShown);
  const float tail[] = {p.baseWindDirection, p.baseWindSpeed, p.hitsFactor,   p.doublesFactor,
                        p.triplesFactor,     p.homeRunsFactor, p.walksFactor, p.strikeoutsFactor};
  for (float v : tail) Bytes_WriteF32(w, v);
}

void ReadPark(ByteReader* r, StadiumRecord* p) {
  int32_t* head[] = {&p->stadiumIndex, &p->sky,          &p->infieldSurface, &p->outfieldSurface,
                     &p->roof,         &p->parkWords[0], &p->parkWords[1],   &p->capacity, &p->attendance};
  for (int32_t* v : head) *v = Bytes_ReadI32(r);
  p->fillRatio = Bytes_ReadF32(r);
  p->windDirection = Bytes_ReadF32(r);
  p->windSpeed = Bytes_ReadF32(r);
  p->windShown = Bytes_ReadI32(r);
  float* tail[] = {&p->baseWindDirection, &p->baseWindSpeed,  &p->hitsFactor,  &p->doublesFactor,
                   &p->triplesFactor,     &p->homeRunsFactor, &p->walksFactor, &p->strikeoutsFactor};
  for (float* v : tail) *v = Bytes_ReadF32(r);
}

// The home-run derby's words, the park's copy before them and the season
// words after them: everything after the club references.
void WriteRest(ByteWriter* w, const GameState* g) {
  WritePark(w, g->park);
  Bytes_WriteF32(w, g->errorFactor);
  Bytes_WriteI32(w, g->derbyContestantCount);
  Bytes_WriteI32(w, g->derbyPitchesPerContestant);
  // Every contestant slot and every pitch is written, whatever derbyContestantCount says. The
  // layout stays fixed, and ReadRest never needs the count it has just read as a loop bound.
  for (const DerbyContestant& c : g->derbyContestants) {
    const int32_t head[] = {c.teamIndex, c.playerId, c.score, c.homeRuns, c.longest};
    for (int32_t v : head) Bytes_WriteI32(w, v);
    for (const DerbyPitch& p : c.pitches) {
      const int32_t words[] = {p.result, p.isHomeRun, p.points, p.distance};
      for (int32_t v : words) Bytes_WriteI32(w, v);
    }
  }
  for (int32_t v : g->derbyTopThree) Bytes_WriteI32(w, v);
  for (const DerbyBestEntry& e : g->derbyLongestTable) DerbyBest_WriteEntry(w, e);
  for (const DerbyBestEntry& e : g->derbyScoreTable) DerbyBest_WriteEntry(w, e);
  const int32_t tail[] = {g->seasonGame, g->playoffGame,  g->worldSeriesGame, g->attractReturnWord,
                          g->leagueMode, g->computerPlay, g->setupWord};
  for (int32_t v : tail) Bytes_WriteI32(w, v);
}

void ReadRest(ByteReader* r, GameState* g) {
  ReadPark(r, &g->park);
  g->errorFactor = Bytes_ReadF32(r);
  g->derbyContestantCount = Bytes_ReadI32(r);
  g->derbyPitchesPerContestant = Bytes_ReadI32(r);
  for (DerbyContestant& c : g->derbyContestants) {
    int32_t* head[] = {&c.teamIndex, &c.playerId, &c.score, &c.homeRuns, &c.longest};
    for (int32_t* v : head) *v = Bytes_ReadI32(r);
    for (DerbyPitch& p : c.pitches) {
      int32_t* words[] = {&p.result, &p.isHomeRun, &p.points, &p.distance};
      for (int32_t* v : words) *v = Bytes_ReadI32(r);
    }
  }
  for (int32_t& v : g->derbyTopThree) v = Bytes_ReadI32(r);
  for (DerbyBestEntry& e : g->derbyLongestTable) DerbyBest_ReadEntry(r, &e);
  for (DerbyBestEntry& e : g->derbyScoreTable) DerbyBest_ReadEntry(r, &e);
  int32_t* tail[] = {&g->seasonGame, &g->playoffGame,  &g->worldSeriesGame, &g->attractReturnWord,
                     &g->leagueMode, &g->computerPlay, &g->setupWord};
  for (int32_t* v : tail) *v = Bytes_ReadI32(r);
}

}  // namespace

void PoolMsg_WriteI32(PoolBytes* b, int32_t v) {
  // The four bytes reserved are all used, so no Trim follows.
  ByteWriter w = Room(b, 4);
  Bytes_WriteI32(&w, v);
}

void PoolMsg_WriteRaw(PoolBytes* b, const void* data, size_t n) {
  // Leaves the buffer alone for an empty block, whose data pointer may then be null.
  if (n == 0) return;
  ByteWriter w = Room(b, n);
  Bytes_WriteRaw(&w, data, n);
}

void PoolMsg_PatchI32(PoolBytes* b, size_t at, int32_t v) {
  // Sizes are unsigned, so the first test keeps the subtraction from wrapping. In a buffer of 10
  // bytes, at = 6 leaves exactly 4 and is patched; at = 7 leaves 3 and is silently ignored. The
  // buffer never grows here.
  if (at > b->size() || b->size() - at < 4) return;
  ByteWriter w;
  Bytes_InitWriter(&w, b->data() + at, 4);
  Bytes_WriteI32(&w, v);
}

void PoolMsg_WriteGame(PoolBytes* b, const GameState* g) {
  // The image is never longer than the record it comes from.
  const size_t room = sizeof(GameState);
  ByteWriter w = Room(b, room);
  WriteState(&w, g);
  // Addresses hold only within one GameState, so these six go as roster codes, with -1 for null.
  const PlayerRecord* refs[] = {g->runnerOn1, g->runnerOn2, g->runnerOn3, g->respPitcher1, g->respPitcher2,
                                g->respPitcher3};
  for (const PlayerRecord* p : refs) Bytes_WriteI32(&w, PlayerCode(g, p));
  for (const TeamGame& t : g->teams) TeamGame_Write(&w, &t);
  Bytes_WriteI32(&w, TeamCode(g, g->battingTeam));
  Bytes_WriteI32(&w, TeamCode(g, g->fieldingTeam));
  WriteOptions(&w, g);
  WriteRest(&w, g);
  // Without this the unused end of the room would stay in the message, and whatever is appended
  // next would start after it.
  Trim(b, room, w);
}

int PoolMsg_ReadGame(ByteReader* r, GameState* g) {
  // Starts as a full copy of g, so members that are not in the message keep their present values
  // and a failed read leaves g untouched. The reader has moved on in either case.
  GameState* n = new GameState(*g);
  ReadState(r, n);
  int32_t codes[6];
  for (int32_t& c : codes) c = Bytes_ReadI32(r);
  int ok = 1;
  // The call stands before && so that the second club is read even when the first failed; the
  // other way round it would be skipped, and the values after it would be read from the wrong
  // place.
  for (TeamGame& t : n->teams) ok = TeamGame_Read(r, &t) && ok;
  const int32_t batting = Bytes_ReadI32(r), fielding = Bytes_ReadI32(r);
  ReadOptions(r, n);
  ReadRest(r, n);
  // One test covers all the plain reads above; it relies on the flag staying set once a read has
  // run short.
  ok = ok && !r->failed;
  if (ok) {
    PlayerRecord** refs[] = {&n->runnerOn1, &n->runnerOn2, &n->runnerOn3, &n->respPitcher1, &n->respPitcher2,
                             &n->respPitcher3};
    // Resolved against g, not n: n is deleted below, and the assignment to *g carries these
    // pointers over unchanged. A code outside the range gives null and does not fail the read.
    for (int i = 0; i < 6; ++i) *refs[i] = PlayerFromCode(g, codes[i]);
    n->battingTeam = TeamFromCode(g, batting);
    n->fieldingTeam = TeamFromCode(g, fielding);
    // The clubs' own references were rebuilt into n's copies: they move
    // with the copy into g.
    const TeamGame* from = n->teams;
    *g = *n;
    // Each pointer's offset in n's roster is applied to g's: from[1].roster + 5 becomes
    // g->teams[1].roster + 5. Null stays null, having no offset. Any further roster pointer
    // rebuilt by TeamGame_Read needs the same step, or it would be left pointing into n after the
    // delete.
    for (int side = 0; side < 2; ++side) {
      TeamGame& t = g->teams[side];
      for (LineupEntry& e : t.lineup)
        if (e.player != nullptr) e.player = t.roster + (e.player - from[side].roster);
      PlayerRecord** pitchers[] = {&t.currentPitcher, &t.warmUpSlots[0], &t.warmUpSlots[1], &t.startingPitcher};
      for (PlayerRecord** p : pitchers)
        if (*p != nullptr) *p = t.roster + (*p - from[side].roster);
    }
  }
  // n has to live until here, as the offsets above are measured from its rosters.
  delete n;
  return ok;
}

void PoolMsg_WriteRandom(PoolBytes* b, const RandomStreams* s) {
  // The whole state array goes over, so the reader's streams take up the same state as the
  // writer's.
  for (int32_t v : s->state) PoolMsg_WriteI32(b, v);
}

void PoolMsg_ReadRandom(ByteReader* r, RandomStreams* s) {
  for (int32_t& v : s->state) v = Bytes_ReadI32(r);
}

void PoolMsg_WritePlayoff(PoolBytes* b, const PlayoffProgress* p) {
  PoolMsg_WriteI32(b, p->seriesIndex);
  PoolMsg_WriteI32(b, p->dayInSeries);
  PoolMsg_WriteI32(b, p->playoffsRunning);
}

void PoolMsg_ReadPlayoff(ByteReader* r, PlayoffProgress* p) {
  // Writes straight into p with no copy to fall back on, so the caller has to look at r->failed
  // before relying on the values.
  p->seriesIndex = Bytes_ReadI32(r);
  p->dayInSeries = Bytes_ReadI32(r);
  p->playoffsRunning = Bytes_ReadI32(r);
}

namespace {
// A line's three key words, then its totals.
template <typename Item>
void WriteItem(PoolBytes* b, const Item* item, int32_t third) {
  // Twelve bytes for the three key words plus four for each float total, so the room is filled
  // exactly. The third key is a parameter because batting and pitching items call it split and
  // fielding items position.
  ByteWriter w = Room(b, 12 + sizeof item->t.v);
  Bytes_WriteI32(&w, item->year);
  Bytes_WriteI32(&w, item->situation);
  Bytes_WriteI32(&w, third);
  for (float v : item->t.v) Bytes_WriteF32(&w, v);
}

template <typename Item>
int32_t ReadItem(ByteReader* r, Item* item) {
  // The third key is returned rather than stored, and the caller puts it in the member its item
  // type has. The number of totals comes from that type, not from the message, so a line must be
  // read as the kind it was written as.
  item->year = Bytes_ReadI32(r);
  item->situation = Bytes_ReadI32(r);
  const int32_t third = Bytes_ReadI32(r);
  for (float& v : item->t.v) v = Bytes_ReadF32(r);
  return third;
}
}  // namespace

void PoolMsg_WriteBatting(PoolBytes* b, const BattingItem* item) { WriteItem(b, item, item->split); }
void PoolMsg_ReadBatting(ByteReader* r, BattingItem* item) { item->split = ReadItem(r, item); }
void PoolMsg_WritePitching(PoolBytes* b, const PitchingItem* item) { WriteItem(b, item, item->split); }
void PoolMsg_ReadPitching(ByteReader* r, PitchingItem* item) { item->split = ReadItem(r, item); }
void PoolMsg_WriteFielding(PoolBytes* b, const FieldingItem* item) { WriteItem(b, item, item->position); }
void PoolMsg_ReadFielding(ByteReader* r, FieldingItem* item) { item->position = ReadItem(r, item); }

void PoolMsg_WriteReport(PoolBytes* b, const SimGameReport* report) {
  PoolMsg_WriteI32(b, report->ended);
  PoolMsg_WriteI32(b, report->steps);
  PoolMsg_WriteI32(b, report->innings);
  PoolMsg_WriteI32(b, report->runs[0]);
  PoolMsg_WriteI32(b, report->runs[1]);
  // The array goes whole, including any bytes after the terminator, which keeps the report's
  // length fixed.
  PoolMsg_WriteRaw(b, report->where, sizeof report->where);
}

void PoolMsg_ReadReport(ByteReader* r, SimGameReport* report) {
  report->ended = Bytes_ReadI32(r);
  report->steps = Bytes_ReadI32(r);
  report->innings = Bytes_ReadI32(r);
  report->runs[0] = Bytes_ReadI32(r);
  report->runs[1] = Bytes_ReadI32(r);
  Bytes_ReadRaw(r, report->where, sizeof report->where);
  // Ends the text whatever bytes arrived; an array filled to the last byte loses its final
  // character.
  report->where[sizeof report->where - 1] = '\0';
}

void PoolMsg_WriteEvent(PoolBytes* b, const GameEvent* e) {
  // Eighteen words, 72 bytes. Players and runners are already plain numbers here, so no roster
  // codes are needed as in PoolMsg_WriteGame.
  const int32_t words[] = {e->sequence, e->kind,     e->argument,      e->playerA,       e->playerB,
                           e->playerC,  e->battingSide, e->inning,     e->outs,          e->balls,
                           e->strikes,  e->eventWord, e->runs0,        e->runs1,         e->runnersOn,
                           e->runnerIds[0], e->runnerIds[1], e->runnerIds[2]};
  for (int32_t v : words) PoolMsg_WriteI32(b, v);
}

void PoolMsg_ReadEvent(ByteReader* r, GameEvent* e) {
  int32_t* words[] = {&e->sequence, &e->kind,      &e->argument, &e->playerA, &e->playerB,
                      &e->playerC,  &e->battingSide, &e->inning, &e->outs,    &e->balls,
                      &e->strikes,  &e->eventWord, &e->runs0,    &e->runs1,   &e->runnersOn,
                      &e->runnerIds[0], &e->runnerIds[1], &e->runnerIds[2]};
  for (int32_t* v : words) *v = Bytes_ReadI32(r);
}

void PoolMsg_WriteNews(PoolBytes* b, const NewsItem* item) {
  // The number of words comes from NewsItem and is not written, so PoolMsg_ReadNews depends on the
  // same array size.
  for (int32_t v : item->words) PoolMsg_WriteI32(b, v);
}

void PoolMsg_ReadNews(ByteReader* r, NewsItem* item) {
  for (int32_t& v : item->words) v = Bytes_ReadI32(r);
}
