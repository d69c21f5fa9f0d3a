// The announcer's phrases as the kit speaks them: one data file
// (datakit/text/announcer_phrases.txt) of rows "table, sample, the rule that
// speaks it, the text", tab-separated, '#' starting a comment line. A text
// may name a club ({club N}: "City Nickname", {city N}, {nick N}, N 0-31)
// or a row of the closer table ({closer K}, K 0-8); the kit fills those in
// from its own club names and rosters.
#pragma once
#include <string>
#include <vector>

#include "datakit/name_tables_kit.h"

struct KitPhrase {
  int table, sample;
  std::string rule;
  std::string text;  // as written, placeholders and all
};

// The data file the build compiles in.
extern const char kAnnouncerPhrasesFile[];

// Reads the file: 1, or 0 with a message in error (a line that is not four
// fields, a number out of range, a sample listed twice, an empty text).
int PhrasesKit_Load(const char* path, std::vector<KitPhrase>* out, std::string* error);
// The text with its placeholders filled in ("" for an unknown one, so a bad
// text says nothing rather than something untrue).
std::string PhrasesKit_Expand(const std::string& text, const NameTableRows* names);
