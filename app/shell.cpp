/*
 * Defines the shell's shared state words, which a reset zeroes together.
 */
#include "app/shell.h"

ShellWords g_Shell = {};

void Shell_Reset() { g_Shell = ShellWords{}; }

int Shell_ShutDownBegun() { return g_Shell.engineShutDownDone != 0 || g_Shell.appExiting != 0 ? 1 : 0; }
