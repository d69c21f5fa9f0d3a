// Dialogs: CUiDialog made from a dialog template (a constant table beside
// its screen, in dialog units of the template's font), modal (DoModal, run
// in the modal loop until EndDialog gives its answer) or modeless (Create,
// made inside a parent window and living until its window is destroyed;
// a heap-made modeless dialog deletes itself in PostNcDestroy).
//
// A screen's steps are the virtual ones: the constructor (template and
// parent; Bind the members that stand for template controls),
// OnInitDialog (after the controls exist; answering true puts the focus on
// the first Tab stop), OnTimer (UI_WM_TIMER), OnPaint (the background, then
// the decorations; children paint after it), OnOK / OnCancel (the default
// ends the dialog with IDOK / IDCANCEL; a modeless one destroys its window)
// and PostNcDestroy. Return presses the default button (the focused push
// button, else the template's default push button, else IDOK), Escape sends
// IDCANCEL, Tab and Shift+Tab walk the Tab stops, arrows the group.
//
// A template that is damaged (no items where its count says some, a size of
// 0 or less, a control of an unknown kind, a control of no size, two
// controls of one id) is reported once by its name: a damaged dialog
// (Ui_CheckTemplate fails) does not open (DoModal answers -1, Create false);
// a damaged control is left out and the dialog opens without it.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/widgets/ui_wnd.h"

// Control kinds of the templates. The list controls' kinds are kept here
// so every template speaks one language; each kind's maker is in
// frontend/widgets/ui_control_kinds.cpp.
enum UiControlKind {
  UI_KIND_NONE = 0,
  UI_KIND_STATIC = 1,        // text label (SS_* styles of ui_static.h)
  UI_KIND_BUTTON = 2,        // push button (UI_BS_DEFPUSHBUTTON for the default one)
  UI_KIND_BITMAP_BUTTON = 3, // push button drawn with four state bitmaps
  UI_KIND_CHECKBOX = 4,
  UI_KIND_RADIO = 5,
  UI_KIND_GROUPBOX = 6,
  UI_KIND_EDIT = 7,          // single-line edit
  UI_KIND_TEXT_VIEW = 8,     // read-only multi-line text, monospaced, scrolling
  UI_KIND_SLIDER = 9,
  UI_KIND_SPIN = 10,
  UI_KIND_PICTURE = 11,      // a bitmap by resource id (the item's resource)
  UI_KIND_COMBO = 20,        // the list controls' kinds
  UI_KIND_LISTBOX = 21,
  UI_KIND_REPORT_LIST = 22,
  UI_KIND_HEADER = 23,
  UI_KIND_TABS = 24,
  UI_KIND_CUSTOM = 100,      // a control the screen binds itself (Bind)
};

struct UiDialogItem {
  int kind;          // UiControlKind
  int id;            // control id (UI_ID_STATIC for none)
  const char* text;  // caption (null: none)
  int x, y, cx, cy;  // dialog units
  uint32_t style;    // UI_WS_* and the control's own bits
  int resource;      // a bitmap id or the control's extra word (0 none)
};

  // The dialog covers the 640x480 picture whatever its size in units (the
  // full-screen screens with a 640x480 background).
constexpr uint32_t UI_DS_FULLSCREEN = 0x0001;
  // Centred in the picture when it opens (Ui_CenterWindow's result for a
  // window made at the origin).
constexpr uint32_t UI_DS_CENTER = 0x0002;

struct UiDialogTemplate {
  int id;            // the template's resource number
  const char* name;  // for messages ("game settings 154")
  int x, y, cx, cy;  // dialog units
  const char* face;  // "MS Sans Serif", "MS Serif", ...
  int points;
  uint32_t style;    // UI_DS_*
  const char* caption;
  const UiDialogItem* items;
  int itemCount;
};

// 1 when the template can be opened; else 0 and why into why (a line).
int Ui_CheckTemplate(const UiDialogTemplate* t, char* why, int whySize);
// 1 when the item can be made; else 0 and why.
int Ui_CheckTemplateItem(const UiDialogTemplate* t, int index, char* why, int whySize);
// The template's own rectangle in pixels (at the picture's origin).
UiRect Ui_TemplateRect(const UiDialogTemplate* t);
// An item's rectangle in pixels in the dialog's client area.
UiRect Ui_TemplateItemRect(const UiDialogTemplate* t, const UiDialogItem& item);

// A control made from a template item: every control class answers its
// item's text, style and resource word in CreateFromItem.
class CUiControl : public CUiWnd {
 public:
  // Makes the window in parent at rect from the item.
  virtual bool CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect);
  // Sends a command with the control's id and the code to its parent.
  void NotifyParent(int code);
};

// Makes a control of a kind (null for an unknown one).
CUiControl* Ui_MakeControl(int kind);

class CUiDialog : public CUiWnd {
 public:
  // The template (it must outlive the dialog) and the parent: the owner of
  // a modal run, the window a modeless one is made inside (null: the
  // picture).
  CUiDialog(const UiDialogTemplate* tmpl, CUiWnd* parent);
  ~CUiDialog() override;

  // Runs the dialog modally: its answer (IDOK, IDCANCEL, or another code
  // of EndDialog), or -1 when the template is damaged. The parent is
  // disabled meanwhile, and the focus comes back where it was.
  int DoModal();
  // Makes the dialog modeless inside parent (null: the constructor's):
  // false when the template is damaged or it is already a window. Sets
  // m_modeless.
  bool Create(const UiDialogTemplate* tmpl, CUiWnd* parent);
  bool Create() { return Create(tmpl_, owner_); }
  // Ends a modal run with the answer (its window then closes); a modeless
  // dialog's window is destroyed.
  void EndDialog(int result);
  bool IsEnding() const { return ending_; }
  int GetResult() const { return result_; }
  const UiDialogTemplate* GetTemplate() const { return tmpl_; }
  bool IsModal() const { return modalRunning_; }

  // A member control stands for the template's control of the id: it is
  // made with that item's rectangle and style instead of a control of the
  // item's kind. Call before DoModal or Create.
  void Bind(int id, CUiControl* control);

  // The virtual steps.
  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void PostNcDestroy() override;  // deletes a heap-made modeless dialog (m_modeless != 0)
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnClose() override;  // as Cancel
  void OnKeyDown(int key, int repeat) override;
  void OnPaint(CUiPainter& painter) override;  // the background bitmap, else a plain face

  // The dialog's keyboard handling for a key the focused control did not
  // want: 1 when it used the key (Tab, arrows, Return, Escape).
  int HandleDialogKey(int key);
  // The id Return presses now (the focused push button, the default push
  // button, IDOK), or 0 when that control is disabled.
  int DefaultCommandId();
  // The next (or previous) Tab stop after a control (null: from the
  // start); Tab into a group of radio buttons lands on its checked one.
  CUiWnd* NextTabStop(CUiWnd* from, bool backwards);
  // The checked radio button of w's group when w is a radio button (w
  // itself when none is checked or it is no radio button).
  CUiWnd* CheckedOfGroup(CUiWnd* w);
  // The next (or previous) control of from's group.
  CUiWnd* NextGroupItem(CUiWnd* from, bool backwards);
  // The font of the template and its dialog-unit scale.
  UiDialogScale GetDialogScale() const { return scale_; }
  // The bitmap painted as the background (0: a plain face).
  void SetBackgroundBitmap(int id) { background_ = id; Invalidate(); }
  int GetBackgroundBitmap() const { return background_; }

  // Non-zero when created modeless (set by Create): PostNcDestroy deletes
  // the object, so a modeless dialog must be made with new.
  int m_modeless = 0;

 protected:
  int64_t DefWindowProc(int message, int64_t wParam, int64_t lParam) override;
  const UiDialogTemplate* tmpl_;
  CUiWnd* owner_;

 private:
  bool Build(const UiDialogTemplate* t, CUiWnd* parent, bool modal);
  void MakeControls();
  void FreeOwned();
  struct Binding {
    int id;
    CUiControl* control;
  };
  std::vector<Binding> bound_;
  std::vector<CUiControl*> owned_;
  UiDialogScale scale_ = {1.5, 1.625};
  int background_ = 0;
  int result_ = 0;
  bool ending_ = false;
  bool modalRunning_ = false;
};
