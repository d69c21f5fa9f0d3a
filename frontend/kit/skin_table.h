// The skins of the front end's push buttons: ButtonSkinStyle 0-24 names
// four bitmap resources, in the order normal (up), pressed (down), focused
// and disabled, all of one size in pixels; a skinned button takes that
// size. Styles 22-24 use one bitmap for several states.
#pragma once

enum {
  BUTTON_SKIN_STYLES = 25,
  SKIN_NORMAL = 0,
  SKIN_PRESSED = 1,
  SKIN_FOCUSED = 2,
  SKIN_DISABLED = 3,
  SKIN_STATES = 4,
};

struct ButtonSkinStyle {
  int bitmaps[SKIN_STATES];  // resource ids by SKIN_* state
  int width, height;         // pixels
};

extern const ButtonSkinStyle ButtonSkinStyles[BUTTON_SKIN_STYLES];

// The style's record; null outside 0-24.
const ButtonSkinStyle* ButtonSkin_Get(int style);
// The style and state a skin bitmap id first stands for (1), or 0 when no
// style names it.
int ButtonSkin_Find(int bitmapId, int* style, int* state);
