/*
 * Shows rows under column headers, while a ReportListModel holds the rows, columns, scroll
 * position and selection. Mouse and key messages go to the model, which queues notes; DeliverNotes
 * hands these to virtual handlers, whose defaults send UI_WM_NOTIFY to the parent. Layout copies
 * the window's size and the font's heights into the model, so hit tests and painting agree. A row
 * drag adds a drag session, a floating picture of the row and the mouse capture: BeginDrag sets
 * them up, DragMove updates them and EndDrag takes them down. The last part fills sample lists for
 * the gallery.
 */
#include "frontend/widgets/ui_report_list.h"

#include <algorithm>
#include <cstring>

#include "frontend/widgets/list_box_model.h"
#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "platform/presenter.h"

namespace {
// The cursor sits DRAG_HOT pixels in from the drag picture's left and top; a row wider than
// DRAG_IMAGE_MAX_W is cut to that width.
enum { DRAG_HOT = 8, DRAG_IMAGE_MAX_W = 240 };

const int kCellFlags = UI_DT_SINGLELINE | UI_DT_VCENTER | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS;

int AlignFlags(int format) {
  return format == REPORT_RIGHT ? UI_DT_RIGHT : format == REPORT_CENTER ? UI_DT_CENTER : UI_DT_LEFT;
}

// The model's plain callback, turned back into a virtual call: user is the list that the
// constructor registered, so a derived class supplies text by overriding GetCellText.
void CellText(const ReportListModel*, int item, int subItem, intptr_t data, char* out, int size, void* user) {
  static_cast<CUiReportList*>(user)->GetCellText(item, subItem, data, out, size);
}

// Inverts the pixels of a frame `thickness` wide just inside r.
void InvertFrame(CUiPainter& p, const UiRect& r, int thickness) {
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) {
      bool edge = x < r.left + thickness || x >= r.right - thickness || y < r.top + thickness || y >= r.bottom - thickness;
      // Inverting keeps the frame visible on any background except mid-grey: 0x0000FF becomes
      // 0xFFFF00. It relies on the pixels beneath having just been repainted, since a second
      // inversion would restore them.
      if (edge) p.SetPixel(x, y, p.GetPixel(x, y) ^ 0xFFFFFF);
    }
}
}  // namespace

// The picture of the dragged row, following the cursor over every window;
// it is skipped when the window under the cursor is looked up.
class CUiDragImage : public CUiWnd {
 public:
  // Takes the pixels of a rectangle of the last painted picture.
  void Capture(const UiRect& pictureRect) {
    w_ = std::min(pictureRect.Width(), static_cast<int>(DRAG_IMAGE_MAX_W));
    h_ = pictureRect.Height();
    // Starting from the face colour gives a defined value to pixels that lie outside the picture,
    // or to all of them when there is no picture.
    pixels_.assign(static_cast<size_t>(std::max(0, w_ * h_)), UI_COLOUR_FACE);
    const Picture* picture = UiLoop_Picture();
    for (int y = 0; y < h_; y++)
      for (int x = 0; x < w_; x++) {
        int px = pictureRect.left + x, py = pictureRect.top + y;
        if (picture != nullptr && px >= 0 && py >= 0 && px < PICTURE_WIDTH && py < PICTURE_HEIGHT)
          pixels_[y * w_ + x] = picture->pixels[py * PICTURE_WIDTH + px] & 0xFFFFFF;
      }
  }
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Half over what lies under it, so the target shows through.
  void OnPaint(CUiPainter& p) override {
    for (int y = 0; y < h_; y++)
      for (int x = 0; x < w_; x++) {
        UiColour a = pixels_[y * w_ + x], b = p.GetPixel(x, y);
        // Averages the two colours channel by channel. The mask drops the bit that the shift moves
        // into the next channel, and 0x7F + 0x7F is 0xFE, so no channel carries into another:
        // white over black gives 0x7F7F7F.
        p.SetPixel(x, y, ((a >> 1) & 0x7F7F7F) + ((b >> 1) & 0x7F7F7F));
      }
    p.FrameRect({0, 0, w_, h_}, UI_COLOUR_SHADOW);
  }
  bool IsHitTransparent() const override { return true; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<UiColour> pixels_;
};

// Draws a triangle outline in the right end of a header cell, with its point up for ascending and
// down for descending. A cell 20 high gives size 6, so the arrow's centre lies 12 pixels left of
// the cell's right edge.
void Ui_PaintSortArrow(CUiPainter& p, const UiRect& item, bool ascending) {
  const int size = std::max(3, (item.Height() - 8) / 2);
  const int right = item.right - 6, left = right - 2 * size;
  const int top = item.top + (item.Height() - size) / 2;
  for (int k = 0; k < size; k++) {
    // Row k of the triangle, from its point down (ascending) or up.
    const int y = ascending ? top + k : top + size - 1 - k;
    // Spreads the rows from 0 to the full size: for size 6 the half widths are 0, 1, 2, 3, 4 and
    // 6.
    const int half = k * size / std::max(1, size - 1);
    const int cx = (left + right) / 2;
    p.SetPixel(cx - half, y, UI_COLOUR_LIGHT);
    p.SetPixel(cx + half, y, UI_COLOUR_SHADOW);
  }
  const int baseY = ascending ? top + size - 1 : top;
  p.FillRect({(left + right) / 2 - size + 1, baseY, (left + right) / 2 + size, baseY + 1},
             ascending ? UI_COLOUR_LIGHT : UI_COLOUR_SHADOW);
}

// The geometry starts at zero and is filled in by Layout once there is a window. The model keeps
// this object's address for its text callback, so the list must stay at that address.
CUiReportList::CUiReportList(bool ownsItemData, bool singleSelection) {
  ReportList_Init(&model_, ownsItemData ? 1 : 0, singleSelection ? 1 : 0, 0, 0, 0, 1);
  ReportList_SetTextCallback(&model_, CellText, this);
  DropTargets_Clear(&targets_);
}

CUiReportList::~CUiReportList() {
  // Ends the session and deletes the drag picture without a drop, while the members EndDrag uses
  // still exist.
  if (dragging_) EndDrag(false);
  // The rows go while the object is whole, so owned row objects are
  // deleted here, once.
  ReportList_Free(&model_);
}

int CUiReportList::HeaderHeight() const { return Ui_LineHeight(GetFont()) + 6; }
int CUiReportList::RowHeight() const { return std::max(8, Ui_LineHeight(GetFont()) + 3); }

// An empty rectangle means that all rows fit and there is no track. Otherwise the track runs from
// under the header down the right side, one pixel in from the window's edge that OnPaint draws.
UiRect CUiReportList::ScrollTrack() const {
  if (GetItemCount() <= ReportList_RowsShown(&model_)) return {0, 0, 0, 0};
  const UiRect c = GetClientRect();
  return {c.right - 1 - UI_SCROLL_TRACK_W, model_.headerHeight, c.right - 1, c.bottom - 1};
}

// The model knows no window or font, so its hit tests and row rectangles are only as current as
// the last call here. OnPaint calls it too, which picks up a changed font.
void CUiReportList::Layout() {
  const UiRect c = GetClientRect();
  model_.width = c.Width();
  model_.height = c.Height();
  model_.headerHeight = HeaderHeight();
  model_.rowHeight = RowHeight();
}

int64_t CUiReportList::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_WM_CREATE || message == UI_WM_SIZE) Layout();
  // A drag must end before the base class handles the destruction, while the list can still give
  // up the capture.
  if (message == UI_WM_DESTROY && dragging_) EndDrag(false);
  return CUiControl::WindowProc(message, wParam, lParam);
}

int CUiReportList::InsertColumn(int index, const char* title, int format, int width) {
  Invalidate();
  return ReportList_InsertColumn(&model_, index, title, format, width);
}

int CUiReportList::SetColumnTitle(int column, const char* title) {
  Invalidate();
  return ReportList_SetColumnTitle(&model_, column, title);
}

int CUiReportList::SetColumnWidth(int column, int width) {
  Invalidate();
  // These two values of width ask for a measured width instead of giving one. The font is a local
  // copy, passed only for the length of the call.
  if (width == REPORT_AUTOSIZE || width == REPORT_AUTOSIZE_USEHEADER) {
    auto measure = [](const char* text, void* font) { return Ui_TextWidth(*static_cast<const UiFont*>(font), text); };
    UiFont font = GetFont();
    return ReportList_AutoSizeColumn(&model_, column, width, measure, &font);
  }
  return ReportList_SetColumnWidth(&model_, column, width);
}

int CUiReportList::InsertItem(int index, const char* text) {
  Invalidate();
  return ReportList_InsertItem(&model_, index, text);
}

int CUiReportList::SetItemText(int item, int subItem, const char* text) {
  Invalidate();
  return ReportList_SetItemText(&model_, item, subItem, text);
}

int CUiReportList::SetItemData(int item, intptr_t data) { return ReportList_SetItemData(&model_, item, data); }

int CUiReportList::DeleteItem(int item) {
  Invalidate();
  return ReportList_DeleteItem(&model_, item);
}

void CUiReportList::DeleteAllItems() {
  Invalidate();
  ReportList_DeleteAllItems(&model_);
}

int CUiReportList::SetItemState(int item, int state, int mask) {
  int result = ReportList_SetItemState(&model_, item, state, mask);
  // A change made by code reaches the parent in the same way as one made by the mouse, and before
  // this method returns. A parent that sets states from its UI_LVN_ITEMCHANGED handler therefore
  // re-enters this list.
  DeliverNotes();
  Invalidate();
  return result;
}

void CUiReportList::SortItems(ReportCompareFn compare, void* user) {
  ReportList_SortItems(&model_, compare, user);
  Invalidate();
}

int CUiReportList::SetSortMark(int column, bool ascending) {
  Invalidate();
  return ReportList_SetSortMark(&model_, column, ascending ? 1 : 0);
}

// On failure *out is left untouched, so callers must test the result or set the rectangle
// beforehand.
bool CUiReportList::GetItemRect(int item, int kind, UiRect* out) const {
  int x, y, w, h;
  if (!ReportList_GetItemRect(&model_, item, kind, &x, &y, &w, &h)) return false;
  *out = Ui_MakeRect(x, y, w, h);
  return true;
}

// The vertical middle of a row in picture coordinates: a row from 20 to 36 gives y 28. An item
// without a rectangle gives the client corner (0, 0), whatever x was.
UiPoint CUiReportList::RowPoint(int item, int x) const {
  UiRect r = {0, 0, 0, 0};
  if (!GetItemRect(item, REPORT_RECT_BOUNDS, &r)) x = 0;
  return ClientToScreen({x, (r.top + r.bottom) / 2});
}

void CUiReportList::EnsureVisible(int item) {
  ReportList_EnsureVisible(&model_, item);
  Invalidate();
}

// Returns whether the setting changed, not what it was or is.
bool CUiReportList::SetOwnerDraw(bool on) {
  if (ownerDraw_ == on) return false;
  ownerDraw_ = on;
  Invalidate();
  return true;
}

void CUiReportList::Notify(int code, int item, int subItem, UiPoint p, int64_t data) {
  if (GetParent() == nullptr) return;
  // The notice lives on this stack frame and is passed by address, so a handler must copy what it
  // wants to keep. A list without a parent drops the notice.
  UiNotify n{this, GetDlgCtrlID(), code, item, subItem, p, data};
  GetParent()->SendMessage(UI_WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<int64_t>(&n));
}

void CUiReportList::OnClick(int item, int subItem, UiPoint p) { Notify(UI_NM_CLICK, item, subItem, p, 0); }
void CUiReportList::OnDblClk(int item, int subItem, UiPoint p) { Notify(UI_NM_DBLCLK, item, subItem, p, 0); }
void CUiReportList::OnRClick(int item, int subItem, UiPoint p) { Notify(UI_NM_RCLICK, item, subItem, p, 0); }
// Notices that belong to no row carry -1 as item; the key travels in the data field, while header
// notices carry their column in subItem.
void CUiReportList::OnKeyNote(int key) { Notify(UI_LVN_KEYDOWN, -1, -1, {0, 0}, key); }
void CUiReportList::OnColumnClick(int column) { Notify(UI_LVN_COLUMNCLICK, -1, column, {0, 0}, 0); }
void CUiReportList::OnHeaderRClick(int column, UiPoint p) { Notify(UI_HDN_RCLICK, -1, column, p, 0); }

// The parent hears of the drag even when dragging is disabled; the list starts its own drag
// afterwards, and only if enabled.
void CUiReportList::OnBeginDrag(int item, UiPoint p) {
  Notify(UI_LVN_BEGINDRAG, item, 0, p, 0);
  if (dragEnabled_) BeginDrag(item, p);
}

// The notice reuses its fields: item is the dragged row, subItem the row dropped on and data the
// target list. The drop mode is not passed on, so only an override of this method sees it.
void CUiReportList::OnDrop(CUiReportList* target, int, int dragRow, int dropRow) {
  Notify(UI_LVN_DROP, dragRow, dropRow, {0, 0}, reinterpret_cast<int64_t>(target));
}

void CUiReportList::GetCellText(int, int, intptr_t, char* out, int size) {
  if (size > 0) out[0] = '\0';
}

// Runs after the model has finished with the input, so handlers may change rows or selection.
// Notes go out in the order the model gives them.
void CUiReportList::DeliverNotes() {
  for (const ReportNote& n : ReportList_TakeNotes(&model_)) {
    const UiPoint p = {n.x, n.y};
    switch (n.code) {
      case REPORT_NOTE_CLICK: OnClick(n.item, n.subItem, p); break;
      case REPORT_NOTE_DBLCLK: OnDblClk(n.item, n.subItem, p); break;
      case REPORT_NOTE_RCLICK: OnRClick(n.item, n.subItem, p); break;
      case REPORT_NOTE_KEYDOWN: OnKeyNote(n.key); break;
      case REPORT_NOTE_COLUMNCLICK: OnColumnClick(n.subItem); break;
      case REPORT_NOTE_HEADER_RCLICK: OnHeaderRClick(n.subItem, p); break;
      case REPORT_NOTE_BEGINDRAG: OnBeginDrag(n.item, p); break;
      case REPORT_NOTE_ITEMCHANGED:
        Notify(UI_LVN_ITEMCHANGED, n.item, 0, p, 0);
        Invalidate();
        break;
      default: break;
    }
    // A handler may have closed the window, for instance on a double click; the remaining notes
    // are then dropped. The list object itself must outlive this loop, since it is still read
    // here.
    if (!IsWindow()) return;
  }
}

void CUiReportList::OnLButtonDown(int, UiPoint p) {
  SetFocus();
  const UiRect track = ScrollTrack();
  if (track.Contains(p)) {
    const int rows = ReportList_RowsShown(&model_);
    // A page is one row less than is shown, so a row stays in view as a landmark: with 10 rows
    // shown, each step of the track hit moves 9. The max keeps a very low list moving by 1.
    ReportList_Scroll(&model_, Ui_ScrollTrackHit(track, model_.top, rows, GetItemCount(), p.y) * std::max(1, rows - 1));
    Invalidate();
    return;
  }
  // Taken before the model sees the press, so that moves and the release arrive even when the
  // cursor leaves the list.
  SetCapture();
  ReportList_MouseDown(&model_, p.x, p.y, REPORT_BUTTON_LEFT, 0);
  Invalidate();
  DeliverNotes();
}

void CUiReportList::OnLButtonDblClk(int, UiPoint p) {
  SetFocus();
  ReportList_MouseDown(&model_, p.x, p.y, REPORT_BUTTON_LEFT, 1);
  Invalidate();
  DeliverNotes();
}

void CUiReportList::OnRButtonDown(int, UiPoint p) {
  SetFocus();
  ReportList_MouseDown(&model_, p.x, p.y, REPORT_BUTTON_RIGHT, 0);
  Invalidate();
  DeliverNotes();
}

void CUiReportList::OnMouseMove(int flags, UiPoint p) {
  // During a drag the moves go only to the drag session; the model hears nothing more until the
  // release.
  if (dragging_) {
    DragMove(p);
    return;
  }
  ReportList_MouseMove(&model_, p.x, p.y, (flags & UI_MK_LBUTTON) ? 1 : 0);
  DeliverNotes();
}

void CUiReportList::OnLButtonUp(int, UiPoint p) {
  if (dragging_) {
    // Brings the drop target up to the release point before EndDrag uses it. The model still gets
    // its release, so that it does not go on thinking the button is down.
    DragMove(p);
    ReportList_MouseUp(&model_, p.x, p.y, REPORT_BUTTON_LEFT);
    EndDrag(true);
    return;
  }
  // Given up before the notes go out, so a handler that opens a dialog or menu does not find this
  // list holding the mouse.
  if (Ui_GetCapture() == this) Ui_ReleaseCapture();
  ReportList_MouseUp(&model_, p.x, p.y, REPORT_BUTTON_LEFT);
  DeliverNotes();
}

// Losing the mouse cancels a drag without a drop. EndDrag clears dragging_ before it releases the
// capture itself, so this does not run it a second time.
void CUiReportList::OnCaptureChanged() {
  if (dragging_) EndDrag(false);
}

void CUiReportList::OnKeyDown(int key, int repeat) {
  if (key == UI_KEY_APPS || (key == UI_KEY_F10 && (UiLoop_ModifierKeys() & UI_MK_SHIFT))) {
    OpenContextMenuFromKeys();
    return;
  }
  const bool moves = key == LISTBOX_KEY_UP || key == LISTBOX_KEY_DOWN || key == LISTBOX_KEY_PAGE_UP ||
                     key == LISTBOX_KEY_PAGE_DOWN || key == LISTBOX_KEY_HOME || key == LISTBOX_KEY_END;
  ReportList_KeyDown(&model_, key);
  Invalidate();
  DeliverNotes();
  // Movement keys end here; other keys also go to the base class, unless a handler closed the
  // window meanwhile.
  if (!moves && IsWindow()) CUiControl::OnKeyDown(key, repeat);
}

void CUiReportList::OpenContextMenuFromKeys() {
  // The focused row comes first, then the first selected one; with neither, no menu opens.
  int item = GetNextItem(-1, REPORT_NEXT_FOCUSED);
  if (item < 0) item = GetNextItem(-1, REPORT_NEXT_SELECTED);
  if (item < 0) return;
  // Scrolling comes first, because the row's rectangle depends on the scroll position.
  EnsureVisible(item);
  UiRect row;
  if (!GetItemRect(item, REPORT_RECT_BOUNDS, &row)) return;
  // A right press on the row's first cell, as the mouse gives it.
  OnRButtonDown(0, {row.left + 4, (row.top + row.bottom) / 2});
}

// Does nothing when a drag is already running or the row has no rectangle. The new picture window
// belongs to this list until EndDrag deletes it.
void CUiReportList::BeginDrag(int item, UiPoint p) {
  UiRect row;
  if (dragging_ || !GetItemRect(item, REPORT_RECT_BOUNDS, &row)) return;
  const UiPoint screen = ClientToScreen(p);
  const UiPoint corner = ClientToScreen({row.left, row.top});
  Drag_Begin(this, item, screen.x, screen.y, DRAG_HOT, DRAG_HOT);
  dragging_ = true;
  dragItem_ = item;
  image_ = new CUiDragImage;
  // The row as it looks now (selected by the press), not as last shown.
  UiLoop_Paint();
  // The pixels are taken before the drag window is created, so it cannot appear in its own
  // picture.
  image_->Capture(Ui_MakeRect(corner.x, corner.y, row.Width(), row.Height()));
  image_->CreateEx(nullptr, 0, Ui_MakeRect(screen.x - DRAG_HOT, screen.y - DRAG_HOT, image_->Width(), image_->Height()),
                   UI_WS_VISIBLE, "");
  SetCapture();
  // Places the first marker at once, without waiting for the mouse to move.
  DragMove(p);
}

void CUiReportList::DragMove(UiPoint p) {
  const UiPoint screen = ClientToScreen(p);
  const DragSession* s = Drag_Session();
  CUiWnd* before = static_cast<CUiWnd*>(const_cast<void*>(s->markerWnd));
  // Hidden during the lookup, so that the window found is the one beneath the drag picture.
  image_->ShowWindow(false);
  CUiWnd* under = Ui_WindowFromPoint(screen);
  image_->ShowWindow(true);
  image_->MoveWindow(Ui_MakeRect(screen.x - DRAG_HOT, screen.y - DRAG_HOT, image_->Width(), image_->Height()));
  // Gives null for no window or another kind of window; the session then gets row -1 and an empty
  // rectangle. A list hit outside its rows is still the target, also with row -1.
  CUiReportList* target = dynamic_cast<CUiReportList*>(under);
  int row = -1;
  DragRect rect = {0, 0, 0, 0};
  if (target != nullptr) {
    ReportHit hit = target->HitTest(target->ScreenToClient(screen));
    UiRect r;
    if (hit.where == REPORT_HIT_ITEM && target->GetItemRect(hit.item, REPORT_RECT_BOUNDS, &r)) {
      row = hit.item;
      const UiPoint corner = target->ClientToScreen({r.left, r.top});
      rect = DragRect{corner.x, corner.y, r.Width(), r.Height()};
    }
  }
  Drag_Move(&targets_, screen.x, screen.y, target, row, rect);
  CUiWnd* after = static_cast<CUiWnd*>(const_cast<void*>(s->markerWnd));
  // The marker is painted by the list it lies on, so the old list must repaint to lose it and the
  // new one to show it. The old one may have been destroyed since the last move, hence the check.
  if (before != nullptr && Ui_IsLiveWindow(before)) before->Invalidate();
  if (after != nullptr) after->Invalidate();
}

void CUiReportList::EndDrag(bool drop) {
  if (!dragging_) return;
  // Cleared first, so that a capture change or destruction caused by the steps below returns at
  // the test above.
  dragging_ = false;
  // Read before the session ends, while it still names the list that shows the marker.
  CUiWnd* marked = static_cast<CUiWnd*>(const_cast<void*>(Drag_Session()->markerWnd));
  const void* target = nullptr;
  int row = -1, mode = -1;
  int dropped = drop ? Drag_End(&target, &row, &mode) : (Drag_Cancel(), 0);
  if (marked != nullptr && Ui_IsLiveWindow(marked)) marked->Invalidate();
  CUiDragImage* image = image_;
  image_ = nullptr;
  if (image != nullptr) {
    image->DestroyWindow();
    delete image;
  }
  if (Ui_GetCapture() == this) Ui_ReleaseCapture();
  Invalidate();
  // A list that went away during the drag takes no drop.
  CUiReportList* list = static_cast<CUiReportList*>(const_cast<void*>(target));
  // Comes last, when the picture, capture and drag flags are already put away, so the handler may
  // change lists or start something new.
  if (dropped && Ui_IsLiveWindow(list)) OnDrop(list, mode, dragItem_, row);
}

void CUiReportList::PaintHeader(CUiPainter& p) {
  const int h = model_.headerHeight;
  p.FillRect({0, 0, model_.width, h}, UI_COLOUR_FACE);
  for (int c = 0; c < GetColumnCount(); c++) {
    const ReportColumn& col = model_.columns[c];
    const int left = ReportList_ColumnLeft(&model_, c);
    const UiRect r = {left, 0, left + col.width, h};
    if (r.right <= 0 || col.width <= 0) continue;
    // Column left edges only grow, so the first one past the right side ends the loop; columns
    // scrolled off to the left are merely skipped.
    if (r.left >= model_.width) break;
    const bool pressed = model_.pressHeader == c;
    p.Bevel(r, pressed);
    UiRect text = Ui_InflateRect(r, -REPORT_CELL_MARGIN, 0);
    if (pressed) text = Ui_OffsetRect(text, 1, 1);
    // Shortens the title's room so that its ellipsis falls before the sort arrow rather than under
    // it.
    if (c == model_.sortColumn) text.right -= 10;
    p.DrawText(col.title.c_str(), text, GetFont(), UI_COLOUR_TEXT, kCellFlags | AlignFlags(col.format));
    if (c == model_.sortColumn) Ui_PaintSortArrow(p, r, model_.sortAscending != 0);
  }
}

void CUiReportList::DrawRowPlain(CUiPainter& p, const UiReportDrawItem& d) {
  // A selected row loses its bar when the list has no focus, unless UI_LVS_SHOWSELALWAYS is set; a
  // drop highlight shows regardless of focus.
  const bool bar = (d.selected && (d.listFocused || (GetStyle() & UI_LVS_SHOWSELALWAYS))) || d.dropHilited;
  if (bar) p.FillRect(d.rect, UI_COLOUR_SELECTION);
  const UiColour ink = bar ? UI_COLOUR_SELECTION_TEXT : IsWindowEnabled() ? UI_COLOUR_TEXT : UI_COLOUR_GRAY_TEXT;
  char text[260];
  for (int c = 0; c < GetColumnCount(); c++) {
    const ReportColumn& col = model_.columns[c];
    const int left = ReportList_ColumnLeft(&model_, c);
    // A column no wider than its two margins has no room for text, and one wholly off to the left
    // is not worth fetching text for.
    if (col.width <= 2 * REPORT_CELL_MARGIN || left + col.width <= 0) continue;
    if (left >= model_.width) break;
    GetItemText(d.item, c, text, sizeof text);
    const UiRect cell = {left + REPORT_CELL_MARGIN, d.rect.top, left + col.width - REPORT_CELL_MARGIN, d.rect.bottom};
    p.DrawText(text, cell, GetFont(), ink, kCellFlags | AlignFlags(col.format));
  }
  // Drawn after bar and text because it inverts the pixels already there.
  if (d.focused && d.listFocused) p.FocusRect(d.rect);
}

// Without an override, an owner-drawn list looks the same as a plain one.
void CUiReportList::DrawItem(CUiPainter& p, const UiReportDrawItem& d) { DrawRowPlain(p, d); }

void CUiReportList::OnPaint(CUiPainter& p) {
  Layout();
  const UiRect c = GetClientRect();
  p.FillRect(c, background_);
  const bool focused = LooksFocused();
  // One row more than fits whole, for the one cut off at the bottom: with top 5 and 10 rows shown,
  // rows 5 to 15 are drawn, if there are that many.
  const int rows = ReportList_RowsShown(&model_) + 1;
  for (int k = 0; k < rows && model_.top + k < GetItemCount(); k++) {
    const int i = model_.top + k;
    UiReportDrawItem d;
    d.item = i;
    if (!GetItemRect(i, REPORT_RECT_BOUNDS, &d.rect)) continue;
    const int state = model_.items[i].state;
    d.selected = (state & REPORT_SELECTED) != 0;
    d.focused = (state & REPORT_FOCUSED) != 0;
    d.dropHilited = (state & REPORT_DROPHILITED) != 0;
    d.listFocused = focused;
    if (ownerDraw_) DrawItem(p, d);
    else DrawRowPlain(p, d);
  }
  Ui_PaintScrollTrack(p, ScrollTrack(), model_.top, ReportList_RowsShown(&model_), GetItemCount());
  // Painted over the rows, so that nothing of them shows in the header; the drop marker and the
  // window's edge follow, so that neither is covered.
  if (model_.headerHeight > 0) PaintHeader(p);
  const DragSession* s = Drag_Session();
  if (s->active && s->markerWnd == this && s->marker.w > 0) {
    // The session keeps the marker in picture coordinates, because a drag may run between lists;
    // here it is turned into this list's own.
    const UiPoint corner = ScreenToClient({s->marker.x, s->marker.y});
    InvertFrame(p, Ui_MakeRect(corner.x, corner.y, s->marker.w, s->marker.h), DROP_MARKER_FRAME);
  }
  p.Edge(c, UI_COLOUR_SHADOW, UI_COLOUR_LIGHT);
}

// The gallery: a list drawn by itself (sorted on HR, descending, one row
// selected in a focused list) and an owner-drawn one whose rows show the
// states DrawItem is given: selected, focused and drop-highlighted.

namespace {
// Rows drawn as the statistics tables draw theirs: pale yellow, grey cell
// lines, the selection bar, a darker band under the sorted column, names
// with a " *" in blue.
class CGalleryOwnerList : public CUiReportList {
 public:
  void DrawItem(CUiPainter& p, const UiReportDrawItem& d) override {
    const bool bar = (d.selected && d.listFocused) || d.dropHilited;
    p.FillRect(d.rect, bar ? UI_COLOUR_SELECTION : Ui_Rgb(255, 255, 220));
    char text[64];
    for (int c = 0; c < GetColumnCount(); c++) {
      const int left = ReportList_ColumnLeft(Model(), c), w = GetColumnWidth(c);
      const UiRect cell = {left, d.rect.top, left + w, d.rect.bottom};
      // The sorted column's band goes over the row's background but under the text, and is left
      // out on a bar, which it would break.
      if (c == GetSortColumn() && !bar) p.FillRect(cell, Ui_Rgb(255, 255, 180));
      GetItemText(d.item, c, text, sizeof text);
      UiColour ink = UI_COLOUR_TEXT;
      if (bar) ink = UI_COLOUR_SELECTION_TEXT;
      else if (c == 0 && std::strstr(text, " *") != nullptr) ink = Ui_Rgb(0, 0, 255);
      else if (c == 0 && std::strstr(text, " (") != nullptr) ink = Ui_Rgb(255, 0, 0);
      p.DrawText(text, Ui_InflateRect(cell, -REPORT_CELL_MARGIN, 0), GetFont(), ink,
                 kCellFlags | (c == 0 ? UI_DT_LEFT : UI_DT_RIGHT));
      p.FillRect({cell.right - 1, cell.top, cell.right, cell.bottom}, Ui_Rgb(192, 192, 192));
    }
    p.FillRect({d.rect.left, d.rect.bottom - 1, d.rect.right, d.rect.bottom}, Ui_Rgb(192, 192, 192));
    if (d.focused && d.listFocused) p.FocusRect(d.rect);
  }
};

void Fill(CUiReportList* list) {
  const char* titles[] = {"Player", "POS", "AVG", "HR", "RBI"};
  const int widths[] = {104, 36, 50, 52, 44};
  for (int c = 0; c < 5; c++) list->InsertColumn(c, titles[c], c == 0 ? REPORT_LEFT : REPORT_RIGHT, widths[c]);
  const char* rows[][5] = {{"Lattimore, J *", "CF", ".312", "31", "97"}, {"Okafor, D", "1B", ".288", "24", "88"},
                           {"Brandt, K (15d)", "SS", ".271", "9", "51"}, {"Quintero, M", "C ", ".254", "17", "66"},
                           {"Haldane, R", "LF", ".301", "12", "59"}};
  for (int r = 0; r < 5; r++) {
    // The new row brings its first column's text with it, so the loop below starts at column 1.
    list->InsertItem(r, rows[r][0]);
    for (int c = 1; c < 5; c++) list->SetItemText(r, c, rows[r][c]);
  }
}
}  // namespace

void UiGallery_ReportLists(CUiGallery* g, const UiRect& a) {
  // Two halves with 6 pixels between them: a height of 300 gives rows 0 to 146 and 153 to 299.
  const UiRect top = Ui_MakeRect(a.left, a.top, a.Width(), a.Height() / 2 - 3);
  const UiRect bottom = Ui_MakeRect(a.left, a.top + a.Height() / 2 + 3, a.Width(), a.Height() / 2 - 3);
  CUiReportList* plain = static_cast<CUiReportList*>(g->Place(new CUiReportList, g->NextId(), top, UI_WS_TABSTOP, ""));
  Fill(plain);
  plain->SetSortMark(3, false);
  plain->SetItemState(1, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  // Makes the list paint as focused without holding the focus; otherwise the selection bar and
  // focus frame would not show.
  plain->SetFocusLook(true);
  CUiReportList* owner = static_cast<CUiReportList*>(g->Place(new CGalleryOwnerList, g->NextId(), bottom, UI_WS_TABSTOP, ""));
  Fill(owner);
  owner->SetOwnerDraw(true);
  owner->SetSortMark(2, true);
  // Each state goes on a row of its own, so the drawing of each can be judged separately.
  owner->SetItemState(0, REPORT_SELECTED, REPORT_SELECTED);
  owner->SetItemState(2, REPORT_FOCUSED, REPORT_FOCUSED);
  owner->SetItemState(3, REPORT_DROPHILITED, REPORT_DROPHILITED);
  owner->SetFocusLook(true);
}
