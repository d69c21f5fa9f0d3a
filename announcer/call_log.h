// The record of every call heard, as `vrnl-sim --calls FILE` writes it: one
// line per call when its first sample starts, the game clock in seconds,
// the word "announcer" (or "crowd" for the crowd's events), the (table,
// sample) pieces as file samples, and for the announcer the pieces' texts
// joined as the listener hears them; for the crowd what the sound is (bed,
// reaction, heckle, vendor, answer, organ, chant, stadium, airplane), the
// words of a spoken one in quotes, the volume it starts at and any wait
// before it sounds. The texts come from the kit's list of
// what each spoken sample says ("Sounds/SpokenTexts.txt"). Nothing is
// written while no record is open; the record changes nothing of a game.
#pragma once
#include <cstdio>

struct SampleRef;

// Reads the kit's texts: 1, or 0 when the file is missing or unreadable (the
// record then carries the pieces without their words).
int CallLog_LoadTexts(const char* path);
// Starts writing to out (null stops), the crowd's sounds with the calls;
// the caller owns the file.
void CallLog_Open(FILE* out);
int CallLog_IsOpen();

// The announcer queue's pump, noting the call it starts.
void CallLog_PumpQueue();
// A line the announcer plays at once, outside its queue (the park's
// announcer bringing a batter up): pieces in the order heard.
void CallLog_Played(const SampleRef* pieces, int count);

// The text of a piece as the announcer addresses it (a slot of a per-game
// table is mapped to its file sample): "" when unknown.
const char* CallLog_Text(int table, int sample);
// The file sample that a piece addresses.
int CallLog_FileSample(int table, int sample);
