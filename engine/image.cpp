/*
 * Turns bitmap files and packed texture records into 8-bit paletted images, and converts those to
 * 16-bit texels. Both loaders validate their input, expand it to one byte a pixel and share one
 * path that picks the final size from the back end's flags, allocates the image and resamples if
 * needed. The palette is filled in afterwards, and the transparent index is then found by
 * searching it for magenta. A loaded image belongs to the caller, who releases it with IMAGE_Free.
 */
#include "engine/image.h"

#include <cstring>
#include <vector>

#include "core/bytes.h"
#include "core/capi.h"
#include "core/file.h"
#include "engine/backend_table.h"
#include "core/bitmap.h"

namespace {

// A new image record of width x height 8-bit pixels, palette cleared.
int NewImage(int32_t width, int32_t height, TramImage** out) {
  void* record = nullptr;
  void* pixels = nullptr;
  // The record and its pixels are separate allocations; if the second fails the first is given
  // back, and out stays unset.
  if (Mem_Alloc(sizeof(TramImage), &record) != 0) return CAPI_RESULT_GENERAL;
  if (Mem_Alloc((size_t)width * (size_t)height, &pixels) != 0) {
    Mem_Free(record);
    return CAPI_RESULT_GENERAL;
  }
  TramImage* image = static_cast<TramImage*>(record);
  memset(image, 0, sizeof(*image));
  image->width = width;
  image->height = height;
  image->bitsPerPixel = 8;
  image->transparentIndex = -1;
  image->pixels = static_cast<uint8_t*>(pixels);
  *out = image;
  return 0;
}

uint8_t* PixelsOf(TramImage* image) { return const_cast<uint8_t*>(image->pixels); }

uint32_t AskedFlags(int noQuery) {
  // No flags means no rounding or squaring, so the image keeps the file's size.
  if (noQuery != 0 || g_BackEnd.GFX_QueryDeviceInfo == nullptr) return 0;
  BackEndDeviceInfo info = {};
  if (g_BackEnd.GFX_QueryDeviceInfo(&info) != 0) return 0;
  return info.flags;
}

int TransparentIndex(const TramImage* image, int entries) {
  for (int i = 0; i < entries; ++i) {
    const TramPaletteEntry& e = image->palette[i];
    // The first full magenta entry wins; -1 means the image has none.
    if (e.blue == 255 && e.green == 0 && e.red == 255) return i;
  }
  return -1;
}

// Places the file's pixels (fileW x fileH) into the image, resampling when
// the sizes differ.
void PlacePixels(TramImage* image, const uint8_t* filePixels, int32_t fileW, int32_t fileH) {
  if (image->width == fileW && image->height == fileH) {
    memcpy(PixelsOf(image), filePixels, (size_t)fileW * fileH);
  } else {
    Image_Resample(filePixels, fileW, fileH, PixelsOf(image), image->width, image->height);
  }
}

// Builds the image from the file's indexes (fileW x fileH, top row first).
int MakeImage(const uint8_t* filePixels, int32_t fileW, int32_t fileH, int noQuery, int halve, TramImage** out) {
  int32_t width = 0, height = 0;
  Image_SizeFor(fileW, fileH, AskedFlags(noQuery), halve, &width, &height);
  // A side of 1 halves to 0, which is refused before anything is allocated.
  if (width < 1 || height < 1) return 1;  // halved to nothing
  int status = NewImage(width, height, out);
  if (status != 0) return status;
  (*out)->unroundedWidth = fileW;
  (*out)->unroundedHeight = fileH;
  PlacePixels(*out, filePixels, fileW, fileH);
  return 0;
}

// The whole file through the search directories: 0, or 7.
int ReadWholeFile(const char* name, std::vector<uint8_t>* bytes) {
  FILE* f = nullptr;
  if (FILE_Open(name, &f) != 0) return CAPI_RESULT_GENERAL;
  long length = 0;
  int status = FILE_Length(f, &length);
  if (status == 0 && (length < 0 || length > BITMAP_MAX_FILE_BYTES)) status = CAPI_RESULT_GENERAL;
  if (status == 0) {
    bytes->resize((size_t)length);
    status = FILE_Read(f, bytes->size(), bytes->data());
  }
  FILE_Close(f);
  return status;
}

// The name with ".bmp" unless it ends in a three-letter extension.
void BitmapFileName(const char* name, char* out, size_t size) {
  size_t n = strlen(name);
  if (n > 4 && name[n - 4] == '.')
    snprintf(out, size, "%s", name);
  else
    snprintf(out, size, "%s.bmp", name);
}

uint16_t Pack(const TramPaletteEntry& e, int32_t code) {
  // Codes 2 and 3 set the top bits, one and four of them, to full alpha. Magenta packs to 0xFC1F
  // for code 2, 0xFF0F for code 3 and 0xF81F otherwise.
  switch (code) {
    case 2: return (uint16_t)(0x8000 | (e.red >> 3) << 10 | (e.green >> 3) << 5 | (e.blue >> 3));
    case 3: return (uint16_t)(0xF000 | (e.red >> 4) << 8 | (e.green >> 4) << 4 | (e.blue >> 4));
    default: return (uint16_t)((e.red >> 3) << 11 | (e.green >> 2) << 5 | (e.blue >> 3));
  }
}

struct TexImageHeader {
  int32_t width, height, format;
  size_t pixelBytes, paletteEntries;
};

int ReadTexHeader(FILE* file, TexImageHeader* h) {
  uint8_t bytes[12];
  if (FILE_Read(file, sizeof(bytes), bytes) != 0) return CAPI_RESULT_GENERAL;
  ByteReader r;
  Bytes_InitReader(&r, bytes, sizeof(bytes));
  h->width = Bytes_ReadI32(&r);
  h->height = Bytes_ReadI32(&r);
  h->format = Bytes_ReadI32(&r);
  // Sides are bounded before they are multiplied into byte counts.
  if (h->width < 1 || h->height < 1 || h->width > IMAGE_MAX_SIDE || h->height > IMAGE_MAX_SIDE) return 1;
  if (h->format == 1) {
    h->pixelBytes = (size_t)h->width * h->height;
    h->paletteEntries = 256;
  } else if (h->format == 0) {
    if (h->width % 2 != 0) return 1;  // two pixels a byte: a row ends inside a byte otherwise
    // A 64 x 32 image in format 0 takes 32 * 32 = 1024 pixel bytes, and its 16 palette entries
    // another 64.
    h->pixelBytes = (size_t)(h->width / 2) * h->height;
    h->paletteEntries = 16;
  } else {
    return 1;
  }
  return 0;
}

// 0 when the open file holds at least bytes more from where it stands.
int HoldsMore(FILE* file, size_t bytes) {
  long here = 0, length = 0;
  if (FILE_Tell(file, &here) != 0 || FILE_Length(file, &length) != 0) return CAPI_RESULT_GENERAL;
  return length - here >= (long)bytes ? 0 : CAPI_RESULT_GENERAL;
}

}  // namespace

int32_t Image_RoundSide(int32_t side) {
  if (side < 1) return side;
  // Sides above half the limit go straight to the limit, so larger ones shrink to it. Otherwise
  // the side rises to the next power of two: 100 gives 128, and 128 stays.
  if (side > IMAGE_POW2_MAX / 2) return IMAGE_POW2_MAX;
  int32_t p = 1;
  while (p < side) p *= 2;
  return p;
}

// The order counts: 100 x 60 rounds to 128 x 64, squares to 128 x 128 and, with halve equal to 1,
// ends as 64 x 64.
void Image_SizeFor(int32_t fileWidth, int32_t fileHeight, uint32_t flags, int halve, int32_t* width, int32_t* height) {
  int32_t w = fileWidth, h = fileHeight;
  if (flags & BACKEND_FLAG_POW2) {
    w = Image_RoundSide(w);
    h = Image_RoundSide(h);
  }
  if (flags & BACKEND_FLAG_SQUARE) w = h = (w > h ? w : h);
  if (halve == 1) {
    w /= 2;
    h /= 2;
  }
  *width = w;
  *height = h;
}

// Picks nearest source pixels without blending, so palette indexes stay valid. Rows are computed
// directly and columns by a running sum: 4 to 2 takes rows 1 and 3 but columns 0 and 2, while 2 to
// 4 doubles each.
void Image_Resample(const uint8_t* src, int32_t srcW, int32_t srcH, uint8_t* dst, int32_t dstW, int32_t dstH) {
  const float xStep = (float)srcW / (float)dstW;
  const float yStep = (float)srcH / (float)dstH;
  for (int32_t r = 0; r < dstH; ++r) {
    int32_t sy = (int32_t)(yStep * 0.5f + (float)r * yStep);
    if (sy >= srcH) sy = srcH - 1;
    const uint8_t* row = src + (size_t)sy * srcW;
    uint8_t* out = dst + (size_t)r * dstW;
    float acc = xStep * 0.5f;
    int32_t sx = 0;
    for (int32_t x = 0; x < dstW; ++x) {
      acc += xStep;
      out[x] = row[sx];
      while (acc > 1.0f) {
        // Stays on the last column when rounding or the final step would carry it past the row's
        // end.
        if (sx < srcW - 1) ++sx;
        acc -= 1.0f;
      }
    }
  }
}

int BMP_Load(const char* name, int noQuery, int halve, TramImage** out) {
  if (name == nullptr || out == nullptr) return 1;
  char fileName[FILE_JOINED_PATH_CHARS];
  BitmapFileName(name, fileName, sizeof(fileName));
  std::vector<uint8_t> bytes;
  int status = ReadWholeFile(fileName, &bytes);
  if (status != 0) return status;
  IndexedBitmap bitmap;
  if (Bitmap_DecodeIndexed(bytes.data(), bytes.size(), &bitmap) != BITMAP_OK) return 1;
  TramImage* image = nullptr;
  status = MakeImage(bitmap.pixels.data(), bitmap.width, bitmap.height, noQuery, halve, &image);
  if (status != 0) return status;
  for (int i = 0; i < bitmap.colours; ++i) {
    image->palette[i].blue = bitmap.palette[i][0];
    image->palette[i].green = bitmap.palette[i][1];
    image->palette[i].red = bitmap.palette[i][2];
    image->palette[i].unused = bitmap.palette[i][3];
  }
  // Searched only after the palette is copied, and only among the file's own colours.
  image->transparentIndex = TransparentIndex(image, bitmap.colours);
  *out = image;
  return 0;
}

int TEX_ReadImage(FILE* file, int noQuery, int halve, TramImage** out) {
  if (file == nullptr || out == nullptr) return 1;
  TexImageHeader h;
  int status = ReadTexHeader(file, &h);
  if (status != 0) return status;
  // Checked before the buffers are allocated, so a header that claims more than the file holds
  // costs no memory.
  status = HoldsMore(file, h.pixelBytes + 4 * h.paletteEntries);
  if (status != 0) return status;
  std::vector<uint8_t> packed(h.pixelBytes);
  uint8_t palette[256 * 4];
  if (FILE_Read(file, packed.size(), packed.data()) != 0) return CAPI_RESULT_GENERAL;
  if (FILE_Read(file, 4 * h.paletteEntries, palette) != 0) return CAPI_RESULT_GENERAL;
  std::vector<uint8_t> pixels((size_t)h.width * h.height);
  if (h.format == 1) {
    pixels.swap(packed);
  } else {
    for (size_t i = 0; i < packed.size(); ++i) {
      // The high four bits are the left pixel: 0x3A becomes 3, then 10.
      pixels[2 * i] = packed[i] >> 4;
      pixels[2 * i + 1] = packed[i] & 0x0F;
    }
  }
  TramImage* image = nullptr;
  status = MakeImage(pixels.data(), h.width, h.height, noQuery, halve, &image);
  if (status != 0) return status;
  for (size_t i = 0; i < h.paletteEntries; ++i) {
    // Entries here are stored red first, unlike the bitmap's blue first; the fourth byte is not
    // kept.
    image->palette[i].red = palette[4 * i];
    image->palette[i].green = palette[4 * i + 1];
    image->palette[i].blue = palette[4 * i + 2];
  }
  // With 16 colours the other entries are still zeroed, so they cannot match magenta.
  image->transparentIndex = TransparentIndex(image, 256);
  *out = image;
  return 0;
}

int TEX_SkipImage(FILE* file) {
  if (file == nullptr) return 1;
  TexImageHeader h;
  int status = ReadTexHeader(file, &h);
  if (status != 0) return status;
  // The same extent TEX_ReadImage consumes, so skipping and reading leave the file at the same
  // place.
  const size_t skip = h.pixelBytes + 4 * h.paletteEntries;
  status = HoldsMore(file, skip);
  if (status != 0) return status;
  return FILE_Seek(file, 1, (long)skip);
}

int IMAGE_Free(TramImage* image) {
  if (image == nullptr) return 0;
  // The pixels go first, because the record holds the only pointer to them.
  Mem_Free(PixelsOf(image));
  Mem_Free(image);
  return 0;
}

int IMAGE_KeyColour(const TramImage* image, int32_t code, int32_t* key) {
  const int index = image->transparentIndex;
  // With code 0 the texels are palette indexes, so the key is the index itself; -1 passes through
  // as no key.
  if (image->bitsPerPixel != 8 || index < 0 || index > 255 || code == 0) {
    *key = index;
    return 0;
  }
  *key = Pack(image->palette[index], code);
  return 0;
}

int COLOUR_Pack16(int32_t code, int32_t red, int32_t green, int32_t blue, uint16_t* texel) {
  TramPaletteEntry e = {};
  // Each channel keeps only its low 8 bits, so 256 becomes 0.
  e.red = (uint8_t)red, e.green = (uint8_t)green, e.blue = (uint8_t)blue;
  *texel = Pack(e, code);
  return 0;
}

int IMAGE_ConvertTo16(const TramImage* image, int32_t code, const LoadBufferInfo* dest, int32_t* key) {
  if (image->bitsPerPixel != 8) return 1;
  uint16_t packed[256];
  // Packs each palette entry once, so each pixel costs one lookup; code 0 writes the bare index.
  for (int i = 0; i < 256; ++i) packed[i] = code == 0 ? (uint16_t)i : Pack(image->palette[i], code);
  for (int32_t y = 0; y < image->height; ++y) {
    // The pitch is in bytes and the pixels are 16-bit, hence the halving: a pitch of 512 steps 256
    // texels. It may exceed the image width.
    uint16_t* row = dest->pixels + (size_t)y * (size_t)(dest->pitch / 2);
    const uint8_t* src = image->pixels + (size_t)y * (size_t)image->width;
    for (int32_t x = 0; x < image->width; ++x) row[x] = packed[src[x]];
  }
  return IMAGE_KeyColour(image, code, key);
}
