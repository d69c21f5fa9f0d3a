// The screens' idiom on the toolkit: the timer hand-over, the timer that
// feeds the sound streams, the shared OK and clean-up, centring, skinned
// buttons with the data kit's skins, bitmaps drawn into a screen and the
// year caption.
#include "frontend/kit/kit_dialog.h"

#include <gtest/gtest.h>

#include "core/flow.h"
#include "datakit/frontend_art_kit.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/team_tables.h"
#include "frontend/kit/year_caption.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "tests/support/tempdir.h"

namespace {

enum { LOGO_X = 20, LOGO_Y = 40, LOGO_ID = 192 };

const UiDialogItem kItems[] = {
    // The OK button's own rectangle is tiny: the skin sizes it.
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", 140, 100, 4, 4, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_BUTTON, IDCANCEL, "Cancel", 20, 100, 50, 14, UI_WS_TABSTOP, 0},
};
// 200x123 dialog units are 300x200 pixels of "MS Sans Serif" 8.
const UiDialogTemplate kScreen = {990, "kit test screen 990", 0, 0, 200, 123, "MS Sans Serif", 8, 0, nullptr, kItems, 2};

// A screen written the way every game screen is.
class CKitScreen : public CUiDialog {
 public:
  CKitScreen() : CUiDialog(&kScreen, nullptr) { Bind(IDOK, &ok); }
  bool OnInitDialog() override {
    CUiDialog::OnInitDialog();
    Dialog_TakeFrontEndTimer(this);
    Ui_CenterWindow(this);
    Ui_SkinButton(&ok, 0);
    return true;
  }
  void OnTimer(int id) override { Dialog_OnTimer(this, id); }
  void OnOK() override { Dialog_OnOK(this); }
  void OnPaint(CUiPainter& painter) override {
    CUiDialog::OnPaint(painter);
    Ui_DrawBitmapAt(this, LOGO_ID, LOGO_X, LOGO_Y);
    Frontend_DrawYearCaption(painter, this);
  }
  void PostNcDestroy() override { Dialog_PostNcDestroy(this); }
  CUiBitmapButton ok;
};

// A modeless screen made with new, which deletes itself.
class CModelessScreen : public CKitScreen {
 public:
  explicit CModelessScreen(bool* gone) : gone_(gone) {}
  ~CModelessScreen() override { *gone_ = true; }

 private:
  bool* gone_;
};

int s_serviced = 0;
void CountService() { ++s_serviced; }

class KitDialog : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    art_ = new TempDir;
    ASSERT_TRUE(Datakit_WriteFrontendArt(art_->path().c_str()));
  }
  static void TearDownTestSuite() {
    delete art_;
    art_ = nullptr;
  }
  void SetUp() override {
    art_->Enter();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    FrontEndTimer = 0;
    s_serviced = 0;
    Frontend_Reset();
    savedHeadless_ = g_Flow.headless;
    g_Flow.headless = 0;  // the sound engine answers only where a game could be shown
    Dialog_SetStreamService(CountService);
  }
  void TearDown() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    FrontEndTimer = 0;
    SeasonYear = 0;
    Dialog_SetStreamService(nullptr);
    Frontend_Reset();
    g_Flow.headless = savedHeadless_;
  }
  static TempDir* art_;
  int savedHeadless_ = 0;
};
TempDir* KitDialog::art_ = nullptr;

UiScriptStep Wait(int ms) { return {UI_STEP_WAIT, ms, 0, nullptr, 0, nullptr}; }
UiScriptStep Key(const char* name) { return {UI_STEP_KEY, 0, 0, name, 0, nullptr}; }

// Opening a screen while another one's timer runs leaves one front-end
// timer, the new screen's; closing it leaves none.
TEST_F(KitDialog, HandOverLeavesOneTimerOwnedByTheNewScreen) {
  bool aGone = false, bGone = false;
  CModelessScreen* a = new CModelessScreen(&aGone);
  CModelessScreen* b = new CModelessScreen(&bGone);
  ASSERT_TRUE(a->Create());
  EXPECT_GT(FrontEndTimer, 0);
  EXPECT_EQ(Dialog_FrontEndTimerOwner(), a);
  ASSERT_TRUE(b->Create());
  EXPECT_EQ(Ui_TimerCount(), 1);
  EXPECT_TRUE(Ui_HasTimer(b, FRONTEND_TIMER_ID));
  EXPECT_FALSE(Ui_HasTimer(a, FRONTEND_TIMER_ID));
  EXPECT_EQ(Dialog_FrontEndTimerOwner(), b);
  Dialog_KillFrontEndTimer(b);
  EXPECT_EQ(FrontEndTimer, 0);
  EXPECT_EQ(Ui_TimerCount(), 0);
  EXPECT_EQ(Dialog_FrontEndTimerOwner(), nullptr);
  // Modeless screens delete themselves with their windows.
  b->DestroyWindow();
  a->DestroyWindow();
  EXPECT_TRUE(aGone);
  EXPECT_TRUE(bGone);
}

// Every 300 ms the streams are fed; OK kills the timer before the screen ends.
TEST_F(KitDialog, TimerFeedsTheStreamsAndOkKillsIt) {
  CKitScreen screen;
  const UiScriptStep steps[] = {Wait(1000), Key("Return")};
  UiScript_Install(steps, 2, nullptr);
  EXPECT_EQ(screen.DoModal(), IDOK);
  EXPECT_EQ(s_serviced, 3);
  EXPECT_EQ(FrontEndTimer, 0);
  EXPECT_EQ(Ui_TimerCount(), 0);
  EXPECT_TRUE(screen.ok.IsWindow() == false);
}

TEST_F(KitDialog, ModalScreenIsNotDeletedByItsCleanUp) {
  CKitScreen screen;
  const UiScriptStep steps[] = {Key("Escape")};
  UiScript_Install(steps, 1, nullptr);
  EXPECT_EQ(screen.DoModal(), IDCANCEL);
  EXPECT_EQ(screen.m_modeless, 0);  // still here to be asked
}

const Bitmap* Skin(int state) { return Ui_GetBitmap(ButtonSkinStyles[0].bitmaps[state]); }

// The picture at the button's place: how many pixels differ from the bitmap.
int DiffersFrom(const Picture* picture, const UiRect& at, const Bitmap* b) {
  int n = 0;
  for (int y = 0; y < b->height; ++y)
    for (int x = 0; x < b->width; ++x)
      n += picture->pixels[(at.top + y) * PICTURE_WIDTH + at.left + x] != b->pixels[(size_t)y * b->width + x];
  return n;
}

// The OK button has the focus when the screen opens.
int ShowsFocused(void* user, const Picture* picture, char* why, int size) {
  const UiRect r = static_cast<CKitScreen*>(user)->ok.GetWindowRect();
  const int off = DiffersFrom(picture, r, Skin(SKIN_FOCUSED));
  snprintf(why, size, "%d pixels off the focused skin", off);
  return off == 0;
}

int ShowsPressed(void* user, const Picture* picture, char* why, int size) {
  const UiRect r = static_cast<CKitScreen*>(user)->ok.GetWindowRect();
  const int off = DiffersFrom(picture, r, Skin(SKIN_PRESSED)), fromNormal = DiffersFrom(picture, r, Skin(SKIN_NORMAL));
  snprintf(why, size, "%d pixels off the pressed skin, %d off the normal one", off, fromNormal);
  return off == 0 && fromNormal > 84 * 21 / 3;
}

// The screen is centred, its OK button takes its skin's size, and a press
// shows the pressed picture at the button's place.
TEST_F(KitDialog, SkinnedButtonShowsItsPressedPictureWhereItStands) {
  CKitScreen screen;
  UiScriptStep steps[] = {
      {UI_STEP_CHECK, 0, 0, "focused skin", 0, ShowsFocused},
      {UI_STEP_PRESS, 0, 0, nullptr, 0, nullptr},
      {UI_STEP_CHECK, 0, 0, "pressed skin", 0, ShowsPressed},
      {UI_STEP_RELEASE, 0, 0, nullptr, 0, nullptr},
  };
  // The button's place is known once the screen is laid out: 300x200 centred
  // is (170, 140); the button's template corner is (140, 100) units.
  const UiRect dialog = Ui_MakeRect(170, 140, 300, 200);
  const int bx = dialog.left + 140 * 3 / 2 + 42, by = dialog.top + 100 * 13 / 8 + 10;
  steps[1].a = steps[3].a = bx;
  steps[1].b = steps[3].b = by;
  UiScript_Install(steps, 4, &screen);
  EXPECT_EQ(screen.DoModal(), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(screen.GetRect().left, 170);
  EXPECT_EQ(screen.GetRect().top, 140);
}

TEST_F(KitDialog, SkinSizesTheButtonAndAStyleOutsideLoadsNothing) {
  CKitScreen screen;
  ASSERT_TRUE(screen.CreateEx(nullptr, 0, Ui_MakeRect(0, 0, 300, 200), 0, ""));
  CUiBitmapButton button;
  ASSERT_TRUE(button.CreateEx(&screen, 5, Ui_MakeRect(10, 10, 5, 5), 0, ""));
  for (int style : {0, 3, 4, 16, 23}) {
    Ui_SkinButton(&button, style);
    EXPECT_EQ(button.GetRect().Width(), ButtonSkinStyles[style].width) << style;
    EXPECT_EQ(button.GetRect().Height(), ButtonSkinStyles[style].height) << style;
    EXPECT_EQ(button.BitmapId(UI_BITMAP_PRESSED), ButtonSkinStyles[style].bitmaps[SKIN_PRESSED]) << style;
  }
  Ui_SkinButton(&button, 25);
  Ui_SkinButton(&button, -1);
  EXPECT_EQ(button.BitmapId(UI_BITMAP_NORMAL), ButtonSkinStyles[23].bitmaps[SKIN_NORMAL]);
  EXPECT_EQ(button.GetRect().Width(), 21);
  button.DestroyWindow();
  screen.DestroyWindow();
}

// The caption's ink over the plain face, its smoothed edges included.
int Pink(const Picture* p, int x, int y) {
  const uint32_t c = p->pixels[y * PICTURE_WIDTH + x];
  const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
  return r > 220 && r - g > 40 && r - b > 40;
}

struct Seen {
  int logoOff = -1;
  int pinkInside = 0, pinkOutside = 0;
};

int LookAtScreen(void* user, const Picture* picture, char* why, int size) {
  Seen* seen = static_cast<Seen*>(user);
  const UiRect d = Ui_MakeRect(170, 140, 300, 200);
  seen->logoOff = DiffersFrom(picture, Ui_MakeRect(d.left + LOGO_X, d.top + LOGO_Y, 79, 92), Ui_GetBitmap(LOGO_ID));
  for (int y = d.top; y < d.bottom; ++y)
    for (int x = d.left; x < d.right; ++x) {
      const bool inside = x >= d.right - 120 && x < d.right - 5 && y >= d.top + 2 && y < d.top + 18;
      const bool logo = x >= d.left + LOGO_X && x < d.left + LOGO_X + 79 && y >= d.top + LOGO_Y && y < d.top + LOGO_Y + 92;
      if (logo) continue;
      (inside ? seen->pinkInside : seen->pinkOutside) += Pink(picture, x, y);
    }
  snprintf(why, size, "looked");
  return 1;
}

// The logo stands where the screen draws it; the year caption, in season
// mode only, inside its rectangle at the top right.
TEST_F(KitDialog, LogoAndYearCaptionAreDrawnWhereTheyBelong) {
  SeasonYear = 2003;
  for (int mode : {FRONTEND_MODE_MAIN, FRONTEND_MODE_SEASON_HUB}) {
    Frontend_SetMode(mode);
    Seen seen;
    CKitScreen screen;
    const UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "screen", 0, LookAtScreen}, Key("Escape")};
    UiScript_Install(steps, 2, &seen);
    EXPECT_EQ(screen.DoModal(), IDCANCEL);
    EXPECT_EQ(seen.logoOff, 0) << mode;
    EXPECT_EQ(seen.pinkOutside, 0) << mode;
    if (mode == FRONTEND_MODE_SEASON_HUB) {
      EXPECT_GT(seen.pinkInside, 20);
    } else {
      EXPECT_EQ(seen.pinkInside, 0);
    }
  }
}

// Placing a window inside its parent, from the parent's origin.
TEST_F(KitDialog, CenterInParentPlacesByTheFlags) {
  CUiWnd parent, child;
  ASSERT_TRUE(parent.CreateEx(nullptr, 0, Ui_MakeRect(0, 0, 600, 400), 0, ""));
  const struct {
    int flags, x, y;
  } cases[] = {{15, 200, 150}, {2, 400, 0}, {8, 0, 300}, {0, 0, 0}};
  for (const auto& c : cases) {
    ASSERT_TRUE(child.CreateEx(&parent, 1, Ui_MakeRect(0, 0, 200, 100), 0, ""));
    Ui_CenterInParent(&child, c.flags, &parent);
    EXPECT_EQ(child.GetRect().left, c.x) << c.flags;
    EXPECT_EQ(child.GetRect().top, c.y) << c.flags;
    EXPECT_EQ(child.GetRect().Width(), 200);
    child.DestroyWindow();
  }
  parent.DestroyWindow();
}

TEST_F(KitDialog, DefaultMessageGoesToTheDefaultHandling) {
  struct CTimed : CUiWnd {
    void OnTimer(int id) override { last = id; }
    int last = 0;
  } wnd;
  ASSERT_TRUE(wnd.CreateEx(nullptr, 0, Ui_MakeRect(0, 0, 10, 10), 0, ""));
  EXPECT_EQ(Dialog_DefaultMessage(&wnd, UI_WM_TIMER, 7, 0), 0);
  EXPECT_EQ(wnd.last, 7);
  wnd.DestroyWindow();
}

}  // namespace
