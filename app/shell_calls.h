// What the main window and the front-end modes call of the rest of the
// application shell: the engine's start and shutdown, the preference files,
// saving a season, the message pump and the attract-mode demo. These are
// defined by the shell's modules beside this one (the engine frame, the
// preference files, the registry and saves, the main loop, the attract
// demo); the front end only calls them.
#pragma once

// The engine: runs the whole shutdown once, whichever way it is reached.
void Engine_ShutDown();
// Builds and starts the prepared game (the caller sets the application state).
void GameEngineStart();
// Rebuilds the scene of a game suspended into a front-end screen.
void GameEngineRestartFromPause();

// "exPrefs.bin": 1 when read, 0 when it cannot be opened (memory unchanged).
// keepAttract 1 keeps the attract words of memory.
int Prefs_Load(int keepAttract);
void Prefs_SetDefaults();
void Prefs_Save();

// Saves the current season where the user chooses: 1 when saved.
int Saves_SaveSeason();

// Handles every waiting event of the window and answers at once.
void App_PumpMessages();

// The attract-mode demo.
int Attract_Arm();        // the armed flag afterwards
int Attract_Disarm();     // the armed flag afterwards
void Attract_StopDemo();  // ends a running demo at once
int Attract_IsArmed();    // 1 while the idle timer counts
int Attract_IsRunning();  // 1 while the demo game runs
// The idle time starts again (a key, a mouse move or a joystick move).
void Attract_RestartIdle();
