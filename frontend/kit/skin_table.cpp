/*
 * Holds the button skins in one constant table and looks them up both ways, from a style number to
 * its record and from a bitmap id back to style and state.
 */
#include "frontend/kit/skin_table.h"

// A row's position is its style number, so a row put in the middle renumbers those after it.
const ButtonSkinStyle ButtonSkinStyles[BUTTON_SKIN_STYLES] = {
    {{354, 355, 356, 357}, 84, 21},  {{358, 361, 359, 360}, 84, 21},  {{362, 365, 363, 364}, 84, 21},
    {{367, 366, 368, 369}, 178, 21}, {{388, 391, 390, 389}, 84, 22},  {{392, 395, 394, 393}, 84, 22},
    {{370, 373, 371, 372}, 149, 21}, {{380, 377, 379, 381}, 148, 21}, {{374, 376, 378, 375}, 148, 21},
    {{383, 385, 382, 384}, 84, 21},  {{399, 398, 396, 397}, 84, 21},  {{402, 403, 401, 400}, 84, 21},
    {{408, 409, 407, 406}, 84, 22},  {{412, 413, 411, 410}, 84, 21},  {{416, 417, 415, 414}, 84, 21},
    {{471, 469, 470, 472}, 84, 21},  {{492, 493, 491, 490}, 146, 21}, {{500, 501, 499, 498}, 149, 21},
    {{496, 494, 495, 497}, 84, 21},  {{508, 506, 507, 509}, 95, 21},  {{512, 513, 511, 510}, 95, 21},
    {{516, 517, 515, 519}, 84, 21},  {{528, 526, 527, 527}, 84, 21},  {{538, 539, 538, 538}, 21, 21},
    {{541, 540, 541, 541}, 21, 21},
};

const ButtonSkinStyle* ButtonSkin_Get(int style) {
  return style >= 0 && style < BUTTON_SKIN_STYLES ? &ButtonSkinStyles[style] : nullptr;
}

// Scans by style, then by state, so a shared bitmap reports its first use: 527 gives style 22,
// focused, not disabled. When nothing matches, style and state are left untouched.
int ButtonSkin_Find(int bitmapId, int* style, int* state) {
  for (int s = 0; s < BUTTON_SKIN_STYLES; ++s)
    for (int k = 0; k < SKIN_STATES; ++k)
      if (ButtonSkinStyles[s].bitmaps[k] == bitmapId) {
        *style = s;
        *state = k;
        return 1;
      }
  return 0;
}
