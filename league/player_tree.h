// The season's players, in a red-black tree keyed by playerId, with one
// shared cursor for walking it in id order. The tree owns its records: each
// is a Mem_Alloc block released when its node or the tree is freed, and a
// record's address stays valid until its node is removed.
#pragma once
#include <cstdint>

#include "core/capi.h"
#include "league/player.h"

struct Season;

struct PlayerTreeNode {
  int32_t colour;  // 0 red, 1 black
  PlayerTreeNode* left;
  PlayerTreeNode* right;
  PlayerTreeNode* parent;
  PlayerRecord* record;
};

struct PlayerTree {
  PlayerTreeNode* root;
};

// One position shared by every walker of every season's tree.
extern PlayerTreeNode* g_PlayerCursor;

PlayerRecord* Season_FindPlayer(Season* season, int id);
// 0, or 7 when the id is present already or no node can be had (the record
// then stays the caller's).
CAPI_RESULT Season_AddPlayer(Season* season, PlayerRecord* record);
// 0 with the record freed, 5 when absent.
CAPI_RESULT Season_RemovePlayer(Season* season, int id);
PlayerRecord* Season_FirstPlayer(Season* season);
PlayerRecord* Season_NextPlayer(Season* season);
int Season_LowestFreePlayerId(Season* season);
CAPI_RESULT Season_FreePlayers(Season* season);
CAPI_RESULT PlayerTree_Destroy(Season* season);
// Index of the first record of players[0..n) with the id; -1 for a negative
// id, n below 1 or no match.
int Players_IndexOfId(int id, const PlayerRecord* players, int n);
