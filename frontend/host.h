// What the front-end screens ask of the application shell above them: the
// front-end mode, starting or resuming a game, saving the preferences and
// repainting the main window behind a closed screen. The shell installs its
// table when the program starts (FrontendShell_Install); until then, and in
// tests of the screens, every call is answered by a stand-in that records
// nothing and changes nothing, so a screen can run without a program.
#pragma once

struct FrontendShellOps {
  void (*SetMode)(int mode);       // Frontend_SetMode of the shell
  int (*GetMode)();                // Frontend_GetMode
  void (*StartGame)();             // the prepared game starts ("PLAY BALL!")
  void (*RestartFromPause)();      // a suspended game goes on
  void (*SavePrefs)();             // "exPrefs.bin" is written
  void (*RedrawBackground)();      // the main window repaints behind the screen
};

// The shell's table (null puts the stand-ins back). It must outlive its
// installation. An entry left null keeps the stand-in.
void FrontendShell_Install(const FrontendShellOps* ops);

void Shell_SetMode(int mode);
// The current front-end mode; 0 (none yet) without a shell.
int Shell_GetMode();
void Shell_StartGame();
void Shell_RestartFromPause();
void Shell_SavePrefs();
void Shell_RedrawBackground();
