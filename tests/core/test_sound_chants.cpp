// The chant list: 39 first names onto the 22 chant samples, matched exactly.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/sound_chants.h"
#include "core/sound_ids.h"

TEST(SoundChants, ThirtyNineNamesShareTheTwentyTwoSamples) {
  std::set<int> samples;
  std::set<std::string> names;
  for (int i = 0; i < SOUND_CHANT_NAMES; ++i) {
    ASSERT_NE(SoundChant_Name(i), nullptr) << i;
    // A repeated name makes insert report false. Names must be unique because a lookup by name can
    // give back one sample only.
    EXPECT_TRUE(names.insert(SoundChant_Name(i)).second) << "twice: " << SoundChant_Name(i);
    samples.insert(SoundChant_Sample(i));
    EXPECT_EQ(SoundChant_SampleForName(SoundChant_Name(i)), SoundChant_Sample(i)) << SoundChant_Name(i);
  }
  // The right number of distinct samples, with 0 as the lowest and the count minus one as the
  // highest, leaves no room for a gap or a stray number.
  EXPECT_EQ((int)samples.size(), SOUND_CHANT_COUNT);
  EXPECT_EQ(*samples.begin(), 0);
  EXPECT_EQ(*samples.rbegin(), SOUND_CHANT_COUNT - 1);
  EXPECT_EQ(SoundChant_Name(SOUND_CHANT_NAMES), nullptr);
  for (int k = 0; k < SOUND_CHANT_COUNT; ++k) EXPECT_STRNE(SoundChant_Chanted(k), "") << k;
  EXPECT_STREQ(SoundChant_Chanted(SOUND_CHANT_COUNT), "");
}

TEST(SoundChants, ANameMatchesOnlyExactlyCaseAndAll) {
  struct Case {
    const char* name;
    int sample;
  };
  // Three names share sample 10. A change of case, a trailing space, a mere prefix, an empty name
  // and null all give -1.
  const Case kCases[] = {{"Jack", 10},  {"Jacob", 10}, {"Jake", 10}, {"jack", -1}, {"JACK", -1},
                         {"Jack ", -1}, {"Ja", -1},    {"", -1},     {"Zeke", -1}, {nullptr, -1}};
  for (const Case& c : kCases) EXPECT_EQ(SoundChant_SampleForName(c.name), c.sample) << (c.name ? c.name : "null");
  EXPECT_STREQ(SoundChant_Chanted(SoundChant_SampleForName("Jake")), "Jackie");
}
