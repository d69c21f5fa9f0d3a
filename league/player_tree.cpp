// The season's player tree: a red-black tree keyed by playerId. Null
// children count as black leaves. Removal splices out a node with at most
// one child; when that node has no child a black placeholder stands in its
// place during the colour repair, so the repair always has a node to start
// from, and is unlinked again afterwards.
#include "league/player_tree.h"

#include "league/season.h"

enum { TREE_RED = 0, TREE_BLACK = 1 };

PlayerTreeNode* g_PlayerCursor = nullptr;

static int PlayerTree_Colour(const PlayerTreeNode* node) {
  return node != nullptr ? node->colour : TREE_BLACK;
}

static int PlayerTree_Key(const PlayerTreeNode* node) { return node->record->playerId; }

static PlayerTreeNode* PlayerTree_Leftmost(PlayerTreeNode* node) {
  while (node->left != nullptr) node = node->left;
  return node;
}

static PlayerTreeNode* PlayerTree_Rightmost(PlayerTreeNode* node) {
  while (node->right != nullptr) node = node->right;
  return node;
}

static PlayerTreeNode* PlayerTree_Successor(PlayerTreeNode* node) {
  if (node->right != nullptr) return PlayerTree_Leftmost(node->right);
  while (node->parent != nullptr && node == node->parent->right) node = node->parent;
  return node->parent;
}

static PlayerTreeNode* PlayerTree_Predecessor(PlayerTreeNode* node) {
  if (node->left != nullptr) return PlayerTree_Rightmost(node->left);
  while (node->parent != nullptr && node == node->parent->left) node = node->parent;
  return node->parent;
}

static PlayerTreeNode* PlayerTree_FindNode(PlayerTree* tree, int id) {
  PlayerTreeNode* node = tree->root;
  while (node != nullptr) {
    int key = PlayerTree_Key(node);
    if (id == key) return node;
    node = id < key ? node->left : node->right;
  }
  return nullptr;
}

// Puts child where node hung below node's parent (or at the root).
static void PlayerTree_Replace(PlayerTree* tree, PlayerTreeNode* node, PlayerTreeNode* child) {
  PlayerTreeNode* parent = node->parent;
  if (child != nullptr) child->parent = parent;
  if (parent == nullptr)
    tree->root = child;
  else if (parent->left == node)
    parent->left = child;
  else
    parent->right = child;
}

// Rotates about node: left lifts its right child, right lifts its left child.
static void PlayerTree_Rotate(PlayerTree* tree, PlayerTreeNode* node, int left) {
  PlayerTreeNode* pivot = left ? node->right : node->left;
  PlayerTreeNode* inner = left ? pivot->left : pivot->right;
  if (left)
    node->right = inner;
  else
    node->left = inner;
  if (inner != nullptr) inner->parent = node;
  PlayerTree_Replace(tree, node, pivot);
  if (left)
    pivot->left = node;
  else
    pivot->right = node;
  node->parent = pivot;
}

static void PlayerTree_InsertFixup(PlayerTree* tree, PlayerTreeNode* node) {
  while (PlayerTree_Colour(node->parent) == TREE_RED) {
    PlayerTreeNode* parent = node->parent;
    PlayerTreeNode* grand = parent->parent;  // a red parent is never the root
    int parentIsLeft = parent == grand->left;
    PlayerTreeNode* uncle = parentIsLeft ? grand->right : grand->left;
    if (PlayerTree_Colour(uncle) == TREE_RED) {
      parent->colour = TREE_BLACK;
      uncle->colour = TREE_BLACK;
      grand->colour = TREE_RED;
      node = grand;
      continue;
    }
    if (node == (parentIsLeft ? parent->right : parent->left)) {
      node = parent;
      PlayerTree_Rotate(tree, node, parentIsLeft);
      parent = node->parent;
    }
    parent->colour = TREE_BLACK;
    grand->colour = TREE_RED;
    PlayerTree_Rotate(tree, grand, !parentIsLeft);
  }
  tree->root->colour = TREE_BLACK;
}

// node carries one extra black; pushes it up or absorbs it by rotations.
static void PlayerTree_RemoveFixup(PlayerTree* tree, PlayerTreeNode* node) {
  while (node != tree->root && PlayerTree_Colour(node) == TREE_BLACK) {
    PlayerTreeNode* parent = node->parent;
    int nodeIsLeft = node == parent->left;
    // The extra black means the sibling's side is at least one black deeper,
    // so the sibling exists.
    PlayerTreeNode* sibling = nodeIsLeft ? parent->right : parent->left;
    if (sibling->colour == TREE_RED) {
      sibling->colour = TREE_BLACK;
      parent->colour = TREE_RED;
      PlayerTree_Rotate(tree, parent, nodeIsLeft);
      sibling = nodeIsLeft ? parent->right : parent->left;
    }
    PlayerTreeNode* nearChild = nodeIsLeft ? sibling->left : sibling->right;
    PlayerTreeNode* farChild = nodeIsLeft ? sibling->right : sibling->left;
    if (PlayerTree_Colour(nearChild) == TREE_BLACK && PlayerTree_Colour(farChild) == TREE_BLACK) {
      sibling->colour = TREE_RED;
      node = parent;
      continue;
    }
    if (PlayerTree_Colour(farChild) == TREE_BLACK) {
      nearChild->colour = TREE_BLACK;
      sibling->colour = TREE_RED;
      PlayerTree_Rotate(tree, sibling, !nodeIsLeft);
      sibling = nodeIsLeft ? parent->right : parent->left;
      farChild = nodeIsLeft ? sibling->right : sibling->left;
    }
    sibling->colour = parent->colour;
    parent->colour = TREE_BLACK;
    farChild->colour = TREE_BLACK;
    PlayerTree_Rotate(tree, parent, nodeIsLeft);
    node = tree->root;
  }
  node->colour = TREE_BLACK;
}

// Frees both subtrees, then the node's record and the node. A cursor left on
// a freed node would dangle, so it is dropped when it points into the tree.
static void PlayerTree_FreeSubtree(PlayerTreeNode* node) {
  if (node == nullptr) return;
  PlayerTree_FreeSubtree(node->left);
  PlayerTree_FreeSubtree(node->right);
  if (g_PlayerCursor == node) g_PlayerCursor = nullptr;
  Mem_Free(node->record);
  Mem_Free(node);
}

PlayerRecord* Season_FindPlayer(Season* season, int id) {
  if (season == nullptr) return nullptr;
  PlayerTreeNode* node = PlayerTree_FindNode(&season->players, id);
  return node != nullptr ? node->record : nullptr;
}

CAPI_RESULT Season_AddPlayer(Season* season, PlayerRecord* record) {
  if (season == nullptr || record == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  PlayerTree* tree = &season->players;
  int id = record->playerId;
  PlayerTreeNode* last = nullptr;
  PlayerTreeNode* node = tree->root;
  while (node != nullptr) {
    last = node;
    int key = PlayerTree_Key(node);
    if (id == key) return CAPI_RESULT_GENERAL;
    node = id < key ? node->left : node->right;
  }
  void* block = nullptr;
  if (Mem_Alloc(sizeof(PlayerTreeNode), &block) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  PlayerTreeNode* fresh = static_cast<PlayerTreeNode*>(block);
  fresh->colour = TREE_RED;
  fresh->left = nullptr;
  fresh->right = nullptr;
  fresh->parent = last;
  fresh->record = record;
  if (last == nullptr)
    tree->root = fresh;
  else if (id < PlayerTree_Key(last))
    last->left = fresh;
  else
    last->right = fresh;
  PlayerTree_InsertFixup(tree, fresh);
  return CAPI_RESULT_OK;
}

CAPI_RESULT Season_RemovePlayer(Season* season, int id) {
  if (season == nullptr) return CAPI_RESULT_NOT_FOUND;
  PlayerTree* tree = &season->players;
  PlayerTreeNode* target = PlayerTree_FindNode(tree, id);
  if (target == nullptr) return CAPI_RESULT_NOT_FOUND;

  // A walk standing on the removed player resumes after it.
  if (g_PlayerCursor == target) g_PlayerCursor = PlayerTree_Predecessor(target);
  Mem_Free(target->record);

  PlayerTreeNode* spliced = target;
  if (target->left != nullptr && target->right != nullptr) {
    spliced = PlayerTree_Leftmost(target->right);
    target->record = spliced->record;
    // The successor's record now lives in target; a walk standing on the
    // successor follows it there instead of keeping a freed node.
    if (g_PlayerCursor == spliced) g_PlayerCursor = target;
  }

  PlayerTreeNode placeholder = {TREE_BLACK, nullptr, nullptr, nullptr, nullptr};
  PlayerTreeNode* child = spliced->left != nullptr ? spliced->left : spliced->right;
  if (child == nullptr) child = &placeholder;
  PlayerTree_Replace(tree, spliced, child);
  if (spliced->colour == TREE_BLACK) PlayerTree_RemoveFixup(tree, child);
  if (child == &placeholder) PlayerTree_Replace(tree, &placeholder, nullptr);

  Mem_Free(spliced);
  return CAPI_RESULT_OK;
}

PlayerRecord* Season_FirstPlayer(Season* season) {
  g_PlayerCursor = nullptr;
  if (season == nullptr || season->players.root == nullptr) return nullptr;
  g_PlayerCursor = PlayerTree_Leftmost(season->players.root);
  return g_PlayerCursor->record;
}

PlayerRecord* Season_NextPlayer(Season* season) {
  if (g_PlayerCursor == nullptr) return Season_FirstPlayer(season);
  g_PlayerCursor = PlayerTree_Successor(g_PlayerCursor);
  return g_PlayerCursor != nullptr ? g_PlayerCursor->record : nullptr;
}

// Walks without the shared cursor so that a walk in progress is not
// disturbed. Negative ids (never valid) are passed over, so the answer is
// always a usable id.
int Season_LowestFreePlayerId(Season* season) {
  if (season == nullptr || season->players.root == nullptr) return 0;
  int next = 0;
  for (PlayerTreeNode* node = PlayerTree_Leftmost(season->players.root); node != nullptr;
       node = PlayerTree_Successor(node)) {
    int id = PlayerTree_Key(node);
    if (id < next) continue;
    if (id != next) break;
    ++next;
  }
  return next;
}

CAPI_RESULT PlayerTree_Destroy(Season* season) {
  if (season == nullptr) return CAPI_RESULT_OK;
  PlayerTree_FreeSubtree(season->players.root);
  season->players.root = nullptr;
  return CAPI_RESULT_OK;
}

CAPI_RESULT Season_FreePlayers(Season* season) {
  PlayerTree_Destroy(season);
  g_PlayerCursor = nullptr;
  return CAPI_RESULT_OK;
}

int Players_IndexOfId(int id, const PlayerRecord* players, int n) {
  if (id < 0 || n < 1 || players == nullptr) return -1;
  for (int i = 0; i < n; ++i)
    if (players[i].playerId == id) return i;
  return -1;
}
