// What the front end asks of the program that hosts it: the shell's state,
// the window's comings and goings, starting and resuming a game, the
// preference files, the derby's best tables, the message pump and attract
// mode. The front end is a library below the application shell, so it
// reaches the shell only through this table, which the shell installs when
// the program starts (FrontendHost_Install). Until then, and in tests of
// the front end, every call is answered by a stand-in that changes nothing:
// the shell stands in the front end, no game runs or starts, no file is
// read or written, nothing is pumped, attract mode is off.
#pragma once

struct FrontendHost {
  // 1 while the shell stands in the front end (not in a game, a movie, the
  // stadium view or the credits).
  int (*InFrontEnd)();
  // The window came back: frames run again (unless the program is ending).
  void (*Activate)();
  // The window went away: no frames until it is back, and a running game's
  // clock stands still (unless the program is ending).
  void (*Deactivate)();
  // The window closes: frames stop, the program ends and the engine shuts
  // down (once).
  void (*Close)();
  // The prepared game starts ("PLAY BALL!"): a game whose files are
  // damaged is refused and the front end stays; else the preferences are
  // saved, the front end leaves for the game and the engine starts it.
  void (*StartGame)();
  // The suspended game's scene is built again, so the game goes on.
  void (*RestartFromPause)();
  // The screen a suspended game asked for (0 and 3 the line-up screen, 1
  // and 2 the bullpen).
  int (*PausePhase)();
  // 1 once when "-ratelog" asks for a game at the first main screen (the
  // request is then used up), else 0.
  int (*TakeRateLogGame)();
  // The front end takes over after a game: the LOGIC step's last answer is
  // forgotten.
  void (*ForgetGameStep)();
  // "exPrefs.bin": read (1 when read; keepAttract 1 keeps the attract
  // words), the defaults, written.
  int (*LoadPrefs)(int keepAttract);
  void (*SetDefaultPrefs)();
  void (*SavePrefs)();
  // "hrbest.bin" into the game record's derby tables (1 when read).
  int (*LoadDerbyBest)();
  // The game record's derby tables into "hrbest.bin" (1 when written).
  int (*SaveDerbyBest)();
  // Hands the waiting events to the window procedure (1 when the program
  // is to end).
  int (*PumpMessages)();
  // Attract mode (app/attract.h of the shell): arm and disarm the idle
  // timer (each answers the armed flag), stop a running demo, the armed and
  // running flags, and start the idle time again.
  int (*AttractArm)();
  int (*AttractDisarm)();
  void (*AttractStop)();
  int (*AttractIsArmed)();
  int (*AttractIsRunning)();
  void (*AttractRestartIdle)();
  // A mouse button was released in the main window (the credits note it to
  // skip or vary their walk-off).
  void (*NoteClick)();
  // The stadium view of a park (the ballpark table's index): the shell
  // takes the window for the free view of the park, without players. 1 when
  // the view runs; 0 when its scene could not be built (the front end then
  // comes back as after a quit game).
  int (*EnterStadiumView)(int park);
  // 1 while a game's scene stands: a game is being played, or waits
  // suspended while the front end shows its line-up or bullpen.
  int (*GameRunning)();
};

// The host's table (null puts the stand-ins back). It must outlive its
// installation. An entry left null keeps its stand-in.
void FrontendHost_Install(const FrontendHost* host);

// The calls, each through the installed entry or its stand-in.
// 1 without a host.
int FrontendHost_InFrontEnd();
void FrontendHost_Activate();
void FrontendHost_Deactivate();
void FrontendHost_Close();
void FrontendHost_StartGame();
void FrontendHost_RestartFromPause();
// 0 without a host.
int FrontendHost_PausePhase();
// 0 without a host.
int FrontendHost_TakeRateLogGame();
void FrontendHost_ForgetGameStep();
// 0 (nothing read) without a host.
int FrontendHost_LoadPrefs(int keepAttract);
void FrontendHost_SetDefaultPrefs();
void FrontendHost_SavePrefs();
// 0 without a host.
int FrontendHost_LoadDerbyBest();
// 0 (nothing written) without a host.
int FrontendHost_SaveDerbyBest();
// 0 without a host.
int FrontendHost_PumpMessages();
// 0 (not armed) without a host.
int FrontendHost_AttractArm();
int FrontendHost_AttractDisarm();
void FrontendHost_AttractStop();
int FrontendHost_AttractIsArmed();
int FrontendHost_AttractIsRunning();
void FrontendHost_AttractRestartIdle();
// Nothing without a host.
void FrontendHost_NoteClick();
// 0 (no view) without a host.
int FrontendHost_EnterStadiumView(int park);
// 0 without a host.
int FrontendHost_GameRunning();
