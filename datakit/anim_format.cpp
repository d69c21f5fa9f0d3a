// Writers of keyframe animation files and of the animation list.
#include "datakit/anim_format.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/capi.h"
#include "datakit/kit_files.h"
#include "platform/fs.h"

namespace {

int CountsValid(int32_t keyCount, int32_t partCount) {
  // Both counts are stored as single bytes in the file header, so a value outside 0 to 255 would
  // be cut short by the casts in AnimFormat_FormatFile.
  return keyCount >= 0 && keyCount <= ANIM_FORMAT_MAX_KEYS && partCount >= 0 &&
         partCount <= ANIM_FORMAT_MAX_PARTS;
}

// A list word: 1 to 71 characters, no blanks, tabs or line breaks.
int WordValid(const char* word) {
  if (word == nullptr) return 0;
  size_t len = std::strlen(word);
  if (len == 0 || len > ANIM_FORMAT_NAME_CHARS) return 0;
  return std::strpbrk(word, " \t\r\n") == nullptr;
}

int RowValid(const AnimListRow* row) {
  // A leading '#' marks the comment header and a lone "*" ends the list, so a row must not start
  // like either. The file name comes second on its line and may begin with them.
  return WordValid(row->name) && WordValid(row->fileName) && row->name[0] != '#' &&
         row->name[0] != '*';
}

// Text appended to a bounded buffer (or only counted when out is null).
struct TextOut {
  char* out;
  size_t size;
  // Characters so far, without the terminator; it grows in counting mode too.
  size_t length;
  int overflow;
};

void Append(TextOut* t, const char* text) {
  size_t len = std::strlen(text);
  if (t->out != nullptr) {
    // The extra 1 keeps room for the terminator. A piece that does not fit is dropped whole, and
    // overflow stays set even if a later, shorter piece fits.
    if (t->length + len + 1 > t->size) {
      t->overflow = 1;
      return;
    }
    std::memcpy(t->out + t->length, text, len + 1);
  }
  t->length += len;
}

}  // namespace

size_t AnimFormat_FileSize(int32_t keyCount, int32_t partCount) {
  if (!CountsValid(keyCount, partCount)) return 0;
  // For 2 keys and 3 parts: 8 + 2 * (20 + 3 * 16) = 144. Valid counts give at least 8, so 0 can
  // only mean bad counts.
  return ANIM_FORMAT_HEADER_BYTES +
         static_cast<size_t>(keyCount) *
             (ANIM_FORMAT_KEY_BYTES + static_cast<size_t>(partCount) * ANIM_FORMAT_PART_BYTES);
}

size_t AnimFormat_FormatFile(const AnimFileData* data, void* out, size_t size) {
  if (data == nullptr || !CountsValid(data->keyCount, data->partCount)) return 0;
  if (data->keyCount > 0 && data->roots == nullptr) return 0;
  if (data->keyCount > 0 && data->partCount > 0 && data->rotations == nullptr) return 0;
  size_t total = AnimFormat_FileSize(data->keyCount, data->partCount);
  if (out == nullptr) return total;
  if (size < total) return 0;

  ByteWriter w;
  Bytes_InitWriter(&w, out, size);
  Bytes_WriteZeros(&w, 2);
  Bytes_WriteU8(&w, static_cast<uint8_t>(data->keyCount));
  Bytes_WriteU8(&w, static_cast<uint8_t>(data->partCount));
  Bytes_WriteZeros(&w, 4);
  for (int32_t k = 0; k < data->keyCount; ++k) {
    Bytes_WriteZeros(&w, 8);
    for (int i = 0; i < 3; ++i) Bytes_WriteF32(&w, data->roots[k * 3 + i]);
    // Rotations lie key by key, four floats per part: with 3 parts, key 2 starts at float 24.
    const float* parts = data->rotations + static_cast<size_t>(k) * data->partCount * 4;
    for (int32_t p = 0; p < data->partCount * 4; ++p) Bytes_WriteF32(&w, parts[p]);
  }
  return w.failed || w.pos != total ? 0 : total;
}

int Datakit_WriteAnimationFile(const char* path, const AnimFileData* data) {
  if (path == nullptr) return 0;
  // The sizing pass also validates data, so bad input is turned down before anything is allocated.
  size_t size = AnimFormat_FormatFile(data, nullptr, 0);
  if (size == 0) return 0;
  void* block = nullptr;
  if (Mem_Alloc(size, &block) != CAPI_RESULT_OK) return 0;
  int ok = AnimFormat_FormatFile(data, block, size) == size && File_WriteWhole(path, block, size);
  Mem_Free(block);
  return ok;
}

int32_t AnimFormat_StartKeyFor(int32_t first) { return first <= 0 ? 0 : first + 1; }

int32_t AnimFormat_EndKeyFor(int32_t first, int32_t last) {
  // Keys 5 to 9 give start 6 and end 6 + 5 = 11.
  return AnimFormat_StartKeyFor(first) + (last - first + 1);
}

size_t AnimFormat_FormatList(const AnimListRow* rows, int count, char* out, size_t size) {
  if (count < 0 || count > ANIM_FORMAT_LIST_ENTRIES || (count > 0 && rows == nullptr)) return 0;
  for (int i = 0; i < count; ++i) {
    if (!RowValid(&rows[i])) return 0;
  }
  TextOut t{out, size, 0, 0};
  if (out != nullptr && size > 0) out[0] = '\0';
  Append(&t, "# Animation list: name, keyframe file, start key, end key\r\n");
  for (int i = 0; i < count; ++i) {
    // Two 71-character words, three spaces, two numbers of up to 11 characters, CR LF and the
    // terminator need 170 of the 174 bytes. This relies on the RowValid pass above.
    char line[2 * ANIM_FORMAT_NAME_CHARS + 32];
    std::snprintf(line, sizeof line, "%s %s %d %d\r\n", rows[i].name, rows[i].fileName,
                  static_cast<int>(rows[i].startKey), static_cast<int>(rows[i].endKey));
    Append(&t, line);
  }
  Append(&t, "*\r\n");
  return t.overflow ? 0 : t.length;
}

int Datakit_WriteAnimList(const char* path, const AnimListRow* rows, int count) {
  if (path == nullptr) return 0;
  size_t length = AnimFormat_FormatList(rows, count, nullptr, 0);
  if (length == 0) return 0;
  void* block = nullptr;
  if (Mem_Alloc(length + 1, &block) != CAPI_RESULT_OK) return 0;
  char* text = static_cast<char*>(block);
  // The buffer holds one byte more than the text for the terminator, which is left out of the
  // file.
  int ok = AnimFormat_FormatList(rows, count, text, length + 1) == length &&
           File_WriteWhole(path, text, length);
  Mem_Free(block);
  return ok;
}
