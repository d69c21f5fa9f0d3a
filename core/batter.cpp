#include "core/batter.h"

namespace {
int s_ReplacePending;
}

void Batter_Update() {}

void Batter_ResetForGame() { s_ReplacePending = 0; }

int Batter_LastSwingWasBunt() { return 0; }

void Batter_RequestReplace() { s_ReplacePending = 1; }

int Batter_ReplacePending() { return s_ReplacePending; }
