/*
 * Fills a fixed table of task rows on first use and hands it out row by row or writes it to disk
 * as one text file. Set copies one task into the static arrays, SetRun does the same for a
 * numbered series, and Build calls both for the whole table. Each public function that needs the
 * rows calls Build itself, so callers need no setup step. Nothing changes the rows after that, and
 * their text lives in static storage, so a row pointer stays good for the life of the program.
 */
#include "datakit/task_kit.h"

#include <cstdio>
#include <cstring>

#include "core/actor_tasks.h"
#include "core/task_ids.h"
#include "datakit/anim_kit.h"
#include "datakit/kit_files.h"

namespace {

// The end modes the table uses, by their keywords' letters.
constexpr int O = END_MODE_DEFAULT, S = END_MODE_STOP, C = END_MODE_CYCLE, H = END_MODE_HOLD;

// Indexed by task id. Build has to fill every slot, because the array goes to the file writer
// whole: a slot left out would keep id 0 and a null name, and a repeated id makes the writer
// refuse the entire table.
TaskFileRow g_Rows[TASKKIT_TASK_COUNT];
// Owns the text that the rows' name pointers refer to, with one extra byte for the terminator.
char g_Names[TASKKIT_TASK_COUNT][TASK_FORMAT_NAME_CHARS + 1];
// Owns the animation names in the same way; the width is the catalogue's, so a longer name would
// be cut and no longer match its animation.
char g_Anims[TASKKIT_TASK_COUNT][ANIMKIT_NAME_CHARS];
// Becomes 1 once Build has run; the rows are constant data, so nothing resets it.
int g_Built = 0;

// Stores one task in slot id, which must lie within the table as nothing checks it here. A second
// call for the same id replaces the first, so two entries given one id would lose the earlier one
// without any sign.
void Set(int id, const char* name, int endMode, const char* anim, float rate = 1.0f, int noRootMotion = 0) {
  // Names longer than their fields are cut to them.
  snprintf(g_Names[id], sizeof(g_Names[id]), "%.*s", static_cast<int>(sizeof(g_Names[id]) - 1), name);
  snprintf(g_Anims[id], sizeof(g_Anims[id]), "%.*s", static_cast<int>(sizeof(g_Anims[id]) - 1), anim);
  // The row points at the copies, not at the arguments: SetRun and the fidget loop pass names from
  // local buffers that are gone after each pass.
  g_Rows[id] = {id, g_Names[id], endMode, g_Anims[id], rate, noRootMotion};
}

// A run of ids first .. first + count - 1 named and animated by number:
// the name format takes the offset, the animation format the offset plus
// animBase.
void SetRun(int first, int count, const char* nameFormat, int endMode, const char* animFormat, int animBase = 0,
            int noRootMotion = 0) {
  // The first id gets offset 0, so names count from 0 whatever the id is. A run covers count ids
  // in a row and must not reach into the ids of another entry.
  for (int i = 0; i < count; ++i) {
    char name[64], anim[64];
    // Both formats need exactly one %d, since a single int is passed to each.
    snprintf(name, sizeof(name), nameFormat, i);
    snprintf(anim, sizeof(anim), animFormat, i + animBase);
    Set(first + i, name, endMode, anim, 1.0f, noRootMotion);
  }
}

// Fills the table on the first call and returns at once on later ones. Ids come from the task
// constants, so the order of the entries here does not affect the file; only the slot each one
// lands in does.
void Build() {
  if (g_Built) return;
  // Nothing called below comes back into Build, so setting the flag before the rows are filled is
  // harmless.
  g_Built = 1;
  Set(TASK_NONE, "None", O, "Stand");
  // The batter (actor 9), left-handed animations (mirrored for a batter
  // batting from the right), each stance kind 0-4 its own.
  SetRun(TASK_ENTER_BOX, TASK_STANCE_KINDS, "EnterBox%d", O, "BSTPUP_Enter%d");  // then the ready pose
  // The ready pose holds at its end instead of chaining on, so the game decides what follows it: a
  // take, a swing or something else.
  SetRun(TASK_BAT_READY, TASK_STANCE_KINDS, "Ready%d", H, "BatReady%d");         // held: the batter waits for it
  SetRun(TASK_BAT_TAKE, TASK_STANCE_KINDS, "Take%d", H, "BatTake%d");          // held; 12, 14 run back to the stance
  // The three swing runs are numbered by swing kind, not by stance; the letter picks the set of
  // animations, and each set has to offer one for every swing kind.
  SetRun(TASK_SWING_N, TASK_SWING_KINDS, "SwingN%d", H, "BatSwingN%d");      // stances 0, 1, 3
  SetRun(TASK_SWING_C, TASK_SWING_KINDS, "SwingC%d", H, "BatSwingC%d");      // stance 2
  SetRun(TASK_SWING_X, TASK_SWING_KINDS, "SwingX%d", H, "BatSwingX%d");      // stance 4
  SetRun(TASK_AVOID_CLOSE, TASK_AVOID_KINDS, "AvoidClose%d", O, "BatAvoid%d");   // back to the stance
  // Shares the numbered BatAvoid series with the run above but starts at 3: AvoidAtHim0 plays
  // BatAvoid3, and offset i plays BatAvoid(i + 3).
  SetRun(TASK_AVOID_AT_HIM, TASK_AVOID_KINDS, "AvoidAtHim%d", O, "BatAvoid%d", 3);  // then he steps in again
  SetRun(TASK_SQUARE, TASK_STANCE_KINDS, "Square%d", O, "BatSquare%d");      // on into the middle bunt position
  // Counted by swing kinds, unlike the squaring above, which has one entry per stance.
  SetRun(TASK_BUNT, TASK_SWING_KINDS, "Bunt%d", H, "BatBunt%d");
  // Both rituals cycle, so they go on until the game gives the batter another task; stepping out
  // and tapping the plate play once and chain onward.
  SetRun(TASK_RITUAL_A, TASK_STANCE_KINDS, "RitualA%d", C, "BatRitualA%d");
  SetRun(TASK_RITUAL_B, TASK_STANCE_KINDS, "RitualB%d", C, "BatRitualB%d");
  SetRun(TASK_STEP_OUT, TASK_STANCE_KINDS, "StepOut%d", O, "BatStepOut%d");
  SetRun(TASK_TAP_PLATE, TASK_STANCE_KINDS, "TapPlate%d", O, "BatTapPlate%d");
  Set(TASK_LOOK_COACH, "LookCoach", O, "BatLookCoach");
  Set(TASK_STRETCH_BAT, "StretchBat", O, "BatStretch");
  Set(TASK_KNOCK_SPIKES, "KnockSpikes", O, "BatKnockSpikes");
  // The strikeout reactions all hold, so no default transition takes the batter out of his last
  // pose.
  Set(TASK_STRIKEOUT_HEAD_DOWN, "StrikeoutHeadDown", H, "BatKHeadDown");
  Set(TASK_STRIKEOUT_SHAKE, "StrikeoutShake", H, "BatKShake");
  Set(TASK_STRIKEOUT_ARGUE, "StrikeoutArgue", H, "BatKArgue");
  Set(TASK_STRIKEOUT_SHRUG, "StrikeoutShrug", H, "BatKShrug");
  Set(TASK_STRIKEOUT_STARE, "StrikeoutStare", H, "BatKStare");
  Set(TASK_STRIKEOUT_HIPS, "StrikeoutHips", H, "BatKHips");
  Set(TASK_STRIKEOUT_SPIT, "StrikeoutSpit", H, "BatKSpit");
  SetRun(TASK_WALK_OFF, TASK_STANCE_KINDS, "WalkOff%d", O, "BatWalkOff%d");  // then the run to first
  Set(TASK_HIT_BY_PITCH, "HitByPitch", O, "BatHitByPitch");
  Set(TASK_WATCH_HIT, "WatchHit", H, "BatWatchHit");
  Set(TASK_ADMIRE, "Admire", H, "BatAdmire");
  Set(TASK_HURT_BATTER, "HurtBatter", H, "BatHurt");
  // Fielders (actors 0-8), right-handed throwers.
  Set(TASK_READY, "Ready", C, "ReadyStand");
  Set(TASK_CROUCH, "Crouch", C, "ReadyCrouch");
  Set(TASK_READY_BALL, "ReadyBall", C, "ReadyHoldBall");
  Set(TASK_RELAXED, "Relaxed", C, "ReadyRelaxed");
  Set(TASK_HANDS_KNEES, "HandsKnees", C, "ReadyHandsKnees");
  Set(TASK_ARMS_CROSSED, "ArmsCrossed", C, "ReadyArmsCrossed");
  Set(TASK_INFIELD_CROUCH, "InfieldCrouch", C, "InfieldCrouch");
  // Plays the same animation as the crouch above; the two differ in id and name, and so in how the
  // task tables treat them, not in what is seen.
  Set(TASK_INFIELD_SETTLE, "InfieldSettle", C, "InfieldCrouch");
  Set(TASK_INFIELD_FIDGET, "InfieldFidget", O, "InfieldFidget");  // then 109
  // Shares the "Run" cycle with the base runners' task, which plays it at rate 1; the rate adapts
  // the steps to the fielders' speed. The final 1 switches root motion off, since the task machine
  // moves him.
  Set(TASK_FIELDER_RUN, "Run", C, "Run", TaskKit_FielderRunRate(), 1);
  // Preparing and catching come in pairs: the first holds, so it cannot run on into the catch by
  // itself, and the second ends with the default transition.
  Set(TASK_PREP_LOW, "PrepLow", H, "CatchPrepLow");
  Set(TASK_CATCH_LOW, "CatchLow", O, "CatchLow");  // then the ready stance with the ball
  Set(TASK_PREP_CHEST, "PrepChest", H, "CatchPrepChest");
  Set(TASK_CATCH_CHEST, "CatchChest", O, "CatchChest");
  Set(TASK_PREP_HIGH, "PrepHigh", H, "CatchPrepHigh");
  Set(TASK_CATCH_HIGH, "CatchHigh", O, "CatchHigh");
  Set(TASK_PREP_BASE, "PrepBase", H, "CatchPrepBase");
  Set(TASK_CATCH_BASE, "CatchBase", O, "CatchBase");
  // The dive holds and getting up is a task of its own, so the fielder stays on the ground until
  // that task is started.
  Set(TASK_DIVE_FORWARD, "DiveForward", H, "DiveForward");
  Set(TASK_DIVE_FORWARD_UP, "DiveForwardUp", O, "DiveForwardUp");  // where the dive left him
  Set(TASK_THROW_STANDARD, "ThrowStandard", O, "ThrowStandard");
  Set(TASK_THROW_LONG, "ThrowLong", O, "ThrowLong");
  Set(TASK_THROW_TOSS, "ThrowToss", O, "ThrowToss");
  Set(TASK_THROW_SHORT, "ThrowShort", O, "ThrowShort");
  Set(TASK_THROW_EASY, "ThrowEasy", O, "ThrowEasy");
  Set(TASK_THROW_SPIN, "ThrowSpin", O, "ThrowSpin");
  Set(TASK_THROW_DIVE_BEHIND, "ThrowDiveBehind", O, "ThrowDiveBehind");
  Set(TASK_THROW_DIVE_FRONT, "ThrowDiveFront", O, "ThrowDiveFront");
  Set(TASK_THROW_DIVE_GLOVE_SIDE, "ThrowDiveGloveSide", O, "ThrowDiveGloveSide");
  Set(TASK_THROW_DIVE_ARM_SIDE, "ThrowDiveArmSide", O, "ThrowDiveArmSide");
  Set(TASK_THROW_INFIELD_FRONT, "ThrowInfieldFront", O, "ThrowInfieldFront");
  // Task name and animation name are independent: only the second has to match the catalogue, and
  // here the two differ.
  Set(TASK_THROW_INFIELD_GLOVE, "ThrowInfieldGlove", O, "ThrowInfieldGloveSide");
  Set(TASK_THROW_PIVOT, "ThrowPivot", O, "ThrowPivot");
  Set(TASK_HURT_FIELDER, "HurtFielder", H, "FielderHurt");
  Set(TASK_DIVE, "Dive", H, "DiveGloveSide");  // the game waits for it to finish
  Set(TASK_DIVE_UP, "DiveUp", O, "DiveGloveSideUp");
  Set(TASK_STAY_DOWN, "StayDown", H, "DiveStayDown");
  Set(TASK_JUMP, "Jump", O, "Jump");
  Set(TASK_TAG_OPEN, "TagOpen", O, "TagOpen");
  Set(TASK_TAG_BASE, "TagBase", O, "TagBase");
  Set(TASK_PICK_UP, "PickUp", O, "PickUp");
  // The catcher (actor 1).
  Set(TASK_CATCHER_STAND, "CatcherStand", C, "CatcherStand");
  Set(TASK_CATCHER_REST, "CatcherRest", C, "CatcherRest");
  Set(TASK_CATCHER_SQUAT, "CatcherSquat", H, "CatcherSquatDown");  // the game waits for it
  Set(TASK_CATCHER_SIGNS, "CatcherSigns", H, "CatcherSigns");
  Set(TASK_CATCHER_TARGET, "CatcherTarget", H, "CatcherTarget");
  // Left and right are separate animations, and both hold, so the catcher stays shifted until
  // another task is given.
  Set(TASK_CATCHER_LEFT, "CatcherLeft", H, "CatcherShiftLeft");  // pitch toward third
  Set(TASK_CATCHER_RIGHT, "CatcherRight", H, "CatcherShiftRight");
  Set(TASK_CATCHER_RECEIVE, "CatcherReceive", O, "CatcherReceive");
  Set(TASK_PITCHOUT, "Pitchout", H, "CatcherPitchout");
  Set(TASK_INTENTIONAL_BALL, "IntentionalBall", H, "CatcherIntentional");
  // The default transition of the tag at the plate is a runner's get-up;
  // stopping sends the catcher to his ready stance instead.
  Set(TASK_TAG_HOME, "TagHome", S, "TagHome");
  // The pitcher (actor 0).
  Set(TASK_PITCHER_IDLE, "PitcherIdle", C, "PitcherIdle");
  // Each delivery comes twice, from the windup and from the stretch, for four arm angles. All
  // eight use the default transition, so the follow-up comes from the task table.
  Set(TASK_WINDUP_OVER, "WindupOver", O, "PitchWindupOver");
  Set(TASK_STRETCH_OVER, "StretchOver", O, "PitchStretchOver");
  Set(TASK_WINDUP_THREE_QUARTER, "WindupThreeQuarter", O, "PitchWindupThreeQuarter");
  Set(TASK_STRETCH_THREE_QUARTER, "StretchThreeQuarter", O, "PitchStretchThreeQuarter");
  Set(TASK_WINDUP_SIDE, "WindupSide", O, "PitchWindupSide");
  Set(TASK_STRETCH_SIDE, "StretchSide", O, "PitchStretchSide");
  Set(TASK_WINDUP_UNDER, "WindupUnder", O, "PitchWindupUnder");
  Set(TASK_STRETCH_UNDER, "StretchUnder", O, "PitchStretchUnder");
  Set(TASK_MOUND_WALK, "MoundWalk", O, "PitchMoundWalk");  // then 165
  Set(TASK_MOUND_WALK_STRETCH, "MoundWalkStretch", O, "PitchMoundWalkStretch");  // then 166
  Set(TASK_PITCHER_SIGN, "PitcherSign", C, "PitcherSign");
  Set(TASK_PITCHER_STRETCH_SIGN, "PitcherStretchSign", C, "PitcherStretchSign");
  Set(TASK_SHAKE_OFF, "ShakeOff", O, "PitchShakeOff");
  Set(TASK_SHAKE_OFF_STRETCH, "ShakeOffStretch", O, "PitchShakeOffStretch");
  Set(TASK_SET_WINDUP, "SetWindup", H, "PitchSetWindup");  // the game waits for the set
  Set(TASK_SET_STRETCH, "SetStretch", H, "PitchSetStretch");
  // The looks hold, so the pitcher keeps watching the base, while the pickoffs below run on
  // through their default transitions.
  Set(TASK_LOOK_FIRST, "LookFirst", H, "PitchLookFirst");
  Set(TASK_LOOK_SECOND, "LookSecond", H, "PitchLookSecond");
  Set(TASK_LOOK_THIRD, "LookThird", H, "PitchLookThird");
  Set(TASK_PICKOFF_FIRST, "PickoffFirst", O, "PickoffFirst");  // third for a left-hander
  Set(TASK_PICKOFF_SECOND, "PickoffSecond", O, "PickoffSecond");
  Set(TASK_PICKOFF_THIRD, "PickoffThird", O, "PickoffThird");  // first for a left-hander
  Set(TASK_AFTER_PITCH, "AfterPitch", O, "AfterPitch");
  Set(TASK_AFTER_PITCH_BALL, "AfterPitchBall", O, "AfterPitchBall");
  // The list is as long as TASK_PITCHER_FIDGETS and must grow with it: a larger constant would
  // leave null entries at the end, and Set passes each one to snprintf as a string.
  static const char* fidgets[TASK_PITCHER_FIDGETS] = {"PitchFidgetCap",       "PitchFidgetBrow",      "PitchFidgetRub",
                                    "PitchFidgetLookLeft",  "PitchFidgetLookRight", "PitchFidgetShoulders",
                                    "PitchFidgetKick",      "PitchFidgetHitch",     "PitchFidgetGlove",
                                    "PitchFidgetStretch"};
  // A loop of its own instead of SetRun, because these animations are named by words, not numbers.
  // Offset 3, for example, gives the task PitcherFidget3 with PitchFidgetLookLeft.
  for (int i = 0; i < TASK_PITCHER_FIDGETS; ++i) {
    char name[32];
    snprintf(name, sizeof(name), "PitcherFidget%d", i);
    Set(TASK_PITCHER_FIDGET + i, name, O, fidgets[i]);
  }
  // Base runners (actors 9-12).
  Set(TASK_ON_BASE, "OnBase", C, "RunnerOnBase");
  Set(TASK_LEAD, "Lead", C, "RunnerLead");
  // The rate is spelled out only because the root-motion flag comes after it in Set's parameters.
  Set(TASK_TURN_STRAIGHT, "TurnStraight", O, "RunStart", 1.0f, 1);  // the glide moves him
  Set(TASK_TURN_BACK, "TurnBack", O, "RunStartTurnBack", 1.0f, 1);
  Set(TASK_TURN_LEFT, "TurnLeft", O, "RunStartTurnLeft", 1.0f, 1);
  Set(TASK_TURN_RIGHT, "TurnRight", O, "RunStartTurnRight", 1.0f, 1);
  Set(TASK_RUNNER_RUN, "RunBases", C, "Run", 1.0f, 1);
  Set(TASK_ROUND_BASE, "RoundBase", H, "RoundBase", 1.0f, 1);
  // Root motion stays on here, unlike in the turns above: the travel is part of the animation, and
  // switching it off would leave him stopping on the spot.
  Set(TASK_STOP_TURN_BACK, "StopTurnBack", O, "StopTurnBack");  // its own travel, then the run back
  Set(TASK_SHUFFLE, "Shuffle", O, "Shuffle", 1.0f, 1);   // the runner code moves him
  // Keeps root motion as well, while the two slides below have it off because the task machine
  // moves the runner through them.
  Set(TASK_DIVE_BACK, "DiveBack", H, "PDSGST_DiveBack");
  Set(TASK_UP_FROM_DIVE, "UpFromDive", O, "GetUpDive");
  Set(TASK_SLIDE_FEET, "SlideFeet", H, "SlideFeetFirst", 1.0f, 1);
  Set(TASK_SLIDE_HEAD, "SlideHead", H, "SlideHeadFirst", 1.0f, 1);
  Set(TASK_UP_FROM_HEAD_SLIDE, "UpFromHeadSlide", O, "GetUpHeadFirst");
  Set(TASK_UP_FROM_FEET_SLIDE, "UpFromFeetSlide", O, "GetUpFeetFirst");
  Set(TASK_BASE_FIDGET, "BaseFidget", O, "RunnerFidgetBase");
  Set(TASK_DUST_OFF, "DustOff", O, "RunnerDustOff");
  Set(TASK_LEAD_FIDGET_A, "LeadFidgetA", O, "RunnerLeadFidgetA");
  Set(TASK_LEAD_FIDGET_B, "LeadFidgetB", O, "RunnerLeadFidgetB");
  Set(TASK_TAGGED_HOME, "TaggedHome", O, "TaggedAtHome");
  Set(TASK_CHEER_FIST, "CheerFist", O, "CelebrateFistPump");
  Set(TASK_CHEER_HIGH_FIVE, "CheerHighFive", O, "CelebrateHighFive");
  Set(TASK_CHEER_HANDSHAKE, "CheerHandshake", O, "CelebrateHandshake");
  Set(TASK_CHEER_POINT_SKY, "CheerPointSky", O, "CelebratePointSky");
  Set(TASK_CHEER_JUMP, "CheerJump", O, "CelebrateJump");
  Set(TASK_CREDITS_BOW, "CreditsBow", H, "CreditsBow");
  Set(TASK_WALK, "Walk", C, "Walk", 1.0f, 1);
  Set(TASK_JOG, "Jog", C, "Jog", 1.0f, 1);
  Set(TASK_CIRCLE_CHEER, "CircleCheer", C, "CelebrateClap");
  // Umpires (actors 13-16), right-handed; signals are held until their
  // return to the stance.
  Set(TASK_UMP_BASE, "UmpBase", C, "UmpBaseReady");
  Set(TASK_UMP_SAFE, "UmpSafe", H, "UmpSafe");
  Set(TASK_UMP_SAFE_EMPHATIC, "UmpSafeEmphatic", H, "UmpSafeEmphatic");
  Set(TASK_UMP_OUT, "UmpOut", H, "UmpOut");
  Set(TASK_UMP_OUT_EMPHATIC, "UmpOutEmphatic", H, "UmpOutEmphatic");
  Set(TASK_UMP_FAIR_FOUL, "UmpFairFoul", H, "UmpFairFoul");
  Set(TASK_UMP_WALL_BALL, "UmpWallBall", H, "UmpWallBall");
  Set(TASK_UMP_PLATE, "UmpPlate", C, "UmpPlateStand");
  Set(TASK_UMP_PLATE_READY, "UmpPlateReady", H, "UmpPlateReady");
  Set(TASK_UMP_POINT, "UmpPoint", H, "UmpPoint");
  Set(TASK_UMP_APPEAL, "UmpAppeal", H, "UmpAppeal");
  Set(TASK_UMP_STRIKE, "UmpStrike", H, "UmpStrike");
  Set(TASK_UMP_STRIKE_CALLED, "UmpStrikeCalled", H, "UmpStrikeCalled");
  Set(TASK_UMP_STRIKE_THREE, "UmpStrikeThree", H, "UmpStrikeThree");
  Set(TASK_UMP_STRIKE_THREE_CALLED, "UmpStrikeThreeCalled", H, "UmpStrikeThreeCalled");
  Set(TASK_UMP_STRETCH, "UmpStretch", H, "UmpStretch");
  Set(TASK_UMP_PITCH_CALL, "UmpPitchCall", H, "UmpPitchCall");
}

}  // namespace

// A plain ratio: fielders at four fifths of the runners' speed would get rate 0.8, which keeps the
// feet in step with the ground covered.
float TaskKit_FielderRunRate() { return ANIMKIT_FIELDER_SPEED / ANIMKIT_RUNNER_SPEED; }

// The range is checked before the table is built, so a bad id costs nothing. The row belongs to
// this table; callers must not free it or its strings.
const TaskFileRow* TaskKit_Row(int id) {
  if (id < 0 || id >= TASKKIT_TASK_COUNT) return nullptr;
  Build();
  return &g_Rows[id];
}

// Returns 0 at the first step that fails. The folders come first because the file writer needs
// them to exist.
int Datakit_WriteActorTasks(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Animations")) return 0;
  Build();
  char path[KIT_PATH_CHARS];
  // A path too long for the buffer ends here, before any file is opened.
  if (!KitFiles_JoinPath(path, sizeof(path), outDir, "Art/Animations/ActorTasks.vr")) return 0;
  return Datakit_WriteTaskFile(path, g_Rows, TASKKIT_TASK_COUNT);
}
