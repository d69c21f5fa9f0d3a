/*
 * Defines the small dialog shared by the widget tests: a table of five items and the template that
 * points to it.
 */
#include "tests/frontend/widgets/widgets_fixture.h"

#include "frontend/widgets/ui_button.h"

// Keep the order: a test takes Apply as kSmallItems[2]. The template's count must match.
const UiDialogItem kSmallItems[] = {
    {UI_KIND_STATIC, IDC_LABEL, "A small dialog", 7, 7, 120, 10, 0, 0},
    {UI_KIND_CHECKBOX, IDC_CHECK, "Remember", 7, 22, 80, 10, UI_WS_TABSTOP | UI_WS_GROUP, 0},
    {UI_KIND_BUTTON, IDC_APPLY, "Apply", 7, 40, 50, 14, UI_WS_TABSTOP | UI_WS_GROUP, 0},
    {UI_KIND_BUTTON, IDOK, "OK", 70, 40, 50, 14, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_BUTTON, IDCANCEL, "Cancel", 130, 40, 50, 14, UI_WS_TABSTOP, 0},
};
const UiDialogTemplate kSmallTemplate = {900, "small test dialog 900", 0, 0, 190, 62, "MS Sans Serif", 8, UI_DS_CENTER,
                                         "Small", kSmallItems, 5};
