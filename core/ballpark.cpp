#include "core/ballpark.h"

void Ballpark_Setup(GameState* game) { (void)game; }

void Ballpark_WindGust() {}

void Ballpark_SkyDrift() {}
