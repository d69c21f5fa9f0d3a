#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "core/capi.h"
#include "league/player_tree.h"
#include "league/season.h"

namespace {

PlayerRecord* NewPlayer(int id) {
  void* block = nullptr;
  EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
  PlayerRecord* rec = static_cast<PlayerRecord*>(block);
  memset(rec, 0, sizeof *rec);
  rec->playerId = static_cast<int16_t>(id);
  return rec;
}

// Checks order, parent links and the colour rules below node; returns the
// black height (null leaves count one) or -1 after reporting a failure.
int CheckSubtree(const PlayerTreeNode* node, const PlayerTreeNode* parent, int lo, int hi) {
  if (node == nullptr) return 1;
  int id = node->record->playerId;
  EXPECT_EQ(parent, node->parent) << "parent link of " << id;
  EXPECT_TRUE(id > lo && id < hi) << "order at " << id;
  EXPECT_TRUE(node->colour == 0 || node->colour == 1) << "colour of " << id;
  if (node->colour == 0) {
    EXPECT_FALSE(node->left != nullptr && node->left->colour == 0) << "red-red at " << id;
    EXPECT_FALSE(node->right != nullptr && node->right->colour == 0) << "red-red at " << id;
  }
  int left = CheckSubtree(node->left, node, lo, id);
  int right = CheckSubtree(node->right, node, id, hi);
  EXPECT_EQ(left, right) << "black height at " << id;
  if (left < 0 || right < 0 || left != right) return -1;
  return left + (node->colour == 1 ? 1 : 0);
}

::testing::AssertionResult TreeIsSound(const Season* season) {
  const PlayerTreeNode* root = season->players.root;
  if (root != nullptr && root->colour != 1) return ::testing::AssertionFailure() << "red root";
  if (root != nullptr && root->parent != nullptr)
    return ::testing::AssertionFailure() << "root has a parent";
  if (CheckSubtree(root, nullptr, -40000, 40000) < 0)
    return ::testing::AssertionFailure() << "see failures above";
  return ::testing::AssertionSuccess();
}

class PlayerTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    season = new Season();
    other = new Season();
    g_PlayerCursor = nullptr;
  }
  void TearDown() override {
    Season_FreePlayers(season);
    Season_FreePlayers(other);
    delete season;
    delete other;
  }
  void Add(std::initializer_list<int> ids, Season* s = nullptr) {
    for (int id : ids) ASSERT_EQ(CAPI_RESULT_OK, Season_AddPlayer(s ? s : season, NewPlayer(id)));
  }
  std::vector<int> Walk() {
    std::vector<int> ids;
    for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season))
      ids.push_back(p->playerId);
    return ids;
  }
  // The rest of a walk already under way.
  std::vector<int> WalkOn() {
    std::vector<int> ids;
    for (PlayerRecord* p = Season_NextPlayer(season); p != nullptr; p = Season_NextPlayer(season))
      ids.push_back(p->playerId);
    return ids;
  }
  void AdvanceTo(int id) {
    PlayerRecord* p = Season_FirstPlayer(season);
    while (p != nullptr && p->playerId != id) p = Season_NextPlayer(season);
    ASSERT_NE(nullptr, p);
  }
  Season* season = nullptr;
  Season* other = nullptr;
};

TEST_F(PlayerTreeTest, DuplicateIdIsRefusedAndStaysTheCallers) {
  Add({5, 3, 8});
  PlayerRecord* dup = NewPlayer(3);
  dup->age = 40;
  EXPECT_EQ(CAPI_RESULT_GENERAL, Season_AddPlayer(season, dup));
  EXPECT_EQ((std::vector<int>{3, 5, 8}), Walk());
  EXPECT_NE(dup, Season_FindPlayer(season, 3));
  EXPECT_EQ(0, Season_FindPlayer(season, 3)->age);
  EXPECT_TRUE(TreeIsSound(season));
  Mem_Free(dup);  // the tree did not take it; the sanitizer build checks both ways
}

TEST_F(PlayerTreeTest, FindAndRemoveMisses) {
  EXPECT_EQ(nullptr, Season_FindPlayer(season, 0));
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, Season_RemovePlayer(season, 0));
  Add({10, 20, 30});
  EXPECT_EQ(20, Season_FindPlayer(season, 20)->playerId);
  EXPECT_EQ(nullptr, Season_FindPlayer(season, 25));
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, Season_RemovePlayer(season, 25));
  EXPECT_EQ(CAPI_RESULT_OK, Season_RemovePlayer(season, 20));
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, Season_RemovePlayer(season, 20));
  EXPECT_EQ((std::vector<int>{10, 30}), Walk());
  EXPECT_EQ(CAPI_RESULT_BAD_ARGUMENT, Season_AddPlayer(season, nullptr));
  EXPECT_EQ(nullptr, Season_FindPlayer(nullptr, 10));
}

TEST_F(PlayerTreeTest, FailedNodeAllocationLeavesTreeUnchanged) {
  Add({1, 2});
  PlayerRecord* rec = NewPlayer(3);
  Mem_FailNextAllocs(1);
  EXPECT_EQ(CAPI_RESULT_GENERAL, Season_AddPlayer(season, rec));
  Mem_FailNextAllocs(0);
  EXPECT_EQ((std::vector<int>{1, 2}), Walk());
  EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season, rec));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Walk());
}

TEST_F(PlayerTreeTest, WalkOfEmptyTreeAndRestartAfterEnd) {
  EXPECT_EQ(nullptr, Season_FirstPlayer(season));
  EXPECT_EQ(nullptr, g_PlayerCursor);
  EXPECT_EQ(nullptr, Season_NextPlayer(season));
  EXPECT_EQ(nullptr, g_PlayerCursor);

  Add({4, 2, 6});
  // With no walk in progress, Next starts one.
  EXPECT_EQ(2, Season_NextPlayer(season)->playerId);
  EXPECT_EQ(4, Season_NextPlayer(season)->playerId);
  EXPECT_EQ(6, Season_NextPlayer(season)->playerId);
  EXPECT_EQ(nullptr, Season_NextPlayer(season));
  EXPECT_EQ(nullptr, g_PlayerCursor);
  EXPECT_EQ(2, Season_NextPlayer(season)->playerId);
}

TEST_F(PlayerTreeTest, LowestFreeId) {
  struct Case {
    std::vector<int> ids;
    int expected;
  };
  const Case cases[] = {
      {{}, 0},
      {{1, 2}, 0},
      {{2, 0, 5, 1}, 3},
      {{0}, 1},
      {{3, 1, 0, 2}, 4},
      {{0, 2, 3, 4}, 1},
      {{-3, 0, 1}, 2},  // a stray negative id never makes the answer negative
      {{-1}, 0},
  };
  for (const Case& c : cases) {
    Season_FreePlayers(season);
    for (int id : c.ids) ASSERT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season, NewPlayer(id)));
    EXPECT_EQ(c.expected, Season_LowestFreePlayerId(season)) << "case with " << c.ids.size();
  }
}

TEST_F(PlayerTreeTest, LowestFreeIdLeavesAWalkInPlace) {
  Add({0, 1, 2, 7});
  AdvanceTo(1);
  EXPECT_EQ(3, Season_LowestFreePlayerId(season));
  EXPECT_EQ((std::vector<int>{2, 7}), WalkOn());
}

// Every player of a 1..n tree as the one under the cursor, and every other
// player as the one removed: the walk goes on with the players after the
// cursor, less the removed one. This exercises removal of leaves, one-child
// nodes and two-child nodes (whose successor's node is the one spliced out).
TEST_F(PlayerTreeTest, RemovalDuringAWalkKeepsTheWalkValid) {
  const int n = 15;
  for (int cursor = 1; cursor <= n; ++cursor) {
    for (int removed = 1; removed <= n; ++removed) {
      Season_FreePlayers(season);
      for (int id = 1; id <= n; ++id) Season_AddPlayer(season, NewPlayer(id));
      AdvanceTo(cursor);
      ASSERT_EQ(CAPI_RESULT_OK, Season_RemovePlayer(season, removed));
      ASSERT_TRUE(TreeIsSound(season));
      std::vector<int> expected;
      for (int id = cursor + 1; id <= n; ++id)
        if (id != removed) expected.push_back(id);
      EXPECT_EQ(expected, WalkOn()) << "cursor " << cursor << " removed " << removed;
    }
  }
}

TEST_F(PlayerTreeTest, RemovingFirstUnderCursorRestartsAtLowest) {
  Add({10, 5, 20, 1, 7});
  EXPECT_EQ(1, Season_FirstPlayer(season)->playerId);
  ASSERT_EQ(CAPI_RESULT_OK, Season_RemovePlayer(season, 1));
  EXPECT_EQ(nullptr, g_PlayerCursor);
  EXPECT_EQ(5, Season_NextPlayer(season)->playerId);
}

// The new-season pass: walk and drop players as they come.
TEST_F(PlayerTreeTest, WalkThatRemovesEveryOtherPlayer) {
  for (int id = 0; id < 64; ++id) Season_AddPlayer(season, NewPlayer(id));
  std::vector<int> seen;
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    int id = p->playerId;
    seen.push_back(id);
    if (id % 2 == 0) {
      ASSERT_EQ(CAPI_RESULT_OK, Season_RemovePlayer(season, id));
    }
  }
  ASSERT_EQ(64u, seen.size());
  for (int i = 0; i < 64; ++i) EXPECT_EQ(i, seen[i]);
  std::vector<int> odd;
  for (int id = 1; id < 64; id += 2) odd.push_back(id);
  EXPECT_EQ(odd, Walk());
  EXPECT_TRUE(TreeIsSound(season));
}

TEST_F(PlayerTreeTest, DestroyAndFreePlayers) {
  Add({1, 2, 3});
  Add({4, 5}, other);
  // A walk of the other season survives destroying this one.
  EXPECT_EQ(4, Season_FirstPlayer(other)->playerId);
  EXPECT_EQ(CAPI_RESULT_OK, PlayerTree_Destroy(season));
  EXPECT_EQ(nullptr, season->players.root);
  ASSERT_NE(nullptr, g_PlayerCursor);
  EXPECT_EQ(5, Season_NextPlayer(other)->playerId);

  // A cursor inside the destroyed tree is not left dangling.
  Add({1, 2, 3});
  AdvanceTo(2);
  EXPECT_EQ(CAPI_RESULT_OK, PlayerTree_Destroy(season));
  EXPECT_EQ(nullptr, g_PlayerCursor);

  Add({6, 7}, other);
  Season_FirstPlayer(other);
  EXPECT_EQ(CAPI_RESULT_OK, Season_FreePlayers(other));
  EXPECT_EQ(nullptr, other->players.root);
  EXPECT_EQ(nullptr, g_PlayerCursor);
  EXPECT_EQ(nullptr, Season_FirstPlayer(other));
}

TEST(PlayersIndexOfId, Table) {
  PlayerRecord players[4];
  memset(players, 0, sizeof players);
  const int ids[4] = {12, -1, 30, 12};
  for (int i = 0; i < 4; ++i) players[i].playerId = static_cast<int16_t>(ids[i]);
  struct Case {
    int id;
    int n;
    int expected;
  };
  const Case cases[] = {
      {12, 4, 0},   // first of two sharing the id
      {30, 4, 2},
      {-1, 4, -1},  // negative ids are never found, even when present
      {99, 4, -1},
      {30, 2, -1},  // only the first n count
      {12, 0, -1},
      {12, -3, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, Players_IndexOfId(c.id, players, c.n)) << c.id << " n " << c.n;
  EXPECT_EQ(-1, Players_IndexOfId(12, nullptr, 4));
}

// Random insertions and removals against a std::set model: after every step
// the walk matches the model, the colour rules hold and every record is the
// very block that was inserted for its id.
TEST_F(PlayerTreeTest, RandomOperationsMatchModel) {
  std::mt19937 rng(20240611u);
  std::set<int> model;
  std::map<int, PlayerRecord*> blocks;
  for (int step = 0; step < 4000; ++step) {
    // Drift between filling and draining so the tree grows and shrinks.
    int fillPercent = (step / 500) % 2 == 0 ? 70 : 30;
    int id = static_cast<int>(rng() % 300);
    if (static_cast<int>(rng() % 100) < fillPercent) {
      PlayerRecord* rec = NewPlayer(id);
      CAPI_RESULT result = Season_AddPlayer(season, rec);
      if (model.count(id)) {
        ASSERT_EQ(CAPI_RESULT_GENERAL, result);
        Mem_Free(rec);
      } else {
        ASSERT_EQ(CAPI_RESULT_OK, result);
        model.insert(id);
        blocks[id] = rec;
      }
    } else {
      CAPI_RESULT result = Season_RemovePlayer(season, id);
      ASSERT_EQ(model.count(id) ? CAPI_RESULT_OK : CAPI_RESULT_NOT_FOUND, result);
      model.erase(id);
      blocks.erase(id);
    }
    ASSERT_TRUE(TreeIsSound(season)) << "step " << step;
    ASSERT_EQ(std::vector<int>(model.begin(), model.end()), Walk()) << "step " << step;
    if (step % 50 == 0) {
      for (const auto& [key, rec] : blocks) ASSERT_EQ(rec, Season_FindPlayer(season, key));
    }
    int lowest = 0;
    while (model.count(lowest)) ++lowest;
    ASSERT_EQ(lowest, Season_LowestFreePlayerId(season));
  }
}

}  // namespace
