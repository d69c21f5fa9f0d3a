// Derived ratings and the age model: the nine 10..100 ratings the screens
// show, computed from a player's statistical models plus hidden
// adjustments, and the rescaling of a player's models to his age.
#pragma once
#include <cstdint>

struct PlayerRecord;

// contact, power, arm, speed, defence, eye, hit prevention, control, stamina
struct DisplayRatings {
  uint8_t r[9];
};

void Ratings_FromProfile(const PlayerRecord* p, DisplayRatings* out);
uint8_t Ratings_ToScale(float fraction);
// Draws the nine hidden adjustment bytes (stream 0).
void Ratings_DrawAdjustments(PlayerRecord* p);
// Rescales a game or evaluation copy's models to its age.
void Player_AgeRatings(PlayerRecord* p);
