// The gallery: a full-screen screen that shows every control of the toolkit
// in every state (normal, pressed, focused, disabled, checked, ...), for
// looking at (vrnl-screens) and for the picture tests. It is made of
// sections, each a title and a builder that places its controls in the
// area the gallery gives it; the sections flow down two columns of
// UI_GALLERY_COLUMN_W pixels and onto further pages when a page is full.
// A control class adds itself with one line in the sections table of
// ui_gallery.cpp (and its builder, next to the control).
#pragma once
#include <vector>

#include "frontend/widgets/ui_dialog.h"

enum {
  UI_GALLERY_COLUMN_W = 300,
  UI_GALLERY_TOP = 34,
  UI_GALLERY_BOTTOM = 470,
  UI_GALLERY_LEFT = 12,
  UI_GALLERY_GAP = 16,  // between the columns
  UI_GALLERY_TITLE_H = 14,
};

class CUiGallery;

struct UiGallerySection {
  const char* title;
  int height;  // pixels below its title
  // Places the section's controls inside area (gallery client pixels).
  void (*build)(CUiGallery* gallery, const UiRect& area);
};

class CUiGallery : public CUiDialog {
 public:
  // Page 0 is the first.
  explicit CUiGallery(int page);
  ~CUiGallery() override;
  static int PageCount();
  int Page() const { return page_; }
  // Makes a control in the gallery and keeps it until the gallery goes:
  // the control, ready.
  CUiControl* Place(CUiControl* control, int id, const UiRect& rect, uint32_t style, const char* text);
  // The next free control id.
  int NextId() { return nextId_++; }
  // Where each section of this page lies (its controls below its title).
  struct Placed {
    const UiGallerySection* section;
    UiRect area;
  };
  const std::vector<Placed>& Sections() const { return placed_; }
  // The control placed under an id (null when none).
  CUiControl* Control(int id) const;

  bool OnInitDialog() override;
  void OnPaint(CUiPainter& painter) override;

  // Ids the scripts of the gallery's first page address.
  enum { ID_PRESS_ME = 2000, ID_TYPE_HERE = 2001, ID_TOGGLE = 2002, ID_SLIDE = 2003 };

 private:
  int page_;
  int nextId_ = 3000;
  std::vector<CUiControl*> controls_;
  std::vector<Placed> placed_;
};

// The sections, in their order.
const UiGallerySection* UiGallery_Sections(int* count);
