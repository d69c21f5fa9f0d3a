// The 676-byte player record, converted field by field in file order.
// Reserved bytes travel through unchanged; padding is written as zero and
// ignored on reading.
#include "league/player.h"

#include <cstring>

#include "league/stats.h"

// Moves a player record between memory and its fixed byte layout, and rates a batter from the
// stored profile. Player_Read and Player_Write each run a head, middle and tail step on one shared
// cursor, so the order of calls alone decides which bytes belong to which field. Each read step
// has a write twin that must list the same fields with the same widths; a change to one side alone
// shifts everything after it. Errors are not checked per field but gathered in the reader's or
// writer's failed flag, which the two entry functions turn into 1 or 0.
static void Player_ReadF32s(ByteReader* r, float* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = Bytes_ReadF32(r);
}

static void Player_WriteF32s(ByteWriter* w, const float* in, int n) {
  for (int i = 0; i < n; ++i) Bytes_WriteF32(w, in[i]);
}

// Takes 32 bytes: the type and its padding, the share, then three pairs of floats. The skipped
// bytes put the share on a four-byte boundary.
static void Player_ReadPitchSlot(ByteReader* r, PitchSlot* s) {
  s->pitchType = Bytes_ReadU8(r);
  Bytes_Skip(r, 3);
  s->share = Bytes_ReadF32(r);
  Player_ReadF32s(r, s->avgAllowed, 2);
  Player_ReadF32s(r, s->obpAllowed, 2);
  Player_ReadF32s(r, s->slgAllowed, 2);
}

// Has to produce the same 32 bytes as Player_ReadPitchSlot, or the later slots and all fielding
// data would shift.
static void Player_WritePitchSlot(ByteWriter* w, const PitchSlot* s) {
  Bytes_WriteU8(w, s->pitchType);
  Bytes_WriteZeros(w, 3);
  Bytes_WriteF32(w, s->share);
  Player_WriteF32s(w, s->avgAllowed, 2);
  Player_WriteF32s(w, s->obpAllowed, 2);
  Player_WriteF32s(w, s->slgAllowed, 2);
}

// Offsets 0..115: identity, appearance, season state, ratings adjustments.
static void Player_ReadHead(ByteReader* r, PlayerRecord* p) {
  // Names are copied as fixed-width raw bytes, so changing the size of either array would move
  // every later field.
  Bytes_ReadRaw(r, p->lastName, sizeof p->lastName);
  Bytes_ReadRaw(r, p->firstName, sizeof p->firstName);
  p->nameSample1 = Bytes_ReadU8(r);
  p->nameSample2 = Bytes_ReadU8(r);
  p->playerId = Bytes_ReadI16(r);
  p->teamIndex = Bytes_ReadI8(r);
  p->uniformNumber = Bytes_ReadU8(r);
  p->age = Bytes_ReadI8(r);
  p->reserved39 = Bytes_ReadU8(r);
  // Values are stored as found, without range checks; callers do their own, as Roster_TeamStrength
  // does when it skips levels outside 0 to 3.
  p->currentValue = Bytes_ReadF32(r);
  p->potentialValue = Bytes_ReadF32(r);
  p->developmentTrend = Bytes_ReadF32(r);
  p->ageTableShift = Bytes_ReadI8(r);
  p->complexion = Bytes_ReadU8(r);
  p->facialHair = Bytes_ReadU8(r);
  p->heightInches = Bytes_ReadI8(r);
  p->weightPounds = Bytes_ReadI16(r);
  p->injuryDays = Bytes_ReadI16(r);
  p->injuryDaysAtInjury = Bytes_ReadI16(r);
  p->reservedSeason = Bytes_ReadU8(r);
  p->injuryInning = Bytes_ReadU8(r);
  p->battingOrderKey = Bytes_ReadF32(r);
  p->substitutionOrder = Bytes_ReadU8(r);
  // Signed, unlike the byte before it, so a negative level survives the trip.
  p->level = Bytes_ReadI8(r);
  p->levelChangeDay = Bytes_ReadI16(r);
  p->fatigue = Bytes_ReadF32(r);
  p->playedFlag = Bytes_ReadU8(r);
  p->role = Bytes_ReadU8(r);
  p->position = Bytes_ReadI8(r);
  p->throws = Bytes_ReadU8(r);
  p->bats = Bytes_ReadU8(r);
  p->battingStance = Bytes_ReadU8(r);
  p->battingRitual = Bytes_ReadU8(r);
  p->appearance = Bytes_ReadU8(r);
  p->armStrength = Bytes_ReadF32(r);
  p->runSpeed = Bytes_ReadF32(r);
  p->winValue = Bytes_ReadF32(r);
  p->busyUntil = Bytes_ReadF32(r);
  p->rookieFlag = Bytes_ReadI32(r);
  for (int i = 0; i < 9; ++i) p->ratingAdjust[i] = Bytes_ReadI8(r);
  // Nine one-byte adjustments end at offset 112; three padding bytes bring the head to its full
  // 116.
  Bytes_Skip(r, 3);
}

static void Player_WriteHead(ByteWriter* w, const PlayerRecord* p) {
  Bytes_WriteRaw(w, p->lastName, sizeof p->lastName);
  Bytes_WriteRaw(w, p->firstName, sizeof p->firstName);
  Bytes_WriteU8(w, p->nameSample1);
  Bytes_WriteU8(w, p->nameSample2);
  Bytes_WriteI16(w, p->playerId);
  Bytes_WriteI8(w, p->teamIndex);
  Bytes_WriteU8(w, p->uniformNumber);
  Bytes_WriteI8(w, p->age);
  // Written back from the record, not zeroed, because reserved bytes may hold data this code does
  // not interpret.
  Bytes_WriteU8(w, p->reserved39);
  Bytes_WriteF32(w, p->currentValue);
  Bytes_WriteF32(w, p->potentialValue);
  Bytes_WriteF32(w, p->developmentTrend);
  Bytes_WriteI8(w, p->ageTableShift);
  Bytes_WriteU8(w, p->complexion);
  Bytes_WriteU8(w, p->facialHair);
  Bytes_WriteI8(w, p->heightInches);
  Bytes_WriteI16(w, p->weightPounds);
  Bytes_WriteI16(w, p->injuryDays);
  Bytes_WriteI16(w, p->injuryDaysAtInjury);
  Bytes_WriteU8(w, p->reservedSeason);
  Bytes_WriteU8(w, p->injuryInning);
  Bytes_WriteF32(w, p->battingOrderKey);
  Bytes_WriteU8(w, p->substitutionOrder);
  Bytes_WriteI8(w, p->level);
  Bytes_WriteI16(w, p->levelChangeDay);
  Bytes_WriteF32(w, p->fatigue);
  Bytes_WriteU8(w, p->playedFlag);
  Bytes_WriteU8(w, p->role);
  Bytes_WriteI8(w, p->position);
  Bytes_WriteU8(w, p->throws);
  Bytes_WriteU8(w, p->bats);
  Bytes_WriteU8(w, p->battingStance);
  Bytes_WriteU8(w, p->battingRitual);
  Bytes_WriteU8(w, p->appearance);
  Bytes_WriteF32(w, p->armStrength);
  Bytes_WriteF32(w, p->runSpeed);
  Bytes_WriteF32(w, p->winValue);
  Bytes_WriteF32(w, p->busyUntil);
  Bytes_WriteI32(w, p->rookieFlag);
  for (int i = 0; i < 9; ++i) Bytes_WriteI8(w, p->ratingAdjust[i]);
  // Zeros rather than leftover memory, so equal records always give equal bytes.
  Bytes_WriteZeros(w, 3);
}

// Offsets 116..351: roster slot values and the batting model, the
// pitcher's per-game counters.
static void Player_ReadMiddle(ByteReader* r, PlayerRecord* p) {
  // The day stamp travels with the slot values it dates, so a loaded cache is judged by its real
  // age in Roster_SlotValue.
  p->slotValueDay = Bytes_ReadI16(r);
  // The literal 36 has to match SLOT_COUNT, since Roster_ComputeSlotValues fills the same array up
  // to that constant.
  for (int i = 0; i < 36; ++i) p->slotValues[i] = Bytes_ReadI16(r);
  Bytes_ReadRaw(r, p->reserved190, sizeof p->reserved190);
  // Each flag takes four bytes in the layout although only 0 and 1 are set by the slot
  // computation.
  for (int i = 0; i < 8; ++i) p->marginalFielder[i] = Bytes_ReadI32(r);
  p->groundBallRate = Bytes_ReadF32(r);
  Player_ReadF32s(r, p->sprayRates, 3);
  Player_ReadF32s(r, p->batVsHand, 2);
  Player_ReadF32s(r, p->obpVsHand, 2);
  Player_ReadF32s(r, p->slgVsHand, 2);
  // Fourteen floats in one run, indexed by the BAT_ constants in Announcer_PlayerQuality;
  // reordering those constants would change the meaning of stored records.
  Player_ReadF32s(r, p->battingProfile, 14);
  p->pitcherGroundBallRate = Bytes_ReadF32(r);
  p->stamina = Bytes_ReadF32(r);
  p->holdRunners = Bytes_ReadF32(r);
  p->warmUpLevel = Bytes_ReadF32(r);
  p->pitchCount = Bytes_ReadI16(r);
  p->ballCount = Bytes_ReadI16(r);
  p->groundBalls = Bytes_ReadU8(r);
  p->flyBalls = Bytes_ReadU8(r);
  p->reachedStreak = Bytes_ReadU8(r);
  p->reserved347 = Bytes_ReadU8(r);
  p->expectedRunRate = Bytes_ReadF32(r);
}

static void Player_WriteMiddle(ByteWriter* w, const PlayerRecord* p) {
  Bytes_WriteI16(w, p->slotValueDay);
  for (int i = 0; i < 36; ++i) Bytes_WriteI16(w, p->slotValues[i]);
  // Both directions use the array's own size, so these bytes come back exactly as they were read.
  Bytes_WriteRaw(w, p->reserved190, sizeof p->reserved190);
  for (int i = 0; i < 8; ++i) Bytes_WriteI32(w, p->marginalFielder[i]);
  Bytes_WriteF32(w, p->groundBallRate);
  Player_WriteF32s(w, p->sprayRates, 3);
  Player_WriteF32s(w, p->batVsHand, 2);
  Player_WriteF32s(w, p->obpVsHand, 2);
  Player_WriteF32s(w, p->slgVsHand, 2);
  Player_WriteF32s(w, p->battingProfile, 14);
  Bytes_WriteF32(w, p->pitcherGroundBallRate);
  Bytes_WriteF32(w, p->stamina);
  Bytes_WriteF32(w, p->holdRunners);
  Bytes_WriteF32(w, p->warmUpLevel);
  Bytes_WriteI16(w, p->pitchCount);
  Bytes_WriteI16(w, p->ballCount);
  Bytes_WriteU8(w, p->groundBalls);
  Bytes_WriteU8(w, p->flyBalls);
  Bytes_WriteU8(w, p->reachedStreak);
  Bytes_WriteU8(w, p->reserved347);
  Bytes_WriteF32(w, p->expectedRunRate);
}

// Offsets 352..675: the pitching model, pitch mix and fielding.
static void Player_ReadTail(ByteReader* r, PlayerRecord* p) {
  Player_ReadF32s(r, p->pitchingProfile, 14);
  p->pitchTypeCount = Bytes_ReadI8(r);
  Bytes_Skip(r, 3);
  // Every slot is read whatever pitchTypeCount says, which keeps the record length constant for a
  // pitcher with few pitches.
  for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i) Player_ReadPitchSlot(r, &p->pitchSlots[i]);
  p->delivery = Bytes_ReadU8(r);
  Bytes_Skip(r, 3);
  p->saveSituation = Bytes_ReadI32(r);
  p->tyingRunFlag = Bytes_ReadI32(r);
  p->outfieldRange = Bytes_ReadF32(r);
  p->infieldRange = Bytes_ReadF32(r);
  p->fieldingSkill = Bytes_ReadF32(r);
  Player_ReadF32s(r, p->positionSkill, 9);
  p->gamePosition = Bytes_ReadU8(r);
  Bytes_Skip(r, 3);
  Player_ReadF32s(r, p->gameDefense, 2);
}

static void Player_WriteTail(ByteWriter* w, const PlayerRecord* p) {
  Player_WriteF32s(w, p->pitchingProfile, 14);
  Bytes_WriteI8(w, p->pitchTypeCount);
  Bytes_WriteZeros(w, 3);
  // Unused slots are written too, for the same fixed length.
  for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i) Player_WritePitchSlot(w, &p->pitchSlots[i]);
  Bytes_WriteU8(w, p->delivery);
  Bytes_WriteZeros(w, 3);
  Bytes_WriteI32(w, p->saveSituation);
  Bytes_WriteI32(w, p->tyingRunFlag);
  Bytes_WriteF32(w, p->outfieldRange);
  Bytes_WriteF32(w, p->infieldRange);
  Bytes_WriteF32(w, p->fieldingSkill);
  Player_WriteF32s(w, p->positionSkill, 9);
  Bytes_WriteU8(w, p->gamePosition);
  // One byte of position plus three of padding keeps the last two floats aligned and the record at
  // its full size.
  Bytes_WriteZeros(w, 3);
  Player_WriteF32s(w, p->gameDefense, 2);
}

int Player_Read(ByteReader* r, PlayerRecord* rec) {
  // Clears the padding inside the struct as well, which no field read would touch.
  memset(rec, 0, sizeof *rec);
  Player_ReadHead(r, rec);
  Player_ReadMiddle(r, rec);
  Player_ReadTail(r, rec);
  // The flag is tested once, after all three steps. On 0 the record may be only partly meaningful
  // and must not be used.
  return r->failed ? 0 : 1;
}

int Player_Write(ByteWriter* w, const PlayerRecord* rec) {
  // A record that does not fit is not begun, so no half record is left.
  if (w->failed || w->size - w->pos < PLAYER_RECORD_BYTES) {
    // The flag stays set, so further records sent to this writer are refused as well, even if the
    // caller overlooks one failure.
    w->failed = 1;
    return 0;
  }
  Player_WriteHead(w, rec);
  Player_WriteMiddle(w, rec);
  Player_WriteTail(w, rec);
  // The room was checked beforehand, so this catches a failure raised during the writing itself.
  return w->failed ? 0 : 1;
}

// Computes slugging, total bases per at-bat, straight from the stored profile; a missing player
// gives 0.
float Announcer_PlayerQuality(const PlayerRecord* player) {
  if (player == nullptr) return 0.0f;
  const float* p = player->battingProfile;
  float atBats = p[BAT_AB];
  // Also keeps a negative or NaN count from producing a quality.
  if (!(atBats > 0.0f)) return 0.0f;
  // Hits already count one base for every kind of hit, so doubles, triples and home runs add only
  // their extra 1, 2 and 3. With 150 hits, 30 doubles, 5 triples and 20 home runs in 500 at-bats
  // this is 250 bases, a quality of 0.5.
  float bases = p[BAT_H] + p[BAT_2B] + 2.0f * p[BAT_3B] + 3.0f * p[BAT_HR];
  return bases / atBats;
}
