// The program's start-up and main loop. The loop polls: every pass runs
// one engine frame and one timer update unless the window is in the
// background, then hands every waiting event to the window's procedure.
// Only a game frame sleeps, for a step about to fall due (app/frame_pace.h).
#include "app/game_app.h"

#include <cstdio>

#include "app/engine_frame.h"
#include "app/options.h"
#include "app/rate_log.h"
#include "app/registry.h"
#include "app/shell.h"
#include "core/timer.h"
#include "frontend/frame/main_frame.h"
#include "league/sim_pool.h"
#include "platform/process.h"
#include "platform/path.h"
#include "platform/events.h"
#include "platform/instance.h"
#include "platform/settings.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {
SettingsKey* s_registryKey = nullptr;
int s_instanceHeld = 0;

// Another copy runs in this run directory: bring it forward. This copy has
// no window to hold a box with an OK button, so it says what it did.
void RaiseFirstCopy() {
  const int raised = Instance_NotifyFirst();
  std::fprintf(stderr, "%s\n",
               raised ? "Varnel 2000 is already running.  Its window has been brought forward."
                      : "Varnel 2000 is already running.");
}
}  // namespace

int App_InitInstance(const char* commandLine) {
  char runDir[4096];
  if (Path_GetCurrentDir(runDir, sizeof runDir) == 0) runDir[0] = '\0';
  int instance = Instance_Acquire(runDir);
  if (instance == 0) {
    RaiseFirstCopy();
    App_ExitInstance();
    return APP_START_SECOND_COPY;
  }
  if (instance < 0) {
    std::fprintf(stderr, "vrnl: %s\n", Instance_ErrorText());
    App_ExitInstance();
    return APP_EXIT_INSTANCE_FAILED;
  }
  s_instanceHeld = 1;
  // The pool server, its workers and any library's helper (a message box's)
  // must not outlive the program, nor keep the run folder's lock.
  Process_EndChildrenWithParent();
  Options_Parse(commandLine);
  RateLog_Begin();
  // QuickSIM's workers are forked by a copy made now, while the program
  // runs one thread: once the window, the graphics and the sound have their
  // threads, no copy of this process may be made.
  SimPool_StartServer();
  int video = Window_Open(APP_WINDOW_TITLE, PICTURE_WIDTH, PICTURE_HEIGHT);
  if (video != VIDEO_OK) {
    if (video == VIDEO_NO_DISPLAY) {
      std::fprintf(stderr, "vrnl: no display was found: %s\n", Video_ErrorText());
    } else {
      std::fprintf(stderr, "vrnl: the window could not be opened: %s\n", Video_ErrorText());
    }
    App_ExitInstance();
    return video == VIDEO_NO_DISPLAY ? APP_EXIT_NO_DISPLAY : APP_EXIT_START_FAILED;
  }
  Window_SetCursorVisible(0);
  // Without the settings key the program goes on.
  if (Registry_CreateKey(&s_registryKey, APP_REGISTRY_PATH) != 0) s_registryKey = nullptr;
  Timer_InitAll();
  if (Engine_StartUp() == 0) {
    App_ExitInstance();
    return APP_EXIT_START_FAILED;
  }
  return APP_EXIT_OK;
}

void App_FocusMainWindow() { Window_Raise(); }

int App_PumpMessages() {
  Instance_Poll();
  int quit = 0;
  EventRecord e;
  while (Events_Poll(&e) == 1) {
    if (e.kind == EVENT_QUIT) {
      quit = 1;
      continue;
    }
    if (Frame_WindowProc(&e) == 1) quit = 1;
  }
  if (quit == 1) g_Shell.quitSeen = 1;
  return quit;
}

int App_ServicePass() {
  if (Engine_Frame() != 0) return 1;
  Timer_UpdateAll();
  return 0;
}

void App_WaitWhileIdle() {
  // A game paces its own frames. The front end's main screen and a program
  // that is hidden or in the background have nothing to do until an event
  // comes or a timer is due: they sleep till then, so an idle program costs
  // next to nothing.
  if (g_Shell.appSuspended == 0 && g_Shell.appState != APP_STATE_FRONTEND) return;
  // While suspended no timer runs: only an event ends the sleep.
  int32_t wait = g_Shell.appSuspended != 0 ? APP_IDLE_WAIT_MAX_MS : Timer_MsToNextExpiry();
  if (wait < 0 || wait > APP_IDLE_WAIT_MAX_MS) wait = APP_IDLE_WAIT_MAX_MS;
  Events_Wait(wait);
}

int App_Run() {
  for (;;) {
    if (g_Shell.appSuspended == 0 && App_ServicePass() != 0) break;
    App_PumpMessages();
    RateLog_Tick();
    if (g_Shell.quitSeen != 0 || g_Shell.engineShutDownDone != 0) break;
    App_WaitWhileIdle();
  }
  return App_ExitInstance();
}

int App_ExitInstance() {
  g_Shell.appSuspended = 1;
  g_Shell.appExiting = 1;
  Window_SetCursorVisible(1);
  Engine_ShutDown();
  Timer_ClearAll();
  Window_Close();
  Registry_CloseKey(s_registryKey);
  s_registryKey = nullptr;
  SimPool_StopServer();
  if (s_instanceHeld != 0) Instance_Release();
  s_instanceHeld = 0;
  return APP_EXIT_OK;
}
