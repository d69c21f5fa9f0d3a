/*
 * Joins the program's arguments into one line and searches that line for each option, leaving the
 * answers in g_Shell. A parse sets all five switches, so an absent option clears what an earlier
 * parse had set.
 */
#include "app/options.h"

#include <cstring>

#include "app/shell.h"

std::string Options_JoinCommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

void Options_Parse(const char* commandLine) {
  // A null line counts as empty.
  const char* line = commandLine != nullptr ? commandLine : "";
  g_Shell.configSwitch = std::strstr(line, "-config") != nullptr ? 1 : 0;
  if (std::strstr(line, "-nomovies") != nullptr) {
    g_Shell.movieSwitch = 0;
  } else {
    g_Shell.movieSwitch = std::strstr(line, "-movies") != nullptr ? 1 : 0;
  }
  g_Shell.lobbySwitch = std::strstr(line, "-lobby") != nullptr ? 1 : 0;
  g_Shell.creditsTestSwitch = std::strstr(line, "-creditstest") != nullptr ? 1 : 0;
  g_Shell.rateLogSwitch = std::strstr(line, "-ratelog") != nullptr ? 1 : 0;
}
