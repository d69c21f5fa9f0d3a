/*
 * Routes printer lookup and printing through a table of function pointers, which is the CUPS table
 * until another is set. The public functions check their arguments and the table's entries before
 * each call, so the CUPS functions do no checks of their own.
 */
#include "platform/print_cups.h"

#include <cups/cups.h>

#include <cstdio>

namespace {

int CupsDefaultPrinter(char* name, int size, void*) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (dest == nullptr) return 0;
  std::snprintf(name, (size_t)size, "%s", dest->name);
  cupsFreeDests(1, dest);
  return name[0] != 0 ? 1 : 0;
}

int CupsSendFile(const char* printer, const char* path, const char* title, void*) {
  const int job = cupsPrintFile(printer, path, title, 0, nullptr);
  return job > 0 ? job : 0;
}

const PrintSpooler kCups = {CupsDefaultPrinter, CupsSendFile, nullptr};
// Only the pointer is kept, so a table that is set must outlive its use.
const PrintSpooler* s_spooler = &kCups;

}  // namespace

void PrintCups_SetSpooler(const PrintSpooler* spooler) { s_spooler = spooler != nullptr ? spooler : &kCups; }

int PrintCups_DefaultPrinter(char* name, int size) {
  if (name == nullptr || size <= 0) return 0;
  // Emptied first, so CupsDefaultPrinter and other spoolers start from a terminated string.
  name[0] = 0;
  return s_spooler->DefaultPrinter != nullptr ? s_spooler->DefaultPrinter(name, size, s_spooler->user) : 0;
}

int PrintCups_SendFile(const char* printer, const char* path, const char* title) {
  if (printer == nullptr || path == nullptr || s_spooler->SendFile == nullptr) return 0;
  return s_spooler->SendFile(printer, path, title != nullptr ? title : "", s_spooler->user);
}
