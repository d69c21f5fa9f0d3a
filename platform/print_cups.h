// The machine's printers through CUPS: whether a default printer is set up,
// and sending a finished PDF to it as one job. Tests and machines without a
// print server put a stand-in spooler in place of CUPS.
#pragma once

enum { PRINTER_NAME_CHARS = 128 };

// What the print layer asks of a spooler; the real one is CUPS.
struct PrintSpooler {
  // 1 and the default printer's name into name, or 0 when none is set up.
  int (*DefaultPrinter)(char* name, int size, void* user);
  // Sends the file as a job called title to the printer: the job's id
  // (above 0), or 0 when the spooler refused it.
  int (*SendFile)(const char* printer, const char* path, const char* title, void* user);
  void* user;
};

// Puts a stand-in spooler in place of CUPS (null puts CUPS back).
void PrintCups_SetSpooler(const PrintSpooler* spooler);
// 1 and the default printer's name, or 0 when no printer is set up.
int PrintCups_DefaultPrinter(char* name, int size);
// Prints the file on the printer: the job id, 0 on failure.
int PrintCups_SendFile(const char* printer, const char* path, const char* title);
