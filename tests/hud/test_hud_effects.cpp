// Labels, fades and timed hides on a scene drawn by the software back-end.
#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_tree.h"
#include "hud/hud_fade.h"
#include "hud/hud_label.h"
#include "hud_fixture.h"
#include "platform/clock.h"

namespace {

// Puts a group with one sprite under the overlay root. The effects are mostly started on the group
// and read on the sprite, which shows that they reach what lies below. Two clocks are moved by
// hand: fades follow the platform clock in milliseconds, timed hides follow the game time in
// seconds.
class HudEffects : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The fade and timed hide tables are global, and the tests below look at fixed records such as
    // number 0, so they must start empty.
    HUD_EffectsReset();
    ASSERT_EQ(OBJ_CreateGroup(scene_, groups_.group[HUDG_ROOT], 0, 0, 0, 1, &group_), 0);
    int32_t rect[4];
    ASSERT_EQ(OBJ_CreateSprite("radarbase", group_, 0, 1, rect, &leaf_), 0);
  }
  ObjectNode* Node(EngineHandle h) { return static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE)); }
  // Reads the fourth colour component, or -1 for a node with nothing to draw. The handle must be
  // live, as the node is used unchecked.
  float Alpha(EngineHandle h) { return Node(h)->drawable != nullptr ? Node(h)->drawable->alpha[3] : -1.0f; }
  int Visible(EngineHandle h) { return Node(h)->visible; }
  EngineHandle group_ = ENGINE_HANDLE_NONE, leaf_ = ENGINE_HANDLE_NONE;
};

TEST_F(HudEffects, ALabelShowsWhileItsBufferHoldsTextFromTheNextRefresh) {
  HudLabel* label = nullptr;
  // The 8 is the size of the text buffer: seven characters and the terminator, which is why the
  // long print below ends as "2 OUT a".
  ASSERT_EQ(HUD_LabelCreate(groups_.inGameFont, group_, 8, 10, 20, 1, 1, 1, &label), 0);
  HUD_LabelSetText(label, "2-1");
  HUD_LabelRefresh(label);
  EXPECT_EQ(Visible(label->object), 1);
  int32_t width = 0;
  HUD_LabelGetWidth(label, &width);
  EXPECT_GT(width, 10);
  HUD_LabelClear(label);
  EXPECT_EQ(Visible(label->object), 1);  // until the refresh
  HUD_LabelRefresh(label);
  EXPECT_EQ(Visible(label->object), 0);
  HUD_LabelPrint(label, "%d OUT and more than fits", 2);
  EXPECT_STREQ(HUD_LabelText(label), "2 OUT a");  // cut to the buffer
  EXPECT_EQ(HUD_LabelDestroy(label), 0);
}

TEST_F(HudEffects, ALabelTheEngineRefusesLeavesNothingAndTheOutArgumentAlone) {
  // A marker address that is compared but never followed. It shows that a failed creation does not
  // write to the out argument, not even a null.
  HudLabel* label = reinterpret_cast<HudLabel*>(0x1);
  const int before = Handle_Count();
  EXPECT_EQ(HUD_LabelCreate(9999, group_, 8, 0, 0, 1, 1, 1, &label), -1);  // no such font
  EXPECT_EQ(label, reinterpret_cast<HudLabel*>(0x1));
  EXPECT_EQ(Handle_Count(), before);
}

TEST_F(HudEffects, TheSeventeenthFadeIsRefusedAndAPassedFadeLandsOnItsEnd) {
  // Each start takes a record of its own even though the object is the same, so the loop fills the
  // table and the next start gets -1.
  for (int i = 0; i < HUD_FADES; ++i) ASSERT_EQ(HUD_FadeStart(group_, 1, 1, 1, 1, 0, 1, 1, 1, 1, 100), 0) << i;
  EXPECT_EQ(HUD_FadeStart(group_, 1, 1, 1, 1, 0, 1, 1, 1, 1, 100), -1);
  HUD_FadeClearAll();
  ASSERT_EQ(HUD_FadeStart(leaf_, 0, 1, 1, 1, 0.2f, 1, 1, 1, 0.8f, 500), 0);
  Clock_AdvanceMs(250);
  HUD_FadeUpdate();
  // Halfway through 500 ms: 0.2 + (0.8 - 0.2) x 250 / 500 = 0.5.
  EXPECT_NEAR(Alpha(leaf_), 0.5f, 1e-4f);
  EXPECT_EQ(g_HudFades[0].active, 1);
  Clock_AdvanceMs(10000);  // e.g. a replay ran meanwhile
  HUD_FadeUpdate();
  // The time is far past the end, so the value has to stop at 0.8 instead of running on, and the
  // record is freed.
  EXPECT_FLOAT_EQ(Alpha(leaf_), 0.8f);
  EXPECT_EQ(g_HudFades[0].active, 0);
}

TEST_F(HudEffects, ASlowHideFadesToNothingThenHidesAfterItsGameTime) {
  // The second argument is 0 for a show and 1 for a hide. A show starts from alpha 0, before the
  // clock has moved.
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_SLOW, 0, group_), 1);
  EXPECT_FLOAT_EQ(Alpha(leaf_), 0.0f);
  Clock_AdvanceMs(100);
  HUD_FadeUpdate();
  EXPECT_NEAR(Alpha(leaf_), 0.32f, 1e-4f);
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_SLOW, 1, group_), 1);  // the same record is taken again
  EXPECT_EQ(g_HudTimedHides[1].active, 0);
  Clock_AdvanceMs(600);
  HUD_FadeUpdate();
  EXPECT_FLOAT_EQ(Alpha(leaf_), 0.0f);  // the later record is applied last
  // The fade is over after 600 ms, yet the group stays visible, because the hide waits for game
  // time and that has not moved.
  EXPECT_EQ(Visible(group_), 1);
  // Just short of the 0.7 at which the hide falls due; reaching 0.7 exactly is enough.
  g_Clock.gameTime = 0.69f;
  HUD_TimedHidesEnd(g_Clock.gameTime);
  EXPECT_EQ(Visible(group_), 1);
  g_Clock.gameTime = 0.7f;
  HUD_TimedHidesEnd(g_Clock.gameTime);
  EXPECT_EQ(Visible(group_), 0);
}

TEST_F(HudEffects, AnAtOnceShowKeepsTheColourTheLastFadeLeft) {
  HUD_ShowEffect(HUD_EFFECT_QUICK, 1, group_);
  Clock_AdvanceMs(300);
  HUD_FadeUpdate();
  g_Clock.gameTime = 1.0f;
  HUD_TimedHidesEnd(g_Clock.gameTime);
  ASSERT_EQ(Visible(group_), 0);
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 0, group_), 1);
  EXPECT_EQ(Visible(group_), 1);
  // A show at once starts no fade, so the sprite is visible but still has the alpha 0 that the
  // hide left behind.
  EXPECT_FLOAT_EQ(Alpha(leaf_), 0.0f);
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 0, ENGINE_HANDLE_NONE), 0);
}

TEST_F(HudEffects, TheNinthTimedEffectOnAnotherObjectIsRefusedAndChangesNothing) {
  EngineHandle groups[HUD_TIMED_HIDES + 1];
  for (EngineHandle& g : groups) ASSERT_EQ(OBJ_CreateGroup(scene_, group_, 0, 0, 0, 1, &g), 0);
  for (int i = 0; i < HUD_TIMED_HIDES; ++i) EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_QUICK, 1, groups[i]), 1);
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_QUICK, 1, groups[HUD_TIMED_HIDES]), 0);
  EXPECT_EQ(Visible(groups[HUD_TIMED_HIDES]), 1);
  // Adding up the active flags gives one fade for each accepted hide. The refused one must not
  // have started a fade that nothing would finish with a hide.
  int fades = 0;
  for (const HudFade& f : g_HudFades) fades += f.active;
  EXPECT_EQ(fades, HUD_TIMED_HIDES);
  // The table is still full, but this object already has a record and takes it again.
  EXPECT_EQ(HUD_ShowEffect(HUD_EFFECT_QUICK, 0, groups[3]), 1);  // its own record again
}

}  // namespace

namespace {

// The kit's font picture is resampled into a square texture: each glyph must
// still come from its own cell, so a full stop lights the lower half of its
// cell and an apostrophe the upper half.
TEST_F(HudEffects, GlyphsComeFromTheirOwnCellsOfTheResampledFontPicture) {
  HudLabel* stop = nullptr;
  HudLabel* apostrophe = nullptr;
  ASSERT_EQ(HUD_LabelCreate(groups_.inGameFont, group_, 4, 100, 100, 1, 1, 1, &stop), 0);
  ASSERT_EQ(HUD_LabelCreate(groups_.inGameFont, group_, 4, 200, 100, 1, 1, 1, &apostrophe), 0);
  HUD_LabelSetText(stop, ".");
  HUD_LabelSetText(apostrophe, "'");
  // The sprite is hidden so that its pixels cannot be counted as part of a glyph.
  HUD_ShowEffect(HUD_EFFECT_AT_ONCE, 1, leaf_);
  Render(0x000000);
  // A tolerance of 127 around 0x80 covers 1 to 255 in a channel, so black alone falls outside. The
  // cell is 16 x 16, split at row 108 into an upper and a lower half.
  EXPECT_EQ(CountNear(100, 100, 16, 8, 0x808080, 127), 0);
  EXPECT_GT(CountNear(100, 108, 16, 8, 0x808080, 127), 2);
  EXPECT_GT(CountNear(200, 100, 16, 8, 0x808080, 127), 2);
  EXPECT_EQ(CountNear(200, 108, 16, 8, 0x808080, 127), 0);
  HUD_LabelDestroy(stop);
  HUD_LabelDestroy(apostrophe);
}

}  // namespace
