/*
 * Draws rectangles, edges, bitmaps and text into the shared picture for windows that work in their
 * own coordinates. Each call adds the painter's origin to reach picture coordinates and then cuts
 * the result to the clip rectangle. The clip starts as the whole picture and is only ever
 * intersected, never widened, which is what keeps pixel writes inside the buffer. Within gives a
 * narrower painter for an inner area, and the text calls break and shorten lines here before
 * handing them to the glyph code.
 */
#include "frontend/widgets/ui_painter.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/glyph_text.h"
#include "platform/presenter.h"

namespace {
const UiRect kPictureRect = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
const char kEllipsis[] = "...";

// Both are in bytes of the UTF-8 text, not characters.
struct Line {
  int start, bytes;
};

// The lines of text for width: at '\n', and with word breaks at the last
// blank that fits (a word wider than the line is cut where it overflows).
void SplitLines(const char* text, const UiFont& font, int width, int flags, std::vector<Line>* lines) {
  const int n = (int)std::strlen(text);
  int start = 0;
  // The test allows start == n, so a newline at the end yields one more, empty line: "ab\n" gives
  // "ab" and "".
  while (start <= n) {
    int end = start;
    while (end < n && text[end] != '\n') end++;
    // The whole text is one line, newlines included; DrawText takes them out before drawing.
    if (flags & UI_DT_SINGLELINE) {
      lines->push_back({0, n});
      return;
    }
    if (!(flags & UI_DT_WORDBREAK) || Ui_TextWidthBytes(font, text + start, end - start) <= width) {
      lines->push_back({start, end - start});
    } else {
      // With equal letters and room for eight, "one two six" overflows at the "s", is cut at the
      // second blank and gives "one two" and "six". Blanks at the cut belong to neither line.
      int lineStart = start;
      while (lineStart < end) {
        int fit = lineStart, lastBlank = -1;
        while (fit < end) {
          const int next = fit + Glyph_CharBytes(text + fit);
          if (Ui_TextWidthBytes(font, text + lineStart, next - lineStart) > width) break;
          if (text[fit] == ' ') lastBlank = fit;
          fit = next;
        }
        if (fit >= end) {
          lines->push_back({lineStart, end - lineStart});
          break;
        }
        // A blank at the very start does not count, as it would make an empty line. If not even
        // one character fits, one is taken anyway, so each turn moves forward and the loop ends.
        int cut = lastBlank > lineStart ? lastBlank : (fit > lineStart ? fit : lineStart + Glyph_CharBytes(text + lineStart));
        lines->push_back({lineStart, cut - lineStart});
        lineStart = cut;
        while (lineStart < end && text[lineStart] == ' ') lineStart++;
      }
    }
    if (end >= n) break;
    start = end + 1;
  }
}
}  // namespace

// Returns how many bytes to keep, always whole characters, and sets the flag when "..." must
// follow. With 10-pixel letters and a 15-pixel ellipsis, eight letters in 60 pixels leave room for
// 45, so four are kept and the result is 55 wide. When the ellipsis alone is too wide, nothing is
// kept but the flag is still set.
int Ui_EllipsisCut(const char* utf8, int bytes, const UiFont& font, int width, int* ellipsis) {
  *ellipsis = 0;
  if (Ui_TextWidthBytes(font, utf8, bytes) <= width) return bytes;
  *ellipsis = 1;
  const int room = width - Ui_TextWidth(font, kEllipsis);
  int kept = 0;
  while (kept < bytes) {
    const int next = kept + Glyph_CharBytes(utf8 + kept);
    if (next > bytes || Ui_TextWidthBytes(font, utf8, next) > room) break;
    kept = next;
  }
  return kept;
}

CUiPainter::CUiPainter(Picture* picture) : picture_(picture), origin_{0, 0}, clip_(kPictureRect) {}

// The new origin is the corner of r even where that corner is clipped away, so a partly hidden
// child still draws in its right place. From origin (100, 50), an r starting at (10, 5) gives
// origin (110, 55).
CUiPainter CUiPainter::Within(const UiRect& r) const {
  const UiRect inPicture = Ui_OffsetRect(r, origin_.x, origin_.y);
  return CUiPainter(picture_, {inPicture.left, inPicture.top}, Ui_IntersectRect(clip_, inPicture));
}

UiRect CUiPainter::ClipRect() const { return Ui_OffsetRect(clip_, -origin_.x, -origin_.y); }

void CUiPainter::IntersectClip(const UiRect& r) { clip_ = Ui_IntersectRect(clip_, Ui_OffsetRect(r, origin_.x, origin_.y)); }

void CUiPainter::FillRect(const UiRect& r, UiColour colour) {
  if (picture_ == nullptr) return;
  const UiRect c = Ui_IntersectRect(clip_, Ui_OffsetRect(r, origin_.x, origin_.y));
  for (int y = c.top; y < c.bottom; y++) {
    uint32_t* row = &picture_->pixels[y * PICTURE_WIDTH];
    for (int x = c.left; x < c.right; x++) row[x] = colour;
  }
}

void CUiPainter::FrameRect(const UiRect& r, UiColour colour, int t) {
  FillRect({r.left, r.top, r.right, r.top + t}, colour);
  FillRect({r.left, r.bottom - t, r.right, r.bottom}, colour);
  // The sides run between the top and bottom strips, so the corners are not filled twice.
  FillRect({r.left, r.top + t, r.left + t, r.bottom - t}, colour);
  FillRect({r.right - t, r.top + t, r.right, r.bottom - t}, colour);
}

// The top and left lines stop one pixel short, which leaves the top right and bottom left corners
// to the second colour.
void CUiPainter::Edge(const UiRect& r, UiColour topLeft, UiColour bottomRight) {
  FillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Two rings of one pixel each, so whatever is drawn inside should start two pixels in.
void CUiPainter::Bevel(const UiRect& r, bool sunken) {
  if (sunken) {
    Edge(r, UI_COLOUR_SHADOW, UI_COLOUR_LIGHT);
    Edge(Ui_InflateRect(r, -1, -1), UI_COLOUR_DARK, UI_COLOUR_FACE);
  } else {
    Edge(r, UI_COLOUR_LIGHT, UI_COLOUR_DARK);
    Edge(Ui_InflateRect(r, -1, -1), UI_COLOUR_FACE, UI_COLOUR_SHADOW);
  }
}

void CUiPainter::SetPixel(int x, int y, UiColour colour) {
  if (picture_ == nullptr) return;
  x += origin_.x;
  y += origin_.y;
  if (clip_.Contains({x, y})) picture_->pixels[y * PICTURE_WIDTH + x] = colour;
}

// Answers 0 outside the clip or without a picture, which cannot be told from black.
UiColour CUiPainter::GetPixel(int x, int y) const {
  x += origin_.x;
  y += origin_.y;
  return picture_ != nullptr && clip_.Contains({x, y}) ? picture_->pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF : 0;
}

// Inverts every other pixel along the border, so drawing the same rectangle again removes it,
// provided nothing beneath was repainted in between.
void CUiPainter::FocusRect(const UiRect& r) {
  if (picture_ == nullptr) return;
  auto flip = [&](int x, int y) {
    x += origin_.x;
    y += origin_.y;
    if (clip_.Contains({x, y})) picture_->pixels[y * PICTURE_WIDTH + x] ^= 0xFFFFFF;
  };
  for (int x = r.left; x < r.right; x += 2) {
    flip(x, r.top);
    flip(x, r.bottom - 1);
  }
  // Starts two down and stops before the bottom row because the corners were flipped above;
  // flipping one again would undo it.
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    flip(r.left, y);
    flip(r.right - 1, y);
  }
}

void CUiPainter::DrawBitmapPart(const Bitmap* b, const UiRect& src, int x, int y) {
  if (picture_ == nullptr || b == nullptr || b->width <= 0 || b->height <= 0) return;
  const UiRect s = Ui_IntersectRect(src, {0, 0, b->width, b->height});
  // Taken from src as given, before it is cut to the bitmap, so cutting does not shift the image:
  // with src.left = -5 and x = 100, bitmap column 0 lands at 105.
  const int dx = x + origin_.x - src.left, dy = y + origin_.y - src.top;  // picture = source + (dx, dy)
  const UiRect d = Ui_IntersectRect(clip_, Ui_OffsetRect(s, dx, dy));
  for (int py = d.top; py < d.bottom; py++) {
    const uint32_t* from = &b->pixels[(size_t)(py - dy) * b->width + (d.left - dx)];
    std::memcpy(&picture_->pixels[py * PICTURE_WIDTH + d.left], from, sizeof(uint32_t) * (size_t)(d.right - d.left));
  }
}

void CUiPainter::DrawBitmap(const Bitmap* b, int x, int y) {
  if (b != nullptr) DrawBitmapPart(b, {0, 0, b->width, b->height}, x, y);
}

void CUiPainter::DrawBitmapKeyed(const Bitmap* b, int x, int y, UiColour key) {
  if (picture_ == nullptr || b == nullptr) return;
  const int dx = x + origin_.x, dy = y + origin_.y;
  const UiRect d = Ui_IntersectRect(clip_, {dx, dy, dx + b->width, dy + b->height});
  for (int py = d.top; py < d.bottom; py++)
    for (int px = d.left; px < d.right; px++) {
      const uint32_t c = b->pixels[(size_t)(py - dy) * b->width + (px - dx)] & 0xFFFFFF;
      // Only the low 24 bits of the source are compared, so a key with anything in its top byte
      // matches no pixel.
      if (c != key) picture_->pixels[py * PICTURE_WIDTH + px] = c;
    }
}

int CUiPainter::TextOut(int x, int y, const char* utf8, const UiFont& font, UiColour colour) {
  // The clip is already in picture coordinates; only the position needs the origin added.
  const GlyphClip c = {clip_.left, clip_.top, clip_.right, clip_.bottom};
  return Glyph_Draw(picture_, font.face, font.sizePx, x + origin_.x, y + origin_.y, utf8, -1, colour, &c);
}

// Returns the height of all the lines even if r cuts some of them off, so callers can use it to
// measure. Null or empty text gives 0.
int CUiPainter::DrawText(const char* text, const UiRect& r, const UiFont& font, UiColour colour, int flags) {
  if (text == nullptr || text[0] == '\0') return 0;
  std::vector<Line> lines;
  SplitLines(text, font, r.Width(), flags, &lines);
  const int lineHeight = Ui_LineHeight(font);
  const int total = lineHeight * (int)lines.size();
  int y = r.top;
  // Text taller than r gets a negative offset and sticks out equally at both ends: 26 pixels in a
  // height of 20 start 3 above r, and the clip trims them.
  if (flags & UI_DT_VCENTER) y = r.top + (r.Height() - total) / 2;
  else if (flags & UI_DT_BOTTOM) y = r.bottom - total;
  // The clip is narrowed on a copy, so this painter's own clip is unchanged afterwards.
  CUiPainter inside = *this;
  inside.IntersectClip(r);
  const GlyphClip c = {inside.clip_.left, inside.clip_.top, inside.clip_.right, inside.clip_.bottom};
  std::string shown;
  for (const Line& line : lines) {
    const char* start = text + line.start;
    int bytes = line.bytes, ellipsis = 0;
    if (flags & UI_DT_SINGLELINE) {  // newlines draw as nothing
      shown.clear();
      for (int i = 0; i < bytes; i++)
        if (start[i] != '\n' && start[i] != '\r') shown += start[i];
      start = shown.c_str();
      bytes = (int)shown.size();
    }
    if (flags & UI_DT_END_ELLIPSIS) bytes = Ui_EllipsisCut(start, bytes, font, r.Width(), &ellipsis);
    // Counts the ellipsis too, so a shortened line is still centred or right-aligned as a whole.
    const int width = Ui_TextWidthBytes(font, start, bytes) + (ellipsis ? Ui_TextWidth(font, kEllipsis) : 0);
    int x = r.left;
    if (flags & UI_DT_CENTER) x = r.left + (r.Width() - width) / 2;
    else if (flags & UI_DT_RIGHT) x = r.right - width;
    // The returned advance tells where the ellipsis starts.
    const int pen = Glyph_Draw(picture_, font.face, font.sizePx, x + origin_.x, y + origin_.y, start, bytes, colour, &c);
    if (ellipsis) Glyph_Draw(picture_, font.face, font.sizePx, x + origin_.x + pen, y + origin_.y, kEllipsis, -1, colour, &c);
    y += lineHeight;
  }
  return total;
}
