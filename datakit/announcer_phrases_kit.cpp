/*
 * Reads the announcer's phrase rows from a tab-separated file and turns their braced placeholders
 * into words. Loading checks each row and stops at the first bad one, leaving the list empty.
 * Expansion is a separate, later step that works on one text at a time, so a wrong placeholder
 * passes loading and shows up only as an empty result.
 */
#include "datakit/announcer_phrases_kit.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/sound_ids.h"
#include "datakit/sound_texts.h"
#include "league/club_names.h"

#ifndef VRNL_ANNOUNCER_PHRASES
#define VRNL_ANNOUNCER_PHRASES "datakit/text/announcer_phrases.txt"
#endif

const char kAnnouncerPhrasesFile[] = VRNL_ANNOUNCER_PHRASES;

namespace {

// Empty fields are kept, so n tabs give n + 1 fields: "3\t12\t\tHello" yields four, the third
// empty.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t')
      out.emplace_back();
    else if (c != '\r' && c != '\n')
      out.back() += c;
  }
  return out;
}

int Number(const std::string& s, int low, int high, int* value) {
  // Without this test an empty field would pass as 0, because strtol stops at once on the
  // terminator.
  if (s.empty()) return 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < low || v > high) return 0;
  *value = static_cast<int>(v);
  return 1;
}

// One placeholder's words: kind and number as written inside the braces.
std::string Fill(const std::string& inside, const NameTableRows* names) {
  const size_t blank = inside.find(' ');
  if (blank == std::string::npos) return "";
  const std::string kind = inside.substr(0, blank);
  int n = 0;
  if (kind == "closer") {
    // Only closers need the name tables; the club forms work with names null.
    if (!Number(inside.substr(blank + 1), 0, NAME_TABLE_CLOSERS - 1, &n) || names == nullptr) return "";
    return names->closers[n];
  }
  if (!Number(inside.substr(blank + 1), 0, CLUB_NAME_COUNT - 1, &n)) return "";
  const char* club = g_ClubNameTable[n];
  if (kind == "club") return club;
  if (kind == "city") return SoundTexts_TeamForm(club, 2);
  if (kind == "nick") return SoundTexts_TeamForm(club, 1);
  return "";
}

}  // namespace

int PhrasesKit_Load(const char* path, std::vector<KitPhrase>* out, std::string* error) {
  out->clear();
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    *error = std::string("cannot open ") + path;
    return 0;
  }
  std::set<std::pair<int, int>> seen;
  char buf[1024];
  int lineNo = 0, ok = 1;
  while (ok && std::fgets(buf, sizeof buf, f) != nullptr) {
    ++lineNo;
    const std::string line(buf);
    if (line.empty() || line[0] == '#' || line == "\n") continue;
    const std::vector<std::string> fields = Fields(line);
    KitPhrase p;
    // The order matters: the field count guards the indexing, and the pair enters seen only once
    // its numbers and text have passed.
    if (fields.size() != 4 || !Number(fields[0], 0, SOUND_TABLE_COUNT - 1, &p.table) ||
        !Number(fields[1], 0, 65535, &p.sample) || fields[3].empty() || !seen.insert({p.table, p.sample}).second) {
      *error = std::string(path) + ": line " + std::to_string(lineNo) + " is not a phrase row";
      ok = 0;
      break;
    }
    p.rule = fields[2];
    p.text = fields[3];
    out->push_back(p);
  }
  std::fclose(f);
  if (!ok) out->clear();
  return ok;
}

std::string PhrasesKit_Expand(const std::string& text, const NameTableRows* names) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out += text[i];
      continue;
    }
    const size_t close = text.find('}', i);
    if (close == std::string::npos) return "";
    const std::string words = Fill(text.substr(i + 1, close - i - 1), names);
    if (words.empty()) return "";
    out += words;
    // Resumes after the brace: in "{nick 3} wins" close is 7, and the loop goes on at 8.
    i = close;
  }
  return out;
}
