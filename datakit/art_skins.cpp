/*
 * Paints a push button skin from its bitmap id: the skin table turns the id into a style, which
 * fixes size and word, and a state, which fixes colours and sink. ArtSkins_Paint then draws layers
 * from the edge inward, later ones covering earlier ones.
 */
#include "datakit/art_skins.h"

#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"
#include "frontend/kit/skin_table.h"

namespace {

// Indexed by style number, so the nulls hold places and must stay.
const char* const kLabels[BUTTON_SKIN_STYLES] = {
    "OK",         "MAIN MENU",   "BACK",        "SWAP HOME AND AWAY", "VIEW",      "INFO",   "TEAM SETTINGS",
    "HOME BULLPEN", "VISITOR BULLPEN", "PLAY BALL!", "CANCEL",          "DISCONNECT", "OPEN CUSTOM", nullptr,
    nullptr,      "PRINT",       "DOUBLE SWITCH", "PREFERENCES",      "BOX SCORE", nullptr,  nullptr,
    nullptr,      "SEND",        nullptr,       nullptr,
};

struct StateLook {
  uint8_t rim, faceTop, faceBottom, ramp;
  int sink;  // pixels the face and its word move down and right
};

StateLook Look(int state) {
  switch (state) {
    case SKIN_PRESSED: return {ART_GOLD + 3, ART_NAVY + 2, ART_PRESSED_FILL, ART_T_WHITE_ON_PRESSED, 1};
    case SKIN_FOCUSED: return {ART_WHITE, ART_GOLD + 14, ART_LIT_FILL, ART_T_NAVY_ON_LIT, 0};
    case SKIN_DISABLED: return {ART_GREY + 9, ART_GREY + 7, ART_DISABLED_FILL, ART_T_GREY_ON_DISABLED, 0};
    default: return {ART_GOLD + 8, ART_NAVY + 10, ART_BUTTON_FILL, ART_T_WHITE_ON_BUTTON, 0};
  }
}

}  // namespace

const char* ArtSkins_Label(int style) { return style >= 0 && style < BUTTON_SKIN_STYLES ? kLabels[style] : nullptr; }

int ArtSkins_Paint(int id, KitCanvas* c) {
  int style, state;
  if (!ButtonSkin_Find(id, &style, &state)) return 0;
  const ButtonSkinStyle* s = ButtonSkin_Get(style);
  const int w = s->width, h = s->height;
  if (!KitCanvas_Init(c, w, h, ART_NAVY)) return 0;
  ArtPalette_Set(c);
  const StateLook look = Look(state);
  // The dark edge all round, the rim inside it, then the face shaded from a
  // lighter top (its lower part in the fill the word's ramp sits on).
  KitCanvas_FillRoundRect(c, 0, 0, w, h, 4, ART_NAVY + 0);
  KitCanvas_FillRoundRect(c, 1, 1, w - 2, h - 2, 3, look.rim);
  const int k = look.sink;
  // The right and bottom edges stay at w - 2 and h - 2 when the face is sunk; only the left and
  // top move in, by one pixel.
  KitCanvas_FillRoundRect(c, 2 + k, 2 + k, w - 4 - k, h - 4 - k, 2, look.faceBottom);
  KitCanvas_FillRect(c, 3 + k, 3 + k, w - 6 - k, 2, look.faceTop);
  // The sunk face uncovers row 2 and column 2 of the rim; darkening them turns that strip into the
  // shadow.
  if (k) {
    KitCanvas_FillRect(c, 2, 2, w - 4, 1, ART_NAVY + 0);
    KitCanvas_FillRect(c, 2, 2, 1, h - 4, ART_NAVY + 0);
  }
  if (state == SKIN_FOCUSED) KitCanvas_FrameRect(c, 3, 3, w - 6, h - 6, 1, ART_GOLD + 9);
  const char* label = kLabels[style];
  if (label != nullptr) ArtParts_Text(c, KIT_FONT_SANS_BOLD, 11, look.ramp, 4 + k, 3 + k, w - 8, h - 6, label);
  else if (w == h) KitCanvas_FillCircle(c, w / 2 + k, h / 2 + k, 3, look.ramp + ART_TEXT_RAMP - 1);
  return 1;
}
