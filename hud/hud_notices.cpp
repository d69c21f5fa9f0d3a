/*
 * Runs two independent notices: a call text that ends by itself and a message box that stays until
 * it is hidden. HudCall_Show starts a countdown and HudCall_Tick runs it down and empties the
 * label, so a call disappears only if the tick is made every step. The message box writes and
 * places its lines, then shows its whole group. HudNotices_Forget sets the empty state that
 * creation and destruction rely on.
 */
#include "hud/hud_notices.h"

#include "core/game_clock.h"
#include "hud/api/hud.h"
#include "hud/hud_colours.h"
#include "hud/hud_groups.h"
#include "engine/api/scene_objects.h"
#include "hud/hud_label.h"

HudCall g_HudCall;
HudMessageBox g_HudMessageBox;

namespace {

// A failed label comes back as null, which the label functions accept.
HudLabel* Label(EngineHandle font, int group, int size, float x, float y) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(font, Hud_Group(group), size, x, y, HUD_GREY[0], HUD_GREY[1], HUD_GREY[2], &label) != 0)
    return nullptr;
  return label;
}

}  // namespace

void HudNotices_Forget() {
  // The current call has to be -1 here, as 0 would count as a running call.
  g_HudCall = HudCall{nullptr, -1, 0.0f};
  g_HudMessageBox = HudMessageBox{-1, -1, nullptr, {nullptr, nullptr, nullptr}, 0, 0};
}

void HudCall_Create() {
  g_HudCall.current = -1;
  // A provisional place, at x 192 and y 274 on a 640 by 480 display; HudCall_Show centres each
  // text by its measured width.
  g_HudCall.label = Label(Hud_Groups()->umpireFont, HUDG_ROOT, HUD_CALL_LABEL_CHARS,
                          static_cast<float>(Hud_Width() / 2 - 128), static_cast<float>(Hud_Height() / 2 + 34));
}

void HudCall_Destroy() { HUD_LabelFree(&g_HudCall.label); }

void HudCall_Show(int n, float seconds) {
  HudCall* c = &g_HudCall;
  const char* text = HUD_CallTextString(n);
  if (text == nullptr) {
    // Only the number is cleared here; the old text stays in the buffer until the next tick.
    c->current = -1;
    return;
  }
  c->current = n;
  c->secondsLeft = seconds;
  // The text must be written before it is measured. On a display 640 wide, a text 101 pixels wide
  // starts at 320 - 50 = 270.
  HUD_LabelSetText(c->label, text);
  int32_t w = 0;
  HUD_LabelGetWidth(c->label, &w);
  HUD_LabelSetPosition(c->label, static_cast<float>(Hud_Width() / 2 - w / 2),
                       static_cast<float>(Hud_Height() / 2 + 34));
}

void HudCall_Tick() {
  HudCall* c = &g_HudCall;
  if (c->current != -1) {
    c->secondsLeft -= g_Clock.frameStep;
    // The time must fall below zero, not just reach it: 0.5 seconds at steps of 0.25 gives 0.25, 0
    // and -0.25, so the third tick ends the call.
    if (c->secondsLeft < 0.0f) c->current = -1;
  }
  if (c->current == -1) HUD_LabelClear(c->label);
}

int HudMessage_Create() {
  HudMessageBox* m = &g_HudMessageBox;
  // The box is 185 pixels wide, so half the display less 93 centres it: 227 to 412 on a width of
  // 640.
  m->mx = Hud_Width() / 2 - 93;
  m->my = 124;
  const float mx = static_cast<float>(m->mx), my = static_cast<float>(m->my);
  const EngineHandle group = Hud_Group(HUDG_MESSAGE_BOX);
  const EngineHandle font = Hud_Groups()->inGameFont;
  // The first failure skips all later pieces. Those already made stay in g_HudMessageBox for
  // HudMessage_Destroy, and the group is hidden either way.
  int ok = 1;
  if (HudArt_Sprite("pause_dueup_blue", group, 1, mx, my + 5, &m->titleBar) != 0) ok = 0;
  if (ok && HudArt_Sprite("small_black_box", group, 1, mx, my + 28, &m->body) != 0) ok = 0;
  if (ok) {
    // HudArt_Sprite sets only a position, so the body gets its size of 185 by 58 here.
    const int32_t rect[4] = {m->mx, m->my + 28, 185, 58};
    OBJ_SetSpriteRect(m->body, rect);
    HudArt_Tint(m->body, 0.5f, 0.5f, 0.5f, 0.6f);
    m->title = Label(font, HUDG_MESSAGE_BOX, HUD_MESSAGE_LABEL_CHARS, mx + 16, my + 10);
    ok = m->title != nullptr;
  }
  for (int i = 0; ok && i < 3; ++i) {
    // The three lines sit 16 pixels apart, at y 160, 176 and 192.
    m->lines[i] = Label(font, HUDG_MESSAGE_BOX, HUD_MESSAGE_LABEL_CHARS, mx + 16, my + 36 + 16.0f * i);
    ok = m->lines[i] != nullptr;
  }
  HudArt_Show(group, 0);
  return ok;
}

void HudMessage_Destroy() {
  HudMessageBox* m = &g_HudMessageBox;
  HudArt_Free(&m->titleBar);
  HudArt_Free(&m->body);
  HUD_LabelFree(&m->title);
  // The loop takes each pointer by reference, so the array's own entries become null.
  for (HudLabel*& l : m->lines) HUD_LabelFree(&l);
}

void HudMessage_Show(int alignment, const char* title, const char* line1, const char* line2, const char* line3) {
  HudMessageBox* m = &g_HudMessageBox;
  HUD_LabelSetText(m->title, title);
  HUD_LabelRefresh(m->title);
  const char* lines[3] = {line1, line2, line3};
  for (int i = 0; i < 3; ++i) {
    HudLabel* l = m->lines[i];
    // HudMessage_Create may have stopped early, so a line can be missing while the others are
    // still filled.
    if (l == nullptr) continue;
    HUD_LabelSetText(l, lines[i]);
    int32_t w = 0;
    HUD_LabelGetWidth(l, &w);
    int x = m->mx + 4;
    if (alignment == 1) x = m->mx + 93 - w / 2;
    if (alignment == 2) x = m->mx + 89 - w;
    HUD_LabelSetPosition(l, static_cast<float>(x), static_cast<float>(m->my + 36 + 16 * i));
    HUD_LabelRefresh(l);
  }
  HudArt_Show(Hud_Group(HUDG_MESSAGE_BOX), 1);
}

void HudMessage_Hide() { HudArt_Show(Hud_Group(HUDG_MESSAGE_BOX), 0); }
