// The announcer's name tables as the kit's rosters make them: 48 rows of
// full names ("First Last") and of surnames, row r naming the recorded
// name sample r of the name sound tables; row 0 is left empty, as sample
// 0 never names anyone. Rows 1..47 are 47 different full names of the Demo
// roster set's clubs of the attract game (Oakmont and Westfield): their
// major leaguers first, one of each club by turns in roster order, so both
// sides of the demo game are named, then their other players. Built from
// the kit's own roster set (made again, from its seed, as the roster writer
// makes it), so a change of rosters keeps the tables true.
#pragma once

enum { NAME_TABLE_ROWS = 48, NAME_TABLE_TEXT = 64 };
enum { NAME_TABLE_FIRST_CLUB = 18, NAME_TABLE_SECOND_CLUB = 23 };
// The closer table's nine relievers: the closer (role 4) of each club in
// the order of the two clubs above, then clubs 0, 1, 2 ..., each a full name
// the long name table also holds where he plays for those two clubs.
enum { NAME_TABLE_CLOSERS = 9 };
// The phrase (AnnouncerGeneric sample) said when each of them comes in.
extern const int kNameTableCloserSamples[NAME_TABLE_CLOSERS];

struct NameTableRows {
  char longNames[NAME_TABLE_ROWS][NAME_TABLE_TEXT];
  char shortNames[NAME_TABLE_ROWS][NAME_TABLE_TEXT];
  char closers[NAME_TABLE_CLOSERS][NAME_TABLE_TEXT];
};

// The folder of the roster set the rows come from, under the run folder.
extern const char kNameTablesRosterFolder[];

// Builds the roster set and fills the rows: 1, or 0 when it cannot be
// built (rows then all empty). The shared statistics store and player
// cursor are put back as they were.
int NameTablesKit_Build(NameTableRows* rows);
