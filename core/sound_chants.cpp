/*
 * Turns a first name into a crowd chant sample by searching one constant table, which can also be
 * read by index; a second table turns the sample into the chanted word.
 */
#include "core/sound_chants.h"

#include <cstring>

#include "core/sound_ids.h"

namespace {

const char* const kChanted[SOUND_CHANT_COUNT] = {
    "Eddie", "Tommy", "Danny", "Davey",  "Andy",  "Tony",   "Manny",  "Rudy",  "Larry", "Frankie", "Jackie",
    "Matty", "Nicky", "Petey", "Ronnie", "Sammy", "Willie", "Stevie", "Ricky", "Joey",  "Bobby",   "Gus",
};

struct ChantName {
  const char* name;
  int sample;
};

// Keep the list full: a missing entry leaves a null name, which the strcmp in
// SoundChant_SampleForName cannot take.
const ChantName kNames[SOUND_CHANT_NAMES] = {
    {"Eddie", 0},   {"Edgar", 0},  {"Ed", 0},      {"Tom", 1},   {"Tommy", 1},   {"Thomas", 1}, {"Dan", 2},
    {"Danny", 2},   {"Daniel", 2}, {"Dave", 3},    {"David", 3}, {"Andy", 4},    {"Andre", 4},  {"Andrew", 4},
    {"Tony", 5},    {"Manny", 6},  {"Rudy", 7},    {"Ruben", 7}, {"Larry", 8},   {"Frank", 9},  {"Jack", 10},
    {"Jacob", 10},  {"Jake", 10},  {"Matt", 11},   {"Nick", 12}, {"Pete", 13},   {"Pedro", 13}, {"Ron", 14},
    {"Roland", 14}, {"Sam", 15},   {"Sal", 15},    {"Will", 16}, {"Willis", 16}, {"Steve", 17}, {"Rick", 18},
    {"Joel", 19},   {"Rob", 20},   {"Robert", 20}, {"Gus", 21},
};

}  // namespace

int SoundChant_SampleForName(const char* firstName) {
  if (firstName == nullptr) return -1;
  // Chanted words are not keys unless listed here: "Jake" gives 10, but "Jackie" gives -1.
  for (const ChantName& n : kNames)
    if (strcmp(n.name, firstName) == 0) return n.sample;
  return -1;
}

const char* SoundChant_Name(int index) {
  return index >= 0 && index < SOUND_CHANT_NAMES ? kNames[index].name : nullptr;
}

int SoundChant_Sample(int index) { return index >= 0 && index < SOUND_CHANT_NAMES ? kNames[index].sample : -1; }

// Takes the -1 of a failed lookup as it is and answers "", where SoundChant_Name answers null.
const char* SoundChant_Chanted(int sample) { return sample >= 0 && sample < SOUND_CHANT_COUNT ? kChanted[sample] : ""; }
