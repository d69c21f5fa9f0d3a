/*
 * Checks dialog templates, builds the window and controls from them, runs the dialog and moves the
 * focus by keyboard. DoModal and Create both go through Build and send UI_WM_INITDIALOG only once
 * the controls exist. OnCommand turns a click of IDOK or IDCANCEL into OnOK or OnCancel, which by
 * default call EndDialog. There the two ways part: a modal dialog only records its result, and
 * DoModal destroys the window and returns it, while a modeless one destroys its window at once and
 * is deleted in PostNcDestroy.
 */
#include "frontend/widgets/ui_dialog.h"

#include <algorithm>
#include <cstdio>

#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"

namespace {
enum { MAX_ITEMS = 1000, MAX_UNITS = 10000 };

bool InRange(int v) { return v >= -MAX_UNITS && v <= MAX_UNITS; }

const char* NameOf(const UiDialogTemplate* t) { return t != nullptr && t->name != nullptr ? t->name : "dialog"; }

// Whether the keyboard may move to a window; both the Tab order and the arrow-key groups leave out
// hidden, disabled and static ones.
bool Takes(CUiWnd* w) {
  return w->IsWindowVisible() && w->IsWindowEnabled() && !(w->GetDlgCode() & UI_DLGC_STATIC);
}

void Collect(CUiWnd* w, std::vector<CUiWnd*>* out) {
  for (CUiWnd* child : w->Children()) {
    if ((child->GetStyle() & UI_WS_TABSTOP) && Takes(child)) out->push_back(child);
    // Depth first in child order, so Tab follows the order in which the controls were created. A
    // nested dialog can be a stop itself, but its own controls are not listed.
    if (dynamic_cast<CUiDialog*>(child) == nullptr) Collect(child, out);
  }
}
}  // namespace

int Ui_CheckTemplate(const UiDialogTemplate* t, char* why, int size) {
  const char* problem = nullptr;
  // The order matters: t is tested for null before its fields are read.
  if (t == nullptr) problem = "no dialog template";
  else if (t->cx <= 0 || t->cy <= 0) problem = "the dialog's size is 0 or less";
  else if (!InRange(t->x) || !InRange(t->y) || !InRange(t->cx) || !InRange(t->cy)) problem = "the dialog's place or size is out of range";
  else if (t->itemCount < 0 || t->itemCount > MAX_ITEMS) problem = "the control count is out of range";
  else if (t->itemCount > 0 && t->items == nullptr) problem = "the controls are missing";
  if (problem == nullptr) return 1;
  if (why != nullptr && size > 0) std::snprintf(why, (size_t)size, "%s", problem);
  return 0;
}

UiRect Ui_TemplateRect(const UiDialogTemplate* t) {
  if (t->style & UI_DS_FULLSCREEN) return {0, 0, 640, 480};
  const UiDialogScale s = Ui_DialogScale(t->face, t->points);
  UiRect r = Ui_DuRectToPixels(s, t->x, t->y, t->cx, t->cy);
  // Subtracting r.left and r.top cancels the template's own place: a dialog of 300 by 200 pixels
  // lands at 170, 140 whatever x and y say.
  if (t->style & UI_DS_CENTER) r = Ui_OffsetRect(r, (640 - r.Width()) / 2 - r.left, (480 - r.Height()) / 2 - r.top);
  return r;
}

UiRect Ui_TemplateItemRect(const UiDialogTemplate* t, const UiDialogItem& item) {
  return Ui_DuRectToPixels(Ui_DialogScale(t->face, t->points), item.x, item.y, item.cx, item.cy);
}

// Needs a template that passed Ui_CheckTemplate and an index below itemCount, since neither is
// tested here.
int Ui_CheckTemplateItem(const UiDialogTemplate* t, int index, char* why, int size) {
  const UiDialogItem& item = t->items[index];
  const char* problem = nullptr;
  if (item.cx <= 0 || item.cy <= 0) problem = "its size is 0 or less";
  else if (!InRange(item.x) || !InRange(item.y) || !InRange(item.cx) || !InRange(item.cy)) problem = "its place or size is out of range";
  // Only earlier items are compared, so of two controls with one id the later is refused.
  // UI_ID_STATIC may repeat.
  for (int i = 0; i < index && problem == nullptr; i++)
    if (item.id != UI_ID_STATIC && t->items[i].id == item.id) problem = "another control has its id";
  if (problem == nullptr) {
    const UiRect own = Ui_TemplateRect(t);
    const UiRect r = Ui_TemplateItemRect(t, item);
    // A control that sticks out partly is accepted; it is refused only when no part of it falls
    // inside the dialog.
    if (Ui_IntersectRect(r, {0, 0, own.Width(), own.Height()}).IsEmpty()) problem = "it lies outside the dialog";
  }
  if (problem == nullptr) return 1;
  if (why != nullptr && size > 0) std::snprintf(why, (size_t)size, "%s", problem);
  return 0;
}

bool CUiControl::CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect) {
  // The control starts visible whatever the template's style says; one that should start hidden
  // has to be hidden later, for example in OnInitDialog.
  return CreateEx(parent, item.id, rect, item.style | UI_WS_VISIBLE, item.text);
}

void CUiControl::NotifyParent(int code) {
  CUiWnd* parent = GetParent();
  // The parent may end the dialog while it handles this, so a caller should have finished its own
  // work before notifying.
  if (parent != nullptr) parent->SendMessage(UI_WM_COMMAND, Ui_MakeCommand(GetDlgCtrlID(), code), reinterpret_cast<int64_t>(this));
}

CUiDialog::CUiDialog(const UiDialogTemplate* tmpl, CUiWnd* parent) : tmpl_(tmpl), owner_(parent) {}

CUiDialog::~CUiDialog() {
  // Cleared first, or PostNcDestroy would delete the object a second time while its window is
  // destroyed here. Controls given through Bind are not in owned_ and stay with their owner.
  m_modeless = 0;
  if (IsWindow()) DestroyWindow();
  FreeOwned();
}

void CUiDialog::FreeOwned() {
  for (CUiControl* c : owned_) delete c;
  owned_.clear();
}

// Takes effect when MakeControls next runs, so it has to come before DoModal or Create. A second
// call for an id replaces the first.
void CUiDialog::Bind(int id, CUiControl* control) {
  for (Binding& b : bound_)
    if (b.id == id) {
      b.control = control;
      return;
    }
  bound_.push_back({id, control});
}

void CUiDialog::MakeControls() {
  // Controls made for an earlier opening live until here or the destructor, so after DoModal
  // returns their objects still exist although the window is gone.
  FreeOwned();
  for (int i = 0; i < tmpl_->itemCount; i++) {
    const UiDialogItem& item = tmpl_->items[i];
    char what[160], why[120];
    std::snprintf(what, sizeof what, "%s, control %d", NameOf(tmpl_), item.id);
    if (!Ui_CheckTemplateItem(tmpl_, i, why, sizeof why)) {
      Ui_ReportOnce(what, why, "the screen is shown without it");
      continue;
    }
    CUiControl* control = nullptr;
    for (const Binding& b : bound_)
      if (b.id == item.id && item.id != UI_ID_STATIC) control = b.control;
    if (control == nullptr) {
      control = Ui_MakeControl(item.kind);
      if (control == nullptr) {
        std::snprintf(why, sizeof why, "a control of unknown kind %d", item.kind);
        Ui_ReportOnce(what, why, "the screen is shown without it");
        continue;
      }
      owned_.push_back(control);
    }
    // A bound control can still have a window from an earlier use, which must go before it is
    // created again.
    if (control->IsWindow()) control->DestroyWindow();
    control->CreateFromItem(this, item, Ui_TemplateItemRect(tmpl_, item));
  }
}

bool CUiDialog::Build(const UiDialogTemplate* t, CUiWnd* parent, bool modal) {
  char why[120];
  if (IsWindow()) return false;
  if (!Ui_CheckTemplate(t, why, sizeof why)) {
    Ui_ReportOnce(NameOf(t), why, "the screen is not opened");
    return false;
  }
  tmpl_ = t;
  scale_ = Ui_DialogScale(t->face, t->points);
  // A dialog object can be opened again, so the outcome of the last run is cleared. modalRunning_
  // is set before any handler can run, so an EndDialog from OnInitDialog already knows which kind
  // of dialog it ends.
  ending_ = false;
  result_ = 0;
  modalRunning_ = modal;
  if (!CreateEx(parent, t->id, Ui_TemplateRect(t), 0, t->caption)) return false;
  SetFont(Ui_MapFont(t->face, t->points));
  MakeControls();
  return true;
}

int64_t CUiDialog::DefWindowProc(int message, int64_t wParam, int64_t lParam) {
  // The 1 makes DoModal and Create focus the first tab stop; an OnInitDialog that sets the focus
  // itself returns false to keep it.
  if (message == UI_WM_INITDIALOG) return OnInitDialog() ? 1 : 0;
  return CUiWnd::DefWindowProc(message, wParam, lParam);
}

// Answers -1 when the dialog is already open or cannot be built, and IDCANCEL without showing
// anything once a shutdown is requested.
int CUiDialog::DoModal() {
  if (IsWindow()) return -1;
  if (UiLoop_ShutdownRequested()) return IDCANCEL;
  CUiWnd* focusBefore = Ui_GetFocus();
  if (!Build(tmpl_, nullptr, true)) return -1;
  m_modeless = 0;
  ShowWindow(true);
  if (SendMessage(UI_WM_INITDIALOG) != 0) {
    CUiWnd* first = NextTabStop(nullptr, false);
    if (first != nullptr) first->SetFocus();
  }
  // A dialog ended during UI_WM_INITDIALOG never enters the loop.
  const int result = ending_ ? result_ : UiLoop_RunModal(this);
  modalRunning_ = false;
  if (IsWindow()) DestroyWindow();
  // The window that had the focus may have been destroyed while the dialog ran, so it is tested
  // before the focus goes back.
  if (Ui_IsLiveWindow(focusBefore)) Ui_SetFocus(focusBefore);
  return result;
}

bool CUiDialog::Create(const UiDialogTemplate* t, CUiWnd* parent) {
  owner_ = parent;
  if (!Build(t, parent, false)) return false;
  // Set only after Build succeeded, so a failure leaves the object to its caller. From here on
  // destroying the window deletes the object, which must therefore come from new.
  m_modeless = 1;
  ShowWindow(true);
  if (SendMessage(UI_WM_INITDIALOG) != 0) {
    CUiWnd* first = NextTabStop(nullptr, false);
    if (first != nullptr) first->SetFocus();
  }
  return IsWindow();
}

void CUiDialog::EndDialog(int result) {
  result_ = result;
  ending_ = true;
  if (!modalRunning_ && IsWindow()) DestroyWindow();  // a modeless dialog; may delete this
}

bool CUiDialog::OnInitDialog() { return true; }
void CUiDialog::OnOK() { EndDialog(IDOK); }
void CUiDialog::OnCancel() { EndDialog(IDCANCEL); }
void CUiDialog::OnClose() { OnCancel(); }

void CUiDialog::PostNcDestroy() {
  if (m_modeless != 0) delete this;
}

// Answers 1 for a command it used and 0 for the rest, which includes IDOK and IDCANCEL with a code
// other than UI_BN_CLICKED.
int CUiDialog::OnCommand(int id, int code, CUiWnd*) {
  if (code != UI_BN_CLICKED) return 0;
  if (id == IDOK) {
    OnOK();
    return 1;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return 1;
  }
  return 0;
}

void CUiDialog::OnKeyDown(int key, int) { HandleDialogKey(key); }

void CUiDialog::OnPaint(CUiPainter& painter) {
  const Bitmap* b = Ui_GetBitmap(background_);
  if (b != nullptr) {
    painter.DrawBitmap(b, 0, 0);
    if (b->width >= GetRect().Width() && b->height >= GetRect().Height()) return;
  }
  // A picture smaller than the dialog leaves two strips to fill: with 600 by 400 in 640 by 480,
  // columns 600 to 639 at full height, then rows 400 to 479 below the picture.
  painter.FillRect(b == nullptr ? GetClientRect() : UiRect{b->width, 0, GetRect().Width(), GetRect().Height()}, UI_COLOUR_FACE);
  if (b != nullptr) painter.FillRect({0, b->height, b->width, GetRect().Height()}, UI_COLOUR_FACE);
}

CUiWnd* CUiDialog::NextTabStop(CUiWnd* from, bool backwards) {
  std::vector<CUiWnd*> stops;
  Collect(this, &stops);
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), from);
  if (it == stops.end()) return CheckedOfGroup(backwards ? stops.back() : stops.front());
  int i = (int)(it - stops.begin());
  const int n = (int)stops.size();
  // Adding n - 1 steps back without going negative: of 4 stops, back from 0 gives (0 + 3) % 4 = 3.
  // A from that is null or no stop starts at the first or last one instead.
  return CheckedOfGroup(stops[(i + (backwards ? n - 1 : 1)) % n]);
}

CUiWnd* CUiDialog::CheckedOfGroup(CUiWnd* w) {
  if (w == nullptr || !(w->GetDlgCode() & UI_DLGC_RADIOBUTTON) || w->SendMessage(UI_BM_GETCHECK) == UI_BST_CHECKED) return w;
  // Goes once round the group until it is back at w. That relies on w being visible and enabled,
  // as the stops from Collect are; NextGroupItem would otherwise leave it out of the ring. With
  // nothing checked, w itself gets the focus.
  for (CUiWnd* other = NextGroupItem(w, false); other != nullptr && other != w; other = NextGroupItem(other, false))
    if ((other->GetDlgCode() & UI_DLGC_RADIOBUTTON) && other->SendMessage(UI_BM_GETCHECK) == UI_BST_CHECKED) return other;
  return w;
}

CUiWnd* CUiDialog::NextGroupItem(CUiWnd* from, bool backwards) {
  if (from == nullptr || from->GetParent() == nullptr) return nullptr;
  const std::vector<CUiWnd*>& siblings = from->GetParent()->Children();
  auto at = std::find(siblings.begin(), siblings.end(), from);
  if (at == siblings.end()) return nullptr;
  // The group: from the nearest WS_GROUP at or before from to the next one.
  int start = (int)(at - siblings.begin());
  while (start > 0 && !(siblings[start]->GetStyle() & UI_WS_GROUP)) start--;
  int end = (int)(at - siblings.begin()) + 1;
  while (end < (int)siblings.size() && !(siblings[end]->GetStyle() & UI_WS_GROUP)) end++;
  std::vector<CUiWnd*> group;
  for (int i = start; i < end; i++)
    if (siblings[i] == from || Takes(siblings[i])) group.push_back(siblings[i]);
  const int n = (int)group.size();
  if (n <= 1) return nullptr;
  const int i = (int)(std::find(group.begin(), group.end(), from) - group.begin());
  return group[(i + (backwards ? n - 1 : 1)) % n];
}

// The button that Return presses: the focused push button, else the first child marked as default,
// else IDOK. A marked default that is disabled or hidden gives 0 and Return does nothing, but a
// dialog with no OK button at all still gets IDOK.
int CUiDialog::DefaultCommandId() {
  CUiWnd* focus = Ui_GetFocus();
  if (focus != nullptr && focus->GetTopLevel() == GetTopLevel() && (focus->GetDlgCode() & UI_DLGC_BUTTON) &&
      focus->IsWindowEnabled())
    return focus->GetDlgCtrlID();
  for (CUiWnd* child : Children())
    if (child->GetDlgCode() & UI_DLGC_DEFPUSHBUTTON) return child->IsWindowEnabled() && child->IsWindowVisible() ? child->GetDlgCtrlID() : 0;
  CUiWnd* ok = GetDlgItem(IDOK);
  return ok == nullptr || ok->IsWindowEnabled() ? IDOK : 0;
}

// Answers 1 when the key was used. Arrow keys answer 0 when the focused window has no other group
// member to go to.
int CUiDialog::HandleDialogKey(int key) {
  CUiWnd* focus = Ui_GetFocus();
  if (focus != nullptr && focus->GetTopLevel() != GetTopLevel()) focus = nullptr;
  switch (key) {
    case UI_KEY_TAB:
    case UI_KEY_BACKTAB: {
      CUiWnd* next = NextTabStop(focus, key != UI_KEY_TAB);
      if (next != nullptr) next->SetFocus();
      return 1;
    }
    case UI_KEY_LEFT:
    case UI_KEY_UP:
    case UI_KEY_RIGHT:
    case UI_KEY_DOWN: {
      CUiWnd* next = NextGroupItem(focus, key == UI_KEY_LEFT || key == UI_KEY_UP);
      if (next == nullptr) return 0;
      next->SetFocus();
      // The click makes the radio button check itself, uncheck its group and notify the parent, so
      // an arrow key selects as it moves.
      if (next->GetDlgCode() & UI_DLGC_RADIOBUTTON) next->SendMessage(UI_BM_CLICK);
      return 1;
    }
    case UI_KEY_RETURN: {
      const int id = DefaultCommandId();
      // Sent straight to the dialog as a command, so the button's own Click does not run; the
      // control pointer is null when no control has the id.
      if (id != 0) SendMessage(UI_WM_COMMAND, Ui_MakeCommand(id, UI_BN_CLICKED), reinterpret_cast<int64_t>(GetDlgItem(id)));
      return 1;
    }
    case UI_KEY_ESCAPE: {
      CUiWnd* cancel = GetDlgItem(IDCANCEL);
      // Escape cancels even without a Cancel button, but a disabled one blocks it. The command may
      // delete a modeless dialog, so no member is used after it.
      if (cancel == nullptr || cancel->IsWindowEnabled())
        SendMessage(UI_WM_COMMAND, Ui_MakeCommand(IDCANCEL, UI_BN_CLICKED), reinterpret_cast<int64_t>(cancel));
      return 1;
    }
    default: return 0;
  }
}
