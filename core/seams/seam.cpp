#include "core/seams/seam.h"

#include "core/flow.h"

int Seam_GameShown() { return g_Flow.headless ? 0 : 1; }
