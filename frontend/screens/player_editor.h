// The player editor: one player of a season club on a sheet "Player Editor"
// of three pages, General (template 166 over bitmap 474), Batting (167 over
// 475) and Pitching (169 over 476), each 402 x 223 dialog units (603 x 362
// pixels). It shows the season's own record; while PlayerEditor_EditEnabled
// is 1 its boxes can be edited and OK writes them back into the record (and
// a pitcher's season line into the statistics store), else every box is
// disabled and the sheet is a viewer. PRINT on the General page prints the
// three pages as one text.
//
// The editing rules every page keeps: a number typed outside its box's
// range becomes the nearest bound at once (PlayerEditor_ClampEdit); the
// three swing boxes total 100, and so do the six pitch shares. A box whose
// text (or a list whose choice) is still what the page showed writes
// nothing back, so an edit changes only what was edited: the record's own
// precision is never rounded to the page's three decimals.
//
// Ranges: ratios 0-1, slugging 0-4, ratings 0-10, counts 0-10000, shares
// and swing 0-100 (whole numbers), age 18-44.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_property_sheet.h"

struct PlayerRecord;
class CPlayerEditor_Sheet;

enum {
  EDITOR_GENERAL_TEMPLATE = 166,
  EDITOR_BATTING_TEMPLATE = 167,
  EDITOR_PITCHING_TEMPLATE = 169,
  EDITOR_GENERAL_BITMAP = 474,
  EDITOR_BATTING_BITMAP = 475,
  EDITOR_PITCHING_BITMAP = 476,
  EDITOR_ID_PRINT = 1345,
  EDITOR_ID_AGE = 1212,
  EDITOR_ID_FIRST_NAME = 1210,
  EDITOR_ID_LAST_NAME = 1211,
  EDITOR_ID_PULL = 1266,  // MIDDLE 1267, OPPOSITE FIELD 1268
  EDITOR_ID_PITCH_1 = 1074,    // to 1079
  EDITOR_ID_QUALITY_1 = 1294,  // to 1299
  EDITOR_ID_ERA = 1276,
  EDITOR_NAME_CHARS = 15,
};
#define EDITOR_CAPTION "Player Editor"

extern CPlayerEditor_Sheet* PlayerEditor_OpenSheet;
// 1: the boxes are editable and OK writes back; any other value: a viewer.
extern int32_t PlayerEditor_EditEnabled;
// Set to 1 by every write-back (the roster screens clear it).
extern int32_t PlayerEditor_Changed;

void PlayerEditor_SetPlayer(PlayerRecord* player);
PlayerRecord* PlayerEditor_GetPlayer();
// Opens the sheet modally on the player (the roster editor's Edit Player):
// its answer.
int PlayerEditor_Open(CUiWnd* parent, PlayerRecord* player);

// The longest leading decimal number of text (sign, decimals, exponent), 0
// when it does not start with one; the leading decimal integer.
double PlayerEditor_TextValue(const char* text);
int PlayerEditor_TextInt(const char* text);
// Leaves a box whose number is within min..max alone (whatever else it
// holds); otherwise writes the nearest bound into it, "%.0f" when integer
// is non-zero, else "%.2f".
void PlayerEditor_ClampEdit(double min, double max, int integer, CUiWnd* box);
// The swing balance: anchor and the two others total `total`: the anchor
// at the total empties the others; a surplus comes off the first other,
// then the second; a shortfall goes to the first. The others are rewritten
// as whole numbers, the anchor is not.
void PlayerEditor_BalanceSwing(double total, CUiWnd* anchor, CUiWnd* first, CUiWnd* second);
// The pitch mix's: the same over five others, a shortfall going to the first
// enabled one (none enabled: nothing changes).
void PlayerEditor_BalancePitchMix(double total, CUiWnd* anchor, CUiWnd* const others[5]);

// What the three pages share: the filling guard, the ranges of their boxes
// and the texts they showed.
class CPlayerEditorPage : public CUiPropertyPage {
 public:
  CPlayerEditorPage(const UiDialogTemplate* tmpl, int index, int bitmap);
  bool OnInitDialog() override;
  void OnOK() override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  virtual void FillFields() = 0;
  virtual void WriteBack() = 0;
  virtual void AppendPrintText(std::string* text) = 0;
  // Every editable box and list disabled while editing is off.
  virtual void DisableFields();
  int Index() const { return index_; }
  int filling = 0;  // the filling guard

 protected:
  // After a box was clamped (the swing and mix balances).
  virtual void AfterClamp(CUiWnd*) {}
  // The range of an editable box, false for one without.
  virtual bool RangeOf(int id, double* min, double* max, int* integer) const = 0;
  virtual bool IsEditable(int id) const = 0;
  // Showing a value: the box's text, remembered as what the page showed.
  void Show(int id, const char* format, double value);
  void ShowText(int id, const char* text);
  void ShowChoice(int id, int item);
  // Whether the user changed the box (or list) since the page showed it.
  bool Changed(int id) const;
  double Value(int id) const;
  int Choice(int id) const;
  std::string Text(int id) const;
  // Appends the box's text (or the default when it is empty), a list's
  // choice (or "N/A").
  void AppendBox(std::string* text, const char* label, int id, const char* empty = "N/A") const;
  void AppendChoice(std::string* text, const char* label, int id) const;
  // The Batting and Pitching pages' common print-out: the performance
  // stats, the ratios by hand, and the actual stats under their heading.
  void AppendProfileText(std::string* text, const char* actualHeading) const;

 private:
  int index_;
  int bitmap_;
  std::string shown_[2048];  // by id - 1000
};

// The age box: its focus changes go to the General page.
class CEditorAgeEdit : public CUiEdit {
 public:
  void OnSetFocus() override;
  void OnKillFocus() override;
};

class CPlayerEditorGen : public CPlayerEditorPage {
 public:
  CPlayerEditorGen();
  bool OnInitDialog() override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void FillFields() override;
  void WriteBack() override;
  void AppendPrintText(std::string* text) override;
  // The text PRINT prints: this page's, then the other two's.
  std::string PrintText();
  void OnPrint();
  // The age box gained or lost the focus: 18-44.
  void OnAgeFocus();
  CUiBitmapButton print;
  CEditorAgeEdit age;

 protected:
  bool RangeOf(int id, double* min, double* max, int* integer) const override;
  bool IsEditable(int id) const override;
};

class CPlayerEditorBat : public CPlayerEditorPage {
 public:
  CPlayerEditorBat();
  void FillFields() override;
  void WriteBack() override;
  void AppendPrintText(std::string* text) override;

 protected:
  void AfterClamp(CUiWnd* box) override;
  bool RangeOf(int id, double* min, double* max, int* integer) const override;
  bool IsEditable(int id) const override;
};

// A pitch's share box: losing the focus goes to the Pitching page.
class CEditorShareEdit : public CUiEdit {
 public:
  void OnKillFocus() override;
};

class PlayerEditorPitch : public CPlayerEditorPage {
 public:
  PlayerEditorPitch();
  bool OnInitDialog() override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void FillFields() override;
  void WriteBack() override;
  void AppendPrintText(std::string* text) override;
  void DisableFields() override;
  // A pitch list opened: its share box is enabled (a pitch is added).
  void OnPitchTypeDropDown(int listId);
  // A share box lost the focus: the one enabled box holds 100.
  void OnKillFocusPitchMix();
  CEditorShareEdit shares[6];

 protected:
  void AfterClamp(CUiWnd* box) override;
  bool RangeOf(int id, double* min, double* max, int* integer) const override;
  bool IsEditable(int id) const override;

 private:
  double shownMix_[6] = {0, 0, 0, 0, 0, 0};
};

class CPlayerEditor_Sheet : public CUiPropertySheet {
 public:
  explicit CPlayerEditor_Sheet(CUiWnd* parent = nullptr);
  // Fills every page not yet shown, then writes all three back, and comes
  // back to the page that was active.
  void ApplyAllPages();
  void AppendOtherPagesText(std::string* text);
  // Once per close: the pages' OnOK share one write-back.
  int wroteBack = 0;
  CPlayerEditorGen general;
  CPlayerEditorBat batting;
  PlayerEditorPitch pitching;
};

// The pitching line of a player in the store, merged: a line of the key
// gets the totals added (one made when none is there); totals all 0 change
// nothing. 0, or the store's failure.
int StatsDB_MergePitching(const float totals[23], int playerId, int selector, int split, int year, int situation);
