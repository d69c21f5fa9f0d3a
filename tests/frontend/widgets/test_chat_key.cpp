// The chat keys: Backspace and F12 are consumed by the chat-key controls,
// reach the network session when one runs and do nothing without one;
// every other key is left to the control.
#include <gtest/gtest.h>

#include <vector>

#include "core/flow.h"
#include "frontend/widgets/chat_key.h"
#include "net/api/net.h"

namespace {

std::vector<int> s_calls;  // Notify's message, or -1 for ToggleChat

class ChatKey : public ::testing::Test {
 protected:
  void SetUp() override {
    s_calls.clear();
    headless_ = g_Flow.headless;
  }
  void TearDown() override {
    Net_Install(nullptr);
    g_Flow.headless = headless_;
  }
  int headless_ = 0;
};

TEST_F(ChatKey, BackspaceAndF12ReachTheSessionAndAreConsumed) {
  static NetOps session = {};
  session.Notify = [](int message, int64_t, int64_t, int) { s_calls.push_back(message); return 1; };
  session.ToggleChat = [] { s_calls.push_back(-1); };
  Net_Install(&session);
  g_Flow.headless = 0;
  EXPECT_EQ(ChatKey_OnKeyDown(CHAT_KEY_BACKSPACE, 1, 0), 1);
  EXPECT_EQ(ChatKey_OnKeyDown(CHAT_KEY_F12, 1, 0), 1);
  EXPECT_EQ(ChatKey_OnKeyDown(CHAT_KEY_F12, 1, 0), 1);
  EXPECT_EQ(s_calls, (std::vector<int>{NET_NOTIFY_CHAT_FOCUS, -1, -1}));
  for (int key : {0x0D, 0x26, 0x28, int('A'), 0x7A, 0x1B}) EXPECT_EQ(ChatKey_OnKeyDown(key, 1, 0), 0) << key;
  EXPECT_EQ(s_calls.size(), 3u) << "other keys tell the session nothing";
}

TEST_F(ChatKey, OutsideANetworkGameTheKeysAreConsumedAndDoNothing) {
  g_Flow.headless = 0;
  EXPECT_EQ(ChatKey_OnKeyDown(CHAT_KEY_BACKSPACE, 1, 0), 1);
  EXPECT_EQ(ChatKey_OnKeyDown(CHAT_KEY_F12, 1, 0), 1);
  EXPECT_TRUE(s_calls.empty());
}

}  // namespace
