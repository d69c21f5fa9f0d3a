/*
 * Decides on each step of a shown game what the crowd, organ, vendors and planes do.
 * GameSound_Update compares play state and ball phase with those seen on the step before,
 * refreshes tension and excitement, and lets each source have its turn. Reactions and beds do not
 * sound at once: they become events in a ring of slots, which GameSound_UpdateCrowdEvents starts,
 * fades and frees by priority. Excitement sets the loudness and picks the bed, the looping pair of
 * ambient samples under everything else. Crowd_Reset must run before first use, and
 * Crowd_StartAmbience sets the timers for a game.
 */
#include "audio/crowd.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ai/manager.h"
#include "ai/runner.h"
#include "audio/audio_control.h"
#include "audio/api/crowd_record.h"
#include "audio/audio_device.h"
#include "audio/crowd_reactions.h"
#include "audio/sound_tables.h"
#include "core/ball.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound_ids.h"
#include "platform/debug.h"

CrowdState g_Crowd;
CrowdEvent g_CrowdEvents[CROWD_EVENT_SLOTS];

// Playing time in seconds of the general table's samples, by sample number.
// GameSound_StartCrowdEvent derives an event's length from it, so an entry must match its sample.
const float g_CrowdGeneralLengths[CROWD_GENERAL_LENGTHS] = {
    10.196f, 10.131f, 10.507f, 11.656f, 9.210f,  13.525f, 12.631f, 17.686f, 8.173f,  15.835f, 20.363f, 9.508f,
    14.373f, 7.523f,  7.000f,  17.600f, 10.356f, 5.630f,  7.418f,  11.182f, 7.639f,  7.546f,  8.689f,  7.825f,
    8.161f,  9.543f,  6.896f,  7.871f,  8.393f,  5.230f,  23.237f, 24.736f, 10.866f, 14.953f};

namespace {

enum {
  GENERAL = SOUND_TABLE_CROWD_GENERAL,
  AMBIENT = SOUND_TABLE_CROWD_AMBIENT,
  HECKLERS = SOUND_TABLE_CROWD_HECKLERS,
  VENDORS = SOUND_TABLE_CROWD_VENDORS,
  ORGAN = SOUND_TABLE_CROWD_ORGAN,
  AIRPORT = SOUND_TABLE_NEAR_AIRPORT,
  // The level, relative to the table's base, that fades run down to and beds rise from.
  FADED = -2500,
  VENDOR_SEARCH = 76,
};

float R() { return static_cast<float>(Random_Uniform(RANDOM_SOUND)); }
float Now() { return g_Clock.gameTime; }
// Side 0 is the home team; runs[0] is read the same way further down.
int HomeBats() { return g_Game->battingSide == 0; }

CrowdListener s_listener = nullptr;

// The slot is free at once while the sound fades on by itself: the ramp stops the sample when it
// ends. A sample that is not playing, such as a pending one, just loses its slot.
void FadeOutAndFree(int slot, float seconds) {
  CrowdEvent& e = g_CrowdEvents[slot];
  if (Audio_IsPlaying(e.table, e.sample)) Audio_StartRamp(e.table, e.sample, RAMP_VOLUME, FADED, seconds, RAMP_END_STOP);
  GameSound_ClearCrowdEvent(slot);
}

int SlotOf(int table, int sample) {
  for (int i = 0; i < CROWD_EVENT_SLOTS; i++)
    if (g_CrowdEvents[i].active && g_CrowdEvents[i].table == table && g_CrowdEvents[i].sample == sample) return i;
  return -1;
}

// The bed pair that fits the excitement.
int BedLeftFor(float exc) {
  // Counts the bounds reached: an excitement of 0.72 passes 0.6, 0.65 and 0.7 and gives left
  // sample 3, with 4 as its right. Below 0.6 it is 0, from 0.85 on it is 6.
  static const float kBounds[] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f};
  int left = 0;
  while (left < 6 && exc >= kBounds[left]) left++;
  return left;
}

void StartBedSample(int sample, int32_t level) {
  // A bed sample that already has a slot is left alone, so this can be asked for on every step.
  if (SlotOf(AMBIENT, sample) >= 0) return;
  GameSound_StartCrowdEvent(AMBIENT, sample, FADED, level, 2.0f, 0.0f, 0, AUDIO_ENGINE_LOOP, 0);
}


void StartOrganIntro() {
  int sample = 0;
  float seconds = 0.0f;
  if (g_Game->gameType == 0) {
    int s = g_Game->park.stadiumIndex;
    sample = (s == 3 || s == 16) ? 8 : 7;
    seconds = (s == 3 || s == 16) ? 12.0f : 13.0f;
  } else if (g_Game->gameType == 1) {
    sample = 6;
    seconds = 10.0f;
  }
  if (!Crowd_TableAudible(ORGAN)) return;
  // Played before the ramp is asked for, because Audio_StartRamp refuses a stream without a
  // buffer. The organ then rises from -1000 to -200.
  Crowd_Play(ORGAN, sample, 0, 0.0f, -1000, "organ");
  Audio_StartRamp(ORGAN, sample, RAMP_VOLUME, -200, seconds, RAMP_END);
}

// True only on the step where the value is first seen, so what hangs on it happens once per
// change.
int ChangedTo(int32_t now, int32_t seen, int32_t value) { return now == value && seen != value; }

}  // namespace

void Crowd_Reset() {
  std::memset(&g_Crowd, 0, sizeof g_Crowd);
  // With -1 no real state has been seen, so even a first play state of 0 counts as a change.
  g_Crowd.seenPlayState = -1;
  g_Crowd.seenBallPhase = -1;
  g_Crowd.lastPlayResult = -1;
  for (int i = 0; i < CROWD_EVENT_SLOTS; i++) GameSound_ClearCrowdEvent(i);
}

int Crowd_TableAudible(int table) { return Audio_TableLoaded(table) && !Audio_TableMuted(table); }

// Also guards the g_Game pointer: code behind this test reads it without a check of its own.
int Crowd_Active() {
  return Audio_Enabled() && g_Game != nullptr && g_Game->simulatedGame != 1 && Crowd_TableAudible(GENERAL);
}

// Louder with more excitement: for k 1000, an excitement of 0.75 gives -250 and 1.0 gives 0.
int32_t Crowd_V(float k) { return static_cast<int32_t>(std::trunc(-k * (1.0f - g_Crowd.excitement))); }
// The factor f weakens the effect of excitement: k 1000, f 0.5 and excitement 0.5 give -750.
int32_t Crowd_Vf(float k, float f) { return static_cast<int32_t>(std::trunc(-k * (1.0f - f * g_Crowd.excitement))); }

int Crowd_Reaction(int sample, int32_t v, int priority, uint32_t mask) {
  // Equal start and end levels mean that no ramp is started. The length of 0 is replaced by the
  // one from g_CrowdGeneralLengths.
  return GameSound_StartCrowdEvent(GENERAL, sample, v, v, 0.0f, 0.0f, priority, 0, mask);
}

void Crowd_Play(int table, int sample, int flags, float delay, int32_t volume, const char* role) {
  // Set before the start, so that a stream finds the volume waiting in its record.
  if (volume != CROWD_VOLUME_KEPT) AudioEngine_SetVolume(table, sample, volume);
  AudioEngine_Play(table, sample, flags, nullptr, delay);
  if (s_listener == nullptr) return;
  const CrowdSound heard = {table, sample, role, volume, delay};
  s_listener(&heard);
}

void Crowd_PlayPanned(int table, int sample, int32_t base, float delay, int32_t pan, const char* role) {
  Audio_SetPan(table, sample, pan);
  // The further to the side, the quieter: a base of -300 with a pan of 5000 gives -1300.
  Crowd_Play(table, sample, 0, delay, base - std::abs(pan) / 5, role);
}

void Crowd_SetListener(CrowdListener listener) { s_listener = listener; }

int32_t Crowd_RandomPan() {
  int32_t pan = static_cast<int32_t>(std::trunc((R() - 0.5f) * 10000.0f));
  // Moves the pan 300 away from the centre, so a sound is never heard from the middle: a draw of
  // 0.75 gives 2500 and then 2800, a draw of 0.5 gives -300.
  return pan <= 0 ? pan - 300 : pan + 300;
}

void GameSound_ClearCrowdEvent(int slot) {
  if (slot < 0 || slot >= CROWD_EVENT_SLOTS) return;
  CrowdEvent& e = g_CrowdEvents[slot];
  std::memset(&e, 0, sizeof e);
  // Table 0 and sample 0 are real numbers, so an empty slot is marked with -1 after the clearing.
  e.table = -1;
  e.sample = -1;
}

int GameSound_StartCrowdEvent(int table, int sample, int32_t startAtt, int32_t endAtt, float fade, float length,
                              int priority, int playFlags, uint32_t endMask) {
  // A sample holds one slot at most; a second request while the first is active is refused with
  // -1.
  if (SlotOf(table, sample) >= 0) {
    Debug_Print("Ignoring %i %i\n", table, sample);
    return -1;
  }
  const int slot = g_Crowd.ringNext;
  g_Crowd.ringNext = (slot + 1) % CROWD_EVENT_SLOTS;
  CrowdEvent& e = g_CrowdEvents[slot];
  e.active = 1;
  // Nothing sounds yet. The next GameSound_UpdateCrowdEvents starts the event, or drops it if one
  // of higher priority is there.
  e.pending = 1;
  e.priority = priority;
  e.table = table;
  e.sample = sample;
  e.startAttenuation = startAtt;
  e.endAttenuation = endAtt;
  e.startTime = Now();
  e.fade = fade <= 0.0f ? 2.0f : fade;
  e.length = length;
  if (table == GENERAL) {
    float played = sample >= 0 && sample < CROWD_GENERAL_LENGTHS ? g_CrowdGeneralLengths[sample] : 0.0f;
    // For the general table this overrides the length passed in: sample 0 plays 10.196 s and
    // counts as 9.896 s. A number outside the list gets 0 and is faded as soon as its time is
    // checked.
    e.length = std::fmax(0.0f, played - 0.3f);
  }
  e.playFlags = playFlags;
  e.endMask = endMask;
  return slot;
}

int GameSound_EventEnded(uint32_t mask) {
  if (mask == 0 || g_Game == nullptr) return 0;
  const int state = g_Game->playState;
  // Bits 0 to 4 of the mask stand for the play states of the same number: state 3 ends an event
  // whose mask contains 8. State 5 is decided by specialKind alone; in other states without a
  // match the ball's phase is tried last.
  if (state >= 0 && state <= 4 && (mask & (1u << state))) return 1;
  if (state == 5) {
    const int kind = g_Game->specialKind;
    return kind >= 0 && kind <= 4 && (mask & (CROWD_END_SPECIAL_FIRST << kind)) ? 1 : 0;
  }
  if ((state == 6 || state == 7) && (mask & CROWD_END_PAUSE)) return 1;
  const int phase = g_Ball.phase;
  return phase >= 0 && phase <= 4 && (mask & (CROWD_END_PITCHED << phase)) ? 1 : 0;
}

void GameSound_UpdateCrowdEvents() {
  // The first pass frees events whose sample has ended and finds the highest priority. Pending
  // events count although they are not playing yet; otherwise they would be freed before they
  // start.
  int top = 0;
  for (int i = 0; i < CROWD_EVENT_SLOTS; i++) {
    CrowdEvent& e = g_CrowdEvents[i];
    if (!e.active) continue;
    if (e.pending || Audio_IsPlaying(e.table, e.sample)) {
      if (e.priority > top) top = e.priority;
    } else {
      GameSound_ClearCrowdEvent(i);
    }
  }
  float remaining = 0.0f;
  int loopStarted = 0;
  for (int i = 0; i < CROWD_EVENT_SLOTS; i++) {
    CrowdEvent& e = g_CrowdEvents[i];
    if (!e.active) continue;
    const int looping = e.playFlags & AUDIO_ENGINE_LOOP;
    // Only events of the highest priority go on. A weaker one fades out, and if it was still
    // pending it is never heard.
    if (e.priority < top) {
      FadeOutAndFree(i, 2.0f);
    } else if (e.pending) {
      e.pending = 0;
      // The sample may still be fading from an earlier event whose slot is already free. Stopping
      // it also ends that ramp, which would otherwise cut off the new start.
      if (Audio_IsPlaying(e.table, e.sample)) AudioEngine_Stop(e.table, e.sample);
      Crowd_Play(e.table, e.sample, e.playFlags, 0.0f, e.startAttenuation, e.table == AMBIENT ? "bed" : "reaction");
      if (e.startAttenuation != e.endAttenuation)
        Audio_StartRamp(e.table, e.sample, RAMP_VOLUME, e.endAttenuation, e.fade, RAMP_END);
      if (looping)
        loopStarted = 1;
      else
        remaining = std::fmax(remaining, e.startTime + e.length - Now());
    } else if (GameSound_EventEnded(e.endMask)) {
      // The ended event takes 2 s to fade, which is below the 3 s limit further down, so the bed
      // may return under it.
      if (!looping) remaining = std::fmax(remaining, 2.0f);
      e.priority = 0;
      if (!Audio_IsPlaying(e.table, e.sample))
        Debug_Print("End condition met, but sound not playing %i, %i\n", e.table, e.sample);
      FadeOutAndFree(i, 2.0f);
    } else if (!looping) {
      const float left = e.startTime + e.length - Now();
      remaining = std::fmax(remaining, left);
      // The fade fills the time that is left: an event of 9.896 s begins to fade after about 6.9 s
      // and is silent when the sample runs out.
      if (left < 3.0f) {
        e.priority = 0;
        FadeOutAndFree(i, std::fmax(left, 0.0f));
      }
    }
  }
  int highest = 0;
  for (const CrowdEvent& e : g_CrowdEvents)
    if (e.active && e.priority > highest) highest = e.priority;
  const int left = g_Crowd.ambienceLeft, right = g_Crowd.ambienceRight;
  // The bed comes back when no event above priority 0 is left, or when the last of them has under
  // 3 s to go, so the two overlap. A loop started in this step has no known end and keeps the bed
  // away.
  if (highest == 0 || (remaining < 3.0f && !loopStarted)) {
    // An excitement of 0.75 gives -125, one of 0.5 gives -250.
    const int32_t level = static_cast<int32_t>(std::trunc(-500.0f * (1.0f - g_Crowd.excitement)));
    // A new pair is chosen only when the left sample has no slot; while the bed sounds, a change
    // of excitement does not switch it.
    if (SlotOf(AMBIENT, left) < 0) {
      g_Crowd.ambienceLeft = BedLeftFor(g_Crowd.excitement);
      g_Crowd.ambienceRight = g_Crowd.ambienceLeft + 1;
      StartBedSample(g_Crowd.ambienceLeft, level);
    }
    StartBedSample(g_Crowd.ambienceRight, level);
    return;
  }
  for (int sample : {left, right}) {
    const int slot = SlotOf(AMBIENT, sample);
    if (slot >= 0) FadeOutAndFree(slot, 2.0f);
  }
}

void Crowd_StartAmbience() {
  if (!Crowd_Active()) return;
  g_Crowd.lastPlayResult = -1;
  g_Crowd.vendorTime = Now() + 20.0f + 20.0f * R();
  g_Crowd.heckleTime = Now() + 25.0f * R();
  g_Crowd.airplaneTime = Now() + 90.0f + 90.0f * R();
  std::memset(g_Crowd.vendorHeard, 0, sizeof g_Crowd.vendorHeard);
  // The present state counts as seen, so the start of the ambience is not taken for a change.
  g_Crowd.seenPlayState = g_Game->playState;
  g_Crowd.seenBallPhase = g_Ball.phase;
  g_Crowd.ambienceLeft = SOUND_CROWD_BED_OPENING_LEFT;
  g_Crowd.ambienceRight = SOUND_CROWD_BED_OPENING_RIGHT;
  // The pans are set while the samples are still silent and wait in their records until the events
  // start.
  Audio_SetPan(AMBIENT, g_Crowd.ambienceLeft, -7000);
  Audio_SetPan(AMBIENT, g_Crowd.ambienceRight, 7000);
  for (int sample : {g_Crowd.ambienceLeft, g_Crowd.ambienceRight})
    GameSound_StartCrowdEvent(AMBIENT, sample, -1000, -500, 8.0f, 0.0f, 0, AUDIO_ENGINE_LOOP, 0);
  StartOrganIntro();
  const int mayArm = g_Game->seasonGame == 0 || (g_Game->seasonGame == 1 && g_Game->playoffGame == 0);
  // One game in 200 on average, among those that may have it, arms the special heckler, first
  // heard 3 to 6 minutes later.
  if (R() < 0.005f && mayArm) {
    g_Crowd.specialHecklerArmed = 1;
    g_Crowd.specialHecklerTime = Now() + 180.0f + 180.0f * R();
  } else {
    g_Crowd.specialHecklerArmed = 0;
  }
}

void Crowd_StadiumPair(int stadium, int pair[2]) {
  pair[0] = stadium == 29 ? 1 : 0;
  pair[1] = 0;
}

void GameSound_LoadStadiumCrowd(int stadium) {
  if (!Audio_Enabled() || (g_Game != nullptr && g_Game->simulatedGame == 1)) return;
  int pair[2];
  Crowd_StadiumPair(stadium >= 0 && stadium < CROWD_STADIUMS ? stadium : 0, pair);
  Audio_LoadTable(SOUND_TABLE_CROWD_STADIUM, nullptr, pair, 2);
}

namespace {
// The heckle time has come: it moves on (and the vendors wait 7 s more).
int HeckleTimeCome() {
  if (!Crowd_TableAudible(HECKLERS) || Now() < g_Crowd.heckleTime) return 0;
  // The next heckle comes 25 to 50 s from now. Vendor calls move back the heckle time in turn,
  // which keeps the two apart.
  g_Crowd.heckleTime = Now() + 25.0f + 25.0f * R();
  g_Crowd.vendorTime += 7.0f;
  return 1;
}
}  // namespace

int GameSound_Heckle(int sample, float delay) {
  if (!HeckleTimeCome()) return 0;
  Crowd_PlayPanned(HECKLERS, sample, -300, delay, Crowd_RandomPan(), "heckle");
  return 1;
}

int Crowd_HeckleFrom(int sample, float delay, int32_t pan, int32_t volume) {
  if (!HeckleTimeCome()) return 0;
  Audio_SetPan(HECKLERS, sample, pan);
  Crowd_Play(HECKLERS, sample, 0, delay, volume, "heckle");
  return 1;
}

void GameSound_UpdateExcitement() {
  if (g_Game->gameType == 1) {
    const DerbyState& d = g_Derby;
    // In this game type only the pitch count matters: pitch 10 gives 0.8.
    g_Crowd.excitement = 0.7f + 0.01f * static_cast<float>(d.currentPitch);
    return;
  }
  static const float kInning[9][2] = {{0.50f, 0.50f}, {0.49f, 0.49f}, {0.48f, 0.48f}, {0.47f, 0.47f}, {0.46f, 0.46f},
                                      {0.47f, 0.47f}, {0.49f, 0.49f}, {0.55f, 0.50f}, {0.65f, 0.60f}};
  static const float kMargin[9][2] = {{0.20f, 0.20f}, {0.20f, 0.20f}, {0.20f, 0.19f}, {0.19f, 0.17f}, {0.18f, 0.14f},
                                      {0.16f, 0.10f}, {0.14f, 0.08f}, {0.12f, 0.06f}, {0.10f, 0.04f}};
  const GameState& g = *g_Game;
  // Extra innings use the last row, while the leverage term below takes the real inning number.
  const int inning = g.inning < 1 ? 1 : (g.inning > 9 ? 9 : g.inning);
  const int diff = std::abs(g.runs[0] - g.runs[1]);
  const int homeLeads = g.runs[0] > g.runs[1];
  // Inning plus margin give the basis: a tied ninth with the home side batting is 0.65 + 0.20 =
  // 0.85. With a leverage of 5 the inning term adds 9 * 0.1 * 5 * 0.01 = 0.045.
  float exc = kInning[inning - 1][HomeBats() ? 0 : 1] + kMargin[diff > 8 ? 8 : diff][homeLeads ? 0 : 1];
  const float lower = g.outs == 1 ? 0.005f : (g.outs >= 2 ? 0.01f : 0.0f);
  const float parts[4] = {g_Runners[0].active ? 0.01f : 0.0f, g_Runners[1].active ? 0.02f : 0.0f,
                          g_Runners[2].active ? 0.03f : 0.0f, g_Runners[3].active ? 0.04f : 0.0f};
  // Each active runner adds his share, doubled for the home side and lowered by the outs: slot 2
  // with one out gives 2 * 0.03 - 0.005 = 0.055.
  for (float p : parts)
    if (p > 0.0f) exc += (HomeBats() ? 2.0f * p : p) - lower;
  exc += static_cast<float>(g.inning) * 0.1f * g_Crowd.leverage * 0.01f;
  const int loaded = g_Runners[1].active && g_Runners[2].active && g_Runners[3].active;
  // Loaded bases lift a dull game to 0.85 unless the margin is 8 or more.
  if (loaded && diff < 8 && exc < 0.8f)
    exc = 0.85f;
  else if (exc > 1.0f)
    exc = 1.0f;
  g_Crowd.excitement = exc;
}

// Measures how much the next play can matter. It asks for the win expectancy now, after a single
// that moves each runner up one base, and after an out, and turns all three into the home side's
// percentage. With the home side batting, 50 now, 56 after the hit and 47 after the out give a
// gain of 6, a loss of 3 and a leverage of 9. When the visitors bat, the out is the gain.
void GameSound_UpdateTension() {
  const GameState& g = *g_Game;
  const int homeBats = HomeBats();
  WinSituation now = Manager_SituationOf(g_Game);
  const float p = Manager_WinExpectancy(&now);
  WinSituation hit = now;
  int scored = hit.onThird ? 1 : 0;
  if (homeBats)
    hit.runsHome += scored;
  else
    hit.runsVisitors += scored;
  // Moved from third base down to first, so that no runner is overwritten before he has advanced.
  hit.onThird = hit.onSecond;
  hit.onSecond = hit.onFirst;
  hit.onFirst = 1;
  const float pHit = Manager_WinExpectancy(&hit);
  WinSituation out = now;
  out.outs = now.outs + 1;
  const float pOut = Manager_WinExpectancy(&out);
  const float home = homeBats ? 100.0f * p : 100.0f * (1.0f - p);
  const float homeHit = homeBats ? 100.0f * pHit : 100.0f * (1.0f - pHit);
  const float homeOut = homeBats ? 100.0f * pOut : 100.0f * (1.0f - pOut);
  const float toHit = std::fabs(homeHit - home), toOut = std::fabs(homeOut - home);
  g_Crowd.homeGain = homeBats ? toHit : toOut;
  g_Crowd.homeLoss = homeBats ? toOut : toHit;
  g_Crowd.leverage = g_Crowd.homeGain + g_Crowd.homeLoss;
  const int diff = std::abs(g.runs[0] - g.runs[1]);
  const int hitDiff = std::abs(hit.runsHome - hit.runsVisitors);
  // In a close game where the hit brings in a run, a low leverage is replaced by the inning plus
  // 4: 9 in the fifth, enough for the organ riff.
  if (diff < 2 && scored && hitDiff < 2 && g_Crowd.leverage < 4.0f)
    g_Crowd.leverage = static_cast<float>(g.inning) + 4.0f;
  g_Crowd.outsBeforePitch = g.outs;
}

void GameSound_Vendor() {
  if (!Crowd_TableAudible(VENDORS) || g_Game->inning < 1 || g_Game->inning > 8 || g_Game->playState == 3) return;
  if (Now() < g_Crowd.vendorTime) return;
  g_Crowd.vendorTime = Now() + 20.0f + 20.0f * R();
  g_Crowd.heckleTime += 7.0f;
  // Starts at a random call from 0 to 75, for example a draw of 0.875 gives 87 % 76 = 11, and
  // walks on to the first one not yet heard.
  int k = static_cast<int>(std::trunc(R() * 100.0f)) % VENDOR_SEARCH;
  for (int step = 0; g_Crowd.vendorHeard[k]; step++) {
    if (step + 1 >= VENDOR_SEARCH) {
      // After 76 heard calls in a row the record is cleared and call 0 is used, so the search
      // always ends.
      std::memset(g_Crowd.vendorHeard, 0, sizeof g_Crowd.vendorHeard);
      k = -1;
      break;
    }
    k = (k + 1) % CROWD_VENDOR_CALLS;
  }
  if (k < 0)
    k = 0;
  else
    g_Crowd.vendorHeard[k] = 1;
  const int32_t pan = Crowd_RandomPan();
  int chained = -1;
  // One call in five gets an answer, sample 77 to 87, from the same side. Its pan, volume and
  // chain are set before the call starts, and the chain plays it when the call ends.
  if (R() < 0.2f) {
    const int answer = 77 + static_cast<int>(std::trunc(R() * 100.0f)) % 11;
    Audio_SetPan(VENDORS, answer, pan);
    AudioEngine_SetVolume(VENDORS, answer, -400 - std::abs(pan) / 5);
    Audio_SetChain(VENDORS, k, VENDORS, answer);
    chained = answer;
  }
  Crowd_PlayPanned(VENDORS, k, -300, 0.0f, pan, "vendor");
  // The answer sounds when the call ends; the record notes it with the call.
  if (chained >= 0 && s_listener != nullptr) {
    const CrowdSound heard = {VENDORS, chained, "answer", -400 - std::abs(pan) / 5, 0.0f};
    s_listener(&heard);
  }
}

void GameSound_OrganRiff() {
  if (!ChangedTo(g_Game->playState, g_Crowd.seenPlayState, 0) || g_Crowd.leverage <= 8.0f) return;
  // The chance grows by a tenth per inning: one in two in the fifth.
  if (!(R() < 0.1f * static_cast<float>(g_Game->inning)) || !HomeBats()) return;
  if (Now() - g_Crowd.lastOrganRiffTime <= 30.0f || !Crowd_TableAudible(ORGAN)) return;
  const float lev = g_Crowd.leverage;
  // The riff follows the leverage in bands: 10 gives sample 2, 14 gives 1, and 17 or more gives 5.
  const int sample = lev < 9 ? 0 : lev < 11 ? 2 : lev < 13 ? 3 : lev < 15 ? 1 : lev < 17 ? 4 : 5;
  Crowd_Play(ORGAN, sample, 0, 0.0f, -500, "organ");
  g_Crowd.lastOrganRiffTime = Now();
}

void GameSound_Airplane() {
  if (!Crowd_TableAudible(AIRPORT)) return;
  // Drawn on every step, even when no plane is due; moving it below the time test would change
  // which random numbers later choices receive.
  const float r0 = R();
  if (Now() < g_Crowd.airplaneTime) return;
  g_Crowd.airplaneTime = Now() + 90.0f + 90.0f * R();
  const int sample = r0 < 0.25f ? 0 : r0 < 0.5f ? 1 : r0 < 0.75f ? 2 : 3;
  Crowd_PlayPanned(AIRPORT, sample, -300, 1.2f, Crowd_RandomPan(), "airplane");
}

void GameSound_Update() {
  if (!Crowd_Active()) return;
  const GameState& g = *g_Game;
  const int atBatStarts = ChangedTo(g.playState, g_Crowd.seenPlayState, 0);
  const int pitched = ChangedTo(g_Ball.phase, g_Crowd.seenBallPhase, BALL_PITCHED);
  if (g.gameType == 0) {
    // Comes before the excitement, which reads the leverage worked out here.
    if (atBatStarts) GameSound_UpdateTension();
    GameSound_UpdateExcitement();
    GameSound_LiveBallCrowd();
    if (g_Ball.phase == BALL_IN_FLIGHT && HomeBats())
      GameSound_PopUpHeckle();
    else
      g_Crowd.popUpHeckled = 0;
    if (atBatStarts) GameSound_AtBatCrowd();
    // Picks one of the samples 75 to 78 when the visitors' batter gets his pitch; GameSound_Heckle
    // drops it if the heckle time has not come.
    if (pitched && !HomeBats()) GameSound_Heckle(75 + static_cast<int>(std::trunc(R() * 100.0f)) % 4, 1.2f);
    if (g_Crowd.specialHecklerArmed && Crowd_TableAudible(HECKLERS) && Now() >= g_Crowd.specialHecklerTime) {
      // This heckler has his own timer and returns every 3 to 6 minutes without moving the others'
      // times.
      g_Crowd.specialHecklerTime = Now() + 180.0f + 180.0f * R();
      Crowd_PlayPanned(HECKLERS, 146, -500, 0.0f, Crowd_RandomPan(), "heckle");
    }
    GameSound_OrganRiff();
    GameSound_Vendor();
    GameSound_Airplane();
  } else if (g.gameType == 1) {
    g_Crowd.leverage = 8.0f;
    GameSound_UpdateExcitement();
    GameSound_LiveBallCrowd();
  }
  // Runs after all sources, so that a reaction asked for in this step also starts in it.
  GameSound_UpdateCrowdEvents();
  // Stored last, because the tests above, GameSound_OrganRiff's included, compare with the values
  // of the step before.
  g_Crowd.seenPlayState = g.playState;
  g_Crowd.seenBallPhase = g_Ball.phase;
}
