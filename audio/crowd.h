// The crowd's direction: a bed of ambience loops that follows the crowd's
// excitement, reactions to plays as crowd events that duck the bed while they
// sound and end with the play, and the hecklers, vendors, organ and airplanes
// on their timers. Every draw is on random stream 1 (RANDOM_SOUND), so the
// crowd never changes a game's play; nothing runs while the sound system is
// off, in a simulated game, or while CrowdGeneral is not loaded and audible.
//
// Times are seconds of game time (g_Clock.gameTime); volumes are relative
// attenuations in hundredths of a dB (0 the table's base, -2500 faded out);
// pans -10000 (left) .. 10000 (right); excitement 0..1; leverage in
// win-percentage points.
#pragma once
#include <cstdint>

#include "audio/api/crowd_record.h"

enum {
  CROWD_EVENT_SLOTS = 10,
  CROWD_VENDOR_CALLS = 77,
  CROWD_STADIUMS = 38,
  CROWD_AIRPORT_STADIUM = 17,
  CROWD_GENERAL_LENGTHS = 34,
  // End-mask bits: the play states 0-4, the special kinds 0-4 of play state
  // 5, the pause, then the ball phases 0-4 (every play state but 5).
  CROWD_END_PRE_AT_BAT = 0x1,
  CROWD_END_SPECIAL_FIRST = 0x20,
  CROWD_END_PAUSE = 0x400,
  CROWD_END_PITCHED = 0x800,
  CROWD_END_HELD = 0x4000,
};

struct CrowdState {
  float excitement;
  float leverage;
  float homeGain, homeLoss;
  int32_t outsBeforePitch;
  int32_t runsBeforePitch[2];  // both sides' runs as the pitch began (side 0 home)
  float heckleTime, vendorTime, airplaneTime;
  int32_t specialHecklerArmed;
  float specialHecklerTime;
  int32_t ambienceLeft, ambienceRight;
  int32_t lastPlayResult;
  int32_t skipLiveBallOnce;
  int32_t popUpHeckled;
  float lastOrganRiffTime;
  uint8_t vendorHeard[CROWD_VENDOR_CALLS];
  // What the direction saw last step, to tell a change.
  int32_t seenPlayState, seenBallPhase;
  int32_t ringNext;
  // A batted ball in flight whose play the fielders have not chosen yet.
  int32_t flightUnread;
};

struct CrowdEvent {
  int32_t active, pending;
  int32_t priority;
  int32_t table, sample;
  int32_t startAttenuation, endAttenuation;
  float startTime;
  float fade;
  float length;
  int32_t playFlags;
  uint32_t endMask;
};

extern CrowdState g_Crowd;
extern CrowdEvent g_CrowdEvents[CROWD_EVENT_SLOTS];
// CrowdGeneral's playing lengths, seconds, samples 0..33.
extern const float g_CrowdGeneralLengths[CROWD_GENERAL_LENGTHS];

// Everything back to a new program's state: the record zeroed, the ring free.
void Crowd_Reset();
// 1 when the direction may run: sound on, a game that is not simulated,
// CrowdGeneral loaded and not muted.
int Crowd_Active();
// A table loaded and audible.
int Crowd_TableAudible(int table);

void GameSound_ClearCrowdEvent(int slot);
// Adds a crowd event: the slot 0..9, or -1 when that sample already has one.
int GameSound_StartCrowdEvent(int table, int sample, int32_t startAtt, int32_t endAtt, float fade, float length,
                              int priority, int playFlags, uint32_t endMask);
// 1 when the game meets the end mask now.
int GameSound_EventEnded(uint32_t mask);
void GameSound_UpdateCrowdEvents();

void Crowd_StartAmbience();
// CrowdStadium with the stadium's two samples (0..37; any other loads
// stadium 0's); nothing in a simulated game.
void GameSound_LoadStadiumCrowd(int stadium);
// The stadium's pair; first 1 when it plays a sound on a home home run.
void Crowd_StadiumPair(int stadium, int pair[2]);
void GameSound_Update();
void GameSound_UpdateExcitement();
void GameSound_UpdateTension();
// One heckle when the heckle time has come: 1 played, 0 lost.
int GameSound_Heckle(int sample, float delay);
// The same heckle step heard from a place: the given pan and volume.
int Crowd_HeckleFrom(int sample, float delay, int32_t pan, int32_t volume);
void GameSound_Vendor();
void GameSound_OrganRiff();
void GameSound_Airplane();
// Starts a crowd sound and tells the listener (audio/api/crowd_record.h):
// volume is set first unless it is CROWD_VOLUME_KEPT; role names it.
void Crowd_Play(int table, int sample, int flags, float delay, int32_t volume, const char* role);
// The same with the pan set first and the volume base - |pan| / 5, as a
// heckler, a vendor or a chant is heard: the further out, the quieter.
void Crowd_PlayPanned(int table, int sample, int32_t base, float delay, int32_t pan, const char* role);
// A pan pushed 300 away from the centre: -5300..-300 or 301..5300.
int32_t Crowd_RandomPan();

// V(K) = truncate(-K x (1 - exc)); V(K, f) = truncate(-K x (1 - f x exc)).
int32_t Crowd_V(float k);
int32_t Crowd_Vf(float k, float f);
// Reaction (s, v, p, m): a CrowdGeneral event at volume v.
int Crowd_Reaction(int sample, int32_t v, int priority, uint32_t mask);
