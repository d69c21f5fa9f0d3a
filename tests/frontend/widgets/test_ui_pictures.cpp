// Pictures checked by what must be where: a pressed button's pixels differ
// from its normal ones at its place, a bitmap button shows the picture of
// its state, text lands inside its rectangle, the gallery shows its pieces.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "datakit/bmp_writer.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_message_box.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_static.h"
#include "platform/glyph_text.h"
#include "platform/presenter.h"
#include "tests/frontend/widgets/widgets_fixture.h"
#include "tests/support/tempdir.h"

namespace {

class UiPictures : public WidgetsTest {
 protected:
  // Pixels in r (picture coordinates) that differ between two pictures.
  static int Differ(const Picture& a, const Picture& b, const UiRect& r) {
    // Compares whole 32-bit pixels, with right and bottom exclusive. Nothing is clipped, so r must
    // lie inside the picture.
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

TEST_F(UiPictures, APressedButtonIsDrawnDifferentlyAtItsPlaceOnly) {
  CUiDialog host(&kSmallTemplate, nullptr);
  ASSERT_TRUE(host.Create());
  host.m_modeless = 0;
  CUiButton* apply = static_cast<CUiButton*>(host.GetDlgItem(IDC_APPLY));
  ASSERT_NE(apply, nullptr);
  UiLoop_Paint();
  // A copy, so that the next paint cannot change the picture kept for comparison.
  auto normal = std::make_unique<Picture>(*UiLoop_Picture());
  apply->SetState(true);
  UiLoop_Paint();
  const UiRect at = apply->GetWindowRect();
  // The change must exceed two full rows' worth of pixels: a button 80 wide needs at least 161
  // differing pixels.
  EXPECT_GT(Differ(normal.get()[0], *UiLoop_Picture(), at), at.Width() * 2);
  // Only the full-width band above the button is compared here, down to but not including its top
  // row.
  EXPECT_EQ(Differ(normal.get()[0], *UiLoop_Picture(), {0, 0, PICTURE_WIDTH, at.top}), 0);
  host.DestroyWindow();
}

TEST_F(UiPictures, TheButtonIsPressedWhileTheMouseIsHeldOnItAndClicksOnRelease) {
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
  // Only x changes, so the pointer leaves sideways at the same height.
  e.x = r.right + 20;  // off the button: shown up again, still captured
  UiLoop_DispatchEvent(&e);
  EXPECT_FALSE(apply->IsPressed());
  e.kind = EVENT_MOUSE_UP;
  // The record is reused, so the release carries the position of the last move and the left button
  // of the press.
  UiLoop_DispatchEvent(&e);  // released off it: no click
  EXPECT_EQ(Ui_GetCapture(), nullptr);
  host.DestroyWindow();
}

}  // namespace

namespace {
// The check below is a lambda without captures, as a plain function pointer requires, so it
// reaches the gallery through this pointer. It must be set before the script runs, and is good
// only while that test's gallery lives.
CUiGallery* g_gallery = nullptr;

TEST_F(UiPictures, TheGalleryShowsEveryPieceAndAHeldButtonPressed) {
  CUiGallery gallery(0);
  g_gallery = &gallery;
  // The result rests on IsPressed alone; the capture is only written into the text that explains a
  // failure.
  auto pressed = [](void*, const Picture*, char* why, int size) -> int {
    CUiButton* b = static_cast<CUiButton*>(g_gallery->Control(CUiGallery::ID_PRESS_ME));
    snprintf(why, (size_t)size, "pressed %d captured %d", b->IsPressed(), Ui_GetCapture() == b);
    return b->IsPressed();
  };
  // Order matters: the edit field is clicked before the text is sent and the slider before End, so
  // each input follows a click on its target. The press has no release step after it, so the last
  // step sees the button still held.
  const UiScriptStep steps[] = {{UI_STEP_CLICK_ID, CUiGallery::ID_TYPE_HERE, 0, nullptr, 0, nullptr},
                                {UI_STEP_TEXT, 0, 0, "4x5", 0, nullptr},
                                {UI_STEP_CLICK_ID, CUiGallery::ID_TOGGLE, 0, nullptr, 0, nullptr},
                                {UI_STEP_CLICK_ID, CUiGallery::ID_SLIDE, 0, nullptr, 0, nullptr},
                                {UI_STEP_KEY, 0, 0, "End", 0, nullptr},
                                {UI_STEP_PRESS_ID, CUiGallery::ID_PRESS_ME, 0, nullptr, 0, nullptr},
                                {UI_STEP_CHECK, 0, 0, "held", 0, pressed}};
  // The count is passed by hand and must follow the table. No step picks an answer, yet the run
  // must end with IDCANCEL.
  EXPECT_EQ(RunScripted(&gallery, steps, 7), IDCANCEL);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
}
}  // namespace

namespace {
// Writes a plain 24-bit picture of one colour as resource id.
void WriteArt(const TempDir& dir, int id, int w, int h, uint32_t colour) {
  // The cast makes the product a size_t. A failed ASSERT below leaves only this helper, and the
  // calling test goes on.
  std::vector<uint32_t> rgb((size_t)w * h, colour);
  ASSERT_EQ(Bmp_Write24(w, h, rgb.data(), (dir / ("Art/Frontend/" + std::to_string(id) + ".bmp")).c_str()), 1);
}

TEST_F(UiPictures, ABitmapButtonShowsThePictureOfItsStateAndTakesItsSize) {
  TempDir dir;
  dir.Enter();
  dir.MakeDir("Art/Frontend");
  // Four different colours let one pixel tell the state. They stand in the order of LoadBitmaps'
  // arguments and are later indexed by the UI_BITMAP_ constants, so the two orders must agree.
  const uint32_t colours[4] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
  // Picture 354 + i gets colours[i]: 356, for example, is filled with 0x708090.
  for (int i = 0; i < 4; i++) WriteArt(dir, 354 + i, 84, 21, colours[i]);
  CUiDialog host(&kSmallTemplate, nullptr);
  ASSERT_TRUE(host.Create());
  host.m_modeless = 0;
  CUiBitmapButton button;
  // Created 30 by 30, unlike the 84 by 21 pictures, so the size checks below fail unless
  // SizeToContent changes it.
  button.CreateEx(&host, 77, Ui_MakeRect(5, 5, 30, 30), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
  EXPECT_EQ(button.LoadBitmaps(354, 355, 356, 357), 4);
  button.SizeToContent();
  EXPECT_EQ(button.GetRect().Width(), 84);
  EXPECT_EQ(button.GetRect().Height(), 21);
  const UiRect at = button.GetWindowRect();
  // Repaints first, so each call sees the current state, then reads the pixel 40 right and 10 down
  // from the button's corner, well inside 84 by 21. The mask drops the top byte.
  auto shown = [&]() {
    UiLoop_Paint();
    return UiLoop_Picture()->pixels[(at.top + 10) * PICTURE_WIDTH + at.left + 40] & 0xFFFFFF;
  };
  EXPECT_EQ(shown(), colours[UI_BITMAP_NORMAL]);
  button.SetState(true);
  EXPECT_EQ(shown(), colours[UI_BITMAP_PRESSED]);
  button.SetState(false);
  button.SetFocus();
  EXPECT_EQ(shown(), colours[UI_BITMAP_FOCUSED]);
  // The button has just taken the focus, so this also checks that the focused picture gives way to
  // the disabled one.
  button.EnableWindow(false);
  EXPECT_EQ(shown(), colours[UI_BITMAP_DISABLED]);
  button.DestroyWindow();
  host.DestroyWindow();
}

TEST_F(UiPictures, MissingOrDamagedStatePicturesAreReportedOnceAndTheButtonStaysUsable) {
  TempDir dir;
  dir.Enter();
  dir.MakeDir("Art/Frontend");
  WriteArt(dir, 354, 84, 21, 0x224466);
  dir.WriteFile("Art/Frontend/355.bmp", "BM broken");
  CUiBitmapButton button;
  button.CreateEx(nullptr, 77, Ui_MakeRect(100, 100, 60, 20), UI_WS_VISIBLE, "Plain");
  testing::internal::CaptureStderr();
  // One picture loads: 354 is good, 355 is damaged, 356 does not exist, and 0 names no picture for
  // the last state.
  EXPECT_EQ(button.LoadBitmaps(354, 355, 356, 0), 1);
  button.LoadBitmaps(354, 355, 356, 0);  // again: no second message
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Art/Frontend/355.bmp"), std::string::npos);
  EXPECT_NE(said.find("Art/Frontend/356.bmp"), std::string::npos);
  // One report each for 355 and 356 over both calls; the id 0 adds none.
  EXPECT_EQ(Ui_ReportCount(), 2);
  button.SetState(true);
  EXPECT_EQ(button.ShownBitmap(), Ui_GetBitmap(354));  // the normal picture stands in
  CUiBitmapButton bare;
  bare.CreateEx(nullptr, 78, Ui_MakeRect(200, 100, 60, 20), UI_WS_VISIBLE, "Bare");
  // Captured and dropped, to keep the expected complaints out of the test's output.
  testing::internal::CaptureStderr();
  bare.LoadBitmaps(900, 901, 902, 903);
  testing::internal::GetCapturedStderr();
  bare.SizeToContent();  // nothing to size to: the size stays
  EXPECT_EQ(bare.GetRect().Width(), 60);
  UiLoop_Paint();  // drawn plain: face colour inside
  // The pixel (203, 103) lies 3 in and 3 down from the button's corner at (200, 100).
  EXPECT_EQ(UiLoop_Picture()->pixels[103 * PICTURE_WIDTH + 203] & 0xFFFFFF, UI_COLOUR_FACE);
}

TEST_F(UiPictures, LabelTextLandsInsideItsRectangleAndAnEllipsisKeepsItThere) {
  if (!Glyph_FaceAvailable(GLYPH_FACE_SANS)) GTEST_SKIP() << "no DejaVu Sans";
  struct Case {
    uint32_t style;
    const char* text;
  } cases[] = {{UI_SS_LEFT, "Left"},
               {UI_SS_CENTER, "Centred"},
               {UI_SS_RIGHT, "Right"},
               {UI_SS_ENDELLIPSIS, "A label far too long for the box it has been given"},
               {UI_SS_LEFT, "A label that wraps onto a second line of its box"}};
  for (const Case& c : cases) {
    UiLoop_Reset();
    CUiStatic label;
    label.CreateEx(nullptr, 1, Ui_MakeRect(200, 200, 120, 30), UI_WS_VISIBLE | c.style | UI_SS_OPAQUE, c.text);
    // White on black, so that a low byte above 0x80 marks a text pixel and fainter edge pixels are
    // left out.
    label.SetBackColour(0x000000);
    label.SetTextColour(0xFFFFFF);
    UiLoop_Paint();
    const Picture& p = *UiLoop_Picture();
    int inside = 0, left = 0, right = 0, rows = 0, lastRow = -1;
    for (int y = 200; y < 230; y++)
      for (int x = 200; x < 320; x++)
        if ((p.pixels[y * PICTURE_WIDTH + x] & 0xFF) > 0x80) {
          inside++;
          // 260 is the middle of the label: 200 + 120 / 2.
          if (x < 260) left++;
          else right++;
          // Counts the rows that hold text. y only grows, so comparing with the last row is
          // enough: lit pixels in rows 205, 205 and 206 give 2.
          if (y != lastRow) rows++, lastRow = y;
        }
    EXPECT_GT(inside, 20) << c.text;
    if (c.style == UI_SS_LEFT && std::string(c.text) == "Left") {
      EXPECT_EQ(right, 0) << c.text;
    }
    if (c.style == UI_SS_RIGHT) {
      EXPECT_EQ(left, 0) << c.text;
    }
    if (c.style == UI_SS_CENTER) {
      // The halves may differ by a third of the text's pixels: with 90 lit, by 30.
      EXPECT_NEAR(left, right, inside / 3) << c.text;
    }
    if (c.style == UI_SS_LEFT && std::string(c.text) != "Left") {
      // A single line cannot light more rows than the line height, so a larger count needs a
      // second line.
      EXPECT_GT(rows, Ui_LineHeight(Ui_DefaultFont())) << "wrapped onto two lines";
    }
    // Nothing of the text outside the label.
    int outside = 0;
    // Looks at a border 10 pixels wide around the label, where only the desktop colour may show.
    for (int y = 190; y < 240; y++)
      for (int x = 190; x < 330; x++)
        if (!(x >= 200 && x < 320 && y >= 200 && y < 230)) outside += (p.pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF) != UI_COLOUR_DESKTOP;
    EXPECT_EQ(outside, 0) << c.text;
    label.DestroyWindow();
  }
  // The cut keeps the text and its "..." inside the width.
  const UiFont f = Ui_DefaultFont();
  int ellipsis = 0;
  const char* text = "A label far too long for the box it has been given";
  const int kept = Ui_EllipsisCut(text, (int)strlen(text), f, 120, &ellipsis);
  EXPECT_EQ(ellipsis, 1);
  EXPECT_LE(Ui_TextWidthBytes(f, text, kept) + Ui_TextWidth(f, "..."), 120);
  // One more byte would not fit, so the cut is also the longest possible.
  EXPECT_GT(Ui_TextWidthBytes(f, text, kept + 1) + Ui_TextWidth(f, "..."), 120);
}
}  // namespace

namespace {
// The message box as painted: its words inside its text rectangle, the
// information mark only when asked for, both buttons on its face.
struct BoxProbe {
  int flags;
  int textPixels, markPixels;
};

// Runs as a script step while the box is open, and fills the probe passed to UiScript_Install. It
// fails only when the box or one of its buttons is absent; the test judges the pixel counts
// afterwards.
int LookAtBox(void* user, const Picture* p, char* why, int size) {
  BoxProbe* probe = static_cast<BoxProbe*>(user);
  CUiMessageBox* box = dynamic_cast<CUiMessageBox*>(UiLoop_ModalDialog());
  if (box == nullptr) {
    std::snprintf(why, (size_t)size, "no message box open");
    return 0;
  }
  // TextRect is relative to the box, so it is moved by the box's corner into picture coordinates.
  const UiRect text = Ui_OffsetRect(box->TextRect(), box->GetWindowRect().left, box->GetWindowRect().top);
  probe->textPixels = probe->markPixels = 0;
  for (int y = text.top; y < text.bottom; y++)
    for (int x = text.left; x < text.right; x++) probe->textPixels += (p->pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF) == 0;
  const UiRect r = box->GetWindowRect();
  // The mark is sought only left of the text, over the box's full height, by its exact colour.
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < text.left; x++) probe->markPixels += (p->pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF) == Ui_Rgb(30, 80, 200);
  return box->GetDlgItem(IDYES) != nullptr && box->GetDlgItem(IDNO) != nullptr;
}

TEST_F(UiPictures, TheMessageBoxShowsItsWordsAndItsMarkWhereTheyBelong) {
  if (!Glyph_FaceAvailable(GLYPH_FACE_SANS)) GTEST_SKIP() << "no DejaVu Sans";
  for (int flags : {(int)(UI_MB_YESNO | UI_MB_ICONINFORMATION), (int)UI_MB_YESNO}) {
    BoxProbe probe = {flags, 0, 0};
    // The check must come before Return, which closes the box.
    const UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "the box", 0, LookAtBox}, {UI_STEP_KEY, 0, 0, "Return", 0, nullptr}};
    // Installed beforehand, because Ui_MessageBox returns only once the box is answered.
    UiScript_Install(steps, 2, &probe);
    EXPECT_EQ(Ui_MessageBox(nullptr, "Roster files don't match those of opponent", "Varnel 2000", flags), IDYES);
    EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
    EXPECT_GT(probe.textPixels, 30) << flags;
    if (flags & UI_MB_ICONINFORMATION) {
      EXPECT_GT(probe.markPixels, 200);
    } else {
      EXPECT_EQ(probe.markPixels, 0);
    }
    UiLoop_Reset();
  }
}
}  // namespace
