// The list box and the drop-down-list combo box as windows: each keeps its
// model (frontend/widgets/list_box_model.h, combo_model.h), paints it and
// turns the mouse and keys into the model's calls. A change of selection
// sends UI_CBN_SELCHANGE to the parent, a double click on a list box item
// UI_CBN_DBLCLK.
//
// The combo box's dropped list is a window of its own over every other
// (made when the list drops, gone when it closes), so it is painted over
// the screen below the box, or above it when there is no room below; it
// holds the mouse while it is shown, and a click outside it closes it.
#pragma once
#include <cstdint>

#include "frontend/widgets/combo_model.h"
#include "frontend/widgets/list_box_model.h"
#include "frontend/widgets/ui_dialog.h"

// List box and combo box style bits (the low word).
enum : uint32_t {
  UI_LBS_SORT = 0x0002,          // items placed in order (UI_CBS_SORT for a combo)
  UI_LBS_MULTIPLESEL = 0x0008,   // a click toggles an item
  UI_LBS_EXTENDEDSEL = 0x0800,   // Shift and Ctrl extend the selection
  UI_CBS_SORT = 0x0100,
};

// The combo's own posted message: drop the list without taking the mouse.
enum { UI_WM_COMBO_DROP_LOOK = UI_WM_USER + 300 };

// The height of one item row in a font.
int Ui_ListRowHeight(const UiFont& font);
// The list field's look, shared by the list box and the dropped list: a
// white field with a sunken edge, rows from `top`, the selected row in the
// selection colours, the caret framed when focused; a scroll thumb at the
// right when not every row fits.
void Ui_PaintListField(CUiPainter& p, const UiRect& r, const ListBoxModel& m, const UiFont& font, bool focused,
                       bool enabled);
// A scroll track (at the right of a list whose rows do not all fit): its
// thumb shows which rows are shown among all of them; a click above the
// thumb pages up (-1), below it down (+1), on it nothing (0).
enum { UI_SCROLL_TRACK_W = 10 };
void Ui_PaintScrollTrack(CUiPainter& p, const UiRect& track, int first, int shown, int count);
int Ui_ScrollTrackHit(const UiRect& track, int first, int shown, int count, int y);
// The field's track (empty when every item fits).
UiRect Ui_ListFieldTrack(const UiRect& r, const ListBoxModel& m, const UiFont& font);

// The row of the field at a client y (LISTBOX_ERR below the last item).
int Ui_ListFieldRowAt(const UiRect& r, const ListBoxModel& m, const UiFont& font, int y);

class CUiGallery;
// The gallery's sections of these controls (frontend/widgets/ui_gallery.h).
void UiGallery_ListBoxes(CUiGallery* gallery, const UiRect& area);
void UiGallery_Combos(CUiGallery* gallery, const UiRect& area);

class CUiListBox : public CUiControl {
 public:
  int AddString(const char* text) { return Changed(ListBox_AddString(&model_, text)); }
  int InsertString(int index, const char* text) { return Changed(ListBox_InsertString(&model_, index, text)); }
  int DeleteString(int index) { return Changed(ListBox_DeleteString(&model_, index)); }
  void ResetContent();
  int GetCount() const { return ListBox_GetCount(&model_); }
  int GetText(int index, char* out, int size) const { return ListBox_GetText(&model_, index, out, size); }
  int SetItemData(int index, intptr_t data) { return ListBox_SetItemData(&model_, index, data); }
  intptr_t GetItemData(int index) const { return ListBox_GetItemData(&model_, index); }
  int SetCurSel(int index) { return Changed(ListBox_SetCurSel(&model_, index)); }
  int GetCurSel() const { return ListBox_GetCurSel(&model_); }
  int SetSel(int index, int on) { return Changed(ListBox_SetSel(&model_, index, on)); }
  int GetSel(int index) const { return ListBox_GetSel(&model_, index); }
  int GetSelCount() const { return ListBox_GetSelCount(&model_); }
  int GetSelItems(int* out, int max) const { return ListBox_GetSelItems(&model_, out, max); }
  int SetCaretIndex(int index) { return Changed(ListBox_SetCaretIndex(&model_, index)); }
  int GetCaretIndex() const { return ListBox_GetCaretIndex(&model_); }
  int FindStringExact(int start, const char* text) const { return ListBox_FindStringExact(&model_, start, text); }
  ListBoxModel* Model() { return &model_; }

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnPaint(CUiPainter& painter) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnLButtonDblClk(int flags, UiPoint p) override;
  void OnKeyDown(int key, int repeat) override;
  void OnSetFocus() override { Invalidate(); }
  void OnKillFocus() override { Invalidate(); }
  int GetDlgCode() override { return UI_DLGC_WANTARROWS; }

 private:
  int Changed(int result) {
    Invalidate();
    return result;
  }
  void Setup();
  ListBoxModel model_;
};

class CUiComboBox : public CUiControl {
 public:
  ~CUiComboBox() override;
  int AddString(const char* text) { return Changed(Combo_AddString(&model_, text)); }
  int InsertString(int index, const char* text) { return Changed(Combo_InsertString(&model_, index, text)); }
  int DeleteString(int index) { return Changed(Combo_DeleteString(&model_, index)); }
  void ResetContent();
  int GetCount() const { return Combo_GetCount(&model_); }
  int GetLBText(int index, char* out, int size) const { return Combo_GetLBText(&model_, index, out, size); }
  int SetItemData(int index, intptr_t data) { return Combo_SetItemData(&model_, index, data); }
  intptr_t GetItemData(int index) const { return Combo_GetItemData(&model_, index); }
  int SetCurSel(int index) { return Changed(Combo_SetCurSel(&model_, index)); }
  int GetCurSel() const { return Combo_GetCurSel(&model_); }
  int FindStringExact(int start, const char* text) const { return Combo_FindStringExact(&model_, start, text); }
  // Drops or closes the list.
  void ShowDropDown(bool show);
  // Drops the list without taking the mouse (the gallery shows it so).
  void ShowDroppedLook();
  bool GetDroppedState() const { return model_.dropped != 0; }
  ComboModel* Model() { return &model_; }
  // Where the dropped list lies in the picture.
  UiRect DroppedRect() const;

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnPaint(CUiPainter& painter) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnKeyDown(int key, int repeat) override;
  void OnChar(const char* utf8) override;
  void OnSetFocus() override { Invalidate(); }
  void OnKillFocus() override;
  // While the list is dropped Return and Escape are the list's.
  int GetDlgCode() override {
    return UI_DLGC_WANTARROWS | UI_DLGC_WANTCHARS | (model_.dropped ? UI_DLGC_WANTALLKEYS : 0);
  }

  // The dropped list's window calls these.
  void DroppedClick(int index);
  void DroppedHover(int index);

 private:
  friend class CUiComboDropList;
  int Changed(int result) {
    Invalidate();
    return result;
  }
  void Setup();
  void AfterModel(int changed);
  void SyncDropped(bool capture = true);
  void DestroyDropped();
  ComboModel model_;
  class CUiComboDropList* dropped_ = nullptr;
};
