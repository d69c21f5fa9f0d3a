// The computer manager between pitches: what a computer side does while the
// play state is Menus before it reports itself done. The batting side stores
// its guess of the coming pitch (History_PredictPitch; no guess for a human
// batting side); each side waits the computer's time between pitches (the
// batting side's tuning gamePaceCcPitcherTime at the game's pace, for both
// sides) and is then done. That pause only paces a shown game: in a headless
// game both sides are done at once.
//
// The waits and the guess are kept in g_AtBat (hud/api/atbat.h); the done
// flags are the game record's bOffenseMenusDone and bDefenseMenusDone.
#pragma once

struct GameState;

// The computer's time between pitches in seconds: the tuning record of the
// batting side (0 home, any other word the visitors) at the game's pace (an
// unknown pace counts as normal). 0 with no game record.
float Manager_TuningWait(const GameState* game);

// One step of the between-pitch decision of side (ATBAT_OFFENSE or
// ATBAT_DEFENSE), for every step, in Menus or not. On the step Menus is
// entered (the state just changed, or the first step in Menus since the side
// was last called outside it) the side's wait and, for the batting side, the
// pitch guess are set; then the wait counts down by the clock's frame step
// and the side is marked done once it ran out. Outside Menus the side only
// forgets the last Menus state. Other side numbers, or no game record, do
// nothing.
void Manager_DecideBetweenPitches(int side);
