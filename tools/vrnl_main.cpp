// vrnl: the game with its window. Runs from the run directory, where the
// data kit has written the data tree.
#include <string>

#include "app/window/frontend_modes.h"
#include "app/game_app.h"
#include "app/window/main_frame.h"
#include "app/options.h"
#include "app/shell_front.h"

int main(int argc, char** argv) {
  static const ShellFrontOps front = {
      Frontend_Step, Frontend_Leave, Frontend_SetMode, Frontend_GetMode, Frame_WindowProc, Season_GetMilestoneCode,
      Frontend_DisableMenuBar, Frame_RedrawBackground,
  };
  ShellFront_Install(&front);
  Frontend_InstallShell();
  std::string commandLine = Options_JoinCommandLine(argc, argv);
  int status = App_InitInstance(commandLine.c_str());
  if (status == APP_START_SECOND_COPY) return APP_EXIT_OK;
  if (status != APP_EXIT_OK) return status;
  return App_Run();
}
