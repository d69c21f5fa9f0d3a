// The batter's overlays: the batter card (bottom centre: logo, line-up
// number, name and position, the line of the day, and the period's average,
// home runs, runs batted in and stolen bases with his batting side) and the
// small batter box (bottom right: number, last name, average, home runs).
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;
struct LineupEntry;
struct PlayerRecord;
struct TeamGame;

struct HudBatterCard {
  EngineHandle logo, bars[5];
  HudLabel *name, *today, *avgTitle, *avg, *batsTitle, *bats, *hrTitle, *hr, *rbiTitle, *rbi, *sbTitle, *sb;
  int32_t wanted, shown, logoTeam;
};

struct HudBatterBox {
  EngineHandle bars[2];
  HudLabel *name, *avgTitle, *avg, *hrTitle, *hr;
  int32_t wanted;
};

extern HudBatterCard g_HudBatterCard;
extern HudBatterBox g_HudBatterBox;

// The side at bat and its batter at the plate (null without one), and the
// pitcher of the side in the field.
const TeamGame* Hud_BattingTeam();
const LineupEntry* Hud_CurrentBatter();
const PlayerRecord* Hud_CurrentPitcher();
// 1 when the player's team is the home side (in the derby: a club outside
// the American League's ids 0-13).
int Hud_IsHomeLogo(const PlayerRecord* p);
// A label in the in-game font under the group, or null when refused.
HudLabel* Hud_Label(int group, int size, float x, float y, const float colour[3]);

void HudCards_Forget();
void HudBatterCard_Create();
void HudBatterCard_Destroy();
void HudBatterCard_Fill();
void HudBatterCard_Show(int effect);
void HudBatterCard_Hide(int effect);

void HudBatterBox_Fill();
void HudBatterBox_Show();
void HudBatterBox_Hide();
