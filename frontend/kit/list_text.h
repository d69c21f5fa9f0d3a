// The texts of the player lists and of the print-outs: a player's list
// name with its tired mark, the mark taken off again, and a column padder.
#pragma once
#include <cstddef>

struct PlayerRecord;

enum { LIST_NAME_CHARS = 48 };  // "last, first *" or "last, first (120d)" of the record's 16-char names

// "Last, First" of the record into out (LIST_NAME_CHARS), with " *"
// appended when the player's fatigue is 0.01 or more.
void List_FormatPlayerName(const PlayerRecord* p, char* out);
// "Last, First (15d)" of the record into out (LIST_NAME_CHARS) while he
// is out injured (injury days 1 or more), else "Last, First".
void List_FormatPlayerInjury(const PlayerRecord* p, char* out);
// "Last, First" of the record alone into out (LIST_NAME_CHARS): the name
// text the lists' rows are matched by.
void List_FormatRecordName(const PlayerRecord* p, char* out);
// A copy of text into out (outSize bytes, cut to fit) with the first " *"
// taken out; the text unchanged when it holds none.
void Ui_StripHumanMark(const char* text, char* out, size_t outSize);
// Appends blanks to the text in buffer (bufferSize bytes) until it is width
// characters long (none when it already is as long or longer), then appends
// more. What does not fit the buffer is cut off; the text stays terminated.
void Text_PadAndAppend(char* buffer, size_t bufferSize, int width, const char* more);
