// Rules of one game decided from its set-up before the line-ups are made.
#pragma once

// Sets g_Game->dhRule from g_Game->dhOption and the home club (see
// game_rules.cpp for the rule). Nothing without a game record.
void Game_ApplyDHRule();
