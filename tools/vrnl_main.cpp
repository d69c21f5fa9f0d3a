// vrnl: the game with its window. Runs from the run directory, where the
// data kit has written the data tree.
#include <string>

#include "app/frontend_host.h"
#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  App_InstallFrontendHost();
  std::string commandLine = Options_JoinCommandLine(argc, argv);
  int status = App_InitInstance(commandLine.c_str());
  if (status == APP_START_SECOND_COPY) return APP_EXIT_OK;
  if (status != APP_EXIT_OK) return status;
  return App_Run();
}
