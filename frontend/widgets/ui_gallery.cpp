/*
 * Shows the toolkit's controls in their various states, on numbered pages of two columns. A table
 * gives each section its title, height and builder; Lay flows the sections over columns and pages,
 * and OnInitDialog runs the builders that fall on this page. The builders make their controls
 * through Place, which hands them to the gallery to own. OnPaint draws the titles from the areas
 * recorded while building, so titles and controls come from the same layout.
 */
#include "frontend/widgets/ui_gallery.h"

#include <cstdio>
#include <string>

#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_message_box.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_report_list.h"
#include "frontend/widgets/ui_slider.h"
#include "frontend/widgets/ui_static.h"
#include "frontend/widgets/ui_text_view.h"

namespace {
// The template lists no items, hence the null with a count of 0: the controls come from the
// section builders in OnInitDialog.
const UiDialogTemplate kGalleryTemplate = {9000, "gallery", 0, 0, 427, 296, "MS Sans Serif", 8, UI_DS_FULLSCREEN,
                                           "Gallery", nullptr, 0};

// A row of cells across an area: the cell i of n, h pixels high at y.
UiRect Cell(const UiRect& area, int i, int n, int y, int h) {
  // Cells stand 6 pixels apart. For a width of 300 and 3 cells, w is (300 - 12) / 3 = 96 and the
  // cells start at 0, 102 and 204; a remainder of the division stays unused at the right.
  const int w = (area.Width() - (n - 1) * 6) / n;
  return Ui_MakeRect(area.left + i * (w + 6), area.top + y, w, h);
}

void Labels(CUiGallery* g, const UiRect& a) {
  const struct {
    const char* text;
    uint32_t style;
    UiColour colour;
  } rows[] = {
      {"Left aligned", UI_SS_LEFT, UI_COLOUR_TEXT},
      {"Centred", UI_SS_CENTER, Ui_Rgb(0, 0, 160)},
      {"Right aligned", UI_SS_RIGHT, Ui_Rgb(160, 0, 0)},
      {"A label too long for its box ends in an ellipsis", UI_SS_ENDELLIPSIS, UI_COLOUR_TEXT},
  };
  // The remainder picks the column and the quotient the row, so label 3 stands on the right, 18
  // pixels down. The count must match rows.
  for (int i = 0; i < 4; i++) {
    CUiStatic* s = static_cast<CUiStatic*>(g->Place(new CUiStatic, g->NextId(), Cell(a, i % 2, 2, (i / 2) * 18, 16), rows[i].style, rows[i].text));
    s->SetTextColour(rows[i].colour);
  }
  // This row lies at 36, just under the two rows of 18 above.
  CUiStatic* opaque = static_cast<CUiStatic*>(g->Place(new CUiStatic, g->NextId(), Cell(a, 0, 2, 36, 16), UI_SS_CENTER | UI_SS_OPAQUE | UI_SS_VCENTER, "Opaque, own colours"));
  opaque->SetBackColour(Ui_Rgb(0, 64, 0));
  opaque->SetTextColour(Ui_Rgb(255, 255, 0));
  CUiStatic* off = static_cast<CUiStatic*>(g->Place(new CUiStatic, g->NextId(), Cell(a, 1, 2, 36, 16), UI_SS_LEFT, "Disabled label"));
  off->EnableWindow(false);
}

void PushButtons(CUiGallery* g, const UiRect& a) {
  const char* names[] = {"Normal", "Pressed", "Focused", "Disabled", "Default"};
  for (int i = 0; i < 5; i++) {
    // The first button has a fixed id, so it can be found again through Control; the others take
    // running ids.
    const int id = i == 0 ? CUiGallery::ID_PRESS_ME : g->NextId();
    const uint32_t style = UI_WS_TABSTOP | (i == 4 ? UI_BS_DEFPUSHBUTTON : 0);
    CUiButton* b = static_cast<CUiButton*>(g->Place(new CUiButton, id, Cell(a, i % 3, 3, (i / 3) * 26, 22), style, names[i]));
    // The states are set by hand, since several sections show a focused look at once while no
    // control here has the real focus.
    if (i == 1) b->SetState(true);
    if (i == 2) b->SetFocusLook(true);
    if (i == 3) b->EnableWindow(false);
  }
}

void BitmapButtons(CUiGallery* g, const UiRect& a) {
  // Skin style 0's pictures, one button a state.
  const char* names[] = {"Normal", "Pressed", "Focused", "Disabled"};
  for (int i = 0; i < 4; i++) {
    const UiRect cell = Cell(a, i % 2, 2, (i / 2) * 26, 21);
    CUiBitmapButton* b = static_cast<CUiBitmapButton*>(g->Place(new CUiBitmapButton, g->NextId(), Ui_MakeRect(cell.left, cell.top, 84, 21), UI_WS_TABSTOP, names[i]));
    b->LoadBitmaps(354, 355, 356, 357);
    b->SizeToContent();
    if (i == 1) b->SetState(true);
    if (i == 2) b->SetFocusLook(true);
    if (i == 3) b->EnableWindow(false);
    // The caption starts at 90, leaving 6 pixels after the 84-pixel button.
    g->Place(new CUiStatic, g->NextId(), {cell.left + 90, cell.top + 3, cell.right, cell.top + 19}, UI_SS_LEFT, names[i]);
  }
}

void ChecksAndRadios(CUiGallery* g, const UiRect& a) {
  const char* names[] = {"Unchecked", "Checked", "Focused", "Disabled"};
  for (int i = 0; i < 4; i++) {
    const int id = i == 0 ? CUiGallery::ID_TOGGLE : g->NextId();
    CUiCheckBox* c = static_cast<CUiCheckBox*>(g->Place(new CUiCheckBox, id, Cell(a, i % 2, 2, (i / 2) * 17, 15), UI_WS_TABSTOP, names[i]));
    // The disabled box is checked as well, so the page shows a greyed mark.
    c->SetCheck(i == 1 || i == 3);
    if (i == 2) c->SetFocusLook(true);
    if (i == 3) c->EnableWindow(false);
  }
  for (int i = 0; i < 4; i++) {
    // The group starts at the first radio button and the other three carry no UI_WS_GROUP, so the
    // four belong together. They begin at 36, below the two 17-pixel rows of check boxes.
    const uint32_t style = UI_WS_TABSTOP | (i == 0 ? UI_WS_GROUP : 0);
    CUiRadioButton* r = static_cast<CUiRadioButton*>(g->Place(new CUiRadioButton, g->NextId(), Cell(a, i % 2, 2, 36 + (i / 2) * 17, 15), style, names[i]));
    r->SetCheck(i == 1 || i == 3);
    if (i == 2) r->SetFocusLook(true);
    if (i == 3) r->EnableWindow(false);
  }
}

void GroupBoxes(CUiGallery* g, const UiRect& a) {
  g->Place(new CUiGroupBox, g->NextId(), Cell(a, 0, 2, 0, 40), 0, "Group box");
  CUiControl* off = g->Place(new CUiGroupBox, g->NextId(), Cell(a, 1, 2, 0, 40), 0, "Disabled");
  off->EnableWindow(false);
}

void Edits(CUiGallery* g, const UiRect& a) {
  CUiEdit* typed = static_cast<CUiEdit*>(g->Place(new CUiEdit, CUiGallery::ID_TYPE_HERE, Cell(a, 0, 2, 0, 20), UI_WS_TABSTOP | UI_ES_NUMBER, "123"));
  // The text is already "123" here; being within 6 characters, it is left as it is.
  typed->SetLimitText(6);
  CUiEdit* focused = static_cast<CUiEdit*>(g->Place(new CUiEdit, g->NextId(), Cell(a, 1, 2, 0, 20), UI_WS_TABSTOP, "Focused, caret at the end"));
  focused->SetFocusLook(true);
  g->Place(new CUiEdit, g->NextId(), Cell(a, 0, 2, 24, 20), UI_WS_TABSTOP | UI_ES_READONLY, "Read-only");
  CUiControl* off = g->Place(new CUiEdit, g->NextId(), Cell(a, 1, 2, 24, 20), UI_WS_TABSTOP, "Disabled");
  off->EnableWindow(false);
}

void TextViews(CUiGallery* g, const UiRect& a) {
  CUiTextView* v = static_cast<CUiTextView*>(g->Place(new CUiTextView, g->NextId(), Ui_MakeRect(a.left, a.top, a.Width(), a.Height()), UI_WS_TABSTOP, ""));
  std::string text;
  char line[80];
  for (int i = 1; i <= 12; i++) {
    // Fixed column widths line the figures up in the monospaced view. A line takes 32 characters,
    // well within the buffer, and the last figure runs from 207 to 284, so it keeps three digits.
    std::snprintf(line, sizeof line, "%-14s %2d %2d %2d %2d  .%03d", i % 2 ? "Lattimore, J" : "Okafor, D", i % 5, i % 3, i % 4, i % 2, 200 + 7 * i);
    text += line;
    text += "\n";
  }
  v->SetText(text.c_str());
  // Scrolling comes after the text is set, as there is nothing to scroll before.
  v->ScrollBy(2);
}

void SlidersAndSpins(CUiGallery* g, const UiRect& a) {
  const char* names[] = {"Slider", "Focused", "Disabled"};
  for (int i = 0; i < 3; i++) {
    const int id = i == 0 ? CUiGallery::ID_SLIDE : g->NextId();
    g->Place(new CUiStatic, g->NextId(), Ui_MakeRect(a.left, a.top + i * 24 + 4, 60, 16), UI_SS_LEFT, names[i]);
    CUiSlider* s = static_cast<CUiSlider*>(g->Place(new CUiSlider, id, Ui_MakeRect(a.left + 62, a.top + i * 24, 130, 20), UI_WS_TABSTOP, ""));
    s->SetRange(0, 100);
    // The range is set first, so the positions 20, 50 and 80 fall inside it.
    s->SetPos(20 + 30 * i);
    if (i == 1) s->SetFocusLook(true);
    if (i == 2) s->EnableWindow(false);
  }
  for (int i = 0; i < 3; i++) {
    // The spin buttons start at 200, clear of the sliders, which end at 62 + 130 = 192.
    const int x = a.left + 200, y = a.top + i * 24;
    CUiEdit* buddy = static_cast<CUiEdit*>(g->Place(new CUiEdit, g->NextId(), Ui_MakeRect(x, y, 50, 20), UI_WS_TABSTOP | UI_ES_NUMBER, ""));
    CUiSpin* spin = static_cast<CUiSpin*>(g->Place(new CUiSpin, g->NextId(), Ui_MakeRect(x + 50, y, 16, 20), 0, ""));
    spin->SetRange(0, 99);
    spin->SetBuddy(buddy);
    // The position comes last, once the range and the buddy edit are in place; the three spins get
    // 10, 20 and 30.
    spin->SetPos(10 * (i + 1));
    if (i == 1) spin->SetPressedArrow(1);
    if (i == 2) {
      spin->EnableWindow(false);
      buddy->EnableWindow(false);
    }
  }
}

// The sections: one line a control.
const UiGallerySection kSections[] = {
    {"Labels", 54, Labels},
    {"Push buttons", 48, PushButtons},
    {"Bitmap buttons (skin 0)", 48, BitmapButtons},
    {"Check boxes and radio buttons", 70, ChecksAndRadios},
    {"Group boxes", 42, GroupBoxes},
    {"Edits", 46, Edits},
    {"Read-only text", 84, TextViews},
    {"Sliders and spin buttons", 70, SlidersAndSpins},
    {"List boxes: single, multiple, extended, disabled", 96, UiGallery_ListBoxes},
    {"Combo boxes: empty, focused, disabled, dropped", 190, UiGallery_Combos},
    {"Report lists: own rows; owner-drawn rows", 206, UiGallery_ReportLists},
    {"Chat-key button, bitmap button and combo box", 26, UiGallery_ChatKeys},
};

// Where section i lies on its page, and which page: the sections flow down
// the left column, then the right, then onto the next page.
int Lay(int* page, UiRect* area, int index) {
  // The flow is replayed from the first section on each call, so no state is kept and a section's
  // place depends on the heights of those before it. Changing a height in the table can move the
  // later sections to another column or page.
  int p = 0, column = 0, y = UI_GALLERY_TOP;
  for (int i = 0; i <= index; i++) {
    const int need = UI_GALLERY_TITLE_H + kSections[i].height + 10;
    // The second test keeps a section taller than a whole column at the top of the current one;
    // without it, such a section would leave an empty column behind.
    if (y + need > UI_GALLERY_BOTTOM && y > UI_GALLERY_TOP) {
      y = UI_GALLERY_TOP;
      if (++column == 2) {
        column = 0;
        p++;
      }
    }
    if (i == index) {
      const int left = UI_GALLERY_LEFT + column * (UI_GALLERY_COLUMN_W + UI_GALLERY_GAP);
      *area = Ui_MakeRect(left, y + UI_GALLERY_TITLE_H, UI_GALLERY_COLUMN_W, kSections[i].height);
      *page = p;
    }
    y += need;
  }
  return 1;
}
}  // namespace

const UiGallerySection* UiGallery_Sections(int* count) {
  *count = (int)(sizeof kSections / sizeof kSections[0]);
  return kSections;
}

int CUiGallery::PageCount() {
  int count = 0, page = 0;
  UiRect area;
  UiGallery_Sections(&count);
  // Sections do not flow backwards, so the last one lies on the last page. Pages count from 0,
  // hence the 1 added below; an empty table would still give one page.
  if (count > 0) Lay(&page, &area, count - 1);
  return page + 1;
}

CUiGallery::CUiGallery(int page) : CUiDialog(&kGalleryTemplate, nullptr), page_(page) {}

CUiGallery::~CUiGallery() {
  // The window goes first, while the control objects behind its child windows still exist.
  if (IsWindow()) DestroyWindow();
  for (CUiControl* c : controls_) delete c;
}

CUiControl* CUiGallery::Place(CUiControl* control, int id, const UiRect& rect, uint32_t style, const char* text) {
  // Ownership passes before the window is made, so the control must come from new and is deleted
  // by the gallery even if CreateEx fails. The same pointer is returned, which is what lets the
  // builders cast it back to its own class.
  controls_.push_back(control);
  control->CreateEx(this, id, rect, style | UI_WS_VISIBLE, text);
  return control;
}

CUiControl* CUiGallery::Control(int id) const {
  // Controls of other pages were not built, so their ids answer null.
  for (CUiControl* c : controls_)
    if (c->IsWindow() && c->GetDlgCtrlID() == id) return c;
  return nullptr;
}

bool CUiGallery::OnInitDialog() {
  // Controls left from an earlier opening are deleted first, so that opening the gallery again
  // does not keep two sets.
  for (CUiControl* c : controls_) delete c;
  controls_.clear();
  placed_.clear();
  int count = 0;
  const UiGallerySection* sections = UiGallery_Sections(&count);
  for (int i = 0; i < count; i++) {
    int page = 0;
    UiRect area;
    Lay(&page, &area, i);
    if (page != page_) continue;
    // The pointer into the section table stays valid, as the table is static.
    placed_.push_back({&sections[i], area});
    sections[i].build(this, area);
  }
  return false;  // no control starts focused: the focused look is shown by the sections
}

void CUiGallery::OnPaint(CUiPainter& p) {
  p.FillRect(GetClientRect(), UI_COLOUR_FACE);
  char title[64];
  // page_ counts from 0, so page 0 is shown as 1.
  std::snprintf(title, sizeof title, "Toolkit gallery, page %d of %d", page_ + 1, PageCount());
  p.DrawText(title, {UI_GALLERY_LEFT, 6, 628, 26}, Ui_FontOfSize(GetFont(), 16), UI_COLOUR_TEXT, UI_DT_SINGLELINE);
  p.FillRect({UI_GALLERY_LEFT, 28, 628, 29}, UI_COLOUR_SHADOW);
  // A title fills the strip of UI_GALLERY_TITLE_H that Lay left free above the section's area,
  // ending a pixel short of the controls.
  for (const Placed& s : placed_)
    p.DrawText(s.section->title, {s.area.left, s.area.top - UI_GALLERY_TITLE_H, s.area.right, s.area.top - 1},
               GetFont(), Ui_Rgb(0, 0, 128), UI_DT_SINGLELINE);
}
