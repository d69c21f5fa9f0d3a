// The controls' models without a window: edits (limits, numbers only, the
// caret), radio groups, sliders, spin buttons, the read-only text's
// scrolling, the dialog-unit and font mapping, and Tab order past disabled
// and hidden controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_font.h"
#include "frontend/widgets/ui_slider.h"
#include "frontend/widgets/ui_static.h"
#include "frontend/widgets/ui_text_view.h"
#include "platform/glyph_text.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {

// A parent that notes the commands and scroll notices it hears.
class CListener : public CUiDialog {
 public:
  CListener() : CUiDialog(&kSmallTemplate, nullptr) {}
  int OnCommand(int id, int code, CUiWnd* from) override {
    commands.push_back({id, code});
    return CUiDialog::OnCommand(id, code, from);
  }
  int64_t DefWindowProc(int message, int64_t wParam, int64_t lParam) override {
    if (message == UI_WM_HSCROLL || message == UI_WM_VSCROLL) scrolls.push_back((int)wParam);
    return CUiDialog::DefWindowProc(message, wParam, lParam);
  }
  std::vector<std::pair<int, int>> commands;
  std::vector<int> scrolls;
};

class UiControls : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    ASSERT_TRUE(parent.Create());
    parent.m_modeless = 0;  // on the stack
  }
  void TearDown() override {
    parent.DestroyWindow();
    WidgetsTest::TearDown();
  }
  template <typename T>
  T* Make(T* control, int id, uint32_t style, const char* text, int w = 120, int h = 20) {
    owned.emplace_back(control);
    control->CreateEx(&parent, id, Ui_MakeRect(10, 10, w, h), style | UI_WS_VISIBLE, text);
    return control;
  }
  int Count(int code) const {
    int n = 0;
    for (auto& c : parent.commands) n += c.second == code;
    return n;
  }
  CListener parent;
  std::vector<std::unique_ptr<CUiWnd>> owned;
};

TEST_F(UiControls, AnEditTakesTypingUpToItsLimitAndSaysWhenItStops) {
  CUiEdit* e = Make(new CUiEdit, 50, UI_WS_TABSTOP, "");
  e->SetLimitText(5);
  EXPECT_EQ(e->InsertText("abc"), 3);
  EXPECT_EQ(e->InsertText("défg"), 2);  // two characters fit, one of them two bytes
  EXPECT_STREQ(e->GetWindowText(), "abcdé");
  EXPECT_EQ(e->CharCount(), 5);
  EXPECT_EQ(Count(UI_EN_MAXTEXT), 1);
  EXPECT_EQ(Count(UI_EN_CHANGE), 2);
  e->SetWindowText("much too long");  // set from outside: cut to the limit
  EXPECT_STREQ(e->GetWindowText(), "much ");
  e->SetLimitText(0);
  EXPECT_EQ(e->GetLimitText(), UI_EDIT_DEFAULT_LIMIT);
}

TEST_F(UiControls, ANumbersOnlyEditTakesDigitsAlone) {
  CUiEdit* e = Make(new CUiEdit, 50, UI_ES_NUMBER, "");
  EXPECT_EQ(e->InsertText("1a2-3 "), 3);
  EXPECT_STREQ(e->GetWindowText(), "123");
  EXPECT_EQ(e->GetNumber(), 123);
  e->SetNumber(-7);  // set from outside: not filtered
  EXPECT_EQ(e->GetNumber(), -7);
}

TEST_F(UiControls, TheCaretMovesByCharactersAndEditsWhereItStands) {
  CUiEdit* e = Make(new CUiEdit, 50, 0, "añb");
  EXPECT_EQ(e->GetCaret(), 4);  // after the text, in bytes
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_LEFT);
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_LEFT);
  EXPECT_EQ(e->GetCaret(), 1);  // before the two-byte character
  e->InsertText("X");
  EXPECT_STREQ(e->GetWindowText(), "aXñb");
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_DELETE);
  EXPECT_STREQ(e->GetWindowText(), "aXb");
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE);
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE);
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE);  // at the start: nothing more
  EXPECT_STREQ(e->GetWindowText(), "b");
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_END);
  EXPECT_EQ(e->GetCaret(), 1);
  CUiEdit* ro = Make(new CUiEdit, 51, UI_ES_READONLY, "fixed");
  ro->SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE);
  EXPECT_EQ(ro->InsertText("x"), 0);
  EXPECT_STREQ(ro->GetWindowText(), "fixed");
}

TEST_F(UiControls, ALongTextScrollsToKeepTheCaretInSight) {
  if (!Glyph_FaceAvailable(GLYPH_FACE_SANS)) GTEST_SKIP() << "no DejaVu Sans";
  CUiEdit* e = Make(new CUiEdit, 50, 0, "", 60, 20);
  e->InsertText("a long line of text that cannot fit");
  EXPECT_GT(e->ScrollOffset(), 0);
  e->SendMessage(UI_WM_KEYDOWN, UI_KEY_HOME);
  EXPECT_EQ(e->ScrollOffset(), 0);
}

TEST_F(UiControls, ARadioButtonUnchecksTheOthersOfItsGroupOnly) {
  CUiRadioButton* a = Make(new CUiRadioButton, 60, UI_WS_GROUP | UI_WS_TABSTOP, "A");
  CUiRadioButton* b = Make(new CUiRadioButton, 61, 0, "B");
  CUiRadioButton* c = Make(new CUiRadioButton, 62, UI_WS_GROUP, "C");  // a group of its own
  a->SetCheck(true);
  c->SetCheck(true);
  b->SendMessage(UI_BM_CLICK);
  EXPECT_FALSE(a->GetCheck());
  EXPECT_TRUE(b->GetCheck());
  EXPECT_TRUE(c->GetCheck());
  EXPECT_EQ(Count(UI_BN_CLICKED), 1);
  // An arrow key moves the focus within the group and checks the radio.
  b->SetFocus();
  EXPECT_EQ(parent.HandleDialogKey(UI_KEY_UP), 1);
  EXPECT_TRUE(a->HasFocus());
  EXPECT_TRUE(a->GetCheck());
  EXPECT_FALSE(b->GetCheck());
  // Tab into the group lands on its checked radio, whichever is first.
  a->SetCheck(false);
  b->SetCheck(true);
  EXPECT_EQ(parent.CheckedOfGroup(a), b);
  EXPECT_EQ(parent.CheckedOfGroup(c), c);
  CUiCheckBox* box = Make(new CUiCheckBox, 63, 0, "Box");
  box->SendMessage(UI_BM_CLICK);
  EXPECT_EQ(box->SendMessage(UI_BM_GETCHECK), UI_BST_CHECKED);
  box->SendMessage(UI_BM_CLICK);
  EXPECT_EQ(box->SendMessage(UI_BM_GETCHECK), UI_BST_UNCHECKED);
  box->EnableWindow(false);
  box->SendMessage(UI_BM_CLICK);  // a disabled button does not click
  EXPECT_EQ(box->SendMessage(UI_BM_GETCHECK), UI_BST_UNCHECKED);
}

TEST_F(UiControls, ASliderStaysInItsRangeAndSaysWhenItMoves) {
  CUiSlider* s = Make(new CUiSlider, 70, UI_WS_TABSTOP, "", 140, 20);
  s->SetRange(10, 20);
  s->SetPos(50);
  EXPECT_EQ(s->GetPos(), 20);
  s->SetPageSize(4);
  s->SendMessage(UI_WM_KEYDOWN, UI_KEY_PAGE_UP);
  s->SendMessage(UI_WM_KEYDOWN, UI_KEY_LEFT);
  s->SendMessage(UI_WM_KEYDOWN, UI_KEY_HOME);
  s->SendMessage(UI_WM_KEYDOWN, UI_KEY_HOME);  // already there: no notice
  EXPECT_EQ(parent.scrolls, (std::vector<int>{16, 15, 10}));
  // The thumb's place and the position of a point agree both ways.
  for (int pos : {10, 13, 20}) {
    s->SetPos(pos);
    const UiRect t = s->ThumbRect();
    EXPECT_EQ(s->PosFromX(t.left), pos);
  }
  // Dragging the thumb to the far end.
  s->SetPos(10);
  const UiRect t = s->ThumbRect();
  s->SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({t.left + 2, 10}));
  s->SendMessage(UI_WM_MOUSEMOVE, UI_MK_LBUTTON, Ui_MakePointParam({500, 10}));
  s->SendMessage(UI_WM_LBUTTONUP, 0, Ui_MakePointParam({500, 10}));
  EXPECT_EQ(s->GetPos(), 20);
  s->SetRange(5, 1);  // an upside-down range is one value
  EXPECT_EQ(s->GetRangeMax(), 5);
  EXPECT_EQ(s->GetPos(), 5);
}

TEST_F(UiControls, ASpinButtonStepsWithinItsRangeAndItsBuddyShowsThePosition) {
  CUiEdit* buddy = Make(new CUiEdit, 80, UI_ES_NUMBER, "");
  CUiSpin* spin = Make(new CUiSpin, 81, 0, "", 16, 20);
  spin->SetRange(0, 3);
  spin->SetBuddy(buddy);
  spin->SetPos(2);
  EXPECT_STREQ(buddy->GetWindowText(), "2");
  spin->SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({8, 2}));  // the upper arrow
  spin->SendMessage(UI_WM_LBUTTONUP, 0, Ui_MakePointParam({8, 2}));
  spin->Step(1);  // at the top: no change, no notice
  spin->SendMessage(UI_WM_KEYDOWN, UI_KEY_DOWN);
  EXPECT_EQ(parent.scrolls, (std::vector<int>{3, 2}));
  EXPECT_STREQ(buddy->GetWindowText(), "2");
  // Held down on the lower arrow it steps again after 400 ms, then every
  // 100 ms, and stops when released.
  parent.scrolls.clear();
  spin->SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({8, 18}));
  EXPECT_EQ(Ui_FireDueTimers(Clock_GetMs() + 399), 0);
  Clock_AdvanceMs(400);
  EXPECT_EQ(Ui_FireDueTimers(Clock_GetMs()), 1);
  Clock_AdvanceMs(100);
  EXPECT_EQ(Ui_FireDueTimers(Clock_GetMs()), 1);  // at the bottom now: no more notices
  spin->SendMessage(UI_WM_LBUTTONUP, 0, Ui_MakePointParam({8, 18}));
  EXPECT_FALSE(Ui_HasTimer(spin, CUiSpin::REPEAT_TIMER));
  EXPECT_EQ(Ui_GetCapture(), nullptr);
  EXPECT_EQ(parent.scrolls, (std::vector<int>{1, 0}));
}

TEST_F(UiControls, TheReadOnlyTextScrollsWithinItsLines) {
  if (!Glyph_FaceAvailable(GLYPH_FACE_MONO)) GTEST_SKIP() << "no DejaVu Sans Mono";
  CUiTextView* v = Make(new CUiTextView, 90, 0, "", 200, 60);
  std::string text;
  for (int i = 0; i < 30; i++) text += "line " + std::to_string(i) + "\r\n";
  v->SetText(text.c_str());
  EXPECT_EQ(v->LineCount(), 30);
  EXPECT_EQ(v->Line(3), "line 3");
  const int visible = v->VisibleLines();
  ASSERT_GT(visible, 0);
  ASSERT_LT(visible, 30);
  EXPECT_TRUE(v->HasScrollBar());
  v->SendMessage(UI_WM_KEYDOWN, UI_KEY_END);
  EXPECT_EQ(v->TopLine(), 30 - visible);
  EXPECT_EQ(v->ThumbRect().bottom, 60 - UI_SCROLLBAR_WIDTH);
  v->SendMessage(UI_WM_KEYDOWN, UI_KEY_PAGE_UP);
  EXPECT_EQ(v->TopLine(), 30 - 2 * visible);
  v->SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({195, 2}));  // the up arrow
  EXPECT_EQ(v->TopLine(), 29 - 2 * visible);
  v->SetTopLine(-4);
  EXPECT_EQ(v->TopLine(), 0);
  v->SetText("short");
  EXPECT_FALSE(v->HasScrollBar());
  EXPECT_EQ(v->TopLine(), 0);
}

// A line wider than the view: Right and Left move the view sideways by
// steps, no further than the widest line's end and no further back than
// its start; a narrower text puts it back.
TEST_F(UiControls, TheReadOnlyTextMovesSidewaysWithinItsWidestLine) {
  if (!Glyph_FaceAvailable(GLYPH_FACE_MONO)) GTEST_SKIP() << "no DejaVu Sans Mono";
  CUiTextView* v = Make(new CUiTextView, 91, 0, "", 200, 60);
  v->SetText((std::string(120, 'w') + "\nshort").c_str());
  const int columns = v->VisibleColumns();
  ASSERT_GT(columns, 10);
  ASSERT_LT(columns, 120);
  EXPECT_EQ(v->LeftColumn(), 0);
  v->SendMessage(UI_WM_KEYDOWN, UI_KEY_RIGHT);
  EXPECT_EQ(v->LeftColumn(), UI_TEXT_VIEW_SIDE_STEP);
  for (int i = 0; i < 40; i++) v->SendMessage(UI_WM_KEYDOWN, UI_KEY_RIGHT);
  EXPECT_EQ(v->LeftColumn(), 120 - columns);
  for (int i = 0; i < 40; i++) v->SendMessage(UI_WM_KEYDOWN, UI_KEY_LEFT);
  EXPECT_EQ(v->LeftColumn(), 0);
  v->SetLeftColumn(50);
  v->SetText("short");
  EXPECT_EQ(v->LeftColumn(), 0);
}

TEST_F(UiControls, TabWalksTheEnabledVisibleStopsInOrderAndWraps) {
  CUiDialog& d = parent;
  CUiWnd* check = d.GetDlgItem(IDC_CHECK);
  CUiWnd* apply = d.GetDlgItem(IDC_APPLY);
  CUiWnd* ok = d.GetDlgItem(IDOK);
  CUiWnd* cancel = d.GetDlgItem(IDCANCEL);
  EXPECT_EQ(d.NextTabStop(nullptr, false), check);
  EXPECT_EQ(d.NextTabStop(check, false), apply);
  apply->EnableWindow(false);
  ok->ShowWindow(false);
  EXPECT_EQ(d.NextTabStop(check, false), cancel);
  EXPECT_EQ(d.NextTabStop(cancel, false), check);
  EXPECT_EQ(d.NextTabStop(check, true), cancel);
  EXPECT_EQ(d.NextTabStop(nullptr, true), cancel);
}

TEST(UiDialogUnits, TheTemplateFontsScaleAsTheScreensWereLaidOut) {
  struct Case {
    const char* face;
    int points, du, x, y;
  } cases[] = {
      {"MS Sans Serif", 8, 100, 150, 163},  // x 1.5, y 1.625 (162.5 rounds up)
      {"MS Sans Serif", 8, 7, 11, 11},      // 10.5 and 11.375
      {"MS Serif", 6, 100, 125, 125},       // x 1.25 both ways
      {"MS Sans Serif", 10, 8, 15, 16},     // in proportion: x 1.875, y 2.03
      {"Unknown Face", 8, 4, 6, 7},         // the sans face's units
  };
  for (const Case& c : cases) {
    const UiDialogScale s = Ui_DialogScale(c.face, c.points);
    EXPECT_EQ(Ui_DuToPixelsX(s, c.du), c.x) << c.face << " " << c.points << " " << c.du;
    EXPECT_EQ(Ui_DuToPixelsY(s, c.du), c.y) << c.face << " " << c.points << " " << c.du;
  }
  // Adjoining controls stay adjoining: each edge is rounded, not each size.
  const UiDialogScale s = Ui_DialogScale("MS Sans Serif", 8);
  EXPECT_EQ(Ui_DuRectToPixels(s, 0, 0, 7, 7).right, Ui_DuRectToPixels(s, 7, 0, 7, 7).left);
}

TEST(UiDialogUnits, TheTemplateFacesMapToTheShippedFaces) {
  struct Case {
    const char* name;
    int points, face, size;
  } cases[] = {
      {"MS Sans Serif", 8, GLYPH_FACE_SANS, 10}, {"ms sans serif", 8, GLYPH_FACE_SANS, 10},
      {"MS Serif", 6, GLYPH_FACE_SERIF, 8},      {"Courier New", 10, GLYPH_FACE_MONO, 13},
      {"Arial", 0, GLYPH_FACE_SANS, 10},         {nullptr, 8, GLYPH_FACE_SANS, 10},
      {"MS Sans Serif", 200, GLYPH_FACE_SANS, GLYPH_SIZE_MAX},
  };
  for (const Case& c : cases) {
    const UiFont f = Ui_MapFont(c.name, c.points);
    EXPECT_EQ(f.face, c.face) << (c.name ? c.name : "null");
    EXPECT_EQ(f.sizePx, c.size) << (c.name ? c.name : "null");
  }
}

}  // namespace
