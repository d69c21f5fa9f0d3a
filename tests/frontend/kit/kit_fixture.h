// A front-end mode of the test's choosing and a season-mode Season with the
// team count and human clubs it sets; both put back afterwards.
#pragma once
#include <gtest/gtest.h>


#include "frontend/shell.h"
#include "league/season.h"

class KitModeTest : public ::testing::Test {
 protected:
  static int& Mode() {
    static int mode = 0;
    return mode;
  }
  void SetUp() override {
    static const FrontendShellOps ops = {nullptr, [] { return Mode(); }, nullptr, nullptr, nullptr, nullptr};
    FrontendShell_Install(&ops);
    savedTeams_ = g_SeasonMode.numTeams;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) savedFlags_[i] = g_SeasonMode.teams[i].userFlag;
    SetSeason(1, 32);
  }
  void TearDown() override {
    FrontendShell_Install(nullptr);
    g_SeasonMode.numTeams = savedTeams_;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) g_SeasonMode.teams[i].userFlag = savedFlags_[i];
  }
  void SetSeason(int mode, int teams) {
    Mode() = mode;
    g_SeasonMode.numTeams = teams;
    for (int i = 0; i < SEASON_MAX_TEAMS; ++i) g_SeasonMode.teams[i].userFlag = 0;
  }

 private:
  int savedTeams_ = 0;
  int savedFlags_[SEASON_MAX_TEAMS] = {};
};
