/*
 * Runs a modal pick list drawn into the front end's picture and turns key and mouse events into an
 * answer and a row. GFX_RunChooser fills a ChooserScreen from g_BackEndList, then takes its answer
 * from the script, from the default used without a window, or from the loop in RunModal. That loop
 * passes waiting events to Handle, redraws and shows the picture until Handle returns something
 * other than 0. Only the script and the run count outlast a run. Drawing and hit testing read the
 * same layout constants, so a moved row or button stays clickable.
 */
#include "engine/backend_chooser.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/backend_choice.h"
#include "engine/api/render_system.h"
#include "core/bitmap.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

const ChooserColumn kColumns[CHOOSER_COLUMNS] = {{"Devices", 150, 0}, {"Version", 72, 1}, {"Color", 72, 1}};

struct ScriptedAnswer {
  int answer, row;
};
// Stays 1 when the queue runs empty, so a later run answers Cancel instead of opening the modal
// loop.
int s_scripted = 0;  // 1 once an answer was scripted
std::vector<ScriptedAnswer> s_script;
int s_runs = 0;

// The layout in picture pixels.
const int PANEL_X = 140, PANEL_Y = 60, PANEL_W = 360, PANEL_H = 360;
const int ART_X = 160, ART_Y = 75, ART_W = 320, ART_H = 120;
// The list: a header row with the column names, then one row a file.
const int LIST_X = 170, LIST_Y = 210, ROW_H = 16, ROWS_Y = LIST_Y + ROW_H;
const int TEXT_PX = 12;
const int BUTTON_Y = 372, BUTTON_W = 100, BUTTON_H = 28, OK_X = 200, CANCEL_X = 340;
const int kWidth = PICTURE_WIDTH, kHeight = PICTURE_HEIGHT, kRows = CHOOSER_MAX_ROWS;

void FillRect(Picture* p, int x, int y, int w, int h, uint32_t colour) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (xx >= 0 && yy >= 0 && xx < kWidth && yy < kHeight) p->pixels[yy * kWidth + xx] = colour;
}

const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// One cell's text, left aligned or centred as its column is, cut to it.
void DrawCell(Picture* p, int x, int y, const ChooserColumn& column, const char* text, uint32_t ink) {
  // Four pixels are kept free on each side: a 72 pixel column leaves 64 for text.
  const int room = column.width - 8;
  int left = x + 4;
  // Centring applies only to text that fits: 40 pixels in a 72 pixel column start at x + 16. Wider
  // text starts at the left margin and is cut at its end.
  if (column.align == 1) {
    const int w = Text_Width(text, TEXT_PX);
    if (w < room) left = x + (column.width - w) / 2;
  }
  Text_Draw(p, left, y + (ROW_H - Text_LineHeight(TEXT_PX)) / 2, text, ink, TEXT_PX, room);
}

// A raised button with its label in the middle.
void DrawButton(Picture* p, int x, const char* label) {
  // Three nested fills make the raised edge. The dark one keeps only its last column and row, the
  // white one its first column and row, and the grey face covers the rest, so their order matters.
  FillRect(p, x, BUTTON_Y, BUTTON_W, BUTTON_H, Picture_Rgb(64, 64, 64));
  FillRect(p, x, BUTTON_Y, BUTTON_W - 1, BUTTON_H - 1, Picture_Rgb(255, 255, 255));
  FillRect(p, x + 1, BUTTON_Y + 1, BUTTON_W - 2, BUTTON_H - 2, Picture_Rgb(224, 224, 224));
  const int w = Text_Width(label, TEXT_PX);
  Text_Draw(p, x + (BUTTON_W - w) / 2, BUTTON_Y + (BUTTON_H - Text_LineHeight(TEXT_PX)) / 2, label, kBlack, TEXT_PX,
            BUTTON_W - 4);
}

int Inside(int x, int y, int rx, int ry, int rw, int rh) { return x >= rx && y >= ry && x < rx + rw && y < ry + rh; }

int ListWidth() { return kColumns[0].width + kColumns[1].width + kColumns[2].width; }

// The row under a picture point, -1 for none.
int RowAt(const ChooserScreen* s, int x, int y) {
  // The header row is outside this area, and so a click on it selects nothing.
  if (!Inside(x, y, LIST_X, ROWS_Y, ListWidth(), ROW_H * kRows)) return -1;
  // With ROWS_Y at 226, a click at y 258 gives (258 - 226) / 16 = row 2.
  int row = (y - ROWS_Y) / ROW_H;
  return row < s->rowCount ? row : -1;
}

// What one event does: 0 goes on, else the screen's answer.
int Handle(ChooserScreen* s, const EventRecord& e) {
  // No answer may have the value 0, since RunModal takes 0 as "keep going".
  switch (e.kind) {
    case EVENT_CLOSE:
    case EVENT_QUIT: return CHOOSER_CANCEL;
    case EVENT_KEY_DOWN:
      if (strcmp(e.keyName, "Return") == 0) return CHOOSER_OK;
      if (strcmp(e.keyName, "Escape") == 0) return CHOOSER_CANCEL;
      // The two bounds keep the selection on a real row; in an empty list it stays -1, as neither
      // test passes.
      if (strcmp(e.keyName, "Up") == 0 && s->selected > 0) --s->selected;
      if (strcmp(e.keyName, "Down") == 0 && s->selected < s->rowCount - 1) ++s->selected;
      return 0;
    case EVENT_MOUSE_DOWN:
      if (Inside(e.x, e.y, OK_X, BUTTON_Y, BUTTON_W, BUTTON_H)) return CHOOSER_OK;
      if (Inside(e.x, e.y, CANCEL_X, BUTTON_Y, BUTTON_W, BUTTON_H)) return CHOOSER_CANCEL;
      // A click below the last filled row gives -1 and leaves the selection as it was.
      if (RowAt(s, e.x, e.y) >= 0) s->selected = RowAt(s, e.x, e.y);
      return 0;
    default: return 0;
  }
}

int RunModal(ChooserScreen* s) {
  for (;;) {
    EventRecord e;
    // The queue is drained before drawing, so several key presses cost one redraw. An answer
    // returns at once and leaves later events in the queue.
    while (Events_Poll(&e)) {
      int answer = Handle(s, e);
      if (answer != 0) return answer;
    }
    Chooser_Draw(s);
    Presenter_ShowPicture(Display_FrontPicture());
    // The pause keeps the loop from taking a whole processor core while it waits for input.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
}

}  // namespace

const ChooserColumn* Chooser_Column(int index) {
  return index >= 0 && index < CHOOSER_COLUMNS ? &kColumns[index] : nullptr;
}

void GFX_FillChooserList(ChooserScreen* screen) {
  // Clearing first makes rowCount 0, from which the loop below counts up, and leaves unused rows
  // as empty strings.
  memset(screen, 0, sizeof(*screen));
  const BackEndList& list = g_BackEndList;
  // The bound is the files found, not the usable ones, so a row index is also an index into the
  // usable arrays of g_BackEndList.
  for (int i = 0; i < list.filesFound && i < CHOOSER_MAX_ROWS; ++i) {
    ChooserRow& row = screen->rows[i];
    snprintf(row.device, sizeof(row.device), "%s", list.usableDescriptions[i]);
    snprintf(row.version, sizeof(row.version), "%s", list.usableVersions[i]);
    snprintf(row.colour, sizeof(row.colour), "%s", (list.usableFlags[i] & 0x02) ? "16 Bit" : "8 Bit");
    ++screen->rowCount;
  }
  screen->selected = screen->rowCount > 0 ? 0 : -1;
}

void Chooser_Draw(const ChooserScreen* screen) {
  Picture* p = Display_FrontPicture();
  FillRect(p, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, Picture_Rgb(192, 192, 192));
  Bitmap art;
  // The picture is optional: if it does not load, the plain panel shows in its place. A larger one
  // is cut to 320x120.
  if (Bitmap_Load("Art/Frontend/105.bmp", &art) == BITMAP_OK) {
    for (int y = 0; y < art.height && y < ART_H; ++y)
      for (int x = 0; x < art.width && x < ART_W; ++x)
        p->pixels[(ART_Y + y) * kWidth + ART_X + x] = art.pixels[(size_t)y * art.width + x];
  }
  FillRect(p, LIST_X, LIST_Y, ListWidth(), ROW_H, Picture_Rgb(212, 212, 212));
  FillRect(p, LIST_X, ROWS_Y, ListWidth(), ROW_H * kRows, Picture_Rgb(255, 255, 255));
  int x = LIST_X;
  for (const ChooserColumn& c : kColumns) {
    DrawCell(p, x, LIST_Y, c, c.title, kBlack);
    FillRect(p, x + c.width - 1, LIST_Y, 1, ROW_H, Picture_Rgb(128, 128, 128));
    x += c.width;
  }
  for (int i = 0; i < screen->rowCount; ++i) {
    const int y = ROWS_Y + i * ROW_H;
    const bool picked = i == screen->selected;
    // The highlight bar must go down before the cells, or it would paint over their text.
    if (picked) FillRect(p, LIST_X, y, ListWidth(), ROW_H, Picture_Rgb(0, 0, 128));
    const uint32_t ink = picked ? kWhite : kBlack;
    const ChooserRow& row = screen->rows[i];
    const char* cells[CHOOSER_COLUMNS] = {row.device, row.version, row.colour};
    x = LIST_X;
    for (int c = 0; c < CHOOSER_COLUMNS; ++c) {
      DrawCell(p, x, y, kColumns[c], cells[c], ink);
      x += kColumns[c].width;
    }
  }
  DrawButton(p, OK_X, "OK");
  DrawButton(p, CANCEL_X, "Cancel");
}

int GFX_RunChooser(int* pick) {
  ++s_runs;
  *pick = -1;
  ChooserScreen screen;
  GFX_FillChooserList(&screen);
  int answer;
  // The script is tested before the window, so a scripted run behaves the same with or without
  // one.
  if (s_scripted) {
    answer = CHOOSER_CANCEL;
    if (!s_script.empty()) {
      answer = s_script.front().answer;
      const int row = s_script.front().row;
      // A row past the end of the list becomes "none", so an OK then reports -1 and no row that
      // does not exist.
      screen.selected = row < screen.rowCount ? row : -1;
      s_script.erase(s_script.begin());
    }
  } else if (!Window_IsOpen()) {
    answer = CHOOSER_OK;
  } else {
    answer = RunModal(&screen);
  }
  // On Cancel the -1 stored at the start stands, whatever row was highlighted.
  if (answer == CHOOSER_OK) *pick = screen.selected;
  return answer;
}

void Chooser_ScriptAnswer(int answer, int row) {
  s_scripted = 1;
  s_script.push_back(ScriptedAnswer{answer, row});
}

void Chooser_ClearScript() {
  s_scripted = 0;
  s_script.clear();
  s_runs = 0;
}

int Chooser_RunCount() { return s_runs; }
