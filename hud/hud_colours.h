// The overlays' two text colours.
#pragma once

constexpr float HUD_GREY[3] = {0.9f, 0.9f, 0.9f};
constexpr float HUD_YELLOW[3] = {0.96f, 0.8f, 0.0f};
