// The kit's printer dialog, a small screen over the current one: it names
// the default printer (or says that none is set up) and the file the PDF is
// kept in, which the user may change. Print sends the pages to the printer
// (and keeps the file); Save PDF only keeps the file; Cancel prints nothing.
#pragma once
#include "frontend/kit/print_job.h"

enum {
  PRINT_DIALOG_TEMPLATE = 9205,
  PRINT_DIALOG_ID_PRINTER = 1001,
  PRINT_DIALOG_ID_PATH = 1002,
  PRINT_DIALOG_ID_SAVE = 1003,
};

// 1 with info->toPrinter, info->printer and info->path set, 0 when cancelled.
int PrintDialog_Run(PrintInfo* info, const char* title);
