// Overlay text labels: a label owns a character buffer of the size asked
// for at creation and an engine text object that draws that buffer in place
// (the engine keeps a reference, not a copy). Overlays write their texts
// with HUD_LabelPrint / HUD_LabelSetText, which never write past the buffer
// (a longer text is cut), then call HUD_LabelRefresh, which shows the text
// object while the buffer is non-empty and hides it otherwise.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel {
  char* text;
  int32_t size;        // bytes in text
  EngineHandle object; // -1 after destruction
};

// 0 and *out; -1 on any failure, with nothing left behind and *out untouched.
int HUD_LabelCreate(EngineHandle font, EngineHandle parent, int32_t size, float x, float y, float r, float g,
                    float b, HudLabel** out);
// Frees everything; 0, or -1 when the engine refused to destroy the text.
int HUD_LabelDestroy(HudLabel* label);
// Destroys the label when there is one and forgets it.
void HUD_LabelFree(HudLabel** label);
int HUD_LabelRefresh(HudLabel* label);
int HUD_LabelSetColour(HudLabel* label, float r, float g, float b);
int HUD_LabelSetColourAlpha(HudLabel* label, float r, float g, float b, float a);
int HUD_LabelSetPosition(HudLabel* label, float x, float y);
int HUD_LabelSetX(HudLabel* label, float x);
int HUD_LabelSetY(HudLabel* label, float y);
// The drawn width of the current text in whole pixels.
int HUD_LabelGetWidth(HudLabel* label, int32_t* width);

// Bounded writes into the buffer (a null label is ignored): the text cut to
// size - 1 characters.
void HUD_LabelSetText(HudLabel* label, const char* text);
void HUD_LabelPrint(HudLabel* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void HUD_LabelClear(HudLabel* label);
// The buffer's text ("" for a null label).
const char* HUD_LabelText(const HudLabel* label);
