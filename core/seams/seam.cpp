/*
 * Works out shown and heard afresh on each call from g_Flow.headless and one flag.
 */
#include "core/seams/seam.h"

#include "core/flow.h"

int Seam_GameShown() { return g_Flow.headless ? 0 : 1; }

namespace {
int s_heard = 0;
}  // namespace

void Seam_SetHeard(int on) { s_heard = on ? 1 : 0; }

int Seam_GameHeard() { return Seam_GameShown() || s_heard; }
