// The manage-only menus' art: made in the scene under the manage menu group,
// faded in when a menu opens, freed whole before the scene goes.
#include "hud/manage_art.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/scene_handles.h"
#include "hud/hud_fade.h"
#include "hud/ingame_menu.h"
#include "hud_fixture.h"
#include "platform/clock.h"

namespace {

class ManageArt : public HudTest {
 protected:
  void TearDown() override {
    Menu_FreeManageArt();
    HUD_EffectsReset();
    HudTest::TearDown();
  }
  // Every handle of the picture, in one list.
  static std::vector<EngineHandle> Handles() {
    const MenuArt& a = g_ManageArt;
    std::vector<EngineHandle> out = {a.title.handle, a.backing[0].handle, a.backing[1].handle, a.highlight.handle};
    for (int i = 0; i < MANAGE_ART_ITEMS; ++i) {
      out.push_back(a.items[i].handle);
      out.push_back(a.panels[i].handle);
    }
    return out;
  }
  static const HudFade* FadeOf(EngineHandle object) {
    for (const HudFade& f : g_HudFades)
      if (f.active && f.object == object) return &f;
    return nullptr;
  }
};

TEST_F(ManageArt, MadeAsOneObjectPerPieceAndFreedWhole) {
  ManageArt_Create();
  ASSERT_EQ(ManageArt_Created(), 1);
  std::vector<EngineHandle> made = Handles();
  std::set<EngineHandle> distinct(made.begin(), made.end());
  EXPECT_EQ(distinct.size(), made.size()) << "every piece its own object";
  EXPECT_EQ(distinct.count(ENGINE_HANDLE_NONE), 0u);
  Menu_FreeManageArt();
  EXPECT_EQ(ManageArt_Created(), 0);
  for (EngineHandle h : Handles()) EXPECT_EQ(h, ENGINE_HANDLE_NONE);
  Menu_FreeManageArt();  // a second free finds nothing to free
  EXPECT_EQ(ManageArt_Created(), 0);
  ManageArt_Create();  // and the art can be made again for the next game
  EXPECT_EQ(ManageArt_Created(), 1);
}

TEST_F(ManageArt, NothingIsMadeWithoutTheInGameFont) {
  HudOverlayGroups noFont = groups_;
  noFont.inGameFont = ENGINE_HANDLE_NONE;
  Hud_UseGroups(&noFont);
  ManageArt_Create();
  EXPECT_EQ(ManageArt_Created(), 0);
  for (EngineHandle h : Handles()) EXPECT_EQ(h, ENGINE_HANDLE_NONE);
  Hud_UseGroups(&groups_);
}

TEST_F(ManageArt, TheMenuGroupFadesFromAFifthToNineTenthsInHalfASecond) {
  ManageArt_Create();
  ASSERT_EQ(ManageArt_Created(), 1);
  EngineHandle group = groups_.group[HUDG_MANAGE_MENU];
  ManageArt_FadeIn();
  const HudFade* f = FadeOf(group);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->durationMs, MANAGE_FADE_MS);
  EXPECT_NEAR(f->end[3], 0.9f, 1e-5f);
  Clock_AdvanceMs(MANAGE_FADE_MS / 2);
  HUD_FadeUpdate();
  f = FadeOf(group);
  ASSERT_NE(f, nullptr) << "still fading half-way";
  EXPECT_NEAR(f->current[3], 0.55f, 0.02f);
  Clock_AdvanceMs(MANAGE_FADE_MS);
  HUD_FadeUpdate();
  EXPECT_EQ(FadeOf(group), nullptr) << "done";
  // Freeing the art ends a fade that is still running.
  ManageArt_FadeIn();
  ASSERT_NE(FadeOf(group), nullptr);
  Menu_FreeManageArt();
  EXPECT_EQ(FadeOf(group), nullptr);
}

}  // namespace
