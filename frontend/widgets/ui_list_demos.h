// Screens that show the list-like controls at work, for vrnl-screens: two
// report lists with a row being dragged from one onto the other, a pop-up
// menu opened by a right click, a property sheet switching pages, and the
// file-open picker over a folder of saved seasons. Each runs modally (its
// answer returned) and comes with the steps of its action, which act on
// the screen as a user would once it is up.
#pragma once
#include <vector>

#include "frontend/widgets/ui_script.h"
#include "frontend/widgets/ui_types.h"

// Queues a mouse event (EVENT_MOUSE_*, EVENT_BUTTON_* or 0) at a picture
// point, as the window would; what the demos' steps (and tests) click with.
void UiListDemo_Mouse(int kind, int button, UiPoint picturePoint);

int UiListDemo_RunLists(void* unused);
std::vector<UiScriptStep> UiListDemo_DragSteps();
int UiListDemo_RunMenu(void* unused);
std::vector<UiScriptStep> UiListDemo_MenuSteps();
int UiListDemo_RunSheet(void* unused);
std::vector<UiScriptStep> UiListDemo_SheetSteps();
// folder: the saves folder to list (a const char*).
int UiListDemo_RunPicker(void* folder);
std::vector<UiScriptStep> UiListDemo_PickerSteps();
