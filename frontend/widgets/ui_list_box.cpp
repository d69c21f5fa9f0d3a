/*
 * Draws and drives a list box and a drop-down combo box over models that hold the items, the
 * selection, the caret and the first row shown. The list box and the combo's dropped window share
 * the functions that paint a list field and turn a y into a row, so drawing and hit testing use
 * one geometry. Input handlers hand the event to the model, then repaint, and notify the parent
 * when the model reports a change. The combo's dropped flag lives in its model; SyncDropped brings
 * the list window and the mouse capture in line with it, so it runs after the flag changes.
 */
#include "frontend/widgets/ui_list_box.h"

#include <algorithm>
#include <cstring>

#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"

namespace {
enum { FIELD_EDGE = 2, TEXT_INSET = 4 };

// UI_DT_NOPREFIX keeps an ampersand in an item as plain text, and a text too wide for its row ends
// in an ellipsis.
const int kTextFlags = UI_DT_LEFT | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS;

int Modifiers(int flags) {
  return ((flags & UI_MK_SHIFT) ? LISTBOX_SHIFT : 0) | ((flags & UI_MK_CONTROL) ? LISTBOX_CTRL : 0);
}

// Counts whole rows only: a field 100 pixels high with 15-pixel rows gives 96 / 15 = 6. A field
// too low for even one row still counts as 1.
int RowsIn(const UiRect& r, const UiFont& font) {
  return std::max(1, (r.Height() - 2 * FIELD_EDGE) / Ui_ListRowHeight(font));
}
}  // namespace

// The floor of 8 also keeps the divisions by this height away from zero.
int Ui_ListRowHeight(const UiFont& font) { return std::max(8, Ui_LineHeight(font) + 2); }

namespace {
// The thumb's top and bottom in the track.
void Thumb(const UiRect& track, int first, int shown, int count, int* top, int* bottom) {
  // With a 100-pixel track, first 5, shown 10 and count 20, the thumb runs from 25 to 75 below the
  // track's top. max(1, count) keeps an empty list from dividing by zero.
  const int span = track.Height();
  *top = track.top + span * first / std::max(1, count);
  *bottom = std::max(*top + 6, track.top + span * std::min(count, first + shown) / std::max(1, count));
}
}  // namespace

void Ui_PaintScrollTrack(CUiPainter& p, const UiRect& track, int first, int shown, int count) {
  if (track.IsEmpty()) return;
  p.FillRect(track, UI_COLOUR_FACE);
  int top, bottom;
  Thumb(track, first, shown, count, &top, &bottom);
  // Cut at the track's end, since the 6-pixel minimum can carry a thumb near the bottom past it.
  const UiRect thumb = {track.left + 1, top, track.right - 1, std::min(bottom, track.bottom)};
  p.FillRect(thumb, UI_COLOUR_FACE);
  p.Bevel(thumb, false);
}

int Ui_ScrollTrackHit(const UiRect& track, int first, int shown, int count, int y) {
  int top, bottom;
  Thumb(track, first, shown, count, &top, &bottom);
  return y < top ? -1 : y >= bottom ? 1 : 0;
}

UiRect Ui_ListFieldTrack(const UiRect& r, const ListBoxModel& m, const UiFont& font) {
  // The empty rectangle is also the sign that no track is needed: Ui_PaintListField then runs its
  // rows to the right edge, and Ui_PaintScrollTrack returns at once.
  if (static_cast<int>(m.items.size()) <= RowsIn(r, font)) return {0, 0, 0, 0};
  return {r.right - FIELD_EDGE - UI_SCROLL_TRACK_W, r.top + FIELD_EDGE, r.right - FIELD_EDGE, r.bottom - FIELD_EDGE};
}

void Ui_PaintListField(CUiPainter& p, const UiRect& r, const ListBoxModel& m, const UiFont& font, bool focused,
                       bool enabled) {
  p.FillRect(r, UI_COLOUR_WINDOW);
  p.Edge(r, UI_COLOUR_SHADOW, UI_COLOUR_LIGHT);
  const int rowH = Ui_ListRowHeight(font);
  const int rows = RowsIn(r, font);
  const int count = static_cast<int>(m.items.size());
  const UiRect track = Ui_ListFieldTrack(r, m, font);
  // Rows end where the track begins, so neither the selection fill nor the text runs under the
  // thumb.
  const int right = track.IsEmpty() ? r.right - FIELD_EDGE : track.left;
  for (int k = 0; k < rows && m.top + k < count; k++) {
    const int i = m.top + k;
    const UiRect row = {r.left + FIELD_EDGE, r.top + FIELD_EDGE + k * rowH, right, r.top + FIELD_EDGE + (k + 1) * rowH};
    const bool selected = m.items[i].selected != 0;
    if (selected) p.FillRect(row, enabled ? UI_COLOUR_SELECTION : UI_COLOUR_FACE);
    UiColour ink = !enabled ? UI_COLOUR_GRAY_TEXT : selected ? UI_COLOUR_SELECTION_TEXT : UI_COLOUR_TEXT;
    p.DrawText(m.items[i].text.c_str(), Ui_InflateRect(row, -TEXT_INSET, 0), font, ink, kTextFlags);
    if (focused && i == m.caret) p.FocusRect(row);
  }
  Ui_PaintScrollTrack(p, track, m.top, rows, count);
}

int Ui_ListFieldRowAt(const UiRect& r, const ListBoxModel& m, const UiFont& font, int y) {
  if (y < r.top + FIELD_EDGE || y >= r.bottom - FIELD_EDGE) return LISTBOX_ERR;
  // For r.top 0, m.top 5, 15-pixel rows and y 40 this is 5 + 38 / 15 = 7. Only y is looked at; a
  // caller that cares about x checks it first.
  int index = m.top + (y - r.top - FIELD_EDGE) / Ui_ListRowHeight(font);
  return index < static_cast<int>(m.items.size()) ? index : LISTBOX_ERR;
}

// The list box.

void CUiListBox::Setup() {
  const uint32_t style = GetStyle();
  // Extended selection wins when both selection styles are set.
  int mode = (style & UI_LBS_EXTENDEDSEL) ? LISTBOX_EXTENDED : (style & UI_LBS_MULTIPLESEL) ? LISTBOX_MULTIPLE : LISTBOX_SINGLE;
  ListBox_Init(&model_, mode, (style & UI_LBS_SORT) ? 1 : 0, RowsIn(GetClientRect(), GetFont()));
}

int64_t CUiListBox::WindowProc(int message, int64_t wParam, int64_t lParam) {
  // The model is set up on creation because the style, client size and font come from the window;
  // strings are therefore added after the window is made. A later size change touches only the row
  // count and leaves the items alone.
  if (message == UI_WM_CREATE) Setup();
  if (message == UI_WM_SIZE) model_.rowsShown = RowsIn(GetClientRect(), GetFont());
  return CUiControl::WindowProc(message, wParam, lParam);
}

void CUiListBox::ResetContent() {
  ListBox_ResetContent(&model_);
  Invalidate();
}

void CUiListBox::OnPaint(CUiPainter& p) {
  model_.rowsShown = RowsIn(GetClientRect(), GetFont());
  Ui_PaintListField(p, GetClientRect(), model_, GetFont(), LooksFocused(), IsWindowEnabled());
}

void CUiListBox::OnLButtonDown(int flags, UiPoint p) {
  SetFocus();
  const UiRect track = Ui_ListFieldTrack(GetClientRect(), model_, GetFont());
  if (track.Contains(p)) {
    // A page is one row less than what is shown, so one row stays in view as a landmark: with 10
    // rows shown from 0, a click below the thumb moves the top to 9, formerly the last row.
    const int page = std::max(1, model_.rowsShown - 1);
    const int step = Ui_ScrollTrackHit(track, model_.top, model_.rowsShown, GetCount(), p.y);
    ListBox_SetTopIndex(&model_, std::clamp(model_.top + step * page, 0, std::max(0, GetCount() - 1)));
    Invalidate();
    return;
  }
  // A press below the last item gives LISTBOX_ERR, which still goes to the model; its answer alone
  // decides whether the parent is told.
  int index = Ui_ListFieldRowAt(GetClientRect(), model_, GetFont(), p.y);
  if (ListBox_Click(&model_, index, Modifiers(flags | UiLoop_ModifierKeys()))) NotifyParent(UI_CBN_SELCHANGE);
  Invalidate();
}

void CUiListBox::OnLButtonDblClk(int flags, UiPoint p) {
  // The second press is first handled as an ordinary one, so a change of selection is reported
  // before the double click.
  OnLButtonDown(flags, p);
  if (Ui_ListFieldRowAt(GetClientRect(), model_, GetFont(), p.y) >= 0) NotifyParent(UI_CBN_DBLCLK);
}

void CUiListBox::OnKeyDown(int key, int repeat) {
  int before = model_.caret;
  int changed = ListBox_Key(&model_, key, Modifiers(UiLoop_ModifierKeys()));
  // A key that moved nothing, such as Up on the first row, goes on to the base class. Space is
  // kept even when it changes nothing.
  if (!changed && before == model_.caret && key != LISTBOX_KEY_SPACE) {
    CUiControl::OnKeyDown(key, repeat);
    return;
  }
  if (changed) NotifyParent(UI_CBN_SELCHANGE);
  Invalidate();
}

// The combo box's dropped list: a window over every other, below (or
// above) the box, holding the mouse while it is shown.

class CUiComboDropList : public CUiWnd {
 public:
  explicit CUiComboDropList(CUiComboBox* owner) : owner_(owner) {}
  void OnPaint(CUiPainter& p) override {
    // The list draws straight from the owner's model and keeps no copy. It is painted as focused
    // so that the caret row is framed, although the keys go to the box.
    Ui_PaintListField(p, GetClientRect(), owner_->model_.list, owner_->GetFont(), true, true);
    p.FrameRect(GetClientRect(), UI_COLOUR_TEXT);
  }
  void OnMouseMove(int, UiPoint p) override {
    // With the mouse captured, moves outside the list arrive here too; skipping them leaves the
    // caret on the last row hovered.
    if (GetClientRect().Contains(p)) owner_->DroppedHover(Row(p));
  }
  void OnLButtonDown(int, UiPoint p) override {
    ListBoxModel& m = owner_->model_.list;
    const UiRect track = Ui_ListFieldTrack(GetClientRect(), m, owner_->GetFont());
    if (track.Contains(p)) {
      const int step = Ui_ScrollTrackHit(track, m.top, m.rowsShown, static_cast<int>(m.items.size()), p.y);
      // Paging returns before DroppedClick, so the list stays open and nothing is chosen.
      ListBox_SetTopIndex(&m, std::max(0, m.top + step * std::max(1, m.rowsShown - 1)));
      Invalidate();
      return;
    }
    // A press on the box itself closes the list as a click outside does.
    owner_->DroppedClick(GetClientRect().Contains(p) ? Row(p) : COMBO_ERR);
  }
  void OnCaptureChanged() override {
    // Losing the mouse while the flag is still set closes the list without a choice. Code that
    // closes the list clears the flag before it releases the capture, which makes this a no-op and
    // stops a second close.
    if (owner_->model_.dropped) owner_->DroppedClick(COMBO_ERR);
  }

 private:
  int Row(UiPoint p) const { return Ui_ListFieldRowAt(GetClientRect(), owner_->model_.list, owner_->GetFont(), p.y); }
  CUiComboBox* owner_;
};

CUiComboBox::~CUiComboBox() { DestroyDropped(); }

void CUiComboBox::Setup() {
  Combo_Init(&model_, (GetStyle() & (UI_CBS_SORT | UI_LBS_SORT)) ? 1 : 0, COMBO_DROPPED_ROWS);
}

int64_t CUiComboBox::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_WM_CREATE) Setup();
  if (message == UI_WM_COMBO_DROP_LOOK) {
    Combo_ShowDropDown(&model_, 1);
    SyncDropped(false);
    return 0;
  }
  if (message == UI_WM_DESTROY) {
    // Cleared before the capture is released, so OnCaptureChanged does not treat the teardown as a
    // click and set the focus to a box that is going away.
    model_.dropped = 0;
    DestroyDropped();
  }
  return CUiControl::WindowProc(message, wParam, lParam);
}

void CUiComboBox::ResetContent() {
  Combo_ResetContent(&model_);
  SyncDropped();
  Invalidate();
}

UiRect CUiComboBox::DroppedRect() const {
  const UiRect box = GetWindowRect();
  const int rows = std::max(1, std::min(GetCount(), model_.list.rowsShown));
  const int h = rows * Ui_ListRowHeight(GetFont()) + 2 * FIELD_EDGE;
  // The list flips above the box only if it would pass y 480 below and fits above. A 154-pixel
  // list under a box from 378 to 400 would end at 554, so it lies from 224 to 378. When neither
  // side has room it stays below.
  if (box.bottom + h > 480 && box.top - h >= 0) return {box.left, box.top - h, box.right, box.top};
  return {box.left, box.bottom, box.right, box.bottom + h};
}

// The dropped list's window is made the first time the list drops and is
// only shown and hidden after that (a click in it closes it from inside
// its own handler), until the combo's window goes.
void CUiComboBox::SyncDropped(bool capture) {
  if (model_.dropped && IsWindow()) {
    if (dropped_ == nullptr) {
      dropped_ = new CUiComboDropList(this);
      dropped_->CreateEx(nullptr, 0, DroppedRect(), 0, "");
    }
    // Set before MoveWindow because DroppedRect sizes the window from rowsShown. Three items give
    // three rows, and an empty combo still shows one blank row.
    model_.list.rowsShown = std::max(1, std::min(GetCount(), static_cast<int>(COMBO_DROPPED_ROWS)));
    ListBox_ShowCaret(&model_.list);
    dropped_->MoveWindow(DroppedRect());
    Ui_BringToTop(dropped_);
    dropped_->ShowWindow(true);
    if (capture) dropped_->SetCapture();
    dropped_->Invalidate();
  } else if (dropped_ != nullptr && dropped_->IsWindowVisible()) {
    if (Ui_GetCapture() == dropped_) Ui_ReleaseCapture();
    dropped_->ShowWindow(false);
  }
  Invalidate();
}

void CUiComboBox::DestroyDropped() {
  if (dropped_ == nullptr) return;
  CUiComboDropList* list = dropped_;
  // The member is cleared first, so anything the release or the destruction calls back into finds
  // no list window to use or delete again.
  dropped_ = nullptr;
  if (Ui_GetCapture() == list) Ui_ReleaseCapture();
  list->DestroyWindow();
  delete list;
}

void CUiComboBox::AfterModel(int changed) {
  // The window is brought in line before the parent is told, so its handler already meets the list
  // in its new state.
  SyncDropped();
  if (changed) NotifyParent(UI_CBN_SELCHANGE);
}

void CUiComboBox::ShowDropDown(bool show) {
  Combo_ShowDropDown(&model_, show ? 1 : 0);
  SyncDropped();
}

// Posted, so the list drops once the screen around the box is up and the
// list's window lies over it.
void CUiComboBox::ShowDroppedLook() { PostMessage(UI_WM_COMBO_DROP_LOOK); }

void CUiComboBox::DroppedClick(int index) {
  // The focus goes to the box and not to the list window, so keys keep reaching this class.
  SetFocus();
  AfterModel(Combo_ClickList(&model_, index));
}

void CUiComboBox::DroppedHover(int index) {
  // Repeated moves within one row, and moves over no row, cause no repaint.
  if (index == model_.list.caret || index < 0) return;
  Combo_Hover(&model_, index);
  if (dropped_ != nullptr) dropped_->Invalidate();
}

void CUiComboBox::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  const bool enabled = IsWindowEnabled();
  p.FillRect(c, enabled ? UI_COLOUR_WINDOW : UI_COLOUR_FACE);
  p.Edge(c, UI_COLOUR_SHADOW, UI_COLOUR_LIGHT);
  // The drop button: a raised square at the right with a down arrow.
  const int side = std::max(8, c.Height() - 2 * FIELD_EDGE);
  const UiRect button = {c.right - FIELD_EDGE - side, c.top + FIELD_EDGE, c.right - FIELD_EDGE, c.bottom - FIELD_EDGE};
  p.FillRect(button, UI_COLOUR_FACE);
  p.Bevel(button, model_.dropped != 0);
  const int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
  // Four one-pixel lines, 7, 5, 3 and 1 pixels wide, stack into a triangle pointing down.
  for (int k = 0; k < 4; k++) p.FillRect({cx - 3 + k, cy - 1 + k, cx + 4 - k, cy + k}, enabled ? UI_COLOUR_TEXT : UI_COLOUR_SHADOW);
  const UiRect text = {c.left + FIELD_EDGE + 1, c.top + FIELD_EDGE + 1, button.left - 1, c.bottom - FIELD_EDGE - 1};
  // While the list is open it carries the highlight, so the box is drawn without its own.
  const bool focused = LooksFocused() && !model_.dropped;
  if (focused) p.FillRect(text, UI_COLOUR_SELECTION);
  UiColour ink = !enabled ? UI_COLOUR_GRAY_TEXT : focused ? UI_COLOUR_SELECTION_TEXT : UI_COLOUR_TEXT;
  p.DrawText(Combo_Text(&model_), Ui_InflateRect(text, -TEXT_INSET + 1, 0), GetFont(), ink, kTextFlags);
  if (focused) p.FocusRect(text);
}

void CUiComboBox::OnLButtonDown(int, UiPoint) {
  SetFocus();
  Combo_ClickBox(&model_);
  SyncDropped();
}

void CUiComboBox::OnKeyDown(int key, int repeat) {
  // Return and Escape are taken only while the list is open; with it closed they go to the base
  // class like any other key not listed here.
  const bool mine = key == LISTBOX_KEY_UP || key == LISTBOX_KEY_DOWN || key == LISTBOX_KEY_PAGE_UP ||
                    key == LISTBOX_KEY_PAGE_DOWN || key == LISTBOX_KEY_HOME || key == LISTBOX_KEY_END ||
                    key == COMBO_KEY_F4 || ((key == COMBO_KEY_RETURN || key == COMBO_KEY_ESCAPE) && model_.dropped);
  if (!mine) {
    CUiControl::OnKeyDown(key, repeat);
    return;
  }
  AfterModel(Combo_Key(&model_, key, 0));
}

void CUiComboBox::OnChar(const char* utf8) {
  // Control characters are dropped. The unsigned cast matters where char is signed: the lead byte
  // of a multi-byte character would otherwise be negative and fail the 0x20 test.
  if (utf8 == nullptr || utf8[0] == '\0' || static_cast<unsigned char>(utf8[0]) < 0x20) return;
  AfterModel(Combo_Key(&model_, 0, utf8[0]));
}

void CUiComboBox::OnKillFocus() {
  // A list that holds the mouse stays open here. One dropped without the capture is closed
  // directly, with no choice made and no notice to the parent.
  if (model_.dropped && Ui_GetCapture() != dropped_) {
    model_.dropped = 0;
    SyncDropped();
  }
  Invalidate();
}

// The gallery: a single-selection list, a multiple-selection one with its
// caret, a focused one and a disabled one; combo boxes closed, chosen and
// focused, disabled, and one with its list dropped over what lies below.

namespace {
// The strings go in after Place, once the window and its model exist. Count may be at most 8, the
// length of the table.
CUiListBox* PlaceList(CUiGallery* g, const UiRect& r, uint32_t style, int count) {
  CUiListBox* list = static_cast<CUiListBox*>(g->Place(new CUiListBox, g->NextId(), r, UI_WS_TABSTOP | style, ""));
  const char* clubs[] = {"Atlanta", "Boston", "Chicago", "Denver", "El Paso", "Fresno", "Gary", "Houston"};
  for (int i = 0; i < count; i++) list->AddString(clubs[i]);
  return list;
}

UiRect Quarter(const UiRect& a, int i) {
  // Three gaps of 6 make the 18: an area 300 wide gives lists of 70 at 0, 76, 152 and 228.
  const int w = (a.Width() - 18) / 4;
  return Ui_MakeRect(a.left + i * (w + 6), a.top, w, a.Height());
}
}  // namespace

void UiGallery_ListBoxes(CUiGallery* g, const UiRect& a) {
  PlaceList(g, Quarter(a, 0), 0, 8)->SetCurSel(1);
  CUiListBox* multi = PlaceList(g, Quarter(a, 1), UI_LBS_MULTIPLESEL, 8);
  multi->SetSel(0, 1);
  multi->SetSel(2, 1);
  multi->SetSel(3, 1);
  multi->SetCaretIndex(2);
  // Only the look is set, so two lists on one page can appear focused at the same time.
  multi->SetFocusLook(true);
  CUiListBox* focused = PlaceList(g, Quarter(a, 2), UI_LBS_EXTENDEDSEL, 8);
  focused->SetSel(4, 1);
  focused->SetSel(5, 1);
  focused->SetCaretIndex(5);
  focused->SetFocusLook(true);
  CUiListBox* off = PlaceList(g, Quarter(a, 3), 0, 3);
  off->SetCurSel(0);
  off->EnableWindow(false);
}

void UiGallery_Combos(CUiGallery* g, const UiRect& a) {
  const char* clubs[] = {"Atlanta", "Boston", "Chicago", "Denver", "El Paso", "Fresno", "Gary", "Houston", "Irving", "Joliet"};
  // Three boxes and two 6-pixel gaps fill the first row: 96 each in an area of 300. The fourth
  // starts a new row 30 pixels down, with its list free to cover what lies below.
  const int w = (a.Width() - 12) / 3;
  for (int i = 0; i < 4; i++) {
    const UiRect r = i < 3 ? Ui_MakeRect(a.left + i * (w + 6), a.top, w, 22) : Ui_MakeRect(a.left, a.top + 30, w, 22);
    CUiComboBox* c = static_cast<CUiComboBox*>(g->Place(new CUiComboBox, g->NextId(), r, UI_WS_TABSTOP, ""));
    for (const char* club : clubs) c->AddString(club);
    if (i == 0) continue;  // nothing chosen yet
    c->SetCurSel(i + 1);
    if (i == 1) c->SetFocusLook(true);
    if (i == 2) c->EnableWindow(false);
    if (i == 3) c->ShowDroppedLook();
  }
}
