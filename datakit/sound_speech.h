// The data kit's spoken samples: texts said by espeak-ng (run as a program,
// one process per text, safe from several threads at once), trimmed,
// coloured by the voice's setting (a park's loudspeakers, a voice from the
// stands) and brought to the table's rate, peak -2 dBFS. Without espeak-ng
// each text becomes a hum of the length it would have had, and the kit
// says so once. Said texts are kept in a cache folder, keyed by text,
// voice and rate, so a second build says nothing again.
#pragma once
#include "datakit/sound_dsp.h"

enum KitSpeechColour {
  KIT_SPEECH_PLAIN = 0,
  KIT_SPEECH_PARK_ECHO = 1,  // over the park's loudspeakers
  KIT_SPEECH_STANDS = 2,     // shouted from the stands: a little distance and room
};

struct KitVoice {
  const char* name;  // an espeak-ng voice, "en-us+m3"
  int speed;         // words per minute
  int pitch;         // 0-99
  int colour;        // KitSpeechColour
};

// The cache folder (made when missing; null or "" keeps no cache) and the
// check for espeak-ng. Call once before any KitSpeech_Say.
void KitSpeech_Setup(const char* cacheDir);
int KitSpeech_Available();
// The text said in the voice at rate (22050 or 11025), -2 dBFS peak.
KitWave KitSpeech_Say(const char* text, const KitVoice* voice, int rate);
// Removes the cache's files that this run neither read nor wrote (texts
// no table says any more): the count removed. Only after a run that made
// every table.
int KitSpeech_PruneCache();
// How many texts were said by espeak-ng and how many came from the cache.
void KitSpeech_Counts(int* said, int* cached);
