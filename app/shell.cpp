#include "app/shell.h"

ShellWords g_Shell = {};

void Shell_Reset() { g_Shell = ShellWords{}; }
