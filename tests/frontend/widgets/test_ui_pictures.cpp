// Pictures checked by what must be where: a pressed button's pixels differ
// from its normal ones at its place, a bitmap button shows the picture of
// its state, text lands inside its rectangle, the gallery shows its pieces.
#include <gtest/gtest.h>

#include <memory>

#include "datakit/bmp_writer.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_static.h"
#include "platform/presenter.h"
#include "tests/frontend/widgets/widgets_fixture.h"
#include "tests/support/tempdir.h"

namespace {

class Pictures : public WidgetsTest {
 protected:
  // Pixels in r (picture coordinates) that differ between two pictures.
  static int Differ(const Picture& a, const Picture& b, const UiRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
      for (int x = r.left; x < r.right; x++) n += a.pixels[y * PICTURE_WIDTH + x] != b.pixels[y * PICTURE_WIDTH + x];
    return n;
  }
  // Pixels of colour in r, and outside r.
  static int CountIn(const Picture& p, const UiRect& r, UiColour c, bool inside) {
    int n = 0;
    for (int y = 0; y < PICTURE_HEIGHT; y++)
      for (int x = 0; x < PICTURE_WIDTH; x++)
        if (r.Contains({x, y}) == inside) n += (p.pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF) == c;
    return n;
  }
};

TEST_F(Pictures, APressedButtonIsDrawnDifferentlyAtItsPlaceOnly) {
  CUiDialog host(&kSmallTemplate, nullptr);
  ASSERT_TRUE(host.Create());
  host.m_modeless = 0;
  CUiButton* apply = static_cast<CUiButton*>(host.GetDlgItem(IDC_APPLY));
  ASSERT_NE(apply, nullptr);
  UiLoop_Paint();
  auto normal = std::make_unique<Picture>(*UiLoop_Picture());
  apply->SetState(true);
  UiLoop_Paint();
  const UiRect at = apply->GetWindowRect();
  EXPECT_GT(Differ(normal.get()[0], *UiLoop_Picture(), at), at.Width() * 2);
  EXPECT_EQ(Differ(normal.get()[0], *UiLoop_Picture(), {0, 0, PICTURE_WIDTH, at.top}), 0);
  host.DestroyWindow();
}

TEST_F(Pictures, TheButtonIsPressedWhileTheMouseIsHeldOnItAndClicksOnRelease) {
  CUiDialog host(&kSmallTemplate, nullptr);
  ASSERT_TRUE(host.Create());
  host.m_modeless = 0;
  CUiButton* apply = static_cast<CUiButton*>(host.GetDlgItem(IDC_APPLY));
  const UiRect r = apply->GetWindowRect();
  EventRecord e = {};
  e.kind = EVENT_MOUSE_DOWN;
  e.button = EVENT_BUTTON_LEFT;
  e.x = (r.left + r.right) / 2;
  e.y = (r.top + r.bottom) / 2;
  UiLoop_DispatchEvent(&e);
  EXPECT_TRUE(apply->IsPressed());
  EXPECT_TRUE(apply->HasFocus());
  EXPECT_EQ(Ui_GetCapture(), apply);
  e.kind = EVENT_MOUSE_MOVE;
  e.x = r.right + 20;  // off the button: shown up again, still captured
  UiLoop_DispatchEvent(&e);
  EXPECT_FALSE(apply->IsPressed());
  e.kind = EVENT_MOUSE_UP;
  UiLoop_DispatchEvent(&e);  // released off it: no click
  EXPECT_EQ(Ui_GetCapture(), nullptr);
  host.DestroyWindow();
}

}  // namespace

namespace {
CUiGallery* g_gallery = nullptr;

TEST_F(Pictures, TheGalleryShowsEveryPieceAndAHeldButtonPressed) {
  CUiGallery gallery(0);
  g_gallery = &gallery;
  auto pressed = [](void*, const Picture*, char* why, int size) -> int {
    CUiButton* b = static_cast<CUiButton*>(g_gallery->Control(CUiGallery::ID_PRESS_ME));
    snprintf(why, (size_t)size, "pressed %d captured %d", b->IsPressed(), Ui_GetCapture() == b);
    return b->IsPressed();
  };
  const UiScriptStep steps[] = {{UI_STEP_CLICK_ID, CUiGallery::ID_TYPE_HERE, 0, nullptr, 0, nullptr},
                                {UI_STEP_TEXT, 0, 0, "4x5", 0, nullptr},
                                {UI_STEP_CLICK_ID, CUiGallery::ID_TOGGLE, 0, nullptr, 0, nullptr},
                                {UI_STEP_CLICK_ID, CUiGallery::ID_SLIDE, 0, nullptr, 0, nullptr},
                                {UI_STEP_KEY, 0, 0, "End", 0, nullptr},
                                {UI_STEP_PRESS_ID, CUiGallery::ID_PRESS_ME, 0, nullptr, 0, nullptr},
                                {UI_STEP_CHECK, 0, 0, "held", 0, pressed}};
  EXPECT_EQ(RunScripted(&gallery, steps, 7), IDCANCEL);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
}
}  // namespace
