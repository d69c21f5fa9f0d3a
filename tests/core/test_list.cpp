/*
 * Tests the List, doubly linked with a cursor of its own, and the Queue, whose entries are links
 * embedded in the caller's objects. The List tests compare payload addresses, check the links in
 * both directions and follow where the cursor goes after insertions and removals. The Queue tests
 * watch head and tail and the destroyer callback that decides whether an entry is freed.
 * Mem_FailNextAllocs makes the next allocations fail, to show that a failed call leaves the list
 * as it was.
 */
#include "core/list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Only the addresses matter, as the list holds void pointers; the values are not compared.
int a = 1, b = 2, c = 3, d = 4;

// Moves the list's cursor as it goes. A null payload would end the walk early, because it looks
// the same as the end of the list.
std::vector<void*> Walk(List* list) {
  std::vector<void*> seen;
  for (void* p = LIST_First(list); p != nullptr; p = LIST_Next(list)) seen.push_back(p);
  return seen;
}

// Checks the links both ways against the expected payload order.
void ExpectLinks(const List* list, const std::vector<void*>& want) {
  std::vector<void*> forward, backward;
  for (ListNode* n = list->first; n != nullptr; n = n->next) forward.push_back(n->payload);
  for (ListNode* n = list->last; n != nullptr; n = n->previous) backward.insert(backward.begin(), n->payload);
  EXPECT_EQ(forward, want);
  EXPECT_EQ(backward, want);
  EXPECT_EQ(LIST_Count(list), static_cast<int>(want.size()));
}
}  // namespace

TEST(List, EmptyListAnswersNullEverywhere) {
  List* list = LIST_Create();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(LIST_First(list), nullptr);
  EXPECT_EQ(LIST_Last(list), nullptr);
  EXPECT_EQ(LIST_Next(list), nullptr);
  EXPECT_EQ(LIST_Current(list), nullptr);
  EXPECT_EQ(LIST_Count(list), 0);
  LIST_Destroy(list, 1);
}

TEST(List, InsertionsAndTheCursor) {
  List* list = LIST_Create();
  ASSERT_EQ(LIST_InsertToHead(list, &b), CAPI_RESULT_OK);
  EXPECT_EQ(list->first, list->last);
  // The first insertion also sets the cursor; the later ones leave it on b.
  EXPECT_EQ(list->cursor, list->first);
  ASSERT_EQ(LIST_InsertToHead(list, &a), CAPI_RESULT_OK);
  EXPECT_EQ(LIST_Current(list), &b);  // the cursor stays where it was
  ASSERT_EQ(LIST_InsertToTail(list, &c), CAPI_RESULT_OK);
  ExpectLinks(list, {&a, &b, &c});
  EXPECT_EQ(Walk(list), (std::vector<void*>{&a, &b, &c}));
  // Past the end the cursor stays on the last node.
  EXPECT_EQ(LIST_Next(list), nullptr);
  EXPECT_EQ(LIST_Current(list), &c);
  EXPECT_EQ(LIST_Last(list), &c);
  // The payloads are static ints, so the flag is 0: with 1 the list would try to free them.
  LIST_Destroy(list, 0);
}

TEST(List, RemovalMovesTheCursorNextThenPrevious) {
  List* list = LIST_Create();
  for (int* p : {&a, &b, &c, &d}) LIST_InsertToTail(list, p);
  LIST_First(list);
  LIST_Next(list);  // cursor on b
  ASSERT_EQ(LIST_Remove(list, &b), CAPI_RESULT_OK);
  EXPECT_EQ(LIST_Current(list), &c);
  // Puts the cursor on d, the tail, so that the removal finds no next node to move to.
  LIST_Last(list);
  ASSERT_EQ(LIST_Remove(list, &d), CAPI_RESULT_OK);
  EXPECT_EQ(LIST_Current(list), &c);  // no next: the previous node
  ExpectLinks(list, {&a, &c});
  ASSERT_EQ(LIST_Remove(list, &a), CAPI_RESULT_OK);
  ASSERT_EQ(LIST_Remove(list, &c), CAPI_RESULT_OK);
  EXPECT_EQ(list->cursor, nullptr);
  EXPECT_EQ(list->first, nullptr);
  EXPECT_EQ(list->last, nullptr);
  LIST_Destroy(list, 0);
}

TEST(List, RemovingAnAbsentPayloadKeepsTheList) {
  List* list = LIST_Create();
  LIST_InsertToTail(list, &a);
  // The failure code is the only sign that nothing was removed; the list keeps its one node.
  EXPECT_EQ(LIST_Remove(list, &b), CAPI_RESULT_GENERAL);
  ExpectLinks(list, {&a});
  LIST_Destroy(list, 0);
}

TEST(List, RemoveTail) {
  List* list = LIST_Create();
  for (int* p : {&a, &b, &c}) LIST_InsertToTail(list, p);
  LIST_Last(list);
  EXPECT_EQ(LIST_RemoveTail(list), CAPI_RESULT_OK);
  // The cursor stood on the removed tail c and falls back to b. In the next removal it stands on
  // a, which is not the node removed, and stays there.
  EXPECT_EQ(LIST_Current(list), &b);
  LIST_First(list);
  EXPECT_EQ(LIST_RemoveTail(list), CAPI_RESULT_OK);
  EXPECT_EQ(LIST_Current(list), &a);
  ExpectLinks(list, {&a});
  EXPECT_EQ(LIST_RemoveTail(list), CAPI_RESULT_OK);
  ExpectLinks(list, {});
  EXPECT_EQ(list->cursor, nullptr);
  EXPECT_EQ(LIST_RemoveTail(list), CAPI_RESULT_OK);  // empty: harmless
  LIST_Destroy(list, 0);
}

TEST(List, WalkThatRemovesAsItGoes) {
  List* list = LIST_Create();
  int values[6] = {0, 1, 2, 3, 4, 5};
  for (int& v : values) LIST_InsertToTail(list, &v);
  // Remove the odd entries, taking the next payload before removing.
  void* p = LIST_First(list);
  while (p != nullptr) {
    // Moves the cursor off p before p is removed. At the last entry, 5, it returns null and the
    // cursor stays there; the removal still works and the null ends the loop.
    void* next = LIST_Next(list);
    if (*static_cast<int*>(p) % 2 == 1) LIST_Remove(list, p);
    p = next;
  }
  ExpectLinks(list, {&values[0], &values[2], &values[4]});
  LIST_Destroy(list, 0);
}

TEST(List, OutOfMemory) {
  // One armed failure is used up by the first LIST_Create, so the second one succeeds.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(LIST_Create(), nullptr);
  List* list = LIST_Create();
  LIST_InsertToTail(list, &a);
  Mem_FailNextAllocs(1);
  EXPECT_EQ(LIST_InsertToHead(list, &b), CAPI_RESULT_GENERAL);
  Mem_FailNextAllocs(1);
  EXPECT_EQ(LIST_InsertToTail(list, &b), CAPI_RESULT_GENERAL);
  ExpectLinks(list, {&a});
  LIST_Destroy(list, 0);
}

TEST(List, DestroyWithFlagFreesPayloads) {
  List* list = LIST_Create();
  for (int i = 0; i < 3; i++) {
    void* block = nullptr;
    ASSERT_EQ(Mem_Alloc(32, &block), CAPI_RESULT_OK);
    LIST_InsertToTail(list, block);
  }
  // A null payload is accepted, and destroying with the flag set has to cope with it among the
  // real blocks.
  LIST_InsertToTail(list, nullptr);
  EXPECT_EQ(LIST_Destroy(list, 1), CAPI_RESULT_OK);  // the leak checker sees the rest
}

namespace {
struct SceneObject {
  // Must stay the first member: DestroyEven casts the entry's address straight to a SceneObject.
  QueueEntry link;
  int kind;
};
int g_destroyed = 0;
// Counts refused calls as well. A non-zero result, given for even kinds, lets the queue free the
// entry.
int DestroyEven(QueueEntry* entry) {
  g_destroyed++;
  return reinterpret_cast<SceneObject*>(entry)->kind % 2 == 0;
}
}  // namespace

TEST(Queue, AppendRemoveAndTail) {
  Queue* q = nullptr;
  ASSERT_EQ(QUEUE_Create(&q), CAPI_RESULT_OK);
  SceneObject o1{{nullptr}, 1}, o2{{nullptr}, 2}, o3{{nullptr}, 3}, stranger{{nullptr}, 4};
  QUEUE_Append(q, &o1.link);
  QUEUE_Remove(q, &o1.link);
  EXPECT_EQ(q->head, nullptr);
  // Removing the sole entry must clear the tail too, or the next append would link to an entry
  // that is gone.
  EXPECT_EQ(q->tail, nullptr);

  QUEUE_Append(q, &o1.link);
  QUEUE_Append(q, &o2.link);
  QUEUE_Append(q, &o3.link);
  QUEUE_Remove(q, &o3.link);
  EXPECT_EQ(q->tail, &o2.link);
  // An entry that was never appended changes nothing, as the checks on o1 and o2 show.
  QUEUE_Remove(q, &stranger.link);
  EXPECT_EQ(QUEUE_Head(q), &o1.link);
  EXPECT_EQ(QUEUE_NextOf(q, &o1.link), &o2.link);
  EXPECT_EQ(QUEUE_NextOf(q, &o2.link), nullptr);
  QUEUE_Append(q, &o3.link);
  EXPECT_EQ(QUEUE_NextOf(q, &o2.link), &o3.link);
  EXPECT_EQ(q->tail, &o3.link);
  q->head = q->tail = nullptr;  // the objects live on the stack
  QUEUE_Destroy(q);
}

TEST(Queue, DestroyReleasesOnlyEntriesThatWereDestroyed) {
  Queue* q = nullptr;
  ASSERT_EQ(QUEUE_Create(&q), CAPI_RESULT_OK);
  SceneObject kept{{nullptr}, 1};
  for (int kind : {2, 4}) {
    void* block = nullptr;
    ASSERT_EQ(Mem_Alloc(sizeof(SceneObject), &block), CAPI_RESULT_OK);
    SceneObject* o = static_cast<SceneObject*>(block);
    o->kind = kind;
    QUEUE_Append(q, &o->link);
  }
  QUEUE_Append(q, &kept.link);  // refuses destruction, so it must not be freed
  QUEUE_SetEntryDestroyer(DestroyEven);
  g_destroyed = 0;
  EXPECT_EQ(QUEUE_Destroy(q), CAPI_RESULT_OK);
  // Three calls: kinds 2 and 4, which are freed, and kind 1, which refuses.
  EXPECT_EQ(g_destroyed, 3);
  // The destroyer is shared by all queues, so it is cleared before another test can inherit it.
  QUEUE_SetEntryDestroyer(nullptr);
  Mem_FailNextAllocs(1);
  EXPECT_EQ(QUEUE_Create(&q), CAPI_RESULT_GENERAL);
}
