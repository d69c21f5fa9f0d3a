// The makers of the template control kinds: one line a kind.
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_report_list.h"
#include "frontend/widgets/ui_slider.h"
#include "frontend/widgets/ui_static.h"
#include "frontend/widgets/ui_text_view.h"

namespace {
// Pairs a template's kind number with the function that makes its control.
struct KindMaker {
  int kind;
  CUiControl* (*make)();
};

// Gives each class a function of one signature, so its address fits the table. T must derive from
// CUiControl and have a constructor without arguments.
template <typename T>
CUiControl* Make() {
  return new T;
}

const KindMaker kMakers[] = {
    {UI_KIND_STATIC, Make<CUiStatic>},
    {UI_KIND_BUTTON, Make<CUiButton>},
    {UI_KIND_BITMAP_BUTTON, Make<CUiBitmapButton>},
    {UI_KIND_CHECKBOX, Make<CUiCheckBox>},
    {UI_KIND_RADIO, Make<CUiRadioButton>},
    {UI_KIND_GROUPBOX, Make<CUiGroupBox>},
    {UI_KIND_PICTURE, Make<CUiPicture>},
    {UI_KIND_EDIT, Make<CUiEdit>},
    {UI_KIND_TEXT_VIEW, Make<CUiTextView>},
    {UI_KIND_SLIDER, Make<CUiSlider>},
    {UI_KIND_SPIN, Make<CUiSpin>},
    {UI_KIND_COMBO, Make<CUiComboBox>},
    {UI_KIND_LISTBOX, Make<CUiListBox>},
    {UI_KIND_REPORT_LIST, Make<CUiReportList>},
    {UI_KIND_CUSTOM, Make<CUiControl>},
};
}  // namespace

// The caller owns the new control: CUiDialog::MakeControls keeps it in owned_ and deletes it
// later. For null, a kind not in the table, it reports the item and goes on to the next.
CUiControl* Ui_MakeControl(int kind) {
  for (const KindMaker& m : kMakers)
    if (m.kind == kind) return m.make();
  return nullptr;
}
