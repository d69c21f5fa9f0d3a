// The uniform sets, helmets and skins the scene's actor load looks up: every
// set holds every placeholder by the name it is found under, the shared and
// helmet files are where the load adds them from, and the clubs look like
// themselves at home and on the road.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datakit/figure_kit.h"
#include "datakit/uniform_kit.h"
#include "platform/fs.h"
#include "tests/support/tempdir.h"

namespace {

// Collects the names for lookup. A set keeps equal names once, so a count of 1 shows that a name
// is present, not that it occurs a single time.
std::set<std::string> Names(const std::vector<TexEntry>& set) {
  std::set<std::string> out;
  for (const TexEntry& e : set) out.insert(e.name);
  return out;
}

// The placeholders the skin table's rows are found by, in a team set.
const char* const kSkinPlaceholders[] = {"p_arm_b", "p_arm_f", "arm_b",    "arm_f",    "hand_k",
                                         "hand_p",  "head_b",  "head_s",   "head_f",   "c_head_b",
                                         "c_head_s", "c_mask", "helm_b",   "helm_ls",  "helm_rs"};

TEST(UniformKit, EveryTeamSetHoldsEveryTextureTheActorLoadLooksUp) {
  for (int id = 0; id < UNIFORM_TEAMS; ++id)
    for (int away = 0; away < 2; ++away) {
      SCOPED_TRACE(std::string(g_UniformFolderNames[id]) + (away ? " away" : " home"));
      // Built afresh for each club, once for home and once for away; the trace above names the
      // pair when a check fails.
      const std::vector<TexEntry> set = UniformKit_TeamSet(id, away);
      const std::set<std::string> names = Names(set);
      for (const char* n : {"jersy_f", "cap_f", "helm_f", "jersy_b", "bat"}) EXPECT_EQ(names.count(std::string(n) + ".bmp"), 1u) << n;
      for (const char* n : kSkinPlaceholders) EXPECT_EQ(names.count(std::string(n) + ".bmp"), 1u) << n;
      // The figure kit's own list is used here, so a texture added to the figure is demanded of
      // each team set without a change to this test. Its names come without the extension.
      for (const std::string& n : FigureKit_TeamTextureNames()) EXPECT_EQ(names.count(n + ".bmp"), 1u) << n;
      for (const TexEntry& e : set) {
        EXPECT_LE(e.picture.width, 256) << e.name;
        EXPECT_LE(e.picture.height, 256) << e.name;
        if (e.name == "jersy_b.bmp") {
          // The back of the jersey must be square and of this exact size, while the other pictures
          // only have to stay within 256 by 256.
          EXPECT_EQ(e.picture.width, UNIFORM_BACK_SIDE);
          EXPECT_EQ(e.picture.height, UNIFORM_BACK_SIDE);
        }
      }
    }
}

TEST(UniformKit, TheUmpireSetHoldsItsSuitAndTheTenSkinPlaceholders) {
  const std::set<std::string> names = Names(UniformKit_UmpireSet());
  for (const char* n : {"p_arm_b", "p_arm_f", "hand_k", "hand_p", "head_b", "head_s", "head_f", "c_head_b", "c_head_s",
                        "c_mask"})
    EXPECT_EQ(names.count(std::string(n) + ".bmp"), 1u) << n;
  for (const std::string& n : FigureKit_UmpireTextureNames()) EXPECT_EQ(names.count(n + ".bmp"), 1u) << n;
}

// The first palette colour a picture's pixels use the most of.
KitColour MainColour(const KitCanvas& c) {
  // Counts the pixels per palette index, so each pixel must be below KIT_PALETTE_COLOURS.
  int count[KIT_PALETTE_COLOURS] = {0};
  for (uint8_t p : c.pixels) ++count[p];
  int best = 0;
  // The strict comparison lets the lower index win a tie: with two pixels each of 2 and 5 the
  // result is colour 2. A picture without pixels gives colour 0.
  for (int i = 1; i < KIT_PALETTE_COLOURS; ++i)
    if (count[i] > count[best]) best = i;
  return c.palette[best];
}

// The result points into the caller's vector and is valid only as long as that lives. It is null
// when the name is absent.
const TexEntry* Find(const std::vector<TexEntry>& set, const char* name) {
  for (const TexEntry& e : set)
    if (e.name == name) return &e;
  return nullptr;
}

// Packs the colour into one number that a set can order and EXPECT_NE can compare: red 1, green 2,
// blue 3 become 0x010203.
int Key(KitColour c) { return c.r << 16 | c.g << 8 | c.b; }

TEST(UniformKit, ClubsWearTheirOwnCapsAndRoadGreysAwayFromHome) {
  std::set<int> caps, roads;
  for (int id = 0; id < 30; ++id) {
    // Both sets are held in named variables because Find returns pointers into them.
    const std::vector<TexEntry> home = UniformKit_TeamSet(id, 0), road = UniformKit_TeamSet(id, 1);
    const KitColour grey = MainColour(Find(road, "jersy_b.bmp")->picture);
    // Equal colours collapse to one entry, so a single entry after all clubs proves that they
    // share the same grey.
    roads.insert(Key(grey));
    // The home jersey's back must differ from the road colour, or the two uniforms could not be
    // told apart by it.
    EXPECT_NE(Key(MainColour(Find(home, "jersy_b.bmp")->picture)), Key(grey)) << g_UniformFolderNames[id];
    caps.insert(Key(MainColour(Find(home, "cap_f.bmp")->picture)));
  }
  EXPECT_EQ(roads.size(), 1u) << "every club's road uniform is the one grey";
  EXPECT_GE(caps.size(), 12u) << "caps in a dozen colours or more";
}

TEST(UniformKit, TheWriterPutsEveryFileWhereTheLoadAddsItFrom) {
  TempDir dir;
  ASSERT_EQ(Datakit_WriteUniforms(dir.path().c_str()), 1);
  // Ends in a slash because file names are appended to it directly.
  const std::string root = dir / "Art/Animations/Uniforms/";
  // Pins the number of shared files, since the loop below would pass unnoticed over a name dropped
  // from the list.
  EXPECT_EQ(UniformKit_SharedNames().size(), 66u);
  for (const std::string& n : UniformKit_SharedNames()) EXPECT_TRUE(File_Exists((root + n).c_str())) << n;
  for (int id = 0; id < UNIFORM_TEAMS; ++id) {
    const std::string t = g_UniformFolderNames[id];
    EXPECT_TRUE(File_Exists((root + "Home/h-" + t + ".tex").c_str())) << t;
    EXPECT_TRUE(File_Exists((root + "Away/a-" + t + ".tex").c_str())) << t;
    // Helmets are separate files in a folder per club, beside the .tex sets, and are needed under
    // both Home and Away.
    for (const std::string& h : UniformKit_HelmetNames()) {
      EXPECT_TRUE(File_Exists((root + "Home/" + t + "/" + h).c_str())) << t << " " << h;
      EXPECT_TRUE(File_Exists((root + "Away/" + t + "/" + h).c_str())) << t << " " << h;
    }
  }
  EXPECT_TRUE(File_Exists((root + "umpire.tex").c_str()));
  EXPECT_TRUE(File_Exists((dir / "Art/Misc/loading.bmp").c_str()));
}

}  // namespace
