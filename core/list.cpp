/*
 * Implements a cursor list, which allocates a node for each payload, and a queue that links the
 * caller's own records. In the list, first, last and cursor are all null when it is empty and all
 * set otherwise; inserts and removals keep this up, so the cursor never points to a freed node.
 * The queue allocates only its head record, yet QUEUE_Destroy also disposes of the entries still
 * linked, through one destroyer shared by all queues.
 */
#include "core/list.h"

namespace {
QueueEntryDestroyer g_entryDestroyer = nullptr;

// Gives an unlinked node. The inserts touch the list only once this has succeeded, which is why a
// failed insert changes nothing.
ListNode* NewNode(void* payload) {
  void* block = nullptr;
  if (Mem_Alloc(sizeof(ListNode), &block) != CAPI_RESULT_OK) return nullptr;
  ListNode* node = static_cast<ListNode*>(block);
  node->payload = payload;
  node->previous = nullptr;
  node->next = nullptr;
  return node;
}
}  // namespace

List* LIST_Create() {
  void* block = nullptr;
  if (Mem_Alloc(sizeof(List), &block) != CAPI_RESULT_OK) return nullptr;
  List* list = static_cast<List*>(block);
  list->cursor = list->first = list->last = nullptr;
  return list;
}

CAPI_RESULT LIST_Destroy(List* list, int freePayloads) {
  if (list == nullptr) return CAPI_RESULT_OK;
  ListNode* node = list->first;
  while (node != nullptr) {
    // The link is read before the node that holds it is freed.
    ListNode* next = node->next;
    // Only the exact value 1 frees payloads; each must then be a Mem_Alloc block that the list
    // holds once.
    if (freePayloads == 1 && node->payload != nullptr) Mem_Free(node->payload);
    Mem_Free(node);
    node = next;
  }
  Mem_Free(list);
  return CAPI_RESULT_OK;
}

// Walks the whole list on each call, as no count is stored.
int LIST_Count(const List* list) {
  int count = 0;
  for (const ListNode* node = list != nullptr ? list->first : nullptr; node != nullptr; node = node->next) count++;
  return count;
}

void* LIST_First(List* list) {
  if (list == nullptr) return nullptr;
  list->cursor = list->first;
  // A stored null payload looks the same as an empty list to the caller.
  return list->cursor != nullptr ? list->cursor->payload : nullptr;
}

void* LIST_Last(List* list) {
  if (list == nullptr) return nullptr;
  list->cursor = list->last;
  return list->cursor != nullptr ? list->cursor->payload : nullptr;
}

// At the end of the list the cursor stays on the last node, so a following
// LIST_Current still answers the last payload.
void* LIST_Next(List* list) {
  if (list == nullptr || list->cursor == nullptr || list->cursor->next == nullptr) return nullptr;
  list->cursor = list->cursor->next;
  return list->cursor->payload;
}

void* LIST_Current(const List* list) {
  if (list == nullptr || list->cursor == nullptr) return nullptr;
  return list->cursor->payload;
}

CAPI_RESULT LIST_InsertToHead(List* list, void* payload) {
  if (list == nullptr) return CAPI_RESULT_GENERAL;
  ListNode* node = NewNode(payload);
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  node->next = list->first;
  if (list->first != nullptr) list->first->previous = node;
  list->first = node;
  if (list->last == nullptr) list->last = node;
  // The first insert also sets the cursor, so LIST_Current works without LIST_First. Later inserts
  // leave it alone: with B put ahead of A it stays on A.
  if (list->cursor == nullptr) list->cursor = node;
  return CAPI_RESULT_OK;
}

CAPI_RESULT LIST_InsertToTail(List* list, void* payload) {
  if (list == nullptr) return CAPI_RESULT_GENERAL;
  ListNode* node = NewNode(payload);
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  node->previous = list->last;
  if (list->last != nullptr) list->last->next = node;
  list->last = node;
  if (list->first == nullptr) list->first = node;
  if (list->cursor == nullptr) list->cursor = node;
  return CAPI_RESULT_OK;
}

// The cursor on the removed node moves to its next node, else to its previous
// one, else becomes none.
CAPI_RESULT LIST_Remove(List* list, void* payload) {
  if (list == nullptr) return CAPI_RESULT_GENERAL;
  // Compares addresses, not contents; of several nodes with the same payload only the one nearest
  // the head goes.
  ListNode* node = list->first;
  while (node != nullptr && node->payload != payload) node = node->next;
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  // Done while the node's links are still readable. In A, B, C with the cursor on B, removing B
  // puts it on C, so a following LIST_Next answers null and C is passed over; read LIST_Current
  // instead.
  if (list->cursor == node) list->cursor = node->next != nullptr ? node->next : node->previous;
  // A missing neighbour means the node was an end of the list, so first or last takes its place.
  if (node->previous != nullptr) node->previous->next = node->next;
  else list->first = node->next;
  if (node->next != nullptr) node->next->previous = node->previous;
  else list->last = node->previous;
  Mem_Free(node);
  return CAPI_RESULT_OK;
}

CAPI_RESULT LIST_RemoveTail(List* list) {
  if (list == nullptr) return CAPI_RESULT_OK;
  ListNode* node = list->last;
  // A single node is both first and last; it has no previous node to become the new tail, so all
  // three pointers are cleared.
  if (node == list->first) {
    list->cursor = list->first = list->last = nullptr;
    Mem_Free(node);
    return CAPI_RESULT_OK;
  }
  list->last = node->previous;
  list->last->next = nullptr;
  if (list->cursor == node) list->cursor = list->last;
  Mem_Free(node);
  return CAPI_RESULT_OK;
}

void QUEUE_SetEntryDestroyer(QueueEntryDestroyer destroyer) { g_entryDestroyer = destroyer; }

CAPI_RESULT QUEUE_Create(Queue** out) {
  void* block = nullptr;
  // The null test comes first, so nothing is allocated that could not be handed back; on failure
  // *out is not written.
  if (out == nullptr || Mem_Alloc(sizeof(Queue), &block) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  Queue* queue = static_cast<Queue*>(block);
  queue->head = queue->tail = nullptr;
  *out = queue;
  return CAPI_RESULT_OK;
}

CAPI_RESULT QUEUE_Destroy(Queue* queue) {
  if (queue == nullptr) return CAPI_RESULT_OK;
  QueueEntry* entry = queue->head;
  while (entry != nullptr) {
    QueueEntry* next = entry->next;
    // The next link was saved above because the destroyer may end the entry's life. With a result
    // of 0 the block is not freed, but the queue lets go of it all the same.
    int destroyed = g_entryDestroyer != nullptr ? g_entryDestroyer(entry) : 1;
    if (destroyed != 0) Mem_Free(entry);
    entry = next;
  }
  Mem_Free(queue);
  return CAPI_RESULT_OK;
}

QueueEntry* QUEUE_Head(const Queue* queue) { return queue != nullptr ? queue->head : nullptr; }

QueueEntry* QUEUE_NextOf(const Queue*, const QueueEntry* entry) { return entry != nullptr ? entry->next : nullptr; }

// An entry has a single link, so it may be in only one queue at a time; appending it overwrites
// that link.
void QUEUE_Append(Queue* queue, QueueEntry* entry) {
  if (queue == nullptr || entry == nullptr) return;
  entry->next = nullptr;
  if (queue->tail != nullptr) queue->tail->next = entry;
  else queue->head = entry;
  queue->tail = entry;
}

void QUEUE_Remove(Queue* queue, QueueEntry* entry) {
  if (queue == nullptr || entry == nullptr || queue->head == nullptr) return;
  // The head has no predecessor to relink. If it was also the tail, the queue is now empty and
  // both pointers are null.
  if (queue->head == entry) {
    queue->head = entry->next;
    if (queue->tail == entry) queue->tail = nullptr;
    return;
  }
  QueueEntry* previous = queue->head;
  while (previous->next != nullptr && previous->next != entry) previous = previous->next;
  // The walk also stops at the tail when the entry was not found; nothing has been changed by
  // then.
  if (previous->next != entry) return;
  previous->next = entry->next;
  // The removed entry keeps its own next link, so QUEUE_NextOf on it still leads on until it is
  // appended again.
  if (queue->tail == entry) queue->tail = previous;
}
