#include "net/api/net.h"

#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "core/game_state.h"

namespace {

TEST(NetSyncEndSyncPoint, ClosesThePointClearsLockstepAndNotesTheClock) {
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  g_Net = NetGlobals{};
  g_Game->lockstep = 1;
  g_Clock.gameTime = 42.5f;
  g_Clock.synchTime = 1.0f;
  NetSync_EndSyncPoint(6);
  EXPECT_EQ(g_Game->lockstep, 0);
  EXPECT_FLOAT_EQ(g_Clock.synchTime, 42.5f);
  EXPECT_EQ(g_Net.lastClosedPoint, 6);
  EXPECT_EQ(g_Net.closedCount, 1);
  EXPECT_EQ(Net_GetSyncPoint(), 6);  // this machine now waits at it
  // Alone the peer is always there.
  EXPECT_EQ(Net_AllReady(), 1);
  EXPECT_EQ(Net_IsMaster(), 1);
  EXPECT_EQ(NetSync_SlaveFrame(123), 1);
  Game_FreeRecord();
  NetSync_EndSyncPoint(5);  // no game record: nothing to clear, no crash
  EXPECT_EQ(g_Net.lastClosedPoint, 5);
  g_Clock = GameClock{};
}

}  // namespace
