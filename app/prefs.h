// "exPrefs.bin", the front end's settings between runs, in the current
// directory: 38,004 bytes, seven blocks, little-endian, field by field:
//        0  17,432  the home team's record (league/team_game.h's image)
//   17,432  17,432  the visiting team's record
//   34,864     180  the stand-alone playoffs' option record (45 words)
//   35,044     108  the game record's preference block (27 words, from
//                   scheduledInnings on)
//   35,152   2,500  the derby block: two option words, the contestants, the
//                   top three, the longest and best-score tables (at block
//                   offsets 1,380 and 1,940)
//   37,652     172  the season option record (43 words)
//   37,824     180  the playoffs' option record again (the copy read last
//                   is the one kept)
// The team images write their player references as 0 and never take one
// from the file.
#pragma once

enum {
  PREFS_FILE_BYTES = 38004,
  PREFS_PREFERENCE_WORDS = 27,
  PREFS_DERBY_BLOCK_BYTES = 2500,
};

#define PREFS_FILE_NAME "exPrefs.bin"

// Writes the file; nothing when there is no game record or the file cannot
// be made (no error is reported). The file is replaced whole (a temporary
// file, then a rename): a write that fails or is killed leaves the old one.
void Prefs_Save();
// Reads the file into the same records, block by block, as far as it goes
// (a short file, one cut short, first sets the defaults, so what lies past
// its end is the defaults, and says so on standard error; bytes past 38,004
// are ignored). keepAttract 1 keeps the five attract words as they were;
// 0 clears the armed flag and the attract switch and sets the demo length
// to 120,000 ms. 0 when it cannot be opened (nothing changed), else 1.
int Prefs_Load(int keepAttract);
// The front end's defaults: the game record, the option records and both
// teams' set-up words; other words keep their values.
void Prefs_SetDefaults();
