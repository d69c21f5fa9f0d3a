#include "datakit/task_kit.h"

#include <cstdio>
#include <cstring>

#include "core/actor_tasks.h"
#include "datakit/anim_kit.h"
#include "datakit/kit_files.h"

namespace {

// The end modes the table uses, by their keywords' letters.
constexpr int O = END_MODE_DEFAULT, S = END_MODE_STOP, C = END_MODE_CYCLE, H = END_MODE_HOLD;

TaskFileRow g_Rows[TASKKIT_TASK_COUNT];
char g_Names[TASKKIT_TASK_COUNT][TASK_FORMAT_NAME_CHARS + 1];
char g_Anims[TASKKIT_TASK_COUNT][ANIMKIT_NAME_CHARS];
int g_Built = 0;

void Set(int id, const char* name, int endMode, const char* anim, float rate = 1.0f, int noRootMotion = 0) {
  snprintf(g_Names[id], sizeof(g_Names[id]), "%s", name);
  snprintf(g_Anims[id], sizeof(g_Anims[id]), "%s", anim);
  g_Rows[id] = {id, g_Names[id], endMode, g_Anims[id], rate, noRootMotion};
}

// A run of ids first .. first + count - 1 named and animated by number:
// the name format takes the offset, the animation format the offset plus
// animBase.
void SetRun(int first, int count, const char* nameFormat, int endMode, const char* animFormat, int animBase = 0,
            int noRootMotion = 0) {
  for (int i = 0; i < count; ++i) {
    char name[64], anim[64];
    snprintf(name, sizeof(name), nameFormat, i);
    snprintf(anim, sizeof(anim), animFormat, i + animBase);
    Set(first + i, name, endMode, anim, 1.0f, noRootMotion);
  }
}

void Build() {
  if (g_Built) return;
  g_Built = 1;
  Set(0, "None", O, "Stand");
  // The batter (actor 9), left-handed animations (mirrored for a batter
  // batting from the right), each stance kind 0-4 its own.
  SetRun(1, 5, "EnterBox%d", O, "BSTPUP_Enter%d");  // then the ready pose
  SetRun(6, 5, "Ready%d", H, "BatReady%d");         // held: the batter waits for it
  SetRun(11, 5, "Take%d", H, "BatTake%d");          // held; 12, 14 run back to the stance
  SetRun(16, 9, "SwingN%d", H, "BatSwingN%d");      // stances 0, 1, 3
  SetRun(25, 9, "SwingC%d", H, "BatSwingC%d");      // stance 2
  SetRun(34, 9, "SwingX%d", H, "BatSwingX%d");      // stance 4
  SetRun(43, 3, "AvoidClose%d", O, "BatAvoid%d");   // back to the stance
  SetRun(46, 3, "AvoidAtHim%d", O, "BatAvoid%d", 3);  // then he steps in again
  SetRun(49, 5, "Square%d", O, "BatSquare%d");      // on into the middle bunt position
  SetRun(54, 9, "Bunt%d", H, "BatBunt%d");
  SetRun(63, 5, "RitualA%d", C, "BatRitualA%d");
  SetRun(68, 5, "RitualB%d", C, "BatRitualB%d");
  SetRun(73, 5, "StepOut%d", O, "BatStepOut%d");
  SetRun(78, 5, "TapPlate%d", O, "BatTapPlate%d");
  Set(83, "LookCoach", O, "BatLookCoach");
  Set(84, "StretchBat", O, "BatStretch");
  Set(85, "KnockSpikes", O, "BatKnockSpikes");
  Set(86, "StrikeoutHeadDown", H, "BatKHeadDown");
  Set(87, "StrikeoutShake", H, "BatKShake");
  Set(88, "StrikeoutArgue", H, "BatKArgue");
  Set(89, "StrikeoutShrug", H, "BatKShrug");
  Set(90, "StrikeoutStare", H, "BatKStare");
  Set(91, "StrikeoutHips", H, "BatKHips");
  Set(92, "StrikeoutSpit", H, "BatKSpit");
  SetRun(93, 5, "WalkOff%d", O, "BatWalkOff%d");  // then the run to first
  Set(98, "HitByPitch", O, "BatHitByPitch");
  Set(99, "WatchHit", H, "BatWatchHit");
  Set(100, "Admire", H, "BatAdmire");
  Set(101, "HurtBatter", H, "BatHurt");
  // Fielders (actors 0-8), right-handed throwers.
  Set(102, "Ready", C, "ReadyStand");
  Set(103, "Crouch", C, "ReadyCrouch");
  Set(104, "ReadyBall", C, "ReadyHoldBall");
  Set(105, "Relaxed", C, "ReadyRelaxed");
  Set(106, "HandsKnees", C, "ReadyHandsKnees");
  Set(107, "ArmsCrossed", C, "ReadyArmsCrossed");
  Set(108, "InfieldCrouch", C, "InfieldCrouch");
  Set(109, "InfieldSettle", C, "InfieldCrouch");
  Set(110, "InfieldFidget", O, "InfieldFidget");  // then 109
  Set(111, "Run", C, "Run", TaskKit_FielderRunRate(), 1);
  Set(112, "PrepLow", H, "CatchPrepLow");
  Set(113, "CatchLow", O, "CatchLow");  // then the ready stance with the ball
  Set(114, "PrepChest", H, "CatchPrepChest");
  Set(115, "CatchChest", O, "CatchChest");
  Set(116, "PrepHigh", H, "CatchPrepHigh");
  Set(117, "CatchHigh", O, "CatchHigh");
  Set(118, "PrepBase", H, "CatchPrepBase");
  Set(119, "CatchBase", O, "CatchBase");
  Set(120, "DiveForward", H, "DiveForward");
  Set(121, "DiveForwardUp", O, "DiveForwardUp");  // where the dive left him
  Set(122, "ThrowStandard", O, "ThrowStandard");
  Set(123, "ThrowLong", O, "ThrowLong");
  Set(124, "ThrowToss", O, "ThrowToss");
  Set(125, "ThrowShort", O, "ThrowShort");
  Set(126, "ThrowEasy", O, "ThrowEasy");
  Set(127, "ThrowSpin", O, "ThrowSpin");
  Set(128, "ThrowDiveBehind", O, "ThrowDiveBehind");
  Set(129, "ThrowDiveFront", O, "ThrowDiveFront");
  Set(130, "ThrowDiveGloveSide", O, "ThrowDiveGloveSide");
  Set(131, "ThrowDiveArmSide", O, "ThrowDiveArmSide");
  Set(132, "ThrowInfieldFront", O, "ThrowInfieldFront");
  Set(133, "ThrowInfieldGlove", O, "ThrowInfieldGloveSide");
  Set(134, "ThrowPivot", O, "ThrowPivot");
  Set(135, "HurtFielder", H, "FielderHurt");
  Set(136, "Dive", H, "DiveGloveSide");  // the game waits for it to finish
  Set(137, "DiveUp", O, "DiveGloveSideUp");
  Set(138, "StayDown", H, "DiveStayDown");
  Set(139, "Jump", O, "Jump");
  Set(140, "TagOpen", O, "TagOpen");
  Set(141, "TagBase", O, "TagBase");
  Set(142, "PickUp", O, "PickUp");
  // The catcher (actor 1).
  Set(143, "CatcherStand", C, "CatcherStand");
  Set(144, "CatcherRest", C, "CatcherRest");
  Set(145, "CatcherSquat", H, "CatcherSquatDown");  // the game waits for it
  Set(146, "CatcherSigns", H, "CatcherSigns");
  Set(147, "CatcherTarget", H, "CatcherTarget");
  Set(148, "CatcherLeft", H, "CatcherShiftLeft");  // pitch toward third
  Set(149, "CatcherRight", H, "CatcherShiftRight");
  Set(150, "CatcherReceive", O, "CatcherReceive");
  Set(151, "Pitchout", H, "CatcherPitchout");
  Set(152, "IntentionalBall", H, "CatcherIntentional");
  // The default transition of the tag at the plate is a runner's get-up;
  // stopping sends the catcher to his ready stance instead.
  Set(153, "TagHome", S, "TagHome");
  // The pitcher (actor 0).
  Set(154, "PitcherIdle", C, "PitcherIdle");
  Set(155, "WindupOver", O, "PitchWindupOver");
  Set(156, "StretchOver", O, "PitchStretchOver");
  Set(157, "WindupThreeQuarter", O, "PitchWindupThreeQuarter");
  Set(158, "StretchThreeQuarter", O, "PitchStretchThreeQuarter");
  Set(159, "WindupSide", O, "PitchWindupSide");
  Set(160, "StretchSide", O, "PitchStretchSide");
  Set(161, "WindupUnder", O, "PitchWindupUnder");
  Set(162, "StretchUnder", O, "PitchStretchUnder");
  Set(163, "MoundWalk", O, "PitchMoundWalk");  // then 165
  Set(164, "MoundWalkStretch", O, "PitchMoundWalkStretch");  // then 166
  Set(165, "PitcherSign", C, "PitcherSign");
  Set(166, "PitcherStretchSign", C, "PitcherStretchSign");
  Set(167, "ShakeOff", O, "PitchShakeOff");
  Set(168, "ShakeOffStretch", O, "PitchShakeOffStretch");
  Set(169, "SetWindup", H, "PitchSetWindup");  // the game waits for the set
  Set(170, "SetStretch", H, "PitchSetStretch");
  Set(171, "LookFirst", H, "PitchLookFirst");
  Set(172, "LookSecond", H, "PitchLookSecond");
  Set(173, "LookThird", H, "PitchLookThird");
  Set(174, "PickoffFirst", O, "PickoffFirst");  // third for a left-hander
  Set(175, "PickoffSecond", O, "PickoffSecond");
  Set(176, "PickoffThird", O, "PickoffThird");  // first for a left-hander
  Set(177, "AfterPitch", O, "AfterPitch");
  Set(178, "AfterPitchBall", O, "AfterPitchBall");
  static const char* fidgets[10] = {"PitchFidgetCap",       "PitchFidgetBrow",      "PitchFidgetRub",
                                    "PitchFidgetLookLeft",  "PitchFidgetLookRight", "PitchFidgetShoulders",
                                    "PitchFidgetKick",      "PitchFidgetHitch",     "PitchFidgetGlove",
                                    "PitchFidgetStretch"};
  for (int i = 0; i < 10; ++i) {
    char name[32];
    snprintf(name, sizeof(name), "PitcherFidget%d", i);
    Set(179 + i, name, O, fidgets[i]);
  }
  // Base runners (actors 9-12).
  Set(189, "OnBase", C, "RunnerOnBase");
  Set(190, "Lead", C, "RunnerLead");
  Set(191, "TurnStraight", O, "RunStart", 1.0f, 1);  // the glide moves him
  Set(192, "TurnBack", O, "RunStartTurnBack", 1.0f, 1);
  Set(193, "TurnLeft", O, "RunStartTurnLeft", 1.0f, 1);
  Set(194, "TurnRight", O, "RunStartTurnRight", 1.0f, 1);
  Set(195, "RunBases", C, "Run", 1.0f, 1);
  Set(196, "RoundBase", H, "RoundBase", 1.0f, 1);
  Set(197, "StopTurnBack", O, "StopTurnBack");  // its own travel, then the run back
  Set(198, "Shuffle", O, "Shuffle", 1.0f, 1);   // the runner code moves him
  Set(199, "DiveBack", H, "PDSGST_DiveBack");
  Set(200, "UpFromDive", O, "GetUpDive");
  Set(201, "SlideFeet", H, "SlideFeetFirst", 1.0f, 1);
  Set(202, "SlideHead", H, "SlideHeadFirst", 1.0f, 1);
  Set(203, "UpFromHeadSlide", O, "GetUpHeadFirst");
  Set(204, "UpFromFeetSlide", O, "GetUpFeetFirst");
  Set(205, "BaseFidget", O, "RunnerFidgetBase");
  Set(206, "DustOff", O, "RunnerDustOff");
  Set(207, "LeadFidgetA", O, "RunnerLeadFidgetA");
  Set(208, "LeadFidgetB", O, "RunnerLeadFidgetB");
  Set(209, "TaggedHome", O, "TaggedAtHome");
  Set(210, "CheerFist", O, "CelebrateFistPump");
  Set(211, "CheerHighFive", O, "CelebrateHighFive");
  Set(212, "CheerHandshake", O, "CelebrateHandshake");
  Set(213, "CheerPointSky", O, "CelebratePointSky");
  Set(214, "CheerJump", O, "CelebrateJump");
  Set(215, "CreditsBow", H, "CreditsBow");
  Set(216, "Walk", C, "Walk", 1.0f, 1);
  Set(217, "Jog", C, "Jog", 1.0f, 1);
  Set(218, "CircleCheer", C, "CelebrateClap");
  // Umpires (actors 13-16), right-handed; signals are held until their
  // return to the stance.
  Set(219, "UmpBase", C, "UmpBaseReady");
  Set(220, "UmpSafe", H, "UmpSafe");
  Set(221, "UmpSafeEmphatic", H, "UmpSafeEmphatic");
  Set(222, "UmpOut", H, "UmpOut");
  Set(223, "UmpOutEmphatic", H, "UmpOutEmphatic");
  Set(224, "UmpFairFoul", H, "UmpFairFoul");
  Set(225, "UmpWallBall", H, "UmpWallBall");
  Set(226, "UmpPlate", C, "UmpPlateStand");
  Set(227, "UmpPlateReady", H, "UmpPlateReady");
  Set(228, "UmpPoint", H, "UmpPoint");
  Set(229, "UmpAppeal", H, "UmpAppeal");
  Set(230, "UmpStrike", H, "UmpStrike");
  Set(231, "UmpStrikeCalled", H, "UmpStrikeCalled");
  Set(232, "UmpStrikeThree", H, "UmpStrikeThree");
  Set(233, "UmpStrikeThreeCalled", H, "UmpStrikeThreeCalled");
  Set(234, "UmpStretch", H, "UmpStretch");
  Set(235, "UmpPitchCall", H, "UmpPitchCall");
}

}  // namespace

float TaskKit_FielderRunRate() { return ANIMKIT_FIELDER_SPEED / ANIMKIT_RUNNER_SPEED; }

const TaskFileRow* TaskKit_Row(int id) {
  if (id < 0 || id >= TASKKIT_TASK_COUNT) return nullptr;
  Build();
  return &g_Rows[id];
}

int Datakit_WriteActorTasks(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Animations")) return 0;
  Build();
  char path[KIT_PATH_CHARS];
  if (!KitFiles_JoinPath(path, sizeof(path), outDir, "Art/Animations/ActorTasks.vr")) return 0;
  return Datakit_WriteTaskFile(path, g_Rows, TASKKIT_TASK_COUNT);
}
