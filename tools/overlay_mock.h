// Mock game screens for the contact sheet: the overlay pictures of the data
// tree laid out on a 640 x 480 field where the overlays place them, tinted
// and blended as the overlays tint them, with sample texts in the in-game
// font, so the art can be judged as the player sees it. Every picture is
// loaded into texture memory and drawn by the software back-end's own quad
// code into its back buffer, so the textures' rounding to square powers of
// two shows as it does in the game. Read from the current directory's
// Art/Overlays; the caller has started the software back-end and the
// engine's texture table (as the contact sheet does).
#pragma once
#include <cstdint>
#include <vector>

enum { MOCK_W = 640, MOCK_H = 480, MOCK_SCREENS = 3 };

// Paints mock screen 0 (at bat: radar, cards, boxes, wind), 1 (pause menu
// and line score) or 2 (pitcher panel, due-up, baserunners, derby board)
// into rgb (MOCK_W x MOCK_H values 0xRRGGBB, top row first): 1, or 0 when a
// picture or the font cannot be read (what is missing is named on
// standard error).
int OverlayMock_Paint(int screen, std::vector<uint32_t>* rgb);
