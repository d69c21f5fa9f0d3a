// The announcer as the game sees it, and its stand-ins.
#include "announcer/api/announcer.h"
#include "announcer/api/announcer_facts.h"

#include "core/seams/seam.h"

namespace {
// The table last given to Announcer_Install, kept by pointer and not copied, so it must stay alive
// as long as it is installed. Until then, or after null is installed, forwarded calls go nowhere.
// Only Live reads it.
const AnnouncerOps* s_ops = nullptr;

// The one place that decides between the announcer and the stand-in.
const AnnouncerOps* Live() { return Seam_GameHeard() ? s_ops : nullptr; }

// Without the phrase tables every call says nothing and draws nothing from
// the random streams, so each call is only forwarded: to the announcer's
// entry when it runs one, else nowhere.
void Forward(void (*AnnouncerOps::*entry)()) {
  // Live is asked again on each call, so a new table or a changed answer from Seam_GameHeard takes
  // effect at the next call.
  const AnnouncerOps* o = Live();
  // The table is tested first because reading the entry goes through it; a table may also leave
  // single entries null. The brackets around o->*entry are needed, since a call binds tighter than
  // the member-pointer operator.
  if (o != nullptr && o->*entry != nullptr) (o->*entry)();
}

// The compiler picks the overload from the type of the entry named, so an entry's parameter list
// in AnnouncerOps must match one of these three exactly.
void Forward(void (*AnnouncerOps::*entry)(int), int a) {
  const AnnouncerOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(a);
}

void Forward(void (*AnnouncerOps::*entry)(int, int), int a, int b) {
  const AnnouncerOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(a, b);
}
}  // namespace

// Swaps the whole table in one assignment and calls nothing in the old or the new one.
void Announcer_Install(const AnnouncerOps* ops) { s_ops = ops; }

// Like the other wrappers this returns nothing, so the game cannot tell whether an entry ran.
void Announcer_Update() { Forward(&AnnouncerOps::Update); }
void Announcer_BeginGame() { Forward(&AnnouncerOps::BeginGame); }
void Announcer_DerbyUpdate() { Forward(&AnnouncerOps::DerbyUpdate); }
void Announcer_StartGame() { Forward(&AnnouncerOps::StartGame); }
void Announcer_ResetForPitch() { Forward(&AnnouncerOps::ResetForPitch); }
void Announcer_StartHalfInning() { Forward(&AnnouncerOps::StartHalfInning); }

void Announcer_PrePitchRemark() { Forward(&AnnouncerOps::PrePitchRemark); }
void Announcer_NextBatter() { Forward(&AnnouncerOps::NextBatter); }
void Announcer_StartAtBat() { Forward(&AnnouncerOps::StartAtBat); }
void Announcer_PitchingChange() { Forward(&AnnouncerOps::PitchingChange); }
void Announcer_WalkRemark() { Forward(&AnnouncerOps::WalkRemark); }
void Announcer_DeadBallRemark() { Forward(&AnnouncerOps::DeadBallRemark); }
// A headless game skips its pre-game at once because nobody watches it; a
// heard one (the runner's record of calls) lets its opening call play on,
// as it plays for a player who does not skip.
void Announcer_Interrupt() {
  // Two conditions must hold: the game is shown, tested here, and heard, tested in Live.
  if (Seam_GameShown()) Forward(&AnnouncerOps::Interrupt);
}
void Announcer_EjectionCall(int which) { Forward(&AnnouncerOps::EjectionCall, which); }

void Announcer_PitchRemark() { Forward(&AnnouncerOps::PitchRemark); }
// A float parameter fits none of the Forward overloads, so the same two tests are written out
// here, as in Announcer_PlayResultCall and Announcer_Throw.
void Announcer_NotePitch(float errorRadius) {
  const AnnouncerOps* o = Live();
  if (o != nullptr && o->NotePitch != nullptr) o->NotePitch(errorRadius);
}
void Announcer_PickoffRemark(int base) { Forward(&AnnouncerOps::PickoffRemark, base); }
void Announcer_PickoffOnce() { Forward(&AnnouncerOps::PickoffOnce); }
// The speed is passed on unconverted. PB_PitchSpeed answers in feet per second, so a caller
// starting from it has to convert first: 132 ft/s is 90 mph.
void Announcer_PlayResultCall(int pitchResult, int pitchType, float speedMph) {
  const AnnouncerOps* o = Live();
  if (o != nullptr && o->PlayResultCall != nullptr) o->PlayResultCall(pitchResult, pitchType, speedMph);
}
void Announcer_BallGetsAwayCall() { Forward(&AnnouncerOps::BallGetsAwayCall); }
void Announcer_AfterPitch() { Forward(&AnnouncerOps::AfterPitch); }

void Announcer_FlagContact() { Forward(&AnnouncerOps::FlagContact); }
void Announcer_RecordContact() { Forward(&AnnouncerOps::RecordContact); }
void Announcer_FlightCall(int a, int b) { Forward(&AnnouncerOps::FlightCall, a, b); }
void Announcer_InsideParkHomeRun() { Forward(&AnnouncerOps::InsideParkHomeRun); }
void Announcer_OutOfPlayRemark() { Forward(&AnnouncerOps::OutOfPlayRemark); }
void Announcer_QueueBallPhrase() { Forward(&AnnouncerOps::QueueBallPhrase); }
void Announcer_HangTimeRemark() { Forward(&AnnouncerOps::HangTimeRemark); }
void Announcer_Throw(int relayAnswer, float targetX, float targetY, float targetZ) {
  const AnnouncerOps* o = Live();
  if (o != nullptr && o->Throw != nullptr) o->Throw(relayAnswer, targetX, targetY, targetZ);
}
void Announcer_FielderRemark() { Forward(&AnnouncerOps::FielderRemark); }
void Announcer_FielderRemark2() { Forward(&AnnouncerOps::FielderRemark2); }
void Announcer_BallInPlayResult() { Forward(&AnnouncerOps::BallInPlayResult); }
void Announcer_AtBatResult() { Forward(&AnnouncerOps::AtBatResult); }
void Announcer_DoublePlay(int runnerSlot, int outKind) { Forward(&AnnouncerOps::DoublePlay, runnerSlot, outKind); }
void Announcer_ErrorRemark(int hitPossible) { Forward(&AnnouncerOps::ErrorRemark, hitPossible); }

void Announcer_StealRemark() { Forward(&AnnouncerOps::StealRemark); }
void Announcer_RunScored(int runnerSlot) { Forward(&AnnouncerOps::RunScored, runnerSlot); }
void Announcer_ScoringPlay(int runnerSlot, int baseReached) {
  Forward(&AnnouncerOps::ScoringPlay, runnerSlot, baseReached);
}
void Announcer_RunRemark() { Forward(&AnnouncerOps::RunRemark); }
void Announcer_RunnerRemark(int runnerSlot) { Forward(&AnnouncerOps::RunnerRemark, runnerSlot); }
void Announcer_RunnerAdvanceCall(int runnerSlot) { Forward(&AnnouncerOps::RunnerAdvanceCall, runnerSlot); }
void Announcer_SlideCall(int slideTask) { Forward(&AnnouncerOps::SlideCall, slideTask); }
// The base comes first and the runner slot second, the reverse of Announcer_ScoringPlay. Both are
// int, so swapped arguments would compile unnoticed.
void Announcer_BaseRunningRemark(int base, int runnerSlot) {
  Forward(&AnnouncerOps::BaseRunningRemark, base, runnerSlot);
}

void Announcer_BullpenRemark() { Forward(&AnnouncerOps::BullpenRemark); }
void Announcer_DerbySwingRemark(int noSwing) { Forward(&AnnouncerOps::DerbySwingRemark, noSwing); }
void Announcer_GameOver() { Forward(&AnnouncerOps::GameOver); }

// The crowd's view of the announcer's facts.
namespace {
// Has static lifetime, so its address can be handed out at any time while no facts are installed.
const AnnouncerCrowdFacts kNoFacts = {};
const AnnouncerCrowdFacts* s_facts = nullptr;
// The address of the owner's pointer, not the pitcher himself: when the owner stores another
// pitcher there, the next read sees him without a new install.
PlayerRecord* const* s_inningPitcher = nullptr;
}  // namespace

void Announcer_InstallCrowdFacts(const AnnouncerCrowdFacts* facts) { s_facts = facts; }
// Does not go through Live, so installed facts are answered even when the game is not heard. The
// result is never null, which lets the three getters below use it untested.
const AnnouncerCrowdFacts* Announcer_GetCrowdFacts() { return s_facts != nullptr ? s_facts : &kNoFacts; }
int Announcer_GetCloseTake() { return Announcer_GetCrowdFacts()->close_take; }
int Announcer_GetIntentionalPitches() { return Announcer_GetCrowdFacts()->intentional_pitches; }
// Points into the record current at this moment; a pointer kept across Announcer_InstallCrowdFacts
// still refers to the earlier record.
const BattedBallNote* Announcer_GetBattedBall() { return &Announcer_GetCrowdFacts()->batted_ball; }
void Announcer_InstallInningPitcher(PlayerRecord* const* note) { s_inningPitcher = note; }
// Null has two causes, no variable installed or a variable that holds null, so callers must test
// the result.
const PlayerRecord* Announcer_GetInningPitcher() { return s_inningPitcher != nullptr ? *s_inningPitcher : nullptr; }
