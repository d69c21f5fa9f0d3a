// The toolkit's speed: painting a full screen of controls (a 640x480
// background, 10 skinned buttons, labels, check boxes, edits, a slider, the
// read-only text) into the 640x480 picture, goal 1 ms; a key or a click to
// the repainted picture, goal within one presenter frame (16.7 ms); and the
// processor time of a screen left open in a window (needs a display; set
// DISPLAY, e.g. under xvfb-run), goal under 1% of a core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_report_list.h"
#include "frontend/widgets/ui_script.h"
#include "frontend/widgets/ui_slider.h"
#include "frontend/widgets/ui_static.h"
#include "frontend/widgets/ui_text_view.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/path.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {

std::vector<UiDialogItem> FullScreenItems() {
  std::vector<UiDialogItem> items;
  for (int i = 0; i < 10; i++)  // the skinned buttons: two rows of five
    items.push_back({UI_KIND_BITMAP_BUTTON, 100 + i, "Button", 10 + (i % 5) * 80, 250 + (i / 5) * 18, 56, 14, UI_WS_TABSTOP, 0});
  for (int i = 0; i < 12; i++)
    items.push_back({UI_KIND_STATIC, 200 + i, "Player name, position", 10 + (i % 3) * 130, 10 + (i / 3) * 12, 120, 10, UI_SS_ENDELLIPSIS, 0});
  for (int i = 0; i < 6; i++)
    items.push_back({UI_KIND_CHECKBOX, 300 + i, "Option", 10 + (i % 3) * 80, 70 + (i / 3) * 12, 70, 10, UI_WS_TABSTOP, 0});
  items.push_back({UI_KIND_EDIT, 400, "Lattimore", 10, 100, 100, 14, UI_WS_TABSTOP, 0});
  items.push_back({UI_KIND_EDIT, 401, "1998", 120, 100, 40, 14, UI_WS_TABSTOP | UI_ES_NUMBER, 0});
  items.push_back({UI_KIND_SLIDER, 402, "", 180, 100, 100, 14, UI_WS_TABSTOP, 0});
  items.push_back({UI_KIND_TEXT_VIEW, 403, "", 10, 120, 300, 120, UI_WS_TABSTOP, 0});
  items.push_back({UI_KIND_BUTTON, IDOK, "OK", 330, 250, 40, 14, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0});
  items.push_back({UI_KIND_BUTTON, IDCANCEL, "Cancel", 375, 250, 40, 14, UI_WS_TABSTOP, 0});
  return items;
}

// The screen: its background is the main screen's picture.
class CBenchScreen : public CUiDialog {
 public:
  explicit CBenchScreen(const UiDialogTemplate* t) : CUiDialog(t, nullptr) {}
  bool OnInitDialog() override {
    SetBackgroundBitmap(124);
    for (int i = 0; i < 10; i++) {
      CUiBitmapButton* b = static_cast<CUiBitmapButton*>(GetDlgItem(100 + i));
      b->LoadBitmaps(108, 112, 124, 151);  // pictures the kit writes today
    }
    std::string text;
    for (int i = 0; i < 40; i++) text += "Lattimore, J     3  0  3  1  .221   4  12  0.95\n";
    static_cast<CUiTextView*>(GetDlgItem(403))->SetText(text.c_str());
    return true;
  }
};

struct Bench {
  std::vector<UiDialogItem> items = FullScreenItems();
  UiDialogTemplate t = {9100, "bench screen", 0, 0, 427, 296, "MS Sans Serif", 8, UI_DS_FULLSCREEN, "", nullptr, 0};
  Bench() {
    t.items = items.data();
    t.itemCount = (int)items.size();
    Path_SetCurrentDir(VRNL_BENCH_RUN_DIR);
    Path_SetRunDir(".");
  }
};

void BM_PaintFullScreenOfControls(benchmark::State& state) {
  Bench b;
  UiLoop_Reset();
  CBenchScreen screen(&b.t);
  screen.Create();
  screen.m_modeless = 0;
  UiLoop_Paint();  // the pictures and glyphs are loaded once
  for (auto _ : state) {
    UiLoop_Paint();
    benchmark::DoNotOptimize(UiLoop_Picture()->pixels[1000]);
  }
  screen.DestroyWindow();
  UiLoop_Reset();
}
BENCHMARK(BM_PaintFullScreenOfControls)->Unit(benchmark::kMicrosecond);

// A key (Right on the focused slider) or a click (on a check box) taken in
// and the picture repainted, as one pass of the loop does it; with
// present:1 also shown in a window (needs a display).
void BM_InputToRepaintedPicture(benchmark::State& state) {
  const bool present = state.range(1) == 1;
  if (present && (std::getenv("DISPLAY") == nullptr || Window_Open("vrnl bench", PICTURE_WIDTH, PICTURE_HEIGHT) != 0)) {
    std::fprintf(stderr, "%s\n", Video_ErrorText());
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  Bench b;
  UiLoop_Reset();
  CBenchScreen screen(&b.t);
  screen.Create();
  screen.m_modeless = 0;
  screen.GetDlgItem(402)->SetFocus();
  UiLoop_Paint();
  const UiRect box = screen.GetDlgItem(300)->GetWindowRect();
  EventRecord key = {};
  key.kind = EVENT_KEY_DOWN;
  std::snprintf(key.keyName, sizeof key.keyName, "%s", "Right");
  EventRecord down = {}, up = {};
  down.kind = EVENT_MOUSE_DOWN;
  up.kind = EVENT_MOUSE_UP;
  down.button = up.button = EVENT_BUTTON_LEFT;
  down.x = up.x = box.left + 4;
  down.y = up.y = (box.top + box.bottom) / 2;
  const bool click = state.range(0) == 1;
  Clock_UseManual(0);
  for (auto _ : state) {
    if (click) {
      Clock_AdvanceMs(1000);  // no double click
      UiLoop_DispatchEvent(&down);
      UiLoop_DispatchEvent(&up);
    } else {
      UiLoop_DispatchEvent(&key);
    }
    if (present) UiLoop_UpdateNow();
    else UiLoop_Paint();
    benchmark::DoNotOptimize(UiLoop_Picture()->pixels[1000]);
  }
  if (present) Window_Close();
  Clock_UseReal();
  screen.DestroyWindow();
  UiLoop_Reset();
}
BENCHMARK(BM_InputToRepaintedPicture)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"click", "present"})
    ->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A screen left open in a window (it ends itself with a timer after 3.3 s):
// the processor time from its first 300 ms tick to its end, after the
// first picture was painted and presented, as a share of one core.
void BM_OpenScreenIdleCpu(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr || Window_Open("vrnl bench", PICTURE_WIDTH, PICTURE_HEIGHT) != 0) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  struct CIdle : CBenchScreen {
    using CBenchScreen::CBenchScreen;
    bool OnInitDialog() override {
      CBenchScreen::OnInitDialog();
      SetTimer(1, 300);  // the front end's stream timer runs meanwhile
      SetTimer(2, 3300);
      return true;
    }
    void OnTimer(int id) override {
      if (id == 1 && wall0 == 0) {
        cpu0 = CpuSeconds();
        wall0 = Clock_GetSeconds();
      }
      if (id == 2) EndDialog(IDOK);
    }
    double cpu0 = 0, wall0 = 0;
  };
  Bench b;
  double share = 0;
  for (auto _ : state) {
    UiLoop_Reset();
    CIdle screen(&b.t);
    screen.DoModal();
    share = (CpuSeconds() - screen.cpu0) / (Clock_GetSeconds() - screen.wall0);
  }
  state.counters["core_share_percent"] = share * 100;
  Window_Close();
  UiLoop_Reset();
}
BENCHMARK(BM_OpenScreenIdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The statistics screen: the background, a report list of 25 rows and 12
// columns (every row shown), 3 combo boxes and 10 skinned buttons, painted
// whole into the picture; goal 1 ms.
std::vector<UiDialogItem> ListScreenItems() {
  std::vector<UiDialogItem> items;
  items.push_back({UI_KIND_REPORT_LIST, 500, "", 4, 4, 322, 262, UI_WS_TABSTOP, 0});
  for (int i = 0; i < 3; i++) items.push_back({UI_KIND_COMBO, 510 + i, "", 334, 4 + i * 18, 88, 12, UI_WS_TABSTOP, 0});
  for (int i = 0; i < 10; i++)
    items.push_back({UI_KIND_BITMAP_BUTTON, 100 + i, "Button", 334, 62 + i * 18, 56, 14, UI_WS_TABSTOP, 0});
  return items;
}

class CListBenchScreen : public CUiDialog {
 public:
  explicit CListBenchScreen(const UiDialogTemplate* t) : CUiDialog(t, nullptr) {}
  bool OnInitDialog() override {
    SetBackgroundBitmap(124);
    for (int i = 0; i < 10; i++) static_cast<CUiBitmapButton*>(GetDlgItem(100 + i))->LoadBitmaps(108, 112, 124, 151);
    CUiReportList* list = static_cast<CUiReportList*>(GetDlgItem(500));
    const char* titles[] = {"Player", "POS", "AVG", "HR", "RBI", "OBP", "SLG", "AB", "H", "2B", "3B", "BB"};
    for (int c = 0; c < 12; c++) list->InsertColumn(c, titles[c], c < 2 ? REPORT_LEFT : REPORT_RIGHT, c == 0 ? 110 : 34);
    char text[32];
    for (int r = 0; r < 25; r++) {
      std::snprintf(text, sizeof text, "Lattimore, J%s", r % 4 == 0 ? " *" : "");
      list->InsertItem(r, text);
      list->SetItemText(r, 1, "CF");
      for (int c = 2; c < 12; c++) {
        std::snprintf(text, sizeof text, c < 3 || (c > 4 && c < 7) ? ".%03d" : "%d", 100 + 7 * r + c);
        list->SetItemText(r, c, text);
      }
    }
    list->SetSortMark(3, false);
    list->SetItemState(4, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
    for (int i = 0; i < 3; i++) {
      CUiComboBox* combo = static_cast<CUiComboBox*>(GetDlgItem(510 + i));
      for (const char* club : {"Atlanta", "Boston", "Chicago", "Denver", "El Paso"}) combo->AddString(club);
      combo->SetCurSel(i);
    }
    return true;
  }
};

void BM_PaintScreenWithReportListAndCombos(benchmark::State& state) {
  Bench b;
  std::vector<UiDialogItem> items = ListScreenItems();
  b.t.items = items.data();
  b.t.itemCount = (int)items.size();
  UiLoop_Reset();
  CListBenchScreen screen(&b.t);
  screen.Create();
  screen.m_modeless = 0;
  UiLoop_Paint();
  CUiReportList* list = static_cast<CUiReportList*>(screen.GetDlgItem(500));
  if (ReportList_RowsShown(list->Model()) < 25) state.SkipWithError("the list does not show its 25 rows");
  for (auto _ : state) {
    UiLoop_Paint();
    benchmark::DoNotOptimize(UiLoop_Picture()->pixels[1000]);
  }
  screen.DestroyWindow();
  UiLoop_Reset();
}
BENCHMARK(BM_PaintScreenWithReportListAndCombos)->Unit(benchmark::kMicrosecond);

}  // namespace
