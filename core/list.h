// Two small containers of the foundation layer.
//
// List: a doubly linked list of untyped payload pointers with a built-in
// cursor. The usual walk is LIST_First, then LIST_Next until it answers null;
// a walk that removes entries takes the next payload before it removes the
// current one. The list owns its nodes; payloads stay the caller's until
// LIST_Destroy with flag 1 frees them.
//
// Queue: an intrusive singly linked queue. An entry is any record whose first
// field is a QueueEntry (the link); the queue allocates nothing for entries.
// The scene engine keeps its objects in such queues.
#pragma once
#include "core/capi.h"

struct ListNode {
  void* payload;
  ListNode* previous;
  ListNode* next;
};

struct List {
  ListNode* cursor;  // none when empty or never set
  ListNode* first;
  ListNode* last;
};

// A new empty list, or null when memory is exhausted.
List* LIST_Create();
// With flag 1 frees every non-null payload too; always frees nodes and head. 0.
CAPI_RESULT LIST_Destroy(List* list, int freePayloads);
int LIST_Count(const List* list);
// Each moves the cursor and answers its payload, or null (see list.cpp).
void* LIST_First(List* list);
void* LIST_Last(List* list);
void* LIST_Next(List* list);
// The payload under the cursor; null when no cursor is set.
void* LIST_Current(const List* list);
// 0, or 7 when no memory (the list is then unchanged).
CAPI_RESULT LIST_InsertToHead(List* list, void* payload);
CAPI_RESULT LIST_InsertToTail(List* list, void* payload);
// Unlinks the first node holding payload (not freed): 0, or 7 when none holds it.
CAPI_RESULT LIST_Remove(List* list, void* payload);
// Unlinks the last node (payload not freed): 0.
CAPI_RESULT LIST_RemoveTail(List* list);

struct QueueEntry {
  QueueEntry* next;
};

struct Queue {
  QueueEntry* head;
  QueueEntry* tail;
};

// How QUEUE_Destroy disposes of an entry: non-zero when the entry was
// destroyed and its block may be released. The scene engine installs its
// object destroyer when it starts; until then every entry counts as
// destroyed.
typedef int (*QueueEntryDestroyer)(QueueEntry* entry);
void QUEUE_SetEntryDestroyer(QueueEntryDestroyer destroyer);

// 0 and an empty queue, or 7 when no memory.
CAPI_RESULT QUEUE_Create(Queue** out);
// Destroys every entry, releases (Mem_Free) each whose destruction succeeded,
// then the queue itself. 0.
CAPI_RESULT QUEUE_Destroy(Queue* queue);
QueueEntry* QUEUE_Head(const Queue* queue);
QueueEntry* QUEUE_NextOf(const Queue* queue, const QueueEntry* entry);
void QUEUE_Append(Queue* queue, QueueEntry* entry);
// An entry that is not in the queue leaves it unchanged.
void QUEUE_Remove(Queue* queue, QueueEntry* entry);
