// The crowd's reactions to plays: at each at-bat start, on every counted
// pitch, while the ball is live, on the umpire's calls, on steals, close
// plays, runs and home runs. Each decides from the game record, the crowd's
// excitement and the at-bat's leverage (audio/crowd.h) which CrowdGeneral
// reaction sounds, at what volume, priority and end mask, and whether a
// heckler or the organ joins in. All are inert unless Crowd_Active().
#pragma once

void GameSound_LiveBallCrowd();
void GameSound_HomeRunCrowd();
void GameSound_AtBatCrowd();
void GameSound_PopUpHeckle();
void Crowd_PitchCrowd();
void Crowd_CrowdReaction();
void GameSound_RunScoredCrowd();
void Crowd_StealCrowd();
void Crowd_RunnerCrowd(int runnerSlot, int callCode);
void Crowd_AdvanceCrowd(int base, int runnerSlot);
void GameSound_CloseCallCrowd(int runnerSlot);
void Crowd_StartGame();
void Crowd_FielderCrowd();
void Crowd_AnnouncerCrowd();
// The cheer for a play's runs, by how many scored.
void GameSound_RunsCrowd();
// The chant sample 0..21 of a first name, or -1.
int GameSound_FirstNameChant(const char* firstName);

// What the crowd reads of the announcer's note of the last batted ball
// (announcer/api/announcer_facts.h): the landing point's distance from home
// and the fence's at its bearing, feet. Before the announcer has noted a
// ball (its note all zeros) the ball's own landing point stands in for the
// flight. The play's runs: what the batting side has scored since the pitch
// began (0-4).
float CrowdInputs_FlightDistance();
float CrowdInputs_FenceDistance();
int CrowdInputs_PlayRuns();
