// The announcer on the tests' fake sound device (the sound engine's test
// fixture: a scratch folder, the fake device open, game time 100 s), with a game record of two
// small rosters, the announcer's tables written as tiny test tables, and a
// reader of what was queued: every call's pieces in order, its first
// sample from the queue and the rest from the chains behind it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "announcer/announcer_state.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "tests/audio/audio_fixture.h"

using Piece = std::pair<int, int>;  // (table, sample)
using Call = std::vector<Piece>;

class AnnouncerTest : public AudioTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The calls waiting in the queue, oldest first, each with its chain.
  std::vector<Call> Queued() const;
  // Stream 1 seeded so that its next draw lies in [low, high).
  static void SeedFirstDraw(double low, double high);
  // The players: side 0 home, 1 visitors; roster index 0-24.
  PlayerRecord* Player(int side, int index) { return &game_.teams[side].roster[index]; }
  // A line-up of roster players 0-8 at positions 2-10 (DH), pitcher 9.
  void MakeLineups();
  // Gives the player the long and short name slots of his place.
  void Name(PlayerRecord* p, int slot);
  // Loads the per-game tables as the set-up does.
  void LoadNameTables();

  GameState game_{};
  RandomStreams savedRandom_ = {};
};
