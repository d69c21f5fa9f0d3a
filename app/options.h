// The command-line options, each found by substring anywhere in the whole
// command line (also inside a longer word; case counts): "-config" sets
// the config switch (read by nothing), "-nomovies" sets the movie switch
// to 0 and otherwise "-movies" to 1, "-lobby" the lobby switch;
// "-creditstest" (for tests only) runs the credits sequence once the front
// end reaches its main screen; "-ratelog" (for the benchmarks) starts a
// game there and logs the steps and frames of every second (app/rate_log.h).
#pragma once
#include <string>

// The arguments after the program's name joined by single blanks.
std::string Options_JoinCommandLine(int argc, char** argv);
// Sets g_Shell's option switches from the command line.
void Options_Parse(const char* commandLine);
