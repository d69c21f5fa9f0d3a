// The start-up cards, full-screen 640x480 pictures shown one after another
// as the program starts: the studio's card (520), the title card with the
// ballpark (521), the legal and credits card (522) and the "Play Ball!"
// card shown while the front end gets ready (523).
#pragma once
#include "datakit/kit_canvas.h"

// Paints card id into c: 1, or 0 for an id that is not a card.
int ArtCards_Paint(int id, KitCanvas* c);
