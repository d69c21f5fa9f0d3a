// A front-end mode of the test's choosing and a season-mode Season with the
// team count and human clubs it sets; both put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "frontend/frame/frontend_modes.h"
#include "league/season.h"

class KitModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTeams_ = g_SeasonMode.numTeams;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) savedFlags_[i] = g_SeasonMode.teams[i].userFlag;
    Frontend_Reset();
    SetSeason(FRONTEND_MODE_MAIN, 32);
  }
  void TearDown() override {
    Frontend_Reset();
    g_SeasonMode.numTeams = savedTeams_;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) g_SeasonMode.teams[i].userFlag = savedFlags_[i];
  }
  // The mode first: leaving season mode lets the season go.
  void SetSeason(int mode, int teams) {
    Frontend_SetMode(mode);
    g_SeasonMode.numTeams = teams;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) g_SeasonMode.teams[i].userFlag = 0;
  }

 private:
  int savedTeams_ = 0;
  int savedFlags_[SEASON_MAX_TEAMS] = {};
};
