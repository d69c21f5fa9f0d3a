// The game set-up screen of a network game against a scripted peer: the
// status line and the OK gate, the roster handshake in both directions
// (options, a custom roster's name, the checksums), the peer's go flag, a
// peer's name that would lead outside the saves folder, the copy of a
// received message that outlives the network layer's buffer, and a peer
// lost.
#include "frontend/screens/game_setup.h"
#include "frontend/screens/game_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "frontend/widgets/ui_static.h"
#include "league/season.h"
#include "league/season_context.h"
#include "net/api/net.h"
#include "net/api/net_setup.h"
#include "tests/frontend/screens/screen_fixture.h"

namespace {

// The scripted peer: what this machine sent, and the session it sees.
struct Peer {
  std::vector<RosterSetupMessage> sent;
  int players = 2;
  int master = 1;
  int lobby = 0;
  int acks = 0, shutdowns = 0, chatOpened = 0;
};
Peer s_peer;

void PeerSend(const uint8_t* bytes, int size, int) {
  RosterSetupMessage m;
  if (RosterSetup_Decode(bytes, size, &m)) s_peer.sent.push_back(m);
}
const NetSetupOps kSession = {
    .Send = PeerSend,
    .SendAck = [](int) { s_peer.acks++; },
    .PlayerCount = [] { return s_peer.players; },
    .GetPlayerName =
        [](int player, char* out, int size) {
          std::snprintf(out, (size_t)size, "%s", player == 1 ? "Rival" : "Host");
          return 1;
        },
    .IsLobbySession = [] { return s_peer.lobby; },
    .Shutdown = [] { s_peer.shutdowns++; },
    .CloseChat = nullptr,
};
NetOps MakeGameOps() {
  NetOps ops{};
  ops.IsMaster = [] { return s_peer.master; };
  ops.Notify = [](int code, int64_t, int64_t, int) {
    if (code == 1130) s_peer.chatOpened++;
    return 0;
  };
  return ops;
}
const NetOps kGameOps = MakeGameOps();

CGameSetup_Dialog* Screen() { return dynamic_cast<CGameSetup_Dialog*>(UiLoop_ModalDialog()); }

// What a check step saw.
struct Seen {
  std::string status, roster;
  bool ok = false, mainMenu = false, dh = false, open = false;
  int dhRule = -1;
};
Seen s_seen;
int Look(void*, const Picture*, char*, int) {
  CGameSetup_Dialog* d = Screen();
  s_seen.open = d != nullptr && !d->IsEnding();
  if (d == nullptr) return 1;
  s_seen.status = d->GetDlgItem(SETUP_ID_STATUS)->GetWindowText();
  char text[ROSTER_SETUP_NAME_CHARS] = {};
  d->rosterSet.GetLBText(d->rosterSet.GetCurSel(), text, sizeof text);
  s_seen.roster = text;
  s_seen.ok = d->ok.IsWindowEnabled();
  s_seen.mainMenu = d->mainMenu.IsWindowEnabled();
  s_seen.dh = d->dh.IsWindowEnabled();
  s_seen.dhRule = d->dh.GetCurSel();
  return 1;
}
UiScriptStep Looking() { return ScreenCheck(Look); }

// The messages the peer delivers, one per check step.
std::vector<RosterSetupMessage> s_incoming;
size_t s_next = 0;
int Deliver(void*, const Picture*, char*, int) {
  if (s_next >= s_incoming.size()) return 0;
  uint8_t bytes[ROSTER_SETUP_BYTES];
  RosterSetup_Encode(&s_incoming[s_next++], bytes);
  const int taken = Net_DeliverSetupMessage(bytes, sizeof bytes);
  // The network layer's receive buffer goes back to its pool at once.
  std::memset(bytes, 0xAB, sizeof bytes);
  return taken;
}
UiScriptStep Delivering() { return ScreenCheck(Deliver); }

RosterSetupMessage Custom(const char* name) {
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_CUSTOM;
  std::snprintf(m.name, sizeof m.name, "%s", name);
  return m;
}

RosterSetupMessage Sums(const char* folder, int spoil) {
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_CHECKSUMS;
  uint32_t sums[3] = {};
  Season_LoadChecksums(sums, folder);
  for (int i = 0; i < 3; ++i) m.words[i] = (int32_t)(sums[i] + (i == 1 ? spoil : 0));
  return m;
}

class GameSetupNet : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    s_peer = Peer{};
    s_seen = Seen{};
    s_incoming.clear();
    s_next = 0;
    g_Game->networkGame = 1;
    std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "");
    NetSetup_Install(&kSession);
    Net_Install(&kGameOps);
  }
  void TearDown() override {
    NetSetup_Install(nullptr);
    Net_Install(nullptr);
    Net_SetNotifyWindow(nullptr);
    g_NetSetupStarted = 0;
    std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "");
    ScreenTest::TearDown();
  }
  // Main Menu ends the network game: each run is one again.
  int Run(std::vector<UiScriptStep> steps) {
    g_Game->networkGame = 1;
    steps.push_back(ScreenClick(SETUP_ID_MAIN_MENU));
    const int answer = RunScreen<CGameSetup_Dialog>(steps);
    EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
    return answer;
  }
};

// Alone in the session the screen waits, OK and Enter are dead; the
// newcomer makes OK live and hears the current choice with the options.
TEST_F(GameSetupNet, OkWaitsForPlayer2AndTheNewcomerHearsTheChoice) {
  s_peer.players = 1;
  auto join = [](void*, const Picture*, char*, int) {
    s_peer.players = 2;
    return 1;
  };
  EXPECT_EQ(Run({Looking(), ScreenKey("Return"), ScreenCheck(join), {UI_STEP_POST, NET_SETUP_PLAYER_ADDED, 0, nullptr, 0, nullptr},
                 ScreenCheck([](void*, const Picture*, char*, int) {
                   // Alone: still waiting, Enter did nothing.
                   return s_seen.status == "Waiting for Player 2" && !s_seen.ok && s_seen.open ? 1 : 0;
                 }),
                 Looking()}),
            IDCANCEL);
  EXPECT_EQ(s_seen.status, "Player 2: Rival");
  EXPECT_TRUE(s_seen.ok);
  ASSERT_FALSE(s_peer.sent.empty());
  const RosterSetupMessage& told = s_peer.sent.front();
  EXPECT_EQ(told.go, 0);
  EXPECT_EQ(told.kind, SETUP_KIND_DEMO);
  EXPECT_EQ(told.words[GAME_OPT_AFTER_INNINGS], 255);  // a whole options record
  EXPECT_EQ(FrontendScreen_LastOpened(), std::string("CGameSetup_Dialog"));
}

// The master's options arrive: the joining machine shows them, its choices
// locked but Main Menu; each message is acknowledged. The message applied
// is the copy taken when it arrived, not the buffer it came in, which the
// peer's layer scribbles over at once.
TEST_F(GameSetupNet, TheSlaveShowsTheMastersChoiceFromItsOwnCopy) {
  s_peer.master = 0;
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_1998;
  m.words[GAME_OPT_DH] = 2;
  s_incoming = {m};
  EXPECT_EQ(Run({Delivering(), Looking()}), IDCANCEL);
  EXPECT_EQ(s_seen.roster, "Start of '98");
  EXPECT_EQ(s_seen.dhRule, 2);
  EXPECT_FALSE(s_seen.ok);
  EXPECT_FALSE(s_seen.dh);
  EXPECT_TRUE(s_seen.mainMenu);
  EXPECT_EQ(s_peer.acks, 1);
  EXPECT_EQ(s_peer.chatOpened, 1);
  EXPECT_EQ(s_peer.shutdowns, 1);  // Main Menu closed the session
  EXPECT_EQ(g_Game->networkGame, 0);
}

// A custom roster's name: a plain folder name is looked for under the
// saves folder and answered with its checksums; a name with a separator,
// "..", a drive or no terminator is refused with the set-up's message and
// answered as a missing folder would be. RosterSetPath changes only for a
// plain name.
TEST_F(GameSetupNet, APeersRosterNameNeverLeadsOutsideTheSavesFolder) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {{"Save0", true},         {"Spring 1998", true},   {"../Rom/Demo", false},
                        {"Rom/Demo", false},      {"..", false},           {"C:\\Stats", false},
                        {"a\\b", false},          {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s_peer.sent.clear();
    boxes.clear();
    s_incoming = {Custom(c.name)};
    s_next = 0;
    std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "Stats//Rom//Demo");
    EXPECT_EQ(Run({Delivering(), Looking()}), IDCANCEL);
    ASSERT_EQ(s_peer.sent.size(), 1u);
    const RosterSetupMessage& answer = s_peer.sent[0];
    EXPECT_EQ(answer.kind, SETUP_KIND_CHECKSUMS);
    if (c.plain) {
      EXPECT_EQ(std::string(g_RosterSetPath), std::string("Stats//Saves//") + c.name);
      EXPECT_EQ(s_seen.roster, c.name);
      uint32_t sums[3] = {};
      Season_LoadChecksums(sums, g_RosterSetPath);
      for (int i = 0; i < 3; ++i) EXPECT_EQ((uint32_t)answer.words[i], sums[i]) << i;
      EXPECT_TRUE(boxes.empty());
    } else {
      EXPECT_EQ(std::string(g_RosterSetPath), "Stats//Rom//Demo");
      EXPECT_NE(s_seen.roster, c.name);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(answer.words[i], 0) << i;
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], SETUP_ROSTER_LOAD_FAILED_TEXT);
    }
  }
}

// A name that fills its 256 bytes without a terminator is refused too.
TEST_F(GameSetupNet, AnUnterminatedRosterNameIsRefused) {
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_CUSTOM;
  std::memset(m.name, 'x', sizeof m.name);
  s_incoming = {m};
  std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "Stats//Rom//Demo");
  EXPECT_EQ(Run({Delivering(), Looking()}), IDCANCEL);
  EXPECT_EQ(std::string(g_RosterSetPath), "Stats//Rom//Demo");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], SETUP_ROSTER_LOAD_FAILED_TEXT);
}

// The peer's checksums of this machine's roster set: equal ones make OK
// live; any difference keeps it dead and says the files do not match.
TEST_F(GameSetupNet, TheChecksumReplyGatesOk) {
  struct Case {
    int spoil;
    bool ok;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.spoil);
    boxes.clear();
    std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "Stats//Rom//Demo");
    s_incoming = {Sums("Stats//Rom//Demo", c.spoil)};
    s_next = 0;
    EXPECT_EQ(Run({Delivering(), Looking()}), IDCANCEL);
    EXPECT_EQ(s_seen.ok, c.ok);
    if (c.ok) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], SETUP_ROSTER_MISMATCH_TEXT);
    }
  }
}

// The peer pressed OK: this machine proceeds too, loads the roster set,
// tells the peer it goes and opens the game settings.
TEST_F(GameSetupNet, ThePeersGoFlagProceeds) {
  RosterSetupMessage go{};
  go.go = 1;
  s_incoming = {go};
  std::vector<UiScriptStep> steps = {Delivering(), ScreenClick(SETTINGS_ID_MAIN_MENU)};
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  CGameSetup_Dialog setup;
  EXPECT_EQ(setup.DoModal(), IDOK);
  EXPECT_EQ(FrontendScreen_LastOpened(), std::string("CGameSettings_Dialog"));
  ASSERT_FALSE(s_peer.sent.empty());
  EXPECT_EQ(s_peer.sent.back().go, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Net_GetNotifyWindow(), nullptr);  // the settings screen takes over
}

// A peer lost: the master stays and waits again; the joining machine
// leaves for the main menu; in a lobby session the program closes.
TEST_F(GameSetupNet, APeerLostLeavesTheSlaveAndKeepsTheMasterWaiting) {
  auto leave = [](void*, const Picture*, char*, int) {
    s_peer.players = 1;
    return 1;
  };
  EXPECT_EQ(Run({ScreenCheck(leave), {UI_STEP_POST, NET_SETUP_PLAYER_LOST, 0, nullptr, 0, nullptr}, Looking()}),
            IDCANCEL);
  EXPECT_TRUE(s_seen.open);
  EXPECT_EQ(s_seen.status, "Waiting for Player 2");
  EXPECT_FALSE(s_seen.ok);

  s_peer = Peer{};
  s_peer.master = 0;
  g_Game->networkGame = 1;
  std::vector<UiScriptStep> steps = {{UI_STEP_POST, NET_SETUP_PLAYER_LOST, 0, nullptr, 0, nullptr}};
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  CGameSetup_Dialog slave;
  EXPECT_EQ(slave.DoModal(), IDCANCEL);
  EXPECT_EQ(s_peer.shutdowns, 1);
  EXPECT_EQ(g_Game->networkGame, 0);
}

// The message store: a message is taken once, by its ticket, whole; with
// no notification window nothing is taken in; bytes of another type or
// cut short are refused.
TEST(NetSetupStore, EachTicketIsTakenOnceAndOnlySetUpMessagesAreKept) {
  std::vector<std::pair<int, int64_t>> posted;
  NetNotifyTarget target = {&posted, [](void* c, int message, int64_t w, int64_t) {
                              static_cast<std::vector<std::pair<int, int64_t>>*>(c)->push_back({message, w});
                            }};
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_CUSTOM;
  std::snprintf(m.name, sizeof m.name, "%s", "Summer");
  uint8_t bytes[ROSTER_SETUP_BYTES];
  RosterSetup_Encode(&m, bytes);
  EXPECT_EQ(Net_DeliverSetupMessage(bytes, sizeof bytes), 0);  // nobody listens
  Net_SetNotifyWindow(&target);
  EXPECT_EQ(Net_DeliverSetupMessage(bytes, sizeof bytes - 1), 0);
  uint8_t other[ROSTER_SETUP_BYTES];
  std::memcpy(other, bytes, sizeof other);
  other[0] = 9;
  EXPECT_EQ(Net_DeliverSetupMessage(other, sizeof other), 0);
  ASSERT_EQ(Net_DeliverSetupMessage(bytes, sizeof bytes), 1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].first, NET_SETUP_MESSAGE);
  std::memset(bytes, 0, sizeof bytes);
  uint8_t copy[ROSTER_SETUP_BYTES];
  ASSERT_EQ(Net_TakeSetupMessage(posted[0].second, copy, sizeof copy), ROSTER_SETUP_BYTES);
  RosterSetupMessage back;
  ASSERT_EQ(RosterSetup_Decode(copy, sizeof copy, &back), 1);
  EXPECT_STREQ(back.name, "Summer");
  EXPECT_EQ(Net_TakeSetupMessage(posted[0].second, copy, sizeof copy), 0);
  // A settings message travels the same way with its item and value.
  NetMsg_Setting s = {1053, 7, 1}, t{};
  uint8_t sb[NET_SETTING_BYTES];
  NetSetting_Encode(&s, sb);
  ASSERT_EQ(Net_DeliverSetupMessage(sb, sizeof sb), 1);
  ASSERT_EQ(Net_TakeSetupMessage(posted.back().second, copy, sizeof copy), NET_SETTING_BYTES);
  ASSERT_EQ(NetSetting_Decode(copy, NET_SETTING_BYTES, &t), 1);
  EXPECT_EQ(t.item, 1053);
  EXPECT_EQ(t.value, 7);
  // A ticket not taken goes with its window.
  ASSERT_EQ(Net_DeliverSetupMessage(sb, sizeof sb), 1);
  const int64_t left = posted.back().second;
  Net_SetNotifyWindow(nullptr);
  EXPECT_EQ(Net_TakeSetupMessage(left, copy, sizeof copy), 0);
}

// The 388 bytes: header, go flag, kind, name, 27 words, little-endian at
// their offsets.
TEST(NetSetupStore, TheRosterMessageKeepsItsByteLayout) {
  RosterSetupMessage m{};
  m.go = 0;
  m.kind = SETUP_KIND_CHECKSUMS;
  std::snprintf(m.name, sizeof m.name, "%s", "N");
  m.words[0] = 0x01020304;
  m.words[26] = -2;
  uint8_t b[ROSTER_SETUP_BYTES];
  RosterSetup_Encode(&m, b);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[4] | b[5] << 8, 388);
  EXPECT_EQ(b[20], 3);
  EXPECT_EQ(b[24], 'N');
  EXPECT_EQ(b[25], 0);
  EXPECT_EQ(b[280], 0x04);
  EXPECT_EQ(b[283], 0x01);
  EXPECT_EQ(b[384], 0xFE);
  EXPECT_EQ(b[387], 0xFF);
}

}  // namespace

namespace {

// Sends while the session holds fewer than two players are dropped; with
// two they go out whole, guaranteed, the go flag alone when no message is
// given.
TEST(NetSetupStore, SendsWaitForTwoPlayers) {
  static int players;
  static std::vector<std::vector<uint8_t>> out;
  static std::vector<int> guaranteed;
  out.clear();
  guaranteed.clear();
  NetSetupOps ops{};
  ops.Send = [](const uint8_t* bytes, int size, int g) {
    out.emplace_back(bytes, bytes + size);
    guaranteed.push_back(g);
  };
  ops.PlayerCount = [] { return players; };
  NetSetup_Install(&ops);
  RosterSetupMessage m{};
  m.kind = SETUP_KIND_1998;
  players = 1;
  NetSync_SendSetup(&m);
  NetSync_SendSetting(1053, 4, 0);
  EXPECT_TRUE(out.empty());
  players = 2;
  NetSync_SendSetup(nullptr);
  NetSync_SendSetting(1053, 4, 0);
  NetSetup_Install(nullptr);
  ASSERT_EQ(out.size(), 2u);
  RosterSetupMessage go;
  ASSERT_EQ(RosterSetup_Decode(out[0].data(), (int)out[0].size(), &go), 1);
  EXPECT_EQ(go.go, 1);
  EXPECT_EQ(guaranteed[0], 1);
  NetMsg_Setting s;
  ASSERT_EQ(NetSetting_Decode(out[1].data(), (int)out[1].size(), &s), 1);
  EXPECT_EQ(s.item, 1053);
  EXPECT_EQ(s.value, 4);
  EXPECT_EQ(guaranteed[1], 0);
  // Alone (nothing installed) the session is this machine only.
  EXPECT_EQ(Net_PlayerCount(), 1);
  char name[8] = "x";
  EXPECT_EQ(Net_GetPlayerName(1, name, sizeof name), 0);
  EXPECT_STREQ(name, "");
}

}  // namespace
