// What the toolkit's tests share: every global of the kit reset around a
// test, the manual clock, no window, and a small dialog template with OK,
// Cancel, a check box and a label.
#pragma once
#include <gtest/gtest.h>

#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"

enum { IDC_LABEL = 1000, IDC_CHECK = 1001, IDC_APPLY = 1002, IDC_NAME = 1003 };

extern const UiDialogItem kSmallItems[];
extern const UiDialogTemplate kSmallTemplate;

class WidgetsTest : public testing::Test {
 protected:
  void SetUp() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
  }
  void TearDown() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
  }
  // Runs the dialog with the steps as its user.
  int RunScripted(CUiDialog* d, const UiScriptStep* steps, int count, void* user = nullptr) {
    UiScript_Install(steps, count, user);
    return d->DoModal();
  }
};
