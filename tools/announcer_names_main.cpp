// vrnl-announcer-names FILE: writes the announcer's name tables and its
// closer table as a C++ source, from the data kit's rosters (the rows the
// kit's name sound tables are spoken from). The file is only rewritten when
// its text changes, so an unchanged roster rebuilds nothing.
#include <cstdio>
#include <string>

#include "datakit/name_tables_kit.h"

namespace {

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

std::string Rows(const char* table, const char (*names)[NAME_TABLE_TEXT], int count, const int* samples) {
  std::string out = "const NameTableRow " + std::string(table) + "[" + std::to_string(count) + "] = {\n";
  for (int r = 0; r < count; ++r) {
    const int sample = samples != nullptr ? samples[r] : (names[r][0] != '\0' ? r : 0);
    out += "    {" + Quoted(names[r]) + ", " + std::to_string(sample) + "u},\n";
  }
  return out + "};\n";
}

std::string Existing(const char* path) {
  std::string text;
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrnl-announcer-names FILE\n");
    return 1;
  }
  static NameTableRows rows;
  if (!NameTablesKit_Build(&rows)) {
    std::fprintf(stderr, "vrnl-announcer-names: the roster set %s cannot be built\n", kNameTablesRosterFolder);
    return 1;
  }
  std::string text =
      "// Written by vrnl-announcer-names from the data kit's rosters; do not edit.\n"
      "#include \"announcer/announcer_names.h\"\n\n";
  text += Rows("kLongNameTable", rows.longNames, NAME_TABLE_ROWS, nullptr);
  text += Rows("kShortNameTable", rows.shortNames, NAME_TABLE_ROWS, nullptr);
  text += Rows("kCloserTable", rows.closers, NAME_TABLE_CLOSERS, kNameTableCloserSamples);
  text += "const int kCloserSamples[ANNOUNCER_CLOSERS] = {";
  for (int i = 0; i < NAME_TABLE_CLOSERS; ++i) text += (i ? ", " : "") + std::to_string(kNameTableCloserSamples[i]);
  text += "};\n";
  if (Existing(argv[1]) == text) return 0;
  FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
    std::fprintf(stderr, "vrnl-announcer-names: cannot write %s\n", argv[1]);
    if (f != nullptr) std::fclose(f);
    return 1;
  }
  return std::fclose(f) == 0 ? 0 : 1;
}
