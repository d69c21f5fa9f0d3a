// vrnl-export-names LIBRARY: gives a built back-end its decorated export
// names. The interface's names carry an "@" ("_GFX_Flip@0"), which the
// assembler and the linkers read as a symbol version, so the back-ends are
// compiled and linked with a "." in its place ("_GFX_Flip.0") and this step
// then writes the "@" into the library's string tables and rebuilds its
// symbol hash table, making the decorated names real dynamic symbols that
// dlsym finds. The library must be linked with the SysV hash table only.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <string>
#include <vector>

#include "backends/backend_interface.h"

namespace {
int Fail(const char* what, const char* path) {
  std::fprintf(stderr, "vrnl-export-names: %s: %s\n", path, what);
  return 1;
}

uint32_t ElfHash(const char* name) {
  uint32_t h = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    h = (h << 4) + *p;
    const uint32_t g = h & 0xF0000000u;
    if (g) h ^= g >> 24;
    h &= ~g;
  }
  return h;
}

// Replaces every NUL-delimited occurrence of each linked name in the string
// table; the count of names written.
int RenameIn(std::vector<char>& file, size_t offset, size_t size) {
  int renamed = 0;
  for (const char* decorated : kBackEndExportNames) {
    std::string linked = decorated;
    linked[linked.find('@')] = '.';
    const size_t n = linked.size() + 1;
    for (size_t at = offset; at + n <= offset + size; ++at) {
      if ((at == offset || file[at - 1] == '\0') && std::memcmp(&file[at], linked.c_str(), n) == 0) {
        std::memcpy(&file[at], decorated, n - 1);
        ++renamed;
      }
    }
  }
  return renamed;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrnl-export-names LIBRARY\n");
    return 2;
  }
  const char* path = argv[1];
  FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return Fail("cannot open", path);
  std::vector<char> file;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) file.insert(file.end(), chunk, chunk + got);
  std::fclose(in);
  if (file.size() < sizeof(Elf64_Ehdr)) return Fail("not an ELF file", path);
  Elf64_Ehdr eh;
  std::memcpy(&eh, file.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff + uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr) > file.size())
    return Fail("not a 64-bit ELF file", path);
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  std::memcpy(sections.data(), &file[eh.e_shoff], eh.e_shnum * sizeof(Elf64_Shdr));
  for (const Elf64_Shdr& s : sections) {
    if (s.sh_type != SHT_NOBITS && s.sh_offset + s.sh_size > file.size()) return Fail("a section lies past the end", path);
    if (s.sh_type == SHT_GNU_HASH) return Fail("has a GNU hash table; link with --hash-style=sysv", path);
  }
  const Elf64_Shdr* dynsym = nullptr;
  const Elf64_Shdr* hash = nullptr;
  for (const Elf64_Shdr& s : sections) {
    if (s.sh_type == SHT_DYNSYM) dynsym = &s;
    if (s.sh_type == SHT_HASH) hash = &s;
  }
  if (dynsym == nullptr || hash == nullptr || dynsym->sh_link >= sections.size()) return Fail("no dynamic symbols", path);
  const Elf64_Shdr& dynstr = sections[dynsym->sh_link];
  const int renamed = RenameIn(file, dynstr.sh_offset, dynstr.sh_size);
  if (renamed != BACKEND_EXPORT_COUNT) {
    char text[80];
    std::snprintf(text, sizeof text, "%d of the %d exports found", renamed, BACKEND_EXPORT_COUNT);
    return Fail(text, path);
  }
  for (const Elf64_Shdr& s : sections)
    if (s.sh_type == SHT_STRTAB && &s != &dynstr) RenameIn(file, s.sh_offset, s.sh_size);

  // The SysV hash table over the new names: nbucket, nchain, buckets, chains.
  const size_t count = dynsym->sh_size / sizeof(Elf64_Sym);
  uint32_t* table = reinterpret_cast<uint32_t*>(&file[hash->sh_offset]);
  const uint32_t nbucket = table[0];
  if (nbucket == 0 || table[1] != count || (2 + nbucket + count) * 4 > hash->sh_size) return Fail("a bad hash table", path);
  uint32_t* buckets = table + 2;
  uint32_t* chains = buckets + nbucket;
  std::memset(buckets, 0, nbucket * 4);
  std::memset(chains, 0, count * 4);
  for (size_t i = 1; i < count; ++i) {
    Elf64_Sym sym;
    std::memcpy(&sym, &file[dynsym->sh_offset + i * sizeof sym], sizeof sym);
    if (sym.st_name >= dynstr.sh_size) return Fail("a symbol name lies past its table", path);
    const uint32_t b = ElfHash(&file[dynstr.sh_offset + sym.st_name]) % nbucket;
    chains[i] = buckets[b];
    buckets[b] = static_cast<uint32_t>(i);
  }
  const std::string temp = std::string(path) + ".tmp";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) return Fail("cannot write", temp.c_str());
  const int ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (std::fclose(out) != 0 || !ok || std::rename(temp.c_str(), path) != 0) return Fail("cannot write", path);
  return 0;
}
