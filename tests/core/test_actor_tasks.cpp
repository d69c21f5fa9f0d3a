/*
 * Checks the actor task table and the playback of task animations against a four-entry animation
 * list. The parsing tests feed text through ActorTask_ParseLine or ActorTask_ReadText and look at
 * the record fields, the returned count and the captured trace. The playback tests put one short
 * registered animation behind the list, set a task with Actor_CommitTask, then step it with
 * Actor_AdvanceFrame or call Actor_EndOfAnimation directly. The code under test works on globals,
 * so the first fixture saves or resets them before each test, and the second builds on it and must
 * run its SetUp first and its TearDown last.
 */
#include "core/actor_tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/ballpark.h"
#include "core/file.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/random.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "core/task_ids.h"
#include "engine/api/object.h"
#include "league/player.h"
#include "platform/debug.h"
#include "tests/support/tempdir.h"

namespace {

// The user pointer must be a live std::string. Text is appended, not replaced, so a test that
// needs the trace of one call alone has to clear the string first.
void CaptureTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

// A small animation database: "Stand" 0, "PBatSwing" 1, "PRun" 2, and a
// second "PRun" 3 (the first equal name wins).
class ActorTasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    // The fixture owns this heap copy of the database; TearDown copies it back and then deletes
    // it.
    savedDb_ = new AnimationDatabase(g_AnimDB);
    savedClock_ = g_Clock;
    savedGame_ = g_Game;
    memset(&g_AnimDB, 0, sizeof(g_AnimDB));
    const char* names[] = {"Stand", "PBatSwing", "PRun", "PRun"};
    for (int i = 0; i < 4; ++i) {
      // Parsing yields the index of a name in the list, not its handle, so these handles are plain
      // numbers. The playback fixture puts a registered handle in entry 2.
      g_AnimDB.entries[i].handle = 100 + i;
      strcpy(g_AnimDB.entries[i].name, names[i]);
    }
    g_AnimDB.count = 4;
    ActorTask_ResetTable();
    Actor_ClearAll();
    memset(g_Runners, 0, sizeof(g_Runners));
    // A step of 0.033 s at rate 1 moves an animation by 33 ms, the figure behind most frame
    // numbers expected below.
    g_Clock.frameStep = 0.033f;
    memset(&game_, 0, sizeof(game_));
    // The global now points into the fixture object, so TearDown has to put the old pointer back
    // before the fixture is destroyed.
    g_Game = &game_;
    Debug_SetSink(CaptureTrace, &trace_);
  }
  void TearDown() override {
    // The sink goes first because it holds a pointer to trace_, which dies with the fixture.
    Debug_SetSink(nullptr, nullptr);
    g_AnimDB = *savedDb_;
    delete savedDb_;
    g_Clock = savedClock_;
    g_Game = savedGame_;
    ActorTask_ResetTable();
  }

  // Passes pointer and length rather than a C string, so text with embedded zero bytes reaches the
  // reader whole.
  int Read(const std::string& text) { return ActorTask_ReadText(text.data(), text.size()); }

  AnimationDatabase* savedDb_ = nullptr;
  GameClock savedClock_;
  GameState* savedGame_ = nullptr;
  GameState game_;
  std::string trace_;
};

// ---------------------------------------------------------------------------
// Lines and fields.

TEST_F(ActorTasksTest, ParseLineReadsTheFieldsOfTheExamples) {
  // A line holds name, end mode, animation, rate and flag in that order. Missing fields take their
  // defaults: "Idle cycle" ends with animation 0, rate 1 and flag 0.
  struct Case {
    const char* line;
    int endMode, anim;
    float rate;
    int flag;
  } cases[] = {
      {"Swing Once PBatSwing 1.5 1", 0, 1, 1.5f, 1},
      {"Idle cycle", 2, 0, 1.0f, 0},
      {"Run\tHOLD \t PRun", 4, 2, 1.0f, 0},       // tabs and runs of blanks
      {"Run S PRun 0.5 2", 1, 2, 0.5f, 0},        // a flag other than 1 is 0
      {"Run pingpong PRun 1 1 extra 7", 3, 2, 1.0f, 1},  // fields past the fifth ignored
      {"Run Previous prun", 5, 0, 1.0f, 0},       // names compare case-sensitively
      {"Run O Nowhere 2", 0, 0, 2.0f, 0},         // unknown animation: 0
  };
  for (const Case& c : cases) {
    ActorTask record = {};
    // Starts from Hold, so a case expecting another mode shows that the keyword was really stored.
    record.endMode = 4;
    EXPECT_EQ(ActorTask_ParseLine(c.line, &record), 1) << c.line;
    EXPECT_EQ(record.endMode, c.endMode) << c.line;
    EXPECT_EQ(record.anim, c.anim) << c.line;
    EXPECT_FLOAT_EQ(record.rate, c.rate) << c.line;
    EXPECT_EQ(record.noRootMotion, c.flag) << c.line;
  }
}

// One letter settles the mode except for P, which needs its second: "pi" gives 3, "Pr" gives 5,
// and "P" or "Px" gives -1. Case does not matter here, unlike in animation names.
TEST_F(ActorTasksTest, EndModeKeywordsByFirstLetters) {
  struct Case {
    const char* word;
    int mode;
  } cases[] = {{"O", 0}, {"once", 0}, {"s", 1}, {"Stop", 1}, {"c", 2}, {"C", 2}, {"pi", 3}, {"PI", 3},
               {"Pr", 5}, {"pR", 5}, {"h", 4}, {"Px", -1}, {"P", -1}, {"x", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(ActorTask_EndModeFromKeyword(c.word), c.mode) << c.word;

  ActorTask record = {};
  record.endMode = 3;
  ActorTask_ParseLine("T Px", &record);
  EXPECT_EQ(record.endMode, 3);  // an unknown keyword keeps the end mode
}

// A line of blanks is valid and returns 1. Name and end mode change only when their fields are
// present, while animation, rate and flag go back to 0, 1 and 0 on every parse, so reusing a
// record carries over the first two.
TEST_F(ActorTasksTest, ParseLineResetsOnlyRateAnimAndFlag) {
  ActorTask record = {};
  strcpy(record.name, "Old");
  record.endMode = 4;
  record.anim = 2;
  record.rate = 3.0f;
  record.noRootMotion = 1;
  EXPECT_EQ(ActorTask_ParseLine("    ", &record), 1);
  EXPECT_STREQ(record.name, "Old");
  EXPECT_EQ(record.endMode, 4);
  EXPECT_EQ(record.anim, 0);
  EXPECT_EQ(record.rate, 1.0f);
  EXPECT_EQ(record.noRootMotion, 0);
}

TEST_F(ActorTasksTest, FirstEqualAnimationNameWins) {
  ActorTask record = {};
  ActorTask_ParseLine("T O PRun", &record);
  EXPECT_EQ(record.anim, 2);
}

TEST_F(ActorTasksTest, LongNamesAreCutTo31Characters) {
  // The name is far longer than the 31 characters kept. The parser must skip the remaining 49 as
  // part of the same word, or they would be taken for the end mode and shift every later field.
  std::string name(80, 'N');
  ActorTask record = {};
  ActorTask_ParseLine((name + " H PRun 2 1").c_str(), &record);
  EXPECT_EQ(std::string(record.name), std::string(31, 'N'));
  EXPECT_EQ(record.endMode, 4);  // the fields after a long name still count
  EXPECT_EQ(record.anim, 2);
  EXPECT_EQ(record.rate, 2.0f);
  EXPECT_EQ(record.noRootMotion, 1);
  EXPECT_NE(trace_.find("cut"), std::string::npos);
}

// A bad number makes the parse return 0 but does not stop it. In "T O PRun fast 1" the rate stays
// 1 and the flag after it is still read as 1; the animation found earlier is kept too. Values such
// as "inf", "nan" and 1e30 are refused although they can be read as numbers.
TEST_F(ActorTasksTest, MalformedNumbersKeepTheirDefaultsWithATrace) {
  struct Case {
    const char* line;
    float rate;
    int flag;
  } cases[] = {
      {"T O PRun fast 1", 1.0f, 1},  {"T O PRun inf 1", 1.0f, 1}, {"T O PRun nan", 1.0f, 0},
      {"T O PRun 1e30", 1.0f, 0},    {"T O PRun 0.5 yes", 0.5f, 0}, {"T O PRun - -", 1.0f, 0},
      // a damaged byte after the digits makes the field no number
      {"T O PRun 1.25x", 1.0f, 0},   {"T O PRun 2\x01 1", 1.0f, 1}, {"T O PRun 0.5 1\x7f", 0.5f, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the "bad" found below comes from this line and not from an earlier
    // one.
    trace_.clear();
    ActorTask record = {};
    EXPECT_EQ(ActorTask_ParseLine(c.line, &record), 0) << c.line;
    EXPECT_EQ(record.rate, c.rate) << c.line;
    EXPECT_EQ(record.noRootMotion, c.flag) << c.line;
    EXPECT_EQ(record.anim, 2) << c.line;
    EXPECT_NE(trace_.find("bad"), std::string::npos) << c.line;
  }
  EXPECT_EQ(ActorTask_ParseLine(nullptr, &g_ActorTasks[0]), 0);
  EXPECT_EQ(ActorTask_ParseLine("T", nullptr), 0);
}

// ---------------------------------------------------------------------------
// The file text.

TEST_F(ActorTasksTest, CommentsAndEmptyLinesTakeNoNumberButBlankLinesDo) {
  int count = Read(
      "# tasks\r\n"
      "\r\n"
      "Zero O Stand\r\n"
      "   \r\n"
      "#Two is next\r\n"
      "Two H PRun 0.5 1\r\n"
      "*\r\n"
      "After O PRun\r\n");
  EXPECT_EQ(count, 3);
  EXPECT_STREQ(g_ActorTasks[0].name, "Zero");
  EXPECT_STREQ(g_ActorTasks[1].name, "");
  EXPECT_EQ(g_ActorTasks[1].rate, 1.0f);
  EXPECT_STREQ(g_ActorTasks[2].name, "Two");
  EXPECT_EQ(g_ActorTasks[2].endMode, 4);
  EXPECT_EQ(g_ActorTasks[2].anim, 2);
  EXPECT_EQ(g_ActorTasks[2].noRootMotion, 1);
  EXPECT_STREQ(g_ActorTasks[3].name, "");  // nothing after "*"
}

TEST_F(ActorTasksTest, LfAndCrLfGiveTheSameTable) {
  std::string crlf =
      "# header\r\nA O Stand 1 1\r\n\r\nB C PRun 0.25\r\n  \r\nC PI PBatSwing 2 0\r\nD Pr";  // last line unterminated
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;

  EXPECT_EQ(Read(crlf), 5);
  // The whole table is compared byte by byte, so a stray '\r' left in a name or field would show
  // up even in a record that is not checked by name.
  ActorTask fromCrLf[ACTOR_TASK_COUNT];
  memcpy(fromCrLf, g_ActorTasks, sizeof(fromCrLf));
  // Without this reset the second read could pass on records left over from the first.
  ActorTask_ResetTable();
  EXPECT_EQ(Read(lf), 5);
  EXPECT_EQ(memcmp(fromCrLf, g_ActorTasks, sizeof(fromCrLf)), 0);
  EXPECT_STREQ(g_ActorTasks[4].name, "D");
  EXPECT_EQ(g_ActorTasks[4].endMode, 5);
  EXPECT_EQ(g_ActorTasks[1].rate, 0.25f);
}

TEST_F(ActorTasksTest, OverLongLineIsCutAndTheNextLineKeepsItsNumber) {
  // Fields within the first 255 characters count; the rest of the line (a
  // "rate" of 9 at column 300) neither overruns nor spills into a task.
  std::string longLine = "Long H PRun";
  longLine += std::string(300 - longLine.size(), ' ');
  // The filler puts the 9 at offset 300, beyond the 255 characters that count, so the rate must
  // stay at 1.
  longLine += "9 1";
  std::string huge(5000, 'W');  // one word far beyond the line buffer
  // Three lines must give three tasks. If the tail of a cut line were read as a line of its own,
  // "Next" would land on a number above 2.
  int count = Read(longLine + "\r\n" + huge + "\n" + "Next S Stand\r\n");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(g_ActorTasks[0].endMode, 4);
  EXPECT_EQ(g_ActorTasks[0].anim, 2);
  EXPECT_EQ(g_ActorTasks[0].rate, 1.0f);
  EXPECT_EQ(std::string(g_ActorTasks[1].name), std::string(31, 'W'));
  EXPECT_STREQ(g_ActorTasks[2].name, "Next");
  EXPECT_EQ(g_ActorTasks[2].endMode, 1);
  EXPECT_NE(trace_.find("line 1 cut"), std::string::npos);
}

TEST_F(ActorTasksTest, MalformedLineKeepsItsNumberSoLaterTasksStayAligned) {
  EXPECT_EQ(Read("A O Stand\r\nB O PRun slow\r\nC H PRun\r\n"), 3);
  EXPECT_EQ(g_ActorTasks[1].anim, 2);
  EXPECT_EQ(g_ActorTasks[1].rate, 1.0f);
  EXPECT_STREQ(g_ActorTasks[2].name, "C");
  // The trace counts lines from 1 and tasks from 0, so the second line is task 1.
  EXPECT_NE(trace_.find("line 2 (task 1) is malformed"), std::string::npos);
}

TEST_F(ActorTasksTest, ReadingStopsAfter236Tasks) {
  std::string text;
  // The text has four lines more than the table has records. T235 fills the last one, and T236 to
  // T239 must not be written past the end.
  for (int i = 0; i < 240; ++i) text += "T" + std::to_string(i) + " H\r\n";
  EXPECT_EQ(Read(text), ACTOR_TASK_COUNT);
  EXPECT_STREQ(g_ActorTasks[235].name, "T235");
}

TEST_F(ActorTasksTest, OddBytesNeverCrash) {
  // The length is taken from sizeof less the closing zero, because building the string from the
  // bare array would stop at the embedded zero byte.
  const char bytes[] = "A O\0Stand 1\r\r\n\n\r*";
  std::string text(bytes, sizeof(bytes) - 1);
  EXPECT_EQ(Read(text), 1);
  EXPECT_EQ(Read(std::string()), 0);
  EXPECT_EQ(ActorTask_ReadText(nullptr, 10), 0);
}

TEST_F(ActorTasksTest, ReadFileFindsTheFileThroughTheSearchDirectories) {
  // The search list is global and not covered by the fixture, so this test saves it here and puts
  // it back on its last line. The checks in between are EXPECTs, which do not leave the function
  // early.
  SearchDirList saved = g_SearchDirs;
  TempDir dir;
  dir.MakeDir("Art/Animations");
  dir.WriteFile(ACTOR_TASK_FILE, "A C PRun 0.5\r\nB H\r\n");
  FILE_ClearSearchDirs();
  FILE_AddSearchDir(dir.path().c_str());
  EXPECT_EQ(ActorTask_ReadFile(), 2);
  EXPECT_EQ(g_ActorTasks[0].anim, 2);
  EXPECT_EQ(g_ActorTasks[1].endMode, 4);

  // An empty or missing file leaves the table as it was.
  dir.WriteFile(ACTOR_TASK_FILE, "");
  // An empty file counts as a failure here and returns -1, whereas reading an empty text directly
  // returns 0.
  EXPECT_EQ(ActorTask_ReadFile(), -1);
  EXPECT_EQ(g_ActorTasks[0].anim, 2);
  FILE_ClearSearchDirs();
  EXPECT_EQ(ActorTask_ReadFile(), -1);
  EXPECT_EQ(g_ActorTasks[1].endMode, 4);
  g_SearchDirs = saved;
}

// ---------------------------------------------------------------------------
// Playback on a headless model: an animation of 5 keys (frames 0-212).

class ActorPlaybackTest : public ActorTasksTest {
 protected:
  void SetUp() override {
    // The base SetUp clears the database and resets the task table, so it has to run before entry
    // 2 and the tasks are changed below.
    ActorTasksTest::SetUp();
    memset(keys_, 0, sizeof(keys_));
    for (int k = 0; k < 5; ++k) keys_[k].frame = ANIM_FRAMES_PER_KEY * k;
    // The animation refers to keys_ rather than owning the keys, so both live in the fixture for
    // as long as the handle is registered.
    anim_ = {5, 0, keys_};
    handle_ = ANIM_RegisterHandle(&anim_);
    ASSERT_NE(handle_, 0u);
    g_AnimDB.entries[2].handle = handle_;
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      g_Actors[i].model = Anim_CreateModel();
      ASSERT_NE(g_Actors[i].model, ENGINE_HANDLE_NONE);
    }
    // Every task plays "PRun" at rate 1 with end mode 0 unless a test says else.
    for (ActorTask& t : g_ActorTasks) t.anim = 2;
  }
  void TearDown() override {
    // Models go before the animation is released, because their slots point at anim_.
    Anim_DestroyAllModels();
    ANIM_ReleaseHandle(handle_);
    ActorTasksTest::TearDown();
  }
  // Commits task on actor and makes its animation current.
  void Start(int actor, int task) {
    g_Actors[actor].nextTask = task;
    Actor_CommitTask(actor);
    ASSERT_EQ(g_Actors[actor].task, task);
  }

  AnimationKey keys_[5];
  Animation anim_;
  uint32_t handle_ = 0;
  // With 53 frames per key this is 211, one less than the length of 212. Time is held at, or
  // wrapped by, this value.
  static constexpr int kLast = 4 * ANIM_FRAMES_PER_KEY - 1;  // the end frame L
};

TEST_F(ActorPlaybackTest, CommitMakesTheNextTaskCurrentOnTheModel) {
  ActorRecord& a = g_Actors[3];
  g_ActorTasks[110].noRootMotion = 1;
  // Each field gets a value that the commit has to change, so a reset that was left out cannot
  // pass unseen.
  a.task = 40;
  a.frame = 77;
  a.animDone = 1;
  a.animReverse = 1;
  a.nextTask = 110;
  Actor_CommitTask(3);
  EXPECT_EQ(a.task, TASK_INFIELD_FIDGET);
  EXPECT_EQ(a.prevTask, 40);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.animDone, 0);
  EXPECT_EQ(a.animReverse, 0);
  AnimModel* model = Anim_GetModel(a.model);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->slots[0], &anim_);
  EXPECT_EQ(model->rootMotionOff, 1);
  int32_t length = 0;
  OBJ_GetModelAnimLength(a.model, &length);
  EXPECT_EQ(length, kLast + 1);
}

// The check has three stages: record what the models show, disturb both records and models, then
// restore the records alone. Rebinding therefore has to work out slot, frame, root motion and
// mirroring again from the records.
TEST_F(ActorPlaybackTest, RebindingPutsTheModelsBackAsThePlayLeftThem) {
  // A fielder, a runner who throws left and an umpire in mid-animation; the
  // replay's update poses other frames with root motion off and its own
  // mirroring, then the records come back: rebinding must give each model
  // what the game step had given it.
  const struct { int actor, hand, frame; } cases[] = {{3, 0, 90}, {10, 0, 130}, {14, 1, 60}};
  struct Seen {
    Animation* slot;
    int32_t currentSlot, frame, rootMotionOff, mirrored;
  };
  auto see = [](int actor) {
    const AnimModel* m = Anim_GetModel(g_Actors[actor].model);
    return Seen{m->slots[0], m->currentSlot, m->currentFrame, m->rootMotionOff, m->mirrored};
  };
  // With the task's flag at 0, root motion must be on after rebinding, while the view update in
  // between turns it off on the model.
  g_ActorTasks[TASK_READY].noRootMotion = 0;
  Seen before[3];
  for (int i = 0; i < 3; i++) {
    const auto& c = cases[i];
    Actor_SetActive(c.actor, 1);
    Actor_SetThrowHand(c.actor, c.hand);
    Start(c.actor, TASK_READY);
    g_Actors[c.actor].frame = c.frame;
    // Writing the frame in the record does not move the model, so the same frame is set on both
    // before the pose is noted.
    OBJ_SetModelFrame(g_Actors[c.actor].model, c.frame);
    Actor_PushPose(c.actor);
    before[i] = see(c.actor);
  }
  ActorRecord saved[ACTOR_COUNT];
  memcpy(saved, g_Actors, sizeof saved);
  for (const auto& c : cases) {
    g_Actors[c.actor].frame = 5;
    Actor_SetThrowHand(c.actor, 1 - c.hand);
  }
  Vec3 camera = {0.0f, 10.0f, -50.0f};
  Actor_UpdateModelsAllFromView(&camera, 70.0f);
  // Only the records return here; the models still show the poses of the view update until the
  // next call.
  memcpy(g_Actors, saved, sizeof saved);
  Actor_RebindModels();
  for (int i = 0; i < 3; i++) {
    Seen after = see(cases[i].actor);
    SCOPED_TRACE(cases[i].actor);
    EXPECT_EQ(after.slot, before[i].slot);
    EXPECT_EQ(after.currentSlot, before[i].currentSlot);
    EXPECT_EQ(after.frame, before[i].frame);
    EXPECT_EQ(after.rootMotionOff, 0);
    EXPECT_EQ(after.mirrored, before[i].mirrored);
    EXPECT_EQ(Actor_GetModelMirrored(cases[i].actor), before[i].mirrored);
  }
}

TEST_F(ActorPlaybackTest, DivesAndLeapsIntoTheWallAreDropped) {
  // The park's walls come back whatever the test's outcome.
  struct ParkGuard {
    BallparkGeometry saved = g_Park;
    // A failed ASSERT returns from the test at once, and the destructor still runs then.
    ~ParkGuard() { g_Park = saved; }
  };
  ParkGuard keep;
  ASSERT_EQ(Ballpark_BuildWalls(ParkTable_Get(0)->wallList), 1);
  ASSERT_EQ(Ballpark_WallIntersect(1000.0f, 0.0f, 1000.0f), 0);
  // A dive of 20 ft at heading 45 ends about 14.1 out on each axis (20 × 0.707), so this probes
  // nearly the spot the dive from the origin reaches. The result is 1 there and 0 at the far
  // corner where the dives are refused.
  ASSERT_EQ(Ballpark_WallIntersect(14.0f, 0.0f, 14.0f), 1);
  struct Case {
    float x, z, heading;
    int task;
    bool commits;
  } cases[] = {
      {0.0f, 0.0f, 45.0f, 120, true},  {0.0f, 0.0f, 45.0f, 136, true},     // 20 ft toward centre field
      {1000.0f, 1000.0f, 45.0f, 120, false}, {1000.0f, 1000.0f, 45.0f, 136, false},
      {1000.0f, 1000.0f, 45.0f, 121, true},  // no wall test for other tasks
  };
  for (const Case& c : cases) {
    ActorRecord& a = g_Actors[6];
    a.task = 103;
    a.prevTask = 7;
    a.anchor = {c.x, 0.0f, c.z};
    a.heading = c.heading;
    a.nextTask = c.task;
    Actor_CommitTask(6);
    EXPECT_EQ(a.task, c.commits ? c.task : 103) << c.task << " at " << c.x;
    // A refused dive sets nextTask back to the current 103, so it is not tried again on the next
    // commit, and prevTask stays at 7.
    EXPECT_EQ(a.nextTask, c.commits ? c.task : 103) << c.task << " at " << c.x;
    EXPECT_EQ(a.prevTask, c.commits ? 103 : 7) << c.task << " at " << c.x;
  }
}

TEST_F(ActorPlaybackTest, CommitWaitsForADelayAndRestartsOnlyWhenLocked) {
  ActorRecord& a = g_Actors[2];
  Start(2, 50);
  a.frame = 90;
  Actor_CommitTask(2);  // the same task, not locked: nothing
  EXPECT_EQ(a.frame, 90);
  // The lock asks for a restart of the same task. It is used up by the commit that honours it, and
  // that commit also moves the task into prevTask, which is why both hold 50 afterwards.
  a.taskLock = 1;
  a.param = 0.5f;  // a pending delay holds even a locked restart
  Actor_CommitTask(2);
  EXPECT_EQ(a.frame, 90);
  a.param = 0.0f;
  Actor_CommitTask(2);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.prevTask, 50);
  EXPECT_EQ(a.taskLock, 0);
}

// The step is in whole milliseconds with the fraction dropped: 0.033 s at rate 0.5 is 16.5 and
// moves 16, and 0.0166 s at rate 2 is 33.2 and moves 33.
TEST_F(ActorPlaybackTest, StepIsFrameTimeTimesRateTruncated) {
  struct Case {
    float rate, step;
    int advance;
  } cases[] = {{1.0f, 0.033f, 33}, {0.5f, 0.033f, 16}, {2.0f, 0.0166f, 33}, {1.0f, 0.0f, 0}};
  for (const Case& c : cases) {
    g_ActorTasks[100].rate = c.rate;
    g_Clock.frameStep = c.step;
    // Makes the next Start a real change of task, which puts the frame back to 0; otherwise the
    // cases would add up.
    g_Actors[4].task = TASK_NONE;
    Start(4, 100);
    Actor_AdvanceFrame(4);
    EXPECT_EQ(g_Actors[4].frame, c.advance) << c.rate << " " << c.step;
  }
}

TEST_F(ActorPlaybackTest, EndModesAtTheEndOfTheAnimation) {
  ActorRecord& a = g_Actors[5];
  a.prevTask = 0;

  // Hold: time at the end and done; further steps keep it there.
  g_ActorTasks[100].endMode = END_MODE_HOLD;
  Start(5, 100);
  a.frame = kLast - 10;
  Actor_AdvanceFrame(5);
  EXPECT_EQ(a.frame, kLast);
  EXPECT_EQ(a.animDone, 1);
  Actor_AdvanceFrame(5);
  EXPECT_EQ(a.frame, kLast);

  // Cycle: the time wraps.
  g_ActorTasks[101].endMode = END_MODE_CYCLE;
  Start(5, 101);
  a.frame = kLast - 10;
  Actor_AdvanceFrame(5);
  // From 201 the step leads to 234, and taking off the last frame, 211, leaves 23. The wrap
  // subtracts the last frame, not the length of 212.
  EXPECT_EQ(a.frame, 23);

  // Ping-pong: forward turns backward at the end, then rewinds by the step.
  g_ActorTasks[105].endMode = END_MODE_PINGPONG;
  Start(5, 105);
  a.frame = kLast - 10;
  Actor_AdvanceFrame(5);
  EXPECT_EQ(a.frame, kLast);
  EXPECT_EQ(a.animReverse, 1);
  Actor_AdvanceFrame(5);
  EXPECT_EQ(a.frame, kLast - 33);

  // Previous: back to the task before.
  g_ActorTasks[106].endMode = END_MODE_PREVIOUS;
  Start(5, 106);
  a.frame = kLast;
  Actor_AdvanceFrame(5);
  // The commit of 106 stored 105 as the previous task. Only nextTask is set here; the change
  // itself waits for the next commit.
  EXPECT_EQ(a.nextTask, 105);
}

TEST_F(ActorPlaybackTest, EndOfAnimationDirectCases) {
  ActorRecord& a = g_Actors[6];
  int32_t t = 107;
  // The arguments are actor, time in and out, last frame, default task and end mode. 107 less the
  // last frame of 100 gives 7.
  Actor_EndOfAnimation(6, &t, 100, 102, END_MODE_CYCLE);
  EXPECT_EQ(t, 7);
  t = 60;
  Actor_EndOfAnimation(6, &t, 100, 102, END_MODE_CYCLE);  // below 0 becomes 0
  EXPECT_EQ(t, 0);

  // Stop: with a parameter the actor stays at the end until given a task.
  a.task = 100;
  a.nextTask = 100;
  // A nonzero param holds back the Stop transition. Once it is 0 the same call moves on to the
  // default task, 102.
  a.param = 1.0f;
  Actor_EndOfAnimation(6, &t, 100, 102, END_MODE_STOP);
  EXPECT_EQ(a.nextTask, 100);
  a.param = 0.0f;
  Actor_EndOfAnimation(6, &t, 100, 102, END_MODE_STOP);
  EXPECT_EQ(a.nextTask, 102);

  // Ping-pong while reversing turns forward from the start.
  a.animReverse = 1;
  t = -5;
  Actor_EndOfAnimation(6, &t, 100, 102, END_MODE_PINGPONG);
  EXPECT_EQ(a.animReverse, 0);
  EXPECT_EQ(t, 0);

  // An end mode outside 0-5 only traces; the actor stays.
  a.nextTask = 100;
  t = 100;
  Actor_EndOfAnimation(6, &t, 100, 102, 9);
  EXPECT_EQ(a.nextTask, 100);
  EXPECT_EQ(t, 100);
  // The trace is compared whole, so the calls before this one must have written nothing.
  EXPECT_EQ(trace_, "Error - actor 6 didn't get a default transition for task 100\n");

  // A null time or an actor number of 17, one past the last, makes the call do nothing.
  Actor_EndOfAnimation(6, nullptr, 100, 102, END_MODE_HOLD);
  Actor_EndOfAnimation(17, &t, 100, 102, END_MODE_HOLD);
  EXPECT_EQ(t, 100);
}

TEST_F(ActorPlaybackTest, CycleStaysInsideAShortAnimation) {
  // One subtraction would leave 150, still past the end at 100, so the wrap has to go on until the
  // time fits: 250, 150, 50.
  int32_t t = 250;
  Actor_EndOfAnimation(1, &t, 100, 102, END_MODE_CYCLE);
  EXPECT_EQ(t, 50);
  t = 40;
  Actor_EndOfAnimation(1, &t, -1, 102, END_MODE_CYCLE);  // no keys: the start
  EXPECT_EQ(t, 0);
}

TEST_F(ActorPlaybackTest, DefaultTasksByActor) {
  // Actor 0 gets 154, 1 to 8 get 102, 9 gets 1, 10 to 12 get 189 and 13 to 16 get 219. Numbers
  // outside the table get 0.
  const int expected[ACTOR_COUNT] = {154, 102, 102, 102, 102, 102, 102, 102, 102, 1, 189, 189, 189, 219, 219, 219, 219};
  for (int i = 0; i < ACTOR_COUNT; ++i) EXPECT_EQ(ActorTask_DefaultTask(i), expected[i]) << i;
  EXPECT_EQ(ActorTask_DefaultTask(-1), 0);
  EXPECT_EQ(ActorTask_DefaultTask(17), 0);
}

TEST_F(ActorPlaybackTest, FielderOutsideTheTransitionTableGoesToHisDefault) {
  Start(7, 100);
  g_Actors[7].frame = kLast;
  Actor_AdvanceFrame(7);
  EXPECT_EQ(g_Actors[7].nextTask, TASK_READY);
  Actor_CommitTask(7);
  EXPECT_EQ(g_Actors[7].task, TASK_READY);
}

// Each case calls the end handler directly with END_MODE_DEFAULT. The next task depends on the
// actor as well as the task.
TEST_F(ActorPlaybackTest, DefaultTransitionTable) {
  struct Case {
    int actor, task, next;
  } cases[] = {
      {10, TASK_SHUFFLE, TASK_LEAD},
      {10, TASK_LEAD_FIDGET_A, TASK_LEAD},
      {10, TASK_LEAD_FIDGET_B, TASK_LEAD},
      {10, TASK_BASE_FIDGET, TASK_ON_BASE},
      {11, TASK_DUST_OFF, TASK_ON_BASE},
      {0, TASK_MOUND_WALK, TASK_PITCHER_SIGN},
      {0, TASK_SHAKE_OFF, TASK_PITCHER_SIGN},
      {0, TASK_MOUND_WALK_STRETCH, TASK_PITCHER_STRETCH_SIGN},
      {0, TASK_SHAKE_OFF_STRETCH, TASK_PITCHER_STRETCH_SIGN},
      {2, TASK_CATCH_LOW, TASK_READY_BALL},
      {2, TASK_TAG_BASE, TASK_READY_BALL},
      {2, TASK_INFIELD_FIDGET, TASK_INFIELD_SETTLE},
      {10, TASK_CHEER_FIST, TASK_ON_BASE},
      {10, TASK_CHEER_POINT_SKY, TASK_ON_BASE},
      {3, TASK_TAG_OPEN, TASK_CROUCH},
      {3, TASK_THROW_STANDARD, TASK_CROUCH},
      {3, TASK_THROW_PIVOT, TASK_CROUCH},
      {2, TASK_DIVE_FORWARD_UP, TASK_CROUCH},
      {2, TASK_JUMP, TASK_CROUCH},
      {1, TASK_TAG_HOME, TASK_UP_FROM_FEET_SLIDE},
      {1, TASK_TAGGED_HOME, TASK_UP_FROM_FEET_SLIDE},
      {13, TASK_WATCH_HIT, TASK_UMP_BASE},
      {0, TASK_DIVE_BACK, TASK_PITCHER_IDLE},
  };
  for (const Case& c : cases) {
    ActorRecord& a = g_Actors[c.actor];
    a.task = c.task;
    a.nextTask = c.task;
    // The position differs from the anchor on all three axes, so the checks can tell which
    // coordinates a transition copies.
    a.pos = {5.0f, 3.0f, 7.0f};
    a.anchor = {0.0f, 0.0f, 0.0f};
    int32_t t = kLast;
    Actor_EndOfAnimation(c.actor, &t, kLast, ActorTask_DefaultTask(c.actor), END_MODE_DEFAULT);
    EXPECT_EQ(a.nextTask, c.next) << "task " << c.task;
    bool movesAnchor = c.task == TASK_TAG_OPEN || c.task == TASK_THROW_STANDARD || c.task == TASK_THROW_PIVOT ||
                       c.task == TASK_DIVE_FORWARD_UP || c.task == TASK_JUMP || c.task == TASK_TAG_HOME ||
                       c.task == TASK_TAGGED_HOME;
    if (movesAnchor) {
      EXPECT_EQ(a.anchor.x, 5.0f) << c.task;
      EXPECT_EQ(a.anchor.z, 7.0f) << c.task;
      // Tag and standard or pivot throw copy the height as well, giving 3, while dives, jumps and
      // the plays at home leave the anchor at height 0. The other transitions must not touch the
      // anchor.
      float y = (c.task == TASK_TAG_OPEN || c.task == TASK_THROW_STANDARD || c.task == TASK_THROW_PIVOT) ? 3.0f : 0.0f;
      EXPECT_EQ(a.anchor.y, y) << c.task;
    } else {
      EXPECT_EQ(a.anchor.x, 0.0f) << c.task;
    }
  }
}

TEST_F(ActorPlaybackTest, RandomTransitionsDrawFromTheGameStream) {
  struct Case {
    int task, low, high;
  } cases[] = {{200, 206, 189}, {203, 206, 189}, {204, 206, 189}, {214, 210, 189}};
  for (const Case& c : cases) {
    for (int round = 0; round < 4; ++round) {
      RandomStreams saved = g_Random;
      // Draws the number ahead of the code to learn which branch it will take, then rewinds the
      // streams so the transition draws the same one. Below 0.5 means the first task of the case.
      int expected = Random_Uniform(RANDOM_GAME) < 0.5 ? c.low : c.high;
      g_Random = saved;
      g_Actors[10].task = c.task;
      int32_t t = kLast;
      Actor_EndOfAnimation(10, &t, kLast, 189, END_MODE_DEFAULT);
      EXPECT_EQ(g_Actors[10].nextTask, expected) << c.task;
      EXPECT_NE(memcmp(&saved, &g_Random, sizeof(saved)), 0);  // one draw taken
    }
  }
}

// With stance 2 the plain return is task 8. The ritual changes it after some tasks only: task 16
// with ritual 1 leads to 65 and task 30 with ritual 2 to 70, yet task 1 ignores ritual 2. Tasks 49
// and 53 also look at the time: at frame 0 they end like the others, at a later frame they lead to
// 61.
TEST_F(ActorPlaybackTest, BatterTransitionsFollowStanceAndRitual) {
  PlayerRecord player = {};
  player.battingStance = 2;
  g_Actors[ACTOR_BATTER].player = &player;
  struct Case {
    int ritual, task, frame, next;
  } cases[] = {
      {0, 1, 0, 8},   {0, 5, 0, 8},  {0, 16, 0, 8},  {0, 45, 0, 8},  {0, 73, 0, 8},  {0, 85, 0, 8},
      {1, 16, 0, 65}, {2, 30, 0, 70}, {2, 80, 0, 70}, {2, 1, 0, 8},   {0, 49, 0, 8},  {2, 53, 0, 70},
      {0, 49, 1, 61}, {2, 53, 7, 61},
  };
  for (const Case& c : cases) {
    player.battingRitual = c.ritual;
    ActorRecord& a = g_Actors[ACTOR_BATTER];
    a.task = c.task;
    a.frame = c.frame;
    int32_t t = a.frame;
    Actor_EndOfAnimation(ACTOR_BATTER, &t, kLast, 1, END_MODE_DEFAULT);
    EXPECT_EQ(a.nextTask, c.next) << "ritual " << c.ritual << " task " << c.task << " frame " << c.frame;
  }
}

TEST_F(ActorPlaybackTest, PitcherFidgetsReturnToTheStretchIdleWithRunnersOn) {
  PlayerRecord runner = {};
  int32_t t = kLast;
  // Ending an animation sets only nextTask, so the same fidget can be ended three times while the
  // game state around it changes.
  g_Actors[0].task = TASK_PITCHER_FIDGET + 1;
  Actor_EndOfAnimation(0, &t, kLast, 154, END_MODE_DEFAULT);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_SIGN);
  game_.runnerOn2 = &runner;
  Actor_EndOfAnimation(0, &t, kLast, 154, END_MODE_DEFAULT);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_STRETCH_SIGN);
  game_.gameType = 1;  // never from the stretch in the derby
  Actor_EndOfAnimation(0, &t, kLast, 154, END_MODE_DEFAULT);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_SIGN);
}

TEST_F(ActorPlaybackTest, LeavingTheBoxSendsTheBatterToFirst) {
  ActorRecord& a = g_Actors[ACTOR_BATTER];
  a.task = 95;
  a.pos = {1.0f, 0.0f, 2.0f};
  int32_t t = kLast;
  Actor_EndOfAnimation(ACTOR_BATTER, &t, kLast, 1, END_MODE_DEFAULT);
  // The same transition that moves the anchor to the batter's position also tells the runner
  // record, slot 0, to go to first base.
  EXPECT_EQ(g_Runners[0].forcedBase, 1);
  EXPECT_EQ(g_Runners[0].awardedBase, 1);
  EXPECT_EQ(a.anchor.x, 1.0f);
  EXPECT_EQ(a.anchor.z, 2.0f);
}

TEST_F(ActorPlaybackTest, SlideEndsStartTheGetUpTowardTheTarget) {
  ActorRecord& a = g_Actors[11];
  a.task = 197;
  a.pos = {88.0f, 0.0f, 89.0f};
  a.target = {90.0f, 0.0f, 90.0f};
  a.facing = FACING_HOME;
  int32_t t = kLast;
  Actor_EndOfAnimation(11, &t, kLast, 189, END_MODE_DEFAULT);
  // The anchor moves to where the slide ended, so the get-up starts there; target and facing must
  // come through unchanged.
  EXPECT_EQ(a.nextTask, 195);
  EXPECT_EQ(a.anchor.x, 88.0f);
  EXPECT_EQ(a.target.x, 90.0f);
  EXPECT_EQ(a.facing, FACING_HOME);
}

TEST_F(ActorPlaybackTest, BackwardPlay) {
  ActorRecord& a = g_Actors[10];
  struct Case {
    int task, frame;
    int expectFrame, expectReverse, expectDone, expectNext;
  } cases[] = {
      {100, 50, 17, 1, 0, 100},  // rewinds, may pass 0
      {100, 0, 33, 0, 0, 100},   // at the start: turns forward
      {12, 0, 0, 1, 1, 12},      // held at the start
      {14, -4, -4, 1, 1, 14},
  };
  for (const Case& c : cases) {
    g_Actors[10].task = TASK_NONE;
    Start(10, c.task);
    // Set after Start because a commit clears the reverse flag and the frame.
    a.animReverse = 1;
    a.frame = c.frame;
    Actor_AdvanceFrame(10);
    EXPECT_EQ(a.frame, c.expectFrame) << c.task;
    EXPECT_EQ(a.animReverse, c.expectReverse) << c.task;
    EXPECT_EQ(a.animDone, c.expectDone) << c.task;
    EXPECT_EQ(a.nextTask, c.expectNext) << c.task;
  }

  // Task 198 at its start ends with default task 189 and its own end mode.
  g_ActorTasks[198].endMode = END_MODE_STOP;
  Start(10, 198);
  a.animReverse = 1;
  a.frame = 0;
  Actor_AdvanceFrame(10);
  EXPECT_EQ(a.nextTask, 189);

  // A batter swing rewound to its start goes through the swing's transition.
  PlayerRecord player = {};
  player.battingStance = 3;
  g_Actors[ACTOR_BATTER].player = &player;
  Start(ACTOR_BATTER, 20);
  g_Actors[ACTOR_BATTER].animReverse = 1;
  g_Actors[ACTOR_BATTER].frame = 0;
  Actor_AdvanceFrame(ACTOR_BATTER);
  EXPECT_EQ(g_Actors[ACTOR_BATTER].nextTask, TASK_BAT_READY + 3);
}

TEST_F(ActorPlaybackTest, HoldFlagJumpsToTheEndAndPlaysBackward) {
  ActorRecord& a = g_Actors[12];
  Start(12, 100);
  a.animHold = 1;
  Actor_AdvanceFrame(12);
  EXPECT_EQ(a.animHold, 0);
  EXPECT_EQ(a.animReverse, 1);
  // Jump and first backward step happen in the same call: the time goes to 211 and then back by 33
  // to 178.
  EXPECT_EQ(a.frame, kLast - 33);
}

TEST_F(ActorPlaybackTest, DoneAnimationRestsAtItsEnd) {
  ActorRecord& a = g_Actors[2];
  Start(2, 100);
  a.animDone = 1;
  a.frame = 5;
  Actor_AdvanceFrame(2);
  EXPECT_EQ(a.frame, kLast);
  // A finished animation rests at the end it was heading for, so reversing moves the resting point
  // from the last frame to 0.
  a.animReverse = 1;
  Actor_AdvanceFrame(2);
  EXPECT_EQ(a.frame, 0);
}

// Faces come in groups of six: the index is the group's base plus 3 for facial hair plus a
// complexion of 1 to 3. Task 210 has base 18, so hair 1 and complexion 2 give 18 + 3 + 2 = 23;
// task 100 has base 0 and gives 5.
TEST_F(ActorPlaybackTest, FaceFollowsTheTaskForBatterAndRunners) {
  struct Case {
    int task, hair, complexion, face;
  } cases[] = {{210, 1, 2, 23}, {215, 0, 1, 19}, {46, 0, 3, 15}, {91, 1, 2, 17}, {90, 0, 2, 26},
               {92, 1, 1, 28},  {43, 0, 2, 8},   {45, 1, 3, 12}, {100, 1, 2, 5}, {100, 0, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(ActorTask_FaceIndex(c.task, c.hair, c.complexion), c.face) << c.task;

  PlayerRecord player = {};
  player.facialHair = 1;
  ActorRecord& a = g_Actors[11];
  a.player = &player;
  a.complexion = 2;
  // 5 is the face these traits have in the base group, so the commit has to change it to 23.
  a.faceApplied = 5;
  Start(11, 210);
  EXPECT_EQ(a.faceApplied, 23);
  // Fielders keep their face whatever the task.
  g_Actors[3].faceApplied = 4;
  g_Actors[3].complexion = 2;
  Start(3, 210);
  EXPECT_EQ(g_Actors[3].faceApplied, 4);
}

// A game without a scene has no models: the task is timed by the listed
// animation all the same, so a headless game plays like a shown one.
TEST_F(ActorPlaybackTest, ActorWithoutModelIsTimedByTheListedAnimation) {
  ActorRecord& a = g_Actors[4];
  Anim_DestroyModel(a.model);
  a.model = ENGINE_HANDLE_NONE;
  g_ActorTasks[100].endMode = END_MODE_HOLD;
  Start(4, 100);
  int steps = 0;
  // The cap keeps an animation that never finishes from hanging the test; the checks below then
  // fail instead.
  while (a.animDone == 0 && steps < 1000) {
    Actor_AdvanceFrame(4);
    ++steps;
  }
  EXPECT_EQ(a.frame, kLast);
  // The animation lasts kLast ms; a step is 33 ms.
  EXPECT_NEAR(steps, kLast / 33 + 1, 1);
}

TEST_F(ActorPlaybackTest, TaskWithoutAnimationEndsAtOnceAndNeverRunsAway) {
  ActorRecord& a = g_Actors[4];
  Anim_DestroyModel(a.model);
  a.model = ENGINE_HANDLE_NONE;
  g_ActorTasks[100].anim = 5;  // a list entry with no animation behind it
  g_ActorTasks[100].endMode = END_MODE_CYCLE;
  Start(4, 100);
  for (int i = 0; i < 10; ++i) Actor_AdvanceFrame(4);
  EXPECT_EQ(a.frame, 0);
  // A step of 33 from here would pass the largest 32-bit value, so the addition has to stop at
  // that limit.
  a.frame = INT32_MAX - 5;  // a runaway time saturates instead of wrapping
  g_ActorTasks[100].endMode = END_MODE_STOP;
  // Keeps Stop from moving the actor on to its default task.
  a.param = 1.0f;
  Actor_AdvanceFrame(4);
  EXPECT_EQ(a.frame, INT32_MAX);
}

TEST_F(ActorPlaybackTest, BadActorNumbersAreIgnored) {
  Actor_CommitTask(-1);
  Actor_CommitTask(ACTOR_COUNT);
  Actor_AdvanceFrame(-1);
  Actor_AdvanceFrame(ACTOR_COUNT);
  g_Actors[1].task = 300;  // a stray task id reads a neutral record
  g_Actors[1].nextTask = 300;
  Actor_AdvanceFrame(1);
  // Task 300 lies past the 236 records, yet the time moves by 33, as it does at rate 1.
  EXPECT_EQ(g_Actors[1].frame, 33);
}

}  // namespace
