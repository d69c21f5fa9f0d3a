// The derby's best tables on disk: "hrbest.bin" holds the table of the 20
// best derby scores followed by the table of the 20 longest derby home runs
// of the game record, 20 entries of 28 bytes each (1,120 bytes in all,
// little-endian, field by field).
#pragma once

struct ByteReader;
struct ByteWriter;
struct DerbyBestEntry;

enum {
  DERBY_BEST_FILE_BYTES = 1120,
};

#define DERBY_BEST_FILE_NAME "hrbest.bin"

// Writes both tables of g_Game to "hrbest.bin" (through a temporary file, so
// that a failed write leaves the old file whole): 1, or 0 on failure or
// without a game record.
int Derby_SaveBest();
// Fills both tables of g_Game from "hrbest.bin". A file that is missing,
// unreadable or not exactly 1,120 bytes long gives zero-filled tables; a
// table is never left half-read. 1 when the file was read, else 0.
int Derby_LoadBest();
// An entry's words: DerbyBest_WriteEntry and DerbyBest_ReadEntry
// (core/derby.h).
