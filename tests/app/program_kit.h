// Starting the real program for the tests that drive it on an X server: in
// a run folder of the test's own, its standard error into a file.
#pragma once
#include <sys/types.h>

#include <string>

// Starts VRNL_TEST_PROGRAM in dir, standard error into errFile: the child's
// pid (the caller ends it).
pid_t Program_StartIn(const std::string& dir, const std::string& errFile);
