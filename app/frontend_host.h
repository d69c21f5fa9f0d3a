// The shell as the front end's host: the table of frontend/host.h filled
// with the shell's own calls (its state words, the engine's start, resume
// and shutdown, the preference and derby files, the message pump, attract
// mode). The program installs it once at start-up, before its window opens.
#pragma once

// Installs the shell's table into the front end.
void App_InstallFrontendHost();
