// The player list's goal: 120 players in 45 columns sort by any column and
// repaint within 2 ms; a drag step repaints only what it changed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_painter.h"
#include "platform/presenter.h"

namespace {

void Fill(CPlayerListCtrl* list) {
  int kinds[PLAYER_LIST_KINDS];
  // Column n gets kind n, so every kind is on show and can be sorted by.
  for (int k = 0; k < PLAYER_LIST_KINDS; k++) kinds[k] = k;
  list->SetColumns(kinds, PLAYER_LIST_KINDS);
  for (int i = 0; i < 120; i++) {
    char name[32];
    // 37 shares no factor with 120, so the 120 numbers come out once each but out of order: rows 0
    // to 4 get 000, 037, 074, 111, 028.
    std::snprintf(name, sizeof name, "Player%03d, Pat%s", (i * 37) % 120, i % 9 == 0 ? " *" : "");
    PlayerListRow* row = new PlayerListRow(i, name, "SS");
    // Within one column the remainders differ for all 120 rows, since 7919 shares no factor with
    // 1000; the sort meets no equal numbers there.
    for (int k = 2; k < PLAYER_LIST_KINDS; k++)
      if (!PlayerList_IsTextKind(k)) row->SetValue(k, (float)((i * 7919 + k * 104729) % 1000) / 7.0f);
    row->SetText(PLK_TEAM, i % 2 ? "Bayport" : "Harbor City");
    list->AddRow(row);
  }
  list->SetOwnerDraw(true);
}

void BM_SortAndRepaint(benchmark::State& state) {
  CPlayerListCtrl list;
  list.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 640, 480), UI_WS_VISIBLE, "");
  Fill(&list);
  auto picture = std::make_unique<Picture>();
  int column = 0;
  for (auto _ : state) {
    list.OnColumnClick(column);
    // With 45 columns a step of 7 reaches each before repeating: 0, 7, and so on to 42, then 4.
    column = (column + 7) % list.GetColumnCount();
    CUiPainter painter(picture.get());
    list.OnPaint(painter);
    benchmark::DoNotOptimize(picture->pixels[1000]);
  }
  list.DestroyWindow();
}
BENCHMARK(BM_SortAndRepaint)->Unit(benchmark::kMicrosecond);

// One drop-target row drawn: what a marker's move repaints of a list.
void BM_DrawOneRow(benchmark::State& state) {
  CPlayerListCtrl list;
  list.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 640, 480), UI_WS_VISIBLE, "");
  Fill(&list);
  auto picture = std::make_unique<Picture>();
  UiRect r;
  // Measured once outside the loop, so only the painter's set-up and the drawing are timed.
  list.GetItemRect(3, REPORT_RECT_BOUNDS, &r);
  for (auto _ : state) {
    CUiPainter painter(picture.get());
    list.DrawItem(painter, {3, r, false, false, true, false});
    // Reads a pixel on the row's top line, so the row must lie inside the picture.
    benchmark::DoNotOptimize(picture->pixels[r.top * PICTURE_WIDTH + 5]);
  }
  list.DestroyWindow();
}
BENCHMARK(BM_DrawOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
