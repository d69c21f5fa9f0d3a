// The shell as the front end's host: the table of frontend/host.h filled
// with the shell's own calls (its state words, the engine's start, resume
// and shutdown, the preference and derby files, the message pump, attract
// mode). The program installs it once at start-up, before its window opens.
#pragma once

// Installs the shell's table into the front end, and the toolkit's host
// table (frontend/widgets/ui_loop.h): its screens end once the program is
// ending, lie over the main window's picture, and are presented only while
// no 3-D graphics draw over the window.
void App_InstallFrontendHost();
