/*
 * Turns BMP bytes into top-down pixel arrays, as colours or as raw palette indexes. Bitmap_Load
 * reads a file into memory for Bitmap_Decode; both decoders first run Examine, which parses the
 * headers and then bounds the palette and rows. The pixel loops index the data directly, without a
 * ByteReader, so they depend on those checks having passed. Each decoder empties its output first
 * and swaps in a finished buffer last, so a failure part-way leaves no half-filled picture.
 */
#include "core/bitmap.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "platform/path.h"

namespace {

struct Header {
  uint32_t pixelOffset;
  uint32_t infoBytes;
  int32_t width, height;
  uint16_t planes, bits;
  uint32_t compression, coloursUsed;
};

int ReadHeader(const uint8_t* data, size_t size, Header* h) {
  // 14 bytes of file header and 40 of the smallest accepted info header. The reads below take 50
  // of these 54 bytes, so none can run past the end and the reader's failed flag needs no test.
  if (size < 14 + 40) return BITMAP_ERR_SHORT;
  ByteReader r;
  Bytes_InitReader(&r, data, size);
  uint8_t b = Bytes_ReadU8(&r), m = Bytes_ReadU8(&r);
  if (b != 'B' || m != 'M') return BITMAP_ERR_SIGNATURE;
  Bytes_Skip(&r, 8);  // file size and reserved words: the real size is what counts
  h->pixelOffset = Bytes_ReadU32(&r);
  h->infoBytes = Bytes_ReadU32(&r);
  h->width = Bytes_ReadI32(&r);
  h->height = Bytes_ReadI32(&r);
  h->planes = Bytes_ReadU16(&r);
  h->bits = Bytes_ReadU16(&r);
  h->compression = Bytes_ReadU32(&r);
  Bytes_Skip(&r, 12);  // image size and resolution
  h->coloursUsed = Bytes_ReadU32(&r);
  if (h->infoBytes != 40 && h->infoBytes != 108 && h->infoBytes != 124) return BITMAP_ERR_HEADER;
  if (14 + (uint64_t)h->infoBytes > size) return BITMAP_ERR_SHORT;
  return BITMAP_OK;
}

// Works out the row layout and makes sure that palette and rows lie inside the file. Rows are
// padded to a multiple of 4 bytes: a 24-bit row 5 pixels wide has 15 bytes, and (15 + 3) & ~3
// gives 16.
int Check(const Header& h, size_t size, int* rows, uint64_t* rowBytes, uint32_t* colours) {
  // The lower bound on height must be tested before the sign is dropped, as the most negative
  // int32_t has no positive counterpart.
  if (h.width <= 0 || h.height == 0 || h.width > BITMAP_MAX_SIDE || h.height > BITMAP_MAX_SIDE ||
      h.height < -BITMAP_MAX_SIDE)
    return BITMAP_ERR_SIZE;
  if (h.planes != 1 || (h.bits != 8 && h.bits != 24) || h.compression != 0) return BITMAP_ERR_FORMAT;
  *rows = h.height < 0 ? -h.height : h.height;
  *rowBytes = ((uint64_t)h.width * (h.bits / 8) + 3) & ~(uint64_t)3;
  *colours = 0;
  uint64_t paletteEnd = 14 + (uint64_t)h.infoBytes;
  if (h.bits == 8) {
    *colours = h.coloursUsed == 0 ? 256 : h.coloursUsed;
    if (*colours > 256) return BITMAP_ERR_PALETTE;
    paletteEnd += 4 * (uint64_t)*colours;
    // The palette must end before the pixels start as well as inside the file; 256 entries after a
    // 40-byte header end at 14 + 40 + 1024 = 1078.
    if (paletteEnd > size || paletteEnd > h.pixelOffset) return BITMAP_ERR_PALETTE;
  }
  if (h.pixelOffset < paletteEnd || h.pixelOffset > size) return BITMAP_ERR_PIXELS;
  // The offset test above keeps this subtraction from wrapping. The last row must have its padding
  // too.
  if (*rowBytes * (uint64_t)*rows > size - h.pixelOffset) return BITMAP_ERR_PIXELS;
  return BITMAP_OK;
}

}  // namespace

namespace {

// The header read and checked against the file: BITMAP_OK or the error.
int Examine(const uint8_t* data, size_t size, Header* h, int* rows, uint64_t* rowBytes, uint32_t* colours) {
  if (data == nullptr) return BITMAP_ERR_SHORT;
  int error = ReadHeader(data, size, h);
  if (error != BITMAP_OK) return error;
  return Check(*h, size, rows, rowBytes, colours);
}

// The start of the picture's y-th row from the top.
const uint8_t* RowFromTop(const uint8_t* data, const Header& h, int rows, uint64_t rowBytes, int y) {
  // With 4 rows and a positive height, y 0 reads file row 3 and y 3 reads file row 0.
  int fileRow = h.height > 0 ? rows - 1 - y : y;  // positive heights are stored bottom-up
  return data + h.pixelOffset + rowBytes * (uint64_t)fileRow;
}

}  // namespace

int Bitmap_Decode(const uint8_t* data, size_t size, Bitmap* out) {
  out->width = out->height = 0;
  out->pixels.clear();
  Header h;
  int rows = 0;
  uint64_t rowBytes = 0;
  uint32_t colours = 0;
  int error = Examine(data, size, &h, &rows, &rowBytes, &colours);
  if (error != BITMAP_OK) return error;

  uint32_t palette[256] = {};
  const uint8_t* p = data + 14 + h.infoBytes;
  // Entries are stored blue, green, red, reserved; the fourth byte is dropped, so a pixel's top
  // byte is 0. A 24-bit picture has colours 0 and skips the loop.
  for (uint32_t i = 0; i < colours; ++i, p += 4) palette[i] = (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];

  std::vector<uint32_t> pixels((size_t)h.width * rows);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* src = RowFromTop(data, h, rows, rowBytes, y);
    uint32_t* dst = &pixels[(size_t)y * h.width];
    for (int x = 0; x < h.width; ++x) {
      if (h.bits == 8) {
        if (src[x] >= colours) return BITMAP_ERR_COLOUR;
        dst[x] = palette[src[x]];
      } else {
        const uint8_t* s = src + 3 * x;
        dst[x] = (uint32_t)s[2] << 16 | (uint32_t)s[1] << 8 | s[0];
      }
    }
  }
  out->width = h.width;
  out->height = rows;
  out->pixels.swap(pixels);
  return BITMAP_OK;
}

int Bitmap_DecodeIndexed(const uint8_t* data, size_t size, IndexedBitmap* out) {
  out->width = out->height = out->colours = 0;
  memset(out->palette, 0, sizeof(out->palette));
  out->pixels.clear();
  Header h;
  int rows = 0;
  uint64_t rowBytes = 0;
  uint32_t colours = 0;
  int error = Examine(data, size, &h, &rows, &rowBytes, &colours);
  if (error != BITMAP_OK) return error;
  if (h.bits != 8) return BITMAP_ERR_FORMAT;

  std::vector<uint8_t> pixels((size_t)h.width * rows);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* src = RowFromTop(data, h, rows, rowBytes, y);
    for (int x = 0; x < h.width; ++x)
      if (src[x] >= colours) return BITMAP_ERR_COLOUR;
    memcpy(&pixels[(size_t)y * h.width], src, (size_t)h.width);
  }
  // Copied after the pixels have passed, so that a bad index leaves the output palette zeroed.
  memcpy(out->palette, data + 14 + h.infoBytes, 4 * (size_t)colours);
  out->width = h.width;
  out->height = rows;
  out->colours = (int)colours;
  out->pixels.swap(pixels);
  return BITMAP_OK;
}

int Bitmap_Load(const char* name, Bitmap* out) {
  out->width = out->height = 0;
  out->pixels.clear();
  char path[4096];
  if (name == nullptr || !Path_Resolve(name, path, sizeof(path))) return BITMAP_ERR_OPEN;
  FILE* f = fopen(path, "rb");
  if (f == nullptr) return BITMAP_ERR_OPEN;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  int tooBig = 0;
  while ((n = fread(chunk, 1, sizeof(chunk), f)) > 0) {
    // Tested before appending, so the buffer never holds more than the limit; a file of exactly
    // the limit is accepted.
    if (bytes.size() + n > BITMAP_MAX_FILE_BYTES) {
      tooBig = 1;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  // fread returns 0 both at the end of the file and on failure, and the flag that tells them apart
  // has to be read before fclose.
  int readError = ferror(f);
  fclose(f);
  if (readError) return BITMAP_ERR_OPEN;
  if (tooBig) return BITMAP_ERR_SIZE;
  return Bitmap_Decode(bytes.data(), bytes.size(), out);
}

const char* Bitmap_ErrorText(int error) {
  switch (error) {
    case BITMAP_OK: return "loaded";
    case BITMAP_ERR_OPEN: return "the file cannot be opened or read";
    case BITMAP_ERR_SHORT: return "the file is shorter than a BMP header";
    case BITMAP_ERR_SIGNATURE: return "not a BMP file (no \"BM\")";
    case BITMAP_ERR_HEADER: return "an unknown BMP info header size";
    case BITMAP_ERR_SIZE: return "the picture's width or height is zero, negative or too big";
    case BITMAP_ERR_FORMAT: return "not an uncompressed 8-bit or 24-bit picture";
    case BITMAP_ERR_PALETTE: return "the palette does not fit the file";
    case BITMAP_ERR_PIXELS: return "the pixel rows do not fit the file";
    case BITMAP_ERR_COLOUR: return "a pixel names a colour past the palette";
    default: return "unknown error";
  }
}
