// Filling a level's roster template from its candidates: the regulars by a
// matching that gives each contested player to the position that would lose
// most without him, platoons, then the later priorities one pick at a time.
#include <algorithm>

#include "league/gm_values.h"
#include "league/player.h"
#include "league/roster_gm.h"

namespace {

const int kMostPlaced = 25;
const int kMostPitchers = 14;
const int kLastPriority = 35;
const float kNoNextCandidate = 1000.0f;

// Everything the fill works on: the template, the candidates and their
// values for every slot, computed once.
struct Fill {
  RosterTemplate* t;
  RosterCandidate* c;
  int count;
  int level;
  float value[ROSTER_MAX_CANDIDATES][SLOT_COUNT];
  bool placed[ROSTER_MAX_CANDIDATES];
  int placedCount;
  int pitchersPlaced;
};

bool IsPitchingSlot(int s) { return s >= SLOT_STARTER; }

bool IsOpen(const RosterTemplateEntry& e) { return e.slot >= 0 && e.slot < SLOT_COUNT && e.player == nullptr; }

void AddSlot(RosterCandidate* c, int s) {
  for (int32_t& held : c->slots) {
    if (held < 0) {
      held = s;
      return;
    }
  }
}

void Place(Fill* f, RosterTemplateEntry* e, int i) {
  e->player = f->c[i].player;
  e->value = f->value[i][e->slot];
  e->candidate = i;
  AddSlot(&f->c[i], e->slot);
  if (!f->placed[i]) {
    f->placed[i] = true;
    ++f->placedCount;
    if (f->c[i].player->position == POS_P) ++f->pitchersPlaced;
  }
}

// The entry's candidates with a usable value, best first.
int ListFor(const Fill* f, int slot, RosterPick* out, bool inclusive) {
  int n = 0;
  for (int i = 0; i < f->count; ++i) {
    float v = f->value[i][slot];
    if (inclusive ? v < SLOT_VALUE_UNUSABLE : v <= SLOT_VALUE_UNUSABLE) continue;
    out[n++] = RosterPick{f->c[i].player, slot, v, i};
  }
  std::stable_sort(out, out + n, RosterCandidate_Compare);
  return n;
}

void MatchFirstPriority(Fill* f, RosterPick lists[][ROSTER_MAX_CANDIDATES], const int* listSize) {
  RosterTemplateEntry* entries = f->t->entries;
  bool taken[ROSTER_MAX_CANDIDATES] = {};
  for (;;) {
    int proposal[ROSTER_TEMPLATE_ENTRIES];
    float regret[ROSTER_TEMPLATE_ENTRIES];
    bool any = false;
    for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e) {
      proposal[e] = -1;
      if (!IsOpen(entries[e]) || entries[e].priority != 0) continue;
      int k = 0;
      while (k < listSize[e] && taken[lists[e][k].index]) ++k;
      if (k == listSize[e]) continue;
      int next = k + 1;
      while (next < listSize[e] && taken[lists[e][next].index]) ++next;
      proposal[e] = lists[e][k].index;
      regret[e] = next < listSize[e] ? lists[e][k].value - lists[e][next].value : kNoNextCandidate;
      any = true;
    }
    if (!any) return;
    for (int i = 0; i < f->count; ++i) {
      int chosen = -1;
      for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e)
        if (proposal[e] == i && (chosen < 0 || regret[e] > regret[chosen])) chosen = e;
      if (chosen < 0) continue;
      taken[i] = true;
      Place(f, &entries[chosen], i);
    }
  }
}

// Two regulars of opposite batting sides share a position when the second
// is nearly as good; the bonus shrinks with each platoon made.
void MakePlatoons(Fill* f, RosterPick lists[][ROSTER_MAX_CANDIDATES], const int* listSize) {
  RosterTemplateEntry* entries = f->t->entries;
  float margin = 1.0f;
  for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e) {
    RosterTemplateEntry& entry = entries[e];
    if (entry.priority != 0 || entry.player == nullptr || entry.candidate < 0) continue;
    int regular = entry.candidate;
    int regularBats = entry.player->bats;
    for (int k = 0; k < listSize[e]; ++k) {
      int j = lists[e][k].index;
      if (f->placed[j]) continue;
      int bats = f->c[j].player->bats;
      bool opposite = (regularBats == 0 && bats == 1) || (regularBats == 1 && bats == 0);
      if (!opposite || !(lists[e][k].value + margin > entry.value)) continue;
      int platoon = entry.slot + SLOT_PLATOON_DH;
      f->c[regular].slots[0] = platoon;
      f->c[j].slots[0] = platoon;
      f->placed[j] = true;
      ++f->placedCount;
      margin -= 0.5f;
      for (RosterTemplateEntry& backup : f->t->entries) {
        if (backup.slot == entry.slot + 9) {
          backup.priority += 5;
          break;
        }
      }
      break;
    }
  }
}

// The best value among the players an entry could take.
float BestFor(const Fill* f, int slot) {
  float best = -1.0e30f;
  for (int i = 0; i < f->count; ++i) {
    float v = f->value[i][slot];
    if (v > SLOT_VALUE_UNUSABLE && v > best && Roster_CanAddSlot(f->c[i].slots, slot)) best = v;
  }
  return best;
}

// After a pick, the player may cover other open entries he is nearly the
// best for; an entry he almost covers is put back a little.
void OfferExtraRoles(Fill* f, int i) {
  for (RosterTemplateEntry& e : f->t->entries) {
    if (!IsOpen(e)) continue;
    float v = f->value[i][e.slot];
    if (!(v > SLOT_VALUE_UNUSABLE) || !Roster_CanAddSlot(f->c[i].slots, e.slot)) continue;
    float gap = BestFor(f, e.slot) - v;
    if (gap < 1.0f)
      Place(f, &e, i);
    else if (gap < 2.5f)
      e.priority += 2;
    else if (gap < 4.5f)
      e.priority += 1;
  }
}

// One pick among the open entries of a priority; false when none can be made.
bool PickAtPriority(Fill* f, int priority) {
  int bestEntry = -1;
  int bestCandidate = -1;
  float bestValue = 0.0f;
  int unplaced = f->count - f->placedCount;
  for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e) {
    const RosterTemplateEntry& entry = f->t->entries[e];
    if (!IsOpen(entry) || entry.priority != priority) continue;
    if (IsPitchingSlot(entry.slot) ? f->pitchersPlaced >= kMostPitchers : unplaced < 11 - f->pitchersPlaced) continue;
    for (int i = 0; i < f->count; ++i) {
      if (f->placed[i]) continue;
      float v = f->value[i][entry.slot];
      if (!(v > SLOT_VALUE_UNUSABLE) || !Roster_CanAddSlot(f->c[i].slots, entry.slot)) continue;
      if (bestCandidate < 0 || v > bestValue) {
        bestEntry = e;
        bestCandidate = i;
        bestValue = v;
      }
    }
  }
  if (bestCandidate < 0) return false;
  Place(f, &f->t->entries[bestEntry], bestCandidate);
  OfferExtraRoles(f, bestCandidate);
  return true;
}

bool IsFillerSlot(int s) {
  return (s >= SLOT_PINCH_LEFT && s <= SLOT_PINCH_RUNNER) || (s >= SLOT_LEFT_RELIEF && s <= SLOT_LONG_RELIEF);
}

// Leftover places go to the pinch and relief roles, the urgent ones first.
bool PickFiller(Fill* f) {
  int bestEntry = -1, bestCandidate = -1;
  float bestScore = 0.0f;
  for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e) {
    const RosterTemplateEntry& entry = f->t->entries[e];
    if (!IsOpen(entry) || !IsFillerSlot(entry.slot)) continue;
    for (int i = 0; i < f->count; ++i) {
      float v = f->value[i][entry.slot];
      if (f->placed[i] || !(v > SLOT_VALUE_UNUSABLE)) continue;
      float score = v + 10.0f - static_cast<float>(entry.priority);
      if (bestCandidate < 0 || score > bestScore) {
        bestEntry = e;
        bestCandidate = i;
        bestScore = score;
      }
    }
  }
  if (bestCandidate < 0) return false;
  Place(f, &f->t->entries[bestEntry], bestCandidate);
  return true;
}

void FillBackupDH(Fill* f) {
  for (RosterTemplateEntry& e : f->t->entries) {
    if (!IsOpen(e) || e.slot != SLOT_BACKUP_DH) continue;
    int best = -1;
    for (int i = 0; i < f->count; ++i) {
      int main = f->c[i].slots[0];
      bool bench = (main >= 9 && main <= 17) || (main >= SLOT_PINCH_LEFT && main <= SLOT_PINCH_RUNNER);
      float v = f->value[i][SLOT_BACKUP_DH];
      if (!bench || !(v > SLOT_VALUE_UNUSABLE)) continue;
      if (best < 0 || v > f->value[best][SLOT_BACKUP_DH]) best = i;
    }
    if (best < 0) return;
    RosterCandidate& c = f->c[best];
    for (int k = ROSTER_CANDIDATE_SLOTS - 1; k > 0; --k) c.slots[k] = c.slots[k - 1];
    c.slots[0] = SLOT_BACKUP_DH;
    e.player = c.player;
    e.value = f->value[best][SLOT_BACKUP_DH];
    e.candidate = best;
    return;
  }
}

int MaxOpenPriority(const RosterTemplate* t) {
  int most = 0;
  for (const RosterTemplateEntry& e : t->entries)
    if (IsOpen(e) && e.priority > most) most = e.priority;
  return most;
}

}  // namespace

void Roster_FillTemplate(const Season* season, int club, int level, RosterTemplate* t, RosterCandidate* c, int count,
                         float b) {
  if (season == nullptr || t == nullptr || c == nullptr || count <= 14) return;
  if (count > ROSTER_MAX_CANDIDATES) count = ROSTER_MAX_CANDIDATES;
  static Fill f;  // large; the general manager runs on the main thread only
  f.t = t;
  f.c = c;
  f.count = count;
  f.level = level;
  f.placedCount = 0;
  f.pitchersPlaced = 0;
  for (int i = 0; i < count; ++i) {
    f.placed[i] = false;
    for (int32_t& s : c[i].slots) s = -1;
    for (int s = 0; s < SLOT_COUNT; ++s) f.value[i][s] = Roster_SlotValue(season, club, c[i].player, s, b, level);
  }
  int target = count < kMostPlaced ? count : kMostPlaced;

  static RosterPick lists[ROSTER_TEMPLATE_ENTRIES][ROSTER_MAX_CANDIDATES];
  int listSize[ROSTER_TEMPLATE_ENTRIES] = {};
  for (int e = 0; e < ROSTER_TEMPLATE_ENTRIES; ++e)
    if (IsOpen(t->entries[e]) && t->entries[e].priority == 0) listSize[e] = ListFor(&f, t->entries[e].slot, lists[e], true);
  MatchFirstPriority(&f, lists, listSize);
  if (level == 0) MakePlatoons(&f, lists, listSize);

  // Raised priorities may pass the last listed one; an entry can only be
  // put back a bounded number of times, so the loop ends.
  for (int r = 1; r <= kLastPriority || r <= MaxOpenPriority(t); ++r) {
    while (f.placedCount < target && PickAtPriority(&f, r)) {
    }
    if (f.placedCount >= target) break;
  }
  while (f.placedCount < target && PickFiller(&f)) {
  }
  FillBackupDH(&f);
}
