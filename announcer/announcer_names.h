// The announcer's static name tables: which recorded name sample says
// which player. Row r of the long table (a full name, first name, one
// blank, surname) and of the short table (a surname) names sample r of the
// name sound tables; a row whose sample is 0 names nobody, so row 0 never
// gives a name. The closer table pairs nine relievers' full names with the
// phrase said when each comes in. The rows are written at build time from
// the data kit's rosters (vrnl-announcer-names), so they stay true when the
// rosters change.
#pragma once
#include <cstdint>

enum { ANNOUNCER_NAME_ROWS = 48, ANNOUNCER_NAME_TEXT = 64, ANNOUNCER_CLOSERS = 9 };

struct NameTableRow {
  char name[ANNOUNCER_NAME_TEXT];
  uint32_t sample;
};

extern const NameTableRow kLongNameTable[ANNOUNCER_NAME_ROWS];
extern const NameTableRow kShortNameTable[ANNOUNCER_NAME_ROWS];
extern const NameTableRow kCloserTable[ANNOUNCER_CLOSERS];
// The closers' phrase numbers, in the table's order.
extern const int kCloserSamples[ANNOUNCER_CLOSERS];
