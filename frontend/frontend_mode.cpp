/*
 * Holds one mode word, stored as given without a range check.
 */
#include "frontend/frontend_mode.h"

namespace {
int s_frontendMode = FRONTEND_MODE_EXHIBITION;
}  // namespace

int Frontend_GetMode() { return s_frontendMode; }
void Frontend_SetMode(int mode) { s_frontendMode = mode; }
