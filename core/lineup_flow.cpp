#include "core/lineup_flow.h"

#include <cstring>

#include "core/flow.h"
#include "core/game_clock.h"
#include "hud/hud.h"

NoticeQueue g_Notices;

namespace {

int s_HomeRunCallKind;
int s_HomeRunCallSample;

void CopyText(char* dst, const char* src) {
  if (!src) src = "";
  std::strncpy(dst, src, NOTICE_TEXT - 1);
  dst[NOTICE_TEXT - 1] = '\0';
}

int NextIndex(int i) { return i + 1 >= NOTICE_COUNT ? 0 : i + 1; }

// The indexes are only ever written here, but a bad value must not index
// outside the ring.
int SafeIndex(int i) { return i >= 0 && i < NOTICE_COUNT ? i : 0; }

}  // namespace

int Notice_Post(const char* title, const char* line1, const char* line2, const char* line3, float time,
                int kind) {
  // A notice without time would sit in the ring as a free entry ahead of
  // the later ones and hold them back, so it is refused.
  if (!(time > 0.0f)) return 0;
  int i = SafeIndex(g_Notices.writeIndex);
  for (int looked = 0; looked < NOTICE_COUNT; ++looked, i = NextIndex(i)) {
    Notice& n = g_Notices.entries[i];
    if (n.time > 0.0f) continue;
    g_Notices.writeIndex = NextIndex(i);
    n.time = time;
    n.shown = 0;
    CopyText(n.title, title);
    CopyText(n.line1, line1);
    CopyText(n.line2, line2);
    CopyText(n.line3, line3);
    n.kind = kind;
    return 1;
  }
  return 0;
}

int Notice_ShowStep() {
  g_Notices.readIndex = SafeIndex(g_Notices.readIndex);
  Notice& n = g_Notices.entries[g_Notices.readIndex];
  if (!(n.time > 0.0f)) return 1;
  if (!n.shown) {
    n.shown = 1;
    HUD_MessageShow(0, n.kind, n.title, n.line1, n.line2, n.line3);
  }
  n.time -= g_Clock.frameStep;
  if (n.time <= 0.0f) {
    n.time = 0.0f;
    g_Notices.readIndex = NextIndex(g_Notices.readIndex);
    HUD_MessageHide(0);
  }
  return 0;
}

void Notice_EndCurrent() {
  g_Notices.readIndex = SafeIndex(g_Notices.readIndex);
  Notice& n = g_Notices.entries[g_Notices.readIndex];
  // With nothing shown the read index must stay where the next notice goes.
  if (!(n.time > 0.0f)) return;
  n.time = 0.0f;
  g_Notices.readIndex = NextIndex(g_Notices.readIndex);
}

void Notice_Reset() {
  for (Notice& n : g_Notices.entries) {
    n.time = 0.0f;
    n.shown = 0;
    n.kind = 1;
  }
  g_Notices.writeIndex = 0;
  g_Notices.readIndex = 0;
}

void Flow_SnapshotLineups(GameState* game) { (void)game; }

void Flow_AnnounceSubstitutions(GameState* game) { (void)game; }

void Flow_SendLineupChanges(GameState* game) { (void)game; }

void Flow_ApplyLineupMessage(int field, int value) {
  (void)field;
  (void)value;
}

void Flow_StartInstantReplay() {}

void Flow_NoteHomeRunCall(int kind, int sample) {
  g_Flow.homeRunCall = 1;
  s_HomeRunCallKind = kind;
  s_HomeRunCallSample = sample;
}

int Flow_GetHomeRunCallKind() { return s_HomeRunCallKind; }

int Flow_GetHomeRunCallSample() { return s_HomeRunCallSample; }

void Flow_SetPadsForState() {}

void Flow_PreGameScene() {}

void Flow_InjuryScene(int actor) { (void)actor; }

void Flow_HomeRunScene() {}

void Flow_HomeRunTrot() {}
