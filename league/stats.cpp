/*
 * Keeps the counted statistics of players and clubs in two red-black trees, one node per key with
 * a list of batting, pitching and fielding lines. Callers exchange totals as floats, while a line
 * stores small clamped integers under a year, a situation and a split or position. The public
 * calls are mostly thin wrappers that pass a kind to shared sum, add, store and list operations.
 * After a game the lines booked under the game year are moved to a real year, for the player and
 * for his club. Saving walks both trees twice, first for the checksum and then for the bytes;
 * loading builds separate trees and swaps them in only when the whole file was read.
 */
#include "league/stats.h"

#include <cstring>

#include "core/bytes.h"
#include "core/file.h"
#include "core/game_state.h"
#include "league/player.h"

// Null is an empty tree. Both roots are plain globals without a lock, and node pointers taken from
// them die when a tree is replaced or freed or a key is removed.
StatsNode* g_StatsPlayers = nullptr;
StatsNode* g_StatsClubs = nullptr;

namespace {

enum { COLOUR_RED = 0, COLOUR_BLACK = 1 };
// The helpers test for batting, then pitching, and treat any other number as fielding, so a
// further kind would need a branch in each of them.
enum { KIND_BATTING = 0, KIND_PITCHING = 1, KIND_FIELDING = 2 };
// Pitching is the largest kind, with 23 values against 14 and 8, and 40 file bytes against 30 and
// 20. Scratch arrays are sized by these two constants, so they must follow if another kind ever
// outgrows pitching.
enum { MAX_TOTALS = PITCHING_TOTALS, MAX_LINE_BYTES = PITCHING_LINE_BYTES };
// The smallest node a file can hold: its key and three line counts.
enum { MIN_NODE_BYTES = 16 };

// ---------------------------------------------------------------------------
// Line values. A stored count is the float truncated toward zero and held
// inside its field's range: a negative result is 0 and a result beyond the
// field is the field's largest value, so a long career never wraps to a
// small number.

uint16_t Count16(float v) {
  // The test is written as a negation because every comparison with NaN is false. Both bounds are
  // needed before the cast: converting a float outside the target's range is undefined in C++.
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 65535.0f) return 65535;
  return static_cast<uint16_t>(v);
}

uint8_t Count8(float v) {
  if (!(v > 0.0f)) return 0;
  // Many counts have only eight bits: 250 plus a booking of 10 is stored as 255, and 2.9 is stored
  // as 2.
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

// The index order of v is the order of the public totals, and the converter below must mirror it.
// A mismatch would shuffle the counts on every booking, since a booking reads the line, adds and
// writes it back.
void BattingLine_ToItem(const BattingLine* line, float* v) {
  for (int i = 0; i < 12; i++) v[i] = line->counts[i];
  v[12] = line->counts8[0];
  v[13] = line->counts8[1];
}

void BattingLine_FromItem(BattingLine* line, const float* v) {
  for (int i = 0; i < 12; i++) line->counts[i] = Count16(v[i]);
  line->counts8[0] = Count8(v[12]);
  line->counts8[1] = Count8(v[13]);
}

// Index 18 is a 16-bit count between two groups of 8-bit ones: 0 to 10 come from counts, 11 to 17
// from counts8a and 19 to 22 from counts8b.
void PitchingLine_ToItem(const PitchingLine* line, float* v) {
  for (int i = 0; i < 11; i++) v[i] = line->counts[i];
  for (int i = 0; i < 7; i++) v[11 + i] = line->counts8a[i];
  v[18] = line->count18;
  for (int i = 0; i < 4; i++) v[19 + i] = line->counts8b[i];
}

void PitchingLine_FromItem(PitchingLine* line, const float* v) {
  for (int i = 0; i < 11; i++) line->counts[i] = Count16(v[i]);
  for (int i = 0; i < 7; i++) line->counts8a[i] = Count8(v[11 + i]);
  line->count18 = Count16(v[18]);
  for (int i = 0; i < 4; i++) line->counts8b[i] = Count8(v[19 + i]);
}

void FieldingLine_ToItem(const FieldingLine* line, float* v) {
  v[0] = line->c0;
  v[1] = line->c1;
  v[2] = line->c2;
  v[3] = line->c3;
  v[4] = line->c4;
  v[5] = line->c5;
  v[6] = line->c6;
  v[7] = line->c7;
}

// Entries 3 and 7 are the two 8-bit fields and stop at 255; the other six stop at 65535. The keys
// of the line are not touched.
void FieldingLine_FromItem(FieldingLine* line, const float* v) {
  line->c0 = Count16(v[0]);
  line->c1 = Count16(v[1]);
  line->c2 = Count16(v[2]);
  line->c3 = Count8(v[3]);
  line->c4 = Count16(v[4]);
  line->c5 = Count16(v[5]);
  line->c6 = Count16(v[6]);
  line->c7 = Count8(v[7]);
}

// The three kinds differ only in their sizes, converters and file layout;
// the operations below work on any of them through these few functions.
int Kind_Totals(int kind) {
  return kind == KIND_BATTING ? BATTING_TOTALS : kind == KIND_PITCHING ? PITCHING_TOTALS : FIELDING_TOTALS;
}

// The size in memory, for allocating and copying. It must not be used for the file, where the
// layout is written field by field and has its own size.
size_t Kind_LineSize(int kind) {
  return kind == KIND_BATTING ? sizeof(BattingLine) : kind == KIND_PITCHING ? sizeof(PitchingLine) : sizeof(FieldingLine);
}

size_t Kind_FileBytes(int kind) {
  return kind == KIND_BATTING ? BATTING_LINE_BYTES : kind == KIND_PITCHING ? PITCHING_LINE_BYTES : FIELDING_LINE_BYTES;
}

List* Kind_List(const StatsNode* node, int kind) {
  return kind == KIND_BATTING ? node->batting : kind == KIND_PITCHING ? node->pitching : node->fielding;
}

void Line_ToValues(int kind, const void* line, float* v) {
  if (kind == KIND_BATTING) BattingLine_ToItem(static_cast<const BattingLine*>(line), v);
  else if (kind == KIND_PITCHING) PitchingLine_ToItem(static_cast<const PitchingLine*>(line), v);
  else FieldingLine_ToItem(static_cast<const FieldingLine*>(line), v);
}

void Line_FromValues(int kind, void* line, const float* v) {
  if (kind == KIND_BATTING) BattingLine_FromItem(static_cast<BattingLine*>(line), v);
  else if (kind == KIND_PITCHING) PitchingLine_FromItem(static_cast<PitchingLine*>(line), v);
  else FieldingLine_FromItem(static_cast<FieldingLine*>(line), v);
}

// The three keys of every kind share the head of the line: year, situation,
// then split (batting, pitching) or position (fielding).
struct LineKeys {
  // Sixteen bits are the reason why a booking with a year above 65535 is refused.
  uint16_t year;
  int8_t situation;
  int8_t sub;
};

LineKeys Line_Keys(int kind, const void* line) {
  LineKeys k;
  if (kind == KIND_BATTING) {
    const BattingLine* l = static_cast<const BattingLine*>(line);
    k = {l->year, l->situation, l->split};
  } else if (kind == KIND_PITCHING) {
    const PitchingLine* l = static_cast<const PitchingLine*>(line);
    k = {l->year, l->situation, l->split};
  } else {
    const FieldingLine* l = static_cast<const FieldingLine*>(line);
    k = {l->year, l->situation, l->position};
  }
  return k;
}

// Writes the keys and leaves the counts alone, so a fresh line needs this call as well as the
// conversion from values.
void Line_SetKeys(int kind, void* line, LineKeys k) {
  if (kind == KIND_BATTING) {
    BattingLine* l = static_cast<BattingLine*>(line);
    l->year = k.year, l->situation = k.situation, l->split = k.sub;
  } else if (kind == KIND_PITCHING) {
    PitchingLine* l = static_cast<PitchingLine*>(line);
    l->year = k.year, l->situation = k.situation, l->split = k.sub;
  } else {
    FieldingLine* l = static_cast<FieldingLine*>(line);
    l->year = k.year, l->situation = k.situation, l->position = k.sub;
  }
}

bool Values_AllZero(const float* v, int n) {
  for (int i = 0; i < n; i++) {
    if (v[i] != 0.0f) return false;
  }
  return true;
}

// Whether a line's stored counts are all zero (its keys aside).
bool Line_IsEmpty(int kind, const void* line) {
  // The values are read back from the line, so a fraction such as 0.4, which was stored as 0,
  // counts as empty.
  float v[MAX_TOTALS];
  Line_ToValues(kind, line, v);
  return Values_AllZero(v, Kind_Totals(kind));
}

// ---------------------------------------------------------------------------
// File layout of the lines.

void Line_Encode(int kind, const void* line, ByteWriter* w) {
  // Fields go out one at a time, so the compiler's struct padding never reaches the file or the
  // checksum. A batting line takes 4 bytes of keys, 24 of counts and 2 more, 30 in all.
  if (kind == KIND_BATTING) {
    const BattingLine* l = static_cast<const BattingLine*>(line);
    Bytes_WriteU16(w, l->year);
    Bytes_WriteI8(w, l->situation);
    Bytes_WriteI8(w, l->split);
    for (int i = 0; i < 12; i++) Bytes_WriteU16(w, l->counts[i]);
    Bytes_WriteU8(w, l->counts8[0]);
    Bytes_WriteU8(w, l->counts8[1]);
  } else if (kind == KIND_PITCHING) {
    const PitchingLine* l = static_cast<const PitchingLine*>(line);
    Bytes_WriteU16(w, l->year);
    Bytes_WriteI8(w, l->situation);
    Bytes_WriteI8(w, l->split);
    for (int i = 0; i < 11; i++) Bytes_WriteU16(w, l->counts[i]);
    for (int i = 0; i < 7; i++) Bytes_WriteU8(w, l->counts8a[i]);
    // The filler brings the next 16-bit count to an even offset: 4 + 22 + 7 = 33, and one more is
    // 34.
    Bytes_WriteZeros(w, 1);
    Bytes_WriteU16(w, l->count18);
    for (int i = 0; i < 4; i++) Bytes_WriteU8(w, l->counts8b[i]);
  } else {
    const FieldingLine* l = static_cast<const FieldingLine*>(line);
    Bytes_WriteU16(w, l->year);
    Bytes_WriteI8(w, l->situation);
    Bytes_WriteI8(w, l->position);
    Bytes_WriteU16(w, l->c0);
    Bytes_WriteU16(w, l->c1);
    Bytes_WriteU16(w, l->c2);
    Bytes_WriteU8(w, l->c3);
    Bytes_WriteZeros(w, 1);
    Bytes_WriteU16(w, l->c4);
    Bytes_WriteU16(w, l->c5);
    Bytes_WriteU16(w, l->c6);
    Bytes_WriteU8(w, l->c7);
    // The closing filler rounds the line up from 19 bytes to 20. Both fillers are written as zeros
    // so that equal lines give equal bytes and the same checksum.
    Bytes_WriteZeros(w, 1);
  }
}

// Reads in exactly the order in which the encoder writes, fillers included; a change to one side
// without the other shifts every later field. Neither the keys nor the counts are checked for
// meaning here.
void Line_Decode(int kind, void* line, ByteReader* r) {
  if (kind == KIND_BATTING) {
    BattingLine* l = static_cast<BattingLine*>(line);
    l->year = Bytes_ReadU16(r);
    l->situation = Bytes_ReadI8(r);
    l->split = Bytes_ReadI8(r);
    for (int i = 0; i < 12; i++) l->counts[i] = Bytes_ReadU16(r);
    l->counts8[0] = Bytes_ReadU8(r);
    l->counts8[1] = Bytes_ReadU8(r);
  } else if (kind == KIND_PITCHING) {
    PitchingLine* l = static_cast<PitchingLine*>(line);
    l->year = Bytes_ReadU16(r);
    l->situation = Bytes_ReadI8(r);
    l->split = Bytes_ReadI8(r);
    for (int i = 0; i < 11; i++) l->counts[i] = Bytes_ReadU16(r);
    for (int i = 0; i < 7; i++) l->counts8a[i] = Bytes_ReadU8(r);
    Bytes_Skip(r, 1);
    l->count18 = Bytes_ReadU16(r);
    for (int i = 0; i < 4; i++) l->counts8b[i] = Bytes_ReadU8(r);
  } else {
    FieldingLine* l = static_cast<FieldingLine*>(line);
    l->year = Bytes_ReadU16(r);
    l->situation = Bytes_ReadI8(r);
    l->position = Bytes_ReadI8(r);
    l->c0 = Bytes_ReadU16(r);
    l->c1 = Bytes_ReadU16(r);
    l->c2 = Bytes_ReadU16(r);
    l->c3 = Bytes_ReadU8(r);
    Bytes_Skip(r, 1);
    l->c4 = Bytes_ReadU16(r);
    l->c5 = Bytes_ReadU16(r);
    l->c6 = Bytes_ReadU16(r);
    l->c7 = Bytes_ReadU8(r);
    Bytes_Skip(r, 1);
  }
}

// ---------------------------------------------------------------------------
// The red-black trees.

StatsNode** Tree_Root(int selector) { return selector == STATS_PLAYERS ? &g_StatsPlayers : &g_StatsClubs; }

// A missing child counts as black, which lets the repair loops ask for the colour of an uncle or
// nephew without testing for null first.
int Colour(const StatsNode* node) { return node != nullptr ? node->colour : COLOUR_BLACK; }

// Turns node's right child (toLeft 1) or left child (toLeft 0) into its parent.
void StatsTree_Rotate(StatsNode** root, StatsNode* node, int toLeft) {
  // The child that moves up must exist; the repair loops call this only where it does. Turning 10
  // to the left with right child 20, whose left child is 15, puts 20 on top, 10 below it on the
  // left and 15 to the right of 10, so the key order is kept.
  StatsNode* pivot = toLeft ? node->right : node->left;
  if (toLeft) {
    node->right = pivot->left;
    if (pivot->left != nullptr) pivot->left->parent = node;
  } else {
    node->left = pivot->right;
    if (pivot->right != nullptr) pivot->right->parent = node;
  }
  // The old parent is read here and in the next lines, so node's own parent link may change only
  // at the very end.
  pivot->parent = node->parent;
  if (node->parent == nullptr) *root = pivot;
  else if (node == node->parent->left) node->parent->left = pivot;
  else node->parent->right = pivot;
  if (toLeft) pivot->left = node;
  else pivot->right = node;
  node->parent = pivot;
}

// Runs after a red node was linked in, when the one rule that can be broken is that a red node has
// no red parent. Inserting 10, 20 and 30 in turn shows it: 30 lands red under red 20, the uncle is
// missing and so black, 20 turns black, 10 turns red, and a left turn at 10 makes 20 the root.
void StatsTree_InsertFixup(StatsNode** root, StatsNode* node) {
  while (node->parent != nullptr && node->parent->colour == COLOUR_RED) {
    StatsNode* parent = node->parent;
    StatsNode* grand = parent->parent;  // a red parent is never the root
    int parentIsLeft = parent == grand->left;
    StatsNode* uncle = parentIsLeft ? grand->right : grand->left;
    // With a red uncle no turn is needed: the blackness of the grandparent moves down to both its
    // children. The grandparent is now red itself, so the check goes on two levels higher.
    if (Colour(uncle) == COLOUR_RED) {
      parent->colour = COLOUR_BLACK;
      uncle->colour = COLOUR_BLACK;
      grand->colour = COLOUR_RED;
      node = grand;
      continue;
    }
    // An inner grandchild, such as 20 under 10 under 30, is first turned to the outside. Node and
    // parent then swap roles, so that the single turn at the grandparent below fits both shapes.
    if (node == (parentIsLeft ? parent->right : parent->left)) {
      node = parent;
      StatsTree_Rotate(root, node, parentIsLeft);
      parent = node->parent;
    }
    parent->colour = COLOUR_BLACK;
    grand->colour = COLOUR_RED;
    StatsTree_Rotate(root, grand, !parentIsLeft);
  }
  (*root)->colour = COLOUR_BLACK;
}

// Restores the colours after a black node was spliced out above x; x may be
// missing (a black leaf), which is why its parent travels along.
void StatsTree_RemoveFixup(StatsNode** root, StatsNode* x, StatsNode* parent) {
  // While the loop runs, every path through x is one black node short. A red x, or the root, ends
  // it, because painting x black at the end makes up the shortage or does no harm.
  while (x != *root && Colour(x) == COLOUR_BLACK && parent != nullptr) {
    int xIsLeft = x == parent->left;
    StatsNode* sibling = xIsLeft ? parent->right : parent->left;
    if (sibling == nullptr) break;  // cannot happen in a sound tree
    // A red sibling has black children, so one turn puts a black node beside x and the cases below
    // apply. The sibling must be looked up again, since the turn changed the parent's child.
    if (sibling->colour == COLOUR_RED) {
      sibling->colour = COLOUR_BLACK;
      parent->colour = COLOUR_RED;
      StatsTree_Rotate(root, parent, xIsLeft);
      sibling = xIsLeft ? parent->right : parent->left;
      if (sibling == nullptr) break;
    }
    StatsNode* nearChild = xIsLeft ? sibling->left : sibling->right;
    StatsNode* farChild = xIsLeft ? sibling->right : sibling->left;
    // Neither nephew is red, so the sibling gives up its black too. Both sides of the parent are
    // now equally short, and the problem moves up one level.
    if (Colour(nearChild) == COLOUR_BLACK && Colour(farChild) == COLOUR_BLACK) {
      sibling->colour = COLOUR_RED;
      x = parent;
      parent = x->parent;
      continue;
    }
    // Only the near nephew is red. Turning it outward gives a red far nephew, which the last step
    // requires.
    if (Colour(farChild) == COLOUR_BLACK) {
      nearChild->colour = COLOUR_BLACK;
      sibling->colour = COLOUR_RED;
      StatsTree_Rotate(root, sibling, !xIsLeft);
      sibling = xIsLeft ? parent->right : parent->left;
      farChild = xIsLeft ? sibling->right : sibling->left;
    }
    // The turn puts the sibling in the parent's place with the parent's colour, and the parent and
    // far nephew become black below it. That restores the missing black on x's side, so the work
    // is finished; x is set to the root for the final painting.
    sibling->colour = parent->colour;
    parent->colour = COLOUR_BLACK;
    if (farChild != nullptr) farChild->colour = COLOUR_BLACK;
    StatsTree_Rotate(root, parent, xIsLeft);
    x = *root;
    break;
  }
  if (x != nullptr) x->colour = COLOUR_BLACK;
}

// The pointers are cleared so that no later step can reach a destroyed list through the node.
void Node_FreeLists(StatsNode* node) {
  LIST_Destroy(node->batting, 1);
  LIST_Destroy(node->pitching, 1);
  LIST_Destroy(node->fielding, 1);
  node->batting = node->pitching = node->fielding = nullptr;
}

// The node comes back unlinked and red; red keeps the black count of the paths unchanged when it
// is hung into the tree. A returned node always has its three lists, which is why the list walkers
// never test them for null.
StatsNode* Node_Create(int key) {
  void* block = nullptr;
  if (Mem_Alloc(sizeof(StatsNode), &block) != CAPI_RESULT_OK) return nullptr;
  StatsNode* node = static_cast<StatsNode*>(block);
  node->key = key;
  node->colour = COLOUR_RED;
  node->left = node->right = node->parent = nullptr;
  node->batting = LIST_Create();
  node->pitching = LIST_Create();
  node->fielding = LIST_Create();
  // One missing list is enough to give up: whatever was made is released again, and the caller
  // sees just a null.
  if (node->batting == nullptr || node->pitching == nullptr || node->fielding == nullptr) {
    Node_FreeLists(node);
    Mem_Free(node);
    return nullptr;
  }
  return node;
}

// The node of key; with create set a missing node is made with empty lists.
// Null when absent and not to be created, or when memory runs out.
StatsNode* StatsDB_FindNode(StatsNode** root, int key, int create) {
  StatsNode* parent = nullptr;
  StatsNode* node = *root;
  while (node != nullptr) {
    if (key == node->key) return node;
    // The last node visited is where a new key belongs, so no second descent is needed for
    // linking.
    parent = node;
    node = key < node->key ? node->left : node->right;
  }
  if (!create) return nullptr;
  node = Node_Create(key);
  if (node == nullptr) return nullptr;
  node->parent = parent;
  if (parent == nullptr) *root = node;
  else if (key < parent->key) parent->left = node;
  else parent->right = node;
  // The repair may change the root and the links around the new node, but it moves no node in
  // memory, so the pointer returned stays valid.
  StatsTree_InsertFixup(root, node);
  return node;
}

// Only left subtrees use recursion, and the loop follows the right links. The right link must be
// read before the node is freed. The caller's root is not reset here, so each caller clears its
// own pointers afterwards.
void StatsTree_FreeSubtree(StatsNode* node) {
  while (node != nullptr) {
    StatsTree_FreeSubtree(node->left);
    StatsNode* right = node->right;
    Node_FreeLists(node);
    Mem_Free(node);
    node = right;
  }
}

void StatsTree_RemoveNode(StatsNode** root, StatsNode* node) {
  // The lists go first, because in the two-child case below their pointers are overwritten by
  // those of the successor.
  Node_FreeLists(node);
  StatsNode* spliced = node;
  if (node->left != nullptr && node->right != nullptr) {
    // The in-order successor hands its key and lines to node and leaves.
    spliced = node->right;
    while (spliced->left != nullptr) spliced = spliced->left;
    // Only the key and the lists move; node keeps its own links and colour, so the tree's shape
    // and balance are judged by the successor's old place. A pointer held to the successor is dead
    // afterwards, and node stands for a different key.
    node->key = spliced->key;
    node->batting = spliced->batting;
    node->pitching = spliced->pitching;
    node->fielding = spliced->fielding;
  }
  // The node taken out has at most one child here: either it had no more to begin with, or it is
  // the leftmost node of a right subtree and has no left child.
  StatsNode* child = spliced->left != nullptr ? spliced->left : spliced->right;
  StatsNode* parent = spliced->parent;
  if (child != nullptr) child->parent = parent;
  if (parent == nullptr) *root = child;
  else if (spliced == parent->left) parent->left = child;
  else parent->right = child;
  // Taking out a red node leaves the black count of every path as it was; only a black one needs
  // the repair. The parent is passed because the child may be null.
  if (spliced->colour == COLOUR_BLACK) StatsTree_RemoveFixup(root, child, parent);
  Mem_Free(spliced);
}

// ---------------------------------------------------------------------------
// The operations, shared by the three kinds.

// Checks the keys of a booking and turns them into the stored keys; false
// when a key means "any" or does not fit its field.
bool Keys_ForStoring(int kind, int year, int sub, int situation, LineKeys* out) {
  // Year 1 is the wildcard of the queries, so nothing can be stored under it. Years 0 and 2 are
  // ordinary keys here.
  if (year == STATS_YEAR_ANY || year < 0 || year > 65535) return false;
  if (situation == STATS_SITUATION_ANY || situation < -128 || situation > 127) return false;
  if (kind == KIND_FIELDING) {
    if (sub == STATS_POSITION_ANY) return false;
  } else if (sub == STATS_SPLIT_ANY) {
    sub = 1;
  }
  // The range is checked before the cast, since a value of 200 would otherwise turn into -56 and
  // land under another key.
  if (sub < -128 || sub > 127) return false;
  out->year = static_cast<uint16_t>(year);
  out->situation = static_cast<int8_t>(situation);
  out->sub = static_cast<int8_t>(sub);
  return true;
}

void* Node_FindLine(const StatsNode* node, int kind, LineKeys keys) {
  // A linear search that returns the first match. Bookings look here before they add a line, which
  // is how a node keeps to one line per combination of keys.
  for (const ListNode* n = Kind_List(node, kind)->first; n != nullptr; n = n->next) {
    LineKeys k = Line_Keys(kind, n->payload);
    if (k.year == keys.year && k.situation == keys.situation && k.sub == keys.sub) return n->payload;
  }
  return nullptr;
}

void Node_DropLine(StatsNode* node, int kind, void* line) {
  // The line is unlinked before it is freed. Loops over the list must have read their next link
  // before they call this.
  LIST_Remove(Kind_List(node, kind), line);
  Mem_Free(line);
}

// A new line at the head of the node's list: 0 or 7.
CAPI_RESULT Node_AddLine(StatsNode* node, int kind, const void* content) {
  void* block = nullptr;
  if (Mem_Alloc(Kind_LineSize(kind), &block) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  // The content is copied, so callers can pass a scratch line from the stack.
  std::memcpy(block, content, Kind_LineSize(kind));
  if (LIST_InsertToHead(Kind_List(node, kind), block) != CAPI_RESULT_OK) {
    Mem_Free(block);
    return CAPI_RESULT_GENERAL;
  }
  return CAPI_RESULT_OK;
}

// Scratch room for one line of any kind.
union AnyLine {
  BattingLine batting;
  PitchingLine pitching;
  FieldingLine fielding;
};

// Adds up the lines that match the keys, where each wildcard switches one test off. It only looks
// up the node, so asking about an unknown player leaves the tree unchanged.
CAPI_RESULT Stats_Sum(int kind, float* out, int key, int selector, int sub, int year, int situation) {
  if (out == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  int n = Kind_Totals(kind);
  // The output is cleared before the key is checked or looked up, so a negative or unknown key
  // still leaves zeros behind. The move after a game ignores the result code and relies on this.
  for (int i = 0; i < n; i++) out[i] = 0.0f;
  if (key < 0) return CAPI_RESULT_BAD_ARGUMENT;
  StatsNode* node = StatsDB_FindNode(Tree_Root(selector), key, 0);
  if (node == nullptr) return CAPI_RESULT_NOT_FOUND;
  int anySub = kind == KIND_FIELDING ? STATS_POSITION_ANY : STATS_SPLIT_ANY;
  for (const ListNode* ln = Kind_List(node, kind)->first; ln != nullptr; ln = ln->next) {
    LineKeys k = Line_Keys(kind, ln->payload);
    // Any year really means each stored year: lines of the game in progress (0) and of the
    // playoffs (2) are added to the season lines.
    if (year != STATS_YEAR_ANY && year != k.year) continue;
    if (sub != anySub && sub != k.sub) continue;
    if (situation != STATS_SITUATION_ANY && situation != k.situation) continue;
    float v[MAX_TOTALS];
    Line_ToValues(kind, ln->payload, v);
    for (int i = 0; i < n; i++) out[i] += v[i];
  }
  return CAPI_RESULT_OK;
}

// Adds to the matching line by way of floats: the stored counts are read, the delta is added, and
// the result is clamped and written back. A count of 65530 plus 10 stays at 65535, and 3 minus 5
// becomes 0. Fractions are lost at each booking, so two bookings of 0.5 do not make 1.
CAPI_RESULT Stats_Add(int kind, const float* delta, int key, int selector, int sub, int year, int situation) {
  LineKeys keys;
  if (delta == nullptr || key < 0 || !Keys_ForStoring(kind, year, sub, situation, &keys)) return CAPI_RESULT_BAD_ARGUMENT;
  // The node is made before it is known whether anything will be stored, so a booking that comes
  // to nothing can leave a node with empty lists.
  StatsNode* node = StatsDB_FindNode(Tree_Root(selector), key, 1);
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  int n = Kind_Totals(kind);
  float v[MAX_TOTALS];
  for (int i = 0; i < n; i++) v[i] = 0.0f;
  void* line = Node_FindLine(node, kind, keys);
  if (line != nullptr) Line_ToValues(kind, line, v);
  for (int i = 0; i < n; i++) v[i] += delta[i];
  AnyLine result;
  // Clearing the whole union also clears padding and the room that a smaller kind does not use, so
  // nothing undefined is copied into the store.
  std::memset(&result, 0, sizeof(result));
  Line_SetKeys(kind, &result, keys);
  Line_FromValues(kind, &result, v);
  // Judged on what would be stored: a line never holds all zeros.
  bool empty = Line_IsEmpty(kind, &result);
  if (line != nullptr) {
    // A delta that cancels the counts takes the line away, so no all-zero line stays behind to be
    // listed or saved.
    if (empty) Node_DropLine(node, kind, line);
    else std::memcpy(line, &result, Kind_LineSize(kind));
    return CAPI_RESULT_OK;
  }
  if (empty) return CAPI_RESULT_OK;
  return Node_AddLine(node, kind, &result);
}

CAPI_RESULT Stats_Store(int kind, const float* values, int key, int selector, int sub, int year, int situation) {
  LineKeys keys;
  if (values == nullptr || key < 0 || !Keys_ForStoring(kind, year, sub, situation, &keys)) return CAPI_RESULT_BAD_ARGUMENT;
  StatsNode* node = StatsDB_FindNode(Tree_Root(selector), key, 1);
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  AnyLine result;
  std::memset(&result, 0, sizeof(result));
  Line_SetKeys(kind, &result, keys);
  Line_FromValues(kind, &result, values);
  void* line = Node_FindLine(node, kind, keys);
  // Values that all come to zero remove the line with these keys. This is how the move after a
  // game clears the game line it has just booked.
  if (Line_IsEmpty(kind, &result)) {
    if (line != nullptr) Node_DropLine(node, kind, line);
    return CAPI_RESULT_OK;
  }
  if (line != nullptr) return CAPI_RESULT_OK;
  return Node_AddLine(node, kind, &result);
}

size_t Kind_ItemSize(int kind) {
  // List items are larger than lines, since they hold each total as a float beside the keys.
  return kind == KIND_BATTING ? sizeof(BattingItem) : kind == KIND_PITCHING ? sizeof(PitchingItem) : sizeof(FieldingItem);
}

void Line_ToListItem(int kind, const void* line, void* item) {
  LineKeys k = Line_Keys(kind, line);
  if (kind == KIND_BATTING) {
    BattingItem* it = static_cast<BattingItem*>(item);
    it->year = k.year, it->situation = k.situation, it->split = k.sub;
    Line_ToValues(kind, line, it->t.v);
  } else if (kind == KIND_PITCHING) {
    PitchingItem* it = static_cast<PitchingItem*>(item);
    it->year = k.year, it->situation = k.situation, it->split = k.sub;
    Line_ToValues(kind, line, it->t.v);
  } else {
    FieldingItem* it = static_cast<FieldingItem*>(item);
    it->year = k.year, it->situation = k.situation, it->position = k.sub;
    Line_ToValues(kind, line, it->t.v);
  }
}

// Each line becomes a separately allocated item at the tail of the caller's list, so the store's
// own lines are never exposed. The items belong to the caller, also after a failure midway: those
// already added stay in the list.
CAPI_RESULT Stats_List(int kind, List* list, int key, int selector) {
  if (list == nullptr || key < 0) return CAPI_RESULT_BAD_ARGUMENT;
  StatsNode* node = StatsDB_FindNode(Tree_Root(selector), key, 0);
  if (node == nullptr) return CAPI_RESULT_NOT_FOUND;
  for (const ListNode* ln = Kind_List(node, kind)->first; ln != nullptr; ln = ln->next) {
    void* item = nullptr;
    if (Mem_Alloc(Kind_ItemSize(kind), &item) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
    Line_ToListItem(kind, ln->payload, item);
    if (LIST_InsertToTail(list, item) != CAPI_RESULT_OK) {
      Mem_Free(item);
      return CAPI_RESULT_GENERAL;
    }
  }
  return CAPI_RESULT_OK;
}

void Node_ClearFromYear(StatsNode* node, int kind, int year) {
  List* list = Kind_List(node, kind);
  ListNode* ln = list->first;
  while (ln != nullptr) {
    // Dropping a line takes its list node out too, so the link is saved beforehand.
    ListNode* next = ln->next;
    if (Line_Keys(kind, ln->payload).year >= year) Node_DropLine(node, kind, ln->payload);
    ln = next;
  }
}

// Moves one game line (year 0, situation 0) of the player into year for him
// and his club, then removes it. 7 when a booking ran out of memory; the
// game line stays when the player's own booking failed.
CAPI_RESULT PostGame_Move(int kind, int playerId, int clubIndex, int sub, int year) {
  float sum[MAX_TOTALS];
  Stats_Sum(kind, sum, playerId, STATS_PLAYERS, sub, STATS_YEAR_GAME, 0);
  // Most combinations of split and position are empty for a given player. Leaving here keeps the
  // bookings below from making nodes for nothing.
  if (Values_AllZero(sum, Kind_Totals(kind))) return CAPI_RESULT_OK;
  if (Stats_Add(kind, sum, playerId, STATS_PLAYERS, sub, year, 0) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  // The player is already booked at this point. A failure for the club is reported, yet the game
  // line still goes, because a second run would otherwise count it twice for the player.
  CAPI_RESULT rc = Stats_Add(kind, sum, clubIndex, STATS_CLUBS, sub, year, 0);
  float zeros[MAX_TOTALS] = {};
  Stats_Store(kind, zeros, playerId, STATS_PLAYERS, sub, STATS_YEAR_GAME, 0);
  return rc;
}

// ---------------------------------------------------------------------------
// "Stats.vr". Everything after the checksum word goes through one sink that
// writes it, hashes it (FNV-1a, 32 bits) or both.

struct StatsSink {
  FILE* file;  // null: hash only
  uint32_t hash;
  // Stays set after the first failed write, so the many small writes need no checks of their own
  // and the saver asks once at the end.
  int failed;
};

void Sink_Put(StatsSink* sink, const uint8_t* bytes, size_t n) {
  // The hash takes each byte by exclusive or and then multiplies, with 32-bit wraparound that
  // unsigned arithmetic defines. It does not depend on whether a file is attached, so the pass
  // without a file and the pass with one see the same bytes.
  for (size_t i = 0; i < n; i++) {
    sink->hash ^= bytes[i];
    sink->hash *= 16777619u;
  }
  if (sink->file != nullptr && !sink->failed && FILE_Write(sink->file, n, bytes) != CAPI_RESULT_OK) sink->failed = 1;
}

void Sink_PutI32(StatsSink* sink, int32_t v) {
  uint8_t buffer[4];
  ByteWriter w;
  Bytes_InitWriter(&w, buffer, sizeof(buffer));
  Bytes_WriteI32(&w, v);
  Sink_Put(sink, buffer, sizeof(buffer));
}

int Tree_Count(const StatsNode* node) {
  return node == nullptr ? 0 : 1 + Tree_Count(node->left) + Tree_Count(node->right);
}

void Sink_PutLines(StatsSink* sink, const StatsNode* node, int kind) {
  List* list = Kind_List(node, kind);
  // The count precedes the lines, and the reader uses it to know how many follow. Lines go out in
  // list order, so two stores with equal totals but lines added in a different order have
  // different checksums.
  Sink_PutI32(sink, LIST_Count(list));
  for (const ListNode* ln = list->first; ln != nullptr; ln = ln->next) {
    uint8_t buffer[MAX_LINE_BYTES];
    ByteWriter w;
    Bytes_InitWriter(&w, buffer, Kind_FileBytes(kind));
    Line_Encode(kind, ln->payload, &w);
    Sink_Put(sink, buffer, Kind_FileBytes(kind));
  }
}

// Nodes in ascending key order; a node without lines is written with three
// zero counts so that it comes back on load.
void Sink_PutSubtree(StatsSink* sink, const StatsNode* node) {
  if (node == nullptr) return;
  Sink_PutSubtree(sink, node->left);
  Sink_PutI32(sink, node->key);
  Sink_PutLines(sink, node, KIND_BATTING);
  Sink_PutLines(sink, node, KIND_PITCHING);
  Sink_PutLines(sink, node, KIND_FIELDING);
  Sink_PutSubtree(sink, node->right);
}

void Sink_PutBody(StatsSink* sink) {
  // Clubs come first and players second; the reader fills its trees in the same order.
  Sink_PutI32(sink, Tree_Count(g_StatsClubs));
  Sink_PutSubtree(sink, g_StatsClubs);
  Sink_PutI32(sink, Tree_Count(g_StatsPlayers));
  Sink_PutSubtree(sink, g_StatsPlayers);
}

// A reader that knows how much of the file is left, so that no count can
// promise more records than the file holds.
struct StatsReader {
  FILE* file;
  long length;
};

long Reader_Remaining(const StatsReader* reader) {
  // When the position cannot be told, nothing is taken to be left, so any count above zero is
  // refused rather than believed.
  long pos = -1;
  if (FILE_Tell(reader->file, &pos) != CAPI_RESULT_OK || pos > reader->length) return 0;
  return reader->length - pos;
}

bool Reader_I32(StatsReader* reader, int32_t* out) {
  uint8_t buffer[4];
  if (FILE_Read(reader->file, sizeof(buffer), buffer) != CAPI_RESULT_OK) return false;
  ByteReader r;
  Bytes_InitReader(&r, buffer, sizeof(buffer));
  *out = Bytes_ReadI32(&r);
  return true;
}

// A count of records of recordBytes each that the rest of the file can hold.
bool Reader_Count(StatsReader* reader, size_t recordBytes, int32_t* out) {
  if (!Reader_I32(reader, out) || *out < 0) return false;
  // The product is taken in 64 bits, since a large count times 40 bytes would overflow 32. A count
  // of 3 batting lines passes only if at least 90 bytes remain.
  return static_cast<long long>(*out) * static_cast<long long>(recordBytes) <= Reader_Remaining(reader);
}

// On false the node may hold some of its lines already. It is linked into the tree by then, so the
// reader of the whole file frees it along with everything else.
bool Reader_Lines(StatsReader* reader, StatsNode* node, int kind) {
  int32_t count = 0;
  if (!Reader_Count(reader, Kind_FileBytes(kind), &count)) return false;
  for (int32_t i = 0; i < count; i++) {
    uint8_t buffer[MAX_LINE_BYTES];
    if (FILE_Read(reader->file, Kind_FileBytes(kind), buffer) != CAPI_RESULT_OK) return false;
    ByteReader r;
    Bytes_InitReader(&r, buffer, Kind_FileBytes(kind));
    AnyLine line;
    // The decoder sets the fields but not the padding, and the whole struct is copied into the
    // store below.
    std::memset(&line, 0, sizeof(line));
    Line_Decode(kind, &line, &r);
    void* block = nullptr;
    if (Mem_Alloc(Kind_LineSize(kind), &block) != CAPI_RESULT_OK) return false;
    std::memcpy(block, &line, Kind_LineSize(kind));
    // File order is kept, so that a store saved again writes the same bytes.
    if (LIST_InsertToTail(Kind_List(node, kind), block) != CAPI_RESULT_OK) {
      Mem_Free(block);
      return false;
    }
  }
  return true;
}

bool StatsDB_ReadNode(StatsReader* reader, StatsNode** root) {
  int32_t key = 0;
  if (!Reader_I32(reader, &key) || key < 0) return false;
  // A key that occurs twice in a file finds the node made the first time, and its lines are
  // appended there.
  StatsNode* node = StatsDB_FindNode(root, key, 1);
  if (node == nullptr) return false;
  return Reader_Lines(reader, node, KIND_BATTING) && Reader_Lines(reader, node, KIND_PITCHING) &&
         Reader_Lines(reader, node, KIND_FIELDING);
}

bool Reader_Tree(StatsReader* reader, StatsNode** root) {
  int32_t count = 0;
  // Each node needs at least 16 bytes, so a count of 1000 is refused at once when fewer than 16000
  // bytes remain.
  if (!Reader_Count(reader, MIN_NODE_BYTES, &count)) return false;
  for (int32_t i = 0; i < count; i++) {
    if (!StatsDB_ReadNode(reader, root)) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

CAPI_RESULT StatsDB_SumBatting(BattingTotals* out, int key, int selector, int split, int year, int situation) {
  // A null output is passed on as a null array, so the shared function gives the refusal and the
  // wrapper never forms a member's address from null.
  return Stats_Sum(KIND_BATTING, out != nullptr ? out->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_SumPitching(PitchingTotals* out, int key, int selector, int split, int year, int situation) {
  return Stats_Sum(KIND_PITCHING, out != nullptr ? out->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_SumFielding(FieldingTotals* out, int key, int selector, int year, int position, int situation) {
  // The public fielding calls take year before position, while the shared functions take the
  // position in the place of the split, ahead of the year. Both are plain integers, so a swapped
  // pair would compile.
  return Stats_Sum(KIND_FIELDING, out != nullptr ? out->v : nullptr, key, selector, position, year, situation);
}

CAPI_RESULT StatsDB_AddBatting(const BattingTotals* delta, int key, int selector, int split, int year, int situation) {
  return Stats_Add(KIND_BATTING, delta != nullptr ? delta->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_AddPitching(const PitchingTotals* delta, int key, int selector, int split, int year, int situation) {
  return Stats_Add(KIND_PITCHING, delta != nullptr ? delta->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_AddFielding(const FieldingTotals* delta, int key, int selector, int year, int position, int situation) {
  return Stats_Add(KIND_FIELDING, delta != nullptr ? delta->v : nullptr, key, selector, position, year, situation);
}

CAPI_RESULT StatsDB_StoreBatting(const BattingTotals* values, int key, int selector, int split, int year, int situation) {
  return Stats_Store(KIND_BATTING, values != nullptr ? values->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_StorePitching(const PitchingTotals* values, int key, int selector, int split, int year,
                                  int situation) {
  return Stats_Store(KIND_PITCHING, values != nullptr ? values->v : nullptr, key, selector, split, year, situation);
}

CAPI_RESULT StatsDB_StoreFielding(const FieldingTotals* values, int key, int selector, int year, int position,
                                  int situation) {
  return Stats_Store(KIND_FIELDING, values != nullptr ? values->v : nullptr, key, selector, position, year, situation);
}

CAPI_RESULT StatsDB_ListBatting(List* list, int key, int selector) { return Stats_List(KIND_BATTING, list, key, selector); }

CAPI_RESULT StatsDB_ListPitching(List* list, int key, int selector) {
  return Stats_List(KIND_PITCHING, list, key, selector);
}

CAPI_RESULT StatsDB_ListFielding(List* list, int key, int selector) {
  return Stats_List(KIND_FIELDING, list, key, selector);
}

CAPI_RESULT StatsDB_ClearFromYear(int key, int selector, int year) {
  // The reserved years 0 to 2 are refused as a start, so game and playoff lines cannot be cleared
  // from here. With year 2005, lines of 2005 and later go and those of 2004 stay.
  if (key < 0 || year <= STATS_YEAR_PLAYOFFS) return CAPI_RESULT_BAD_ARGUMENT;
  StatsNode* node = StatsDB_FindNode(Tree_Root(selector), key, 1);
  if (node == nullptr) return CAPI_RESULT_GENERAL;
  Node_ClearFromYear(node, KIND_BATTING, year);
  Node_ClearFromYear(node, KIND_PITCHING, year);
  Node_ClearFromYear(node, KIND_FIELDING, year);
  return CAPI_RESULT_OK;
}

CAPI_RESULT StatsDB_RemoveKey(int key, int selector) {
  StatsNode** root = Tree_Root(selector);
  StatsNode* node = StatsDB_FindNode(root, key, 0);
  if (node == nullptr) return CAPI_RESULT_NOT_FOUND;
  // The node goes with all its lines of every kind, while the other tree is untouched: a player's
  // share in his club's totals remains.
  StatsTree_RemoveNode(root, node);
  return CAPI_RESULT_OK;
}

CAPI_RESULT StatsDB_PostGame(int playerId, int clubIndex, int year) {
  // The target year must be a stored year other than the game's own, or the
  // game lines would be booked onto themselves and then dropped.
  if (playerId < 0 || clubIndex < 0 || year <= STATS_YEAR_ANY || year > 65535) return CAPI_RESULT_BAD_ARGUMENT;
  // A failed move is remembered but does not stop the rest, so as much as possible is booked. Only
  // lines of splits 0 and 1, positions 1 to 9 and situation 0 are moved.
  CAPI_RESULT rc = CAPI_RESULT_OK;
  for (int split = 0; split <= 1; split++) {
    if (PostGame_Move(KIND_BATTING, playerId, clubIndex, split, year) != CAPI_RESULT_OK) rc = CAPI_RESULT_GENERAL;
  }
  for (int split = 0; split <= 1; split++) {
    if (PostGame_Move(KIND_PITCHING, playerId, clubIndex, split, year) != CAPI_RESULT_OK) rc = CAPI_RESULT_GENERAL;
  }
  for (int position = 1; position <= 9; position++) {
    if (PostGame_Move(KIND_FIELDING, playerId, clubIndex, position, year) != CAPI_RESULT_OK) rc = CAPI_RESULT_GENERAL;
  }
  return rc;
}

CAPI_RESULT StatsDB_DropGameLines(int playerId) {
  if (playerId < 0) return CAPI_RESULT_BAD_ARGUMENT;
  StatsNode* node = StatsDB_FindNode(Tree_Root(STATS_PLAYERS), playerId, 0);
  // A player without a node has no game lines, which counts as success here, while the sums report
  // the same case as not found.
  if (node == nullptr) return CAPI_RESULT_OK;
  const int kinds[3] = {KIND_BATTING, KIND_PITCHING, KIND_FIELDING};
  for (int kind : kinds) {
    List* list = Kind_List(node, kind);
    for (ListNode* ln = list->first; ln != nullptr;) {
      ListNode* next = ln->next;
      // Only the year is compared, so game lines go under any situation, split or position, and
      // nothing is added to a season or a club.
      if (Line_Keys(kind, ln->payload).year == STATS_YEAR_GAME) Node_DropLine(node, kind, ln->payload);
      ln = next;
    }
  }
  return CAPI_RESULT_OK;
}

CAPI_RESULT StatsDB_ReadTrees(FILE* file, StatsTrees* out) {
  if (out == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  // Cleared before anything can fail, so that freeing a half-read result works on null or valid
  // trees and the caller never sees stray pointers.
  out->players = out->clubs = nullptr;
  StatsReader reader = {file, 0};
  if (file == nullptr || FILE_Length(file, &reader.length) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  uint8_t checksum[4];  // compared by the network set-up, not here
  // The order follows the file: checksum word, clubs, players. The first failure stops the chain,
  // and whatever was built up to then is freed below. The live trees take no part in this.
  bool ok = FILE_Read(file, sizeof(checksum), checksum) == CAPI_RESULT_OK && Reader_Tree(&reader, &out->clubs) &&
            Reader_Tree(&reader, &out->players);
  if (ok) return CAPI_RESULT_OK;
  StatsDB_FreeTrees(out);
  return CAPI_RESULT_GENERAL;
}

void StatsDB_FreeTrees(StatsTrees* trees) {
  if (trees == nullptr) return;
  StatsTree_FreeSubtree(trees->players);
  StatsTree_FreeSubtree(trees->clubs);
  trees->players = trees->clubs = nullptr;
}

void StatsDB_InstallTrees(StatsTrees* in) {
  if (in == nullptr) return;
  // The old trees are freed before the new roots are taken over, so the argument must not hold the
  // live trees themselves.
  StatsDB_FreeAll();
  g_StatsPlayers = in->players;
  g_StatsClubs = in->clubs;
  // Ownership has passed to the globals; with the source cleared, a later free of it cannot touch
  // the installed nodes.
  in->players = in->clubs = nullptr;
}

CAPI_RESULT StatsDB_Load(FILE* file) {
  StatsTrees trees;
  CAPI_RESULT rc = StatsDB_ReadTrees(file, &trees);
  // A file that cannot be read in full leaves the current statistics as they are.
  if (rc == CAPI_RESULT_OK) StatsDB_InstallTrees(&trees);
  return rc;
}

uint32_t StatsDB_Checksum() {
  // Without a file the sink only hashes, so the checksum can be taken at any time, and it costs a
  // walk over every line.
  StatsSink sink = {nullptr, 2166136261u, 0};
  Sink_PutBody(&sink);
  return sink.hash;
}

CAPI_RESULT StatsDB_Save(FILE* file) {
  if (file == nullptr) return CAPI_RESULT_GENERAL;
  uint8_t head[4];
  ByteWriter w;
  Bytes_InitWriter(&w, head, sizeof(head));
  // The checksum stands ahead of the data it covers, so it is computed in a pass of its own before
  // the body is written. The store must not change between the two passes.
  Bytes_WriteU32(&w, StatsDB_Checksum());
  if (FILE_Write(file, sizeof(head), head) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  StatsSink sink = {file, 2166136261u, 0};
  Sink_PutBody(&sink);
  return sink.failed ? CAPI_RESULT_GENERAL : CAPI_RESULT_OK;
}

// Clearing the roots leaves two empty trees that can be used at once; the next booking starts them
// anew.
CAPI_RESULT StatsDB_FreeAll() {
  StatsTree_FreeSubtree(g_StatsPlayers);
  StatsTree_FreeSubtree(g_StatsClubs);
  g_StatsPlayers = g_StatsClubs = nullptr;
  return CAPI_RESULT_OK;
}

void StatsDB_SetSaveFlags(int side, PlayerRecord* pitcher) {
  if (pitcher == nullptr || g_Game == nullptr || (side != 0 && side != 1)) return;
  // The lead is seen from the given side, so a team that is tied or behind has 0 or less and both
  // flags become 0.
  int lead = g_Game->runs[side] - g_Game->runs[1 - side];
  int onBase = (g_Game->runnerOn1 != nullptr) + (g_Game->runnerOn2 != nullptr) + (g_Game->runnerOn3 != nullptr);
  pitcher->saveSituation = lead >= 1 && lead <= 3 ? 1 : 0;
  // The three bases, the batter and the man after him count as possible runs. With two runners on,
  // a lead of 4 sets this flag, as 4 <= 2 + 2, but not the save flag, which stops at 3.
  pitcher->tyingRunFlag = lead >= 1 && lead <= onBase + 2 ? 1 : 0;
}

CAPI_RESULT BattingTotals_Add(BattingTotals* sum, const BattingTotals* addend) {
  if (sum == nullptr || addend == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  // Plain float addition without the clamping of stored lines, so a sum over several players may
  // pass 65535.
  for (int i = 0; i < BATTING_TOTALS; i++) sum->v[i] += addend->v[i];
  return CAPI_RESULT_OK;
}

CAPI_RESULT PitchingTotals_Add(PitchingTotals* sum, const PitchingTotals* addend) {
  if (sum == nullptr || addend == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  for (int i = 0; i < PITCHING_TOTALS; i++) sum->v[i] += addend->v[i];
  return CAPI_RESULT_OK;
}

CAPI_RESULT BattingTotals_Scale(BattingTotals* t, float factor) {
  if (t == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  // Scaling works in place and keeps fractions; they are cut off only if the totals are booked
  // into the store later.
  for (int i = 0; i < BATTING_TOTALS; i++) t->v[i] *= factor;
  return CAPI_RESULT_OK;
}

CAPI_RESULT PitchingTotals_Scale(PitchingTotals* t, float factor) {
  if (t == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  for (int i = 0; i < PITCHING_TOTALS; i++) t->v[i] *= factor;
  return CAPI_RESULT_OK;
}
