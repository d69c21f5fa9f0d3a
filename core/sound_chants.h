// The crowd's first-name chants: the fixed list of 39 first names that the
// chant table answers, each with the chant sample (0..21 of CrowdFNPositive)
// that chants it, several names sharing a sample ("Jack", "Jacob" and
// "Jake" are all chanted "Jackie"). The crowd director looks a batter's
// first name up here; the data kit says each sample's chanted name.
#pragma once

enum { SOUND_CHANT_NAMES = 39 };

// The chant sample of the first name: the first list entry equal to it,
// case and all; -1 for a name not in the list (or null).
int SoundChant_SampleForName(const char* firstName);
// Entry i (0..38) of the list and its sample; null and -1 outside the list.
const char* SoundChant_Name(int index);
int SoundChant_Sample(int index);
// What the crowd chants in sample k (0..21): "Jackie"; "" outside.
const char* SoundChant_Chanted(int sample);
