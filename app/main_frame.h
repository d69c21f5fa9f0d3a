// The main window's procedure: what each event of the window does (hot
// spots, the frame menu, activation, close). The main window module defines
// it; the program hands it to the shell through its table
// (app/shell_front.h), and the main loop dispatches every event to it.
#pragma once

struct EventRecord;

// Handles one event of the main window's queue. A close request is handled
// here: suspend, Engine_ShutDown, close the window, queue EVENT_QUIT.
void Frame_WindowProc(const EventRecord* event);
