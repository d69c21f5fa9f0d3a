/*
 * Pairs a heap buffer with an engine text object that reads it in place, so writing the buffer
 * changes the drawn text without an engine call. Visibility is separate and follows the text only
 * when HUD_LabelRefresh runs. Every function that takes a label accepts null, so an overlay whose
 * label could not be made goes on without it; HUD_LabelFree needs a valid address but accepts a
 * null pointer there.
 */
#include "hud/hud_label.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/api/scene_objects.h"

int HUD_LabelCreate(EngineHandle font, EngineHandle parent, int32_t size, float x, float y, float r, float g,
                    float b, HudLabel** out) {
  // The size includes the terminator, so 1 is allowed but holds only the empty text.
  if (out == nullptr || size < 1) return -1;
  HudLabel* label = new (std::nothrow) HudLabel{nullptr, size, ENGINE_HANDLE_NONE};
  if (label == nullptr) return -1;
  // Zeroed memory gives the engine a terminated, empty string before the first write.
  label->text = static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
  if (label->text == nullptr) {
    delete label;
    return -1;
  }
  if (OBJ_CreateText(label->text, x, y, font, parent, 0, 1, &label->object) != 0 ||
      OBJ_SetTextColour(label->object, r, g, b, 1.0f) != 0) {
    // The object goes before the buffer it draws from. It can exist here when the text was made
    // but its colour was refused.
    if (label->object != ENGINE_HANDLE_NONE) OBJ_Destroy(label->object);
    std::free(label->text);
    delete label;
    return -1;
  }
  *out = label;
  return 0;
}

int HUD_LabelDestroy(HudLabel* label) {
  if (label == nullptr) return -1;
  int status = 0;
  // A refusal only changes the status: the buffer and label are freed either way, so the pointer
  // is dead after this call.
  if (label->object != ENGINE_HANDLE_NONE && OBJ_Destroy(label->object) != 0) status = -1;
  label->object = ENGINE_HANDLE_NONE;
  std::free(label->text);
  delete label;
  return status;
}

void HUD_LabelFree(HudLabel** label) {
  if (*label == nullptr) return;
  HUD_LabelDestroy(*label);
  *label = nullptr;
}

int HUD_LabelRefresh(HudLabel* label) {
  if (label == nullptr) return -1;
  Scene_ObjectOps()->Show(label->object, label->text[0] != 0 ? 1 : 0);
  return 0;
}

int HUD_LabelSetColour(HudLabel* label, float r, float g, float b) {
  return HUD_LabelSetColourAlpha(label, r, g, b, 1.0f);
}

int HUD_LabelSetColourAlpha(HudLabel* label, float r, float g, float b, float a) {
  if (label == nullptr) return -1;
  OBJ_SetTextColour(label->object, r, g, b, a);
  return 0;
}

int HUD_LabelSetPosition(HudLabel* label, float x, float y) {
  if (label == nullptr) return -1;
  OBJ_SetScreenPos(label->object, x, y);
  return 0;
}

int HUD_LabelSetX(HudLabel* label, float x) {
  if (label == nullptr) return -1;
  // The present position is read first so that the other coordinate is kept.
  Vec3 at = {0, 0, 0};
  OBJ_GetPosition(label->object, &at);
  OBJ_SetScreenPos(label->object, x, at.y);
  return 0;
}

int HUD_LabelSetY(HudLabel* label, float y) {
  if (label == nullptr) return -1;
  Vec3 at = {0, 0, 0};
  OBJ_GetPosition(label->object, &at);
  OBJ_SetScreenPos(label->object, at.x, y);
  return 0;
}

int HUD_LabelGetWidth(HudLabel* label, int32_t* width) {
  if (label == nullptr || width == nullptr) return -1;
  float rect[4] = {0, 0, 0, 0};
  // The fraction is dropped: a width of 57.9 gives 57.
  OBJ_GetTextRect(label->object, rect);
  *width = static_cast<int32_t>(rect[2]);
  return 0;
}

void HUD_LabelSetText(HudLabel* label, const char* text) {
  if (label == nullptr) return;
  // A size of 40 keeps 39 characters and the terminator. The source must not be the label's own
  // buffer, as snprintf does not allow overlapping strings.
  std::snprintf(label->text, static_cast<size_t>(label->size), "%s", text != nullptr ? text : "");
}

void HUD_LabelPrint(HudLabel* label, const char* format, ...) {
  if (label == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(label->text, static_cast<size_t>(label->size), format, args);
  va_end(args);
}

void HUD_LabelClear(HudLabel* label) {
  // Empties the text but leaves the object's visibility as it was until HUD_LabelRefresh.
  if (label != nullptr) label->text[0] = 0;
}

const char* HUD_LabelText(const HudLabel* label) { return label != nullptr ? label->text : ""; }
