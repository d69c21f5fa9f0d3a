#include "league/earned.h"

void Earned_Reset() {}

int Earned_IsActive() { return 0; }

int Earned_IsSettled() { return 0; }
