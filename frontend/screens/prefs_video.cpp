/*
 * Edits the graphics options held in g_GfxOptionWords and the attract-mode words of the game
 * record. The choices depend on one another: the back-end decides the devices, the device decides
 * the modes, and a software back-end rules out the colour choices, so the lists are refilled in
 * that order. A new back-end restarts the display at once and, like a new device, is written to
 * the words immediately. The other choices are read from the controls in OnOK, which then saves.
 * Cancel does not undo what was already written.
 */
#include "frontend/screens/prefs_video.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cpu.h"
#include "core/game_state.h"
#include "engine/api/gfx_devices.h"
#include "engine/api/gfx_options.h"
#include "engine/api/render_system.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/kit/kit_combos.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/screens/prefs_sheet.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_painter.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

namespace {

// The first three are positions in the attract words: the switch, the idle time and the demo time.
// Both times are in milliseconds, so the demo time is two minutes.
enum { ATTRACT_SWITCH_WORD = 0, ATTRACT_IDLE_WORD = 1, ATTRACT_DEMO_WORD = 2, ATTRACT_DEMO_MS = 120000,
       MS_PER_MINUTE = 60000 };

// Laid out on background 482's panels (art_dialogs.cpp), in dialog units of
// "MS Sans Serif" 8; the page keeps the sheet's frame, so the template is
// the audio page's size.
#define DX(px) ((px) * 2 / 3)
// Multiplies before dividing and drops the fraction: DY(72) is 576 / 13 = 44 units.
#define DY(px) ((px) * 8 / 13)
constexpr uint32_t kStop = UI_WS_TABSTOP;
#define COMBO(id, x, y, w) {UI_KIND_COMBO, id, nullptr, DX(x), DY(y), DX(w), 11, kStop, 0}
#define CHECK(id, x, y) {UI_KIND_CHECKBOX, id, nullptr, DX(x), DY(y), 8, 8, kStop, 0}
const UiDialogItem kItems[] = {
    COMBO(VIDEO_ID_BACKEND, 132, 72, 182), COMBO(VIDEO_ID_DEVICE, 132, 94, 182), COMBO(VIDEO_ID_MODE, 132, 116, 182),
    COMBO(VIDEO_ID_MODELS, 460, 72, 132), COMBO(VIDEO_ID_SHADOWS, 460, 94, 132), COMBO(VIDEO_ID_SKY, 460, 116, 132),
    COMBO(VIDEO_ID_COLOURS, 460, 138, 132),
    {UI_KIND_EDIT, VIDEO_ID_VIEWPORT, "100", DX(460), DY(160), DX(50), 11, kStop | UI_ES_NUMBER, 0},
    {UI_KIND_SPIN, VIDEO_ID_VIEWPORT_SPIN, nullptr, DX(512), DY(160), DX(16), 11, 0, 0},
    CHECK(VIDEO_ID_NAMES, 344, 189), CHECK(VIDEO_ID_UMPIRES, 344, 209), CHECK(VIDEO_ID_LOW_TEXTURES, 344, 229),
    CHECK(VIDEO_ID_ATTRACT, 22, 275),
    {UI_KIND_EDIT, VIDEO_ID_MINUTES, "1", DX(132), DY(300), DX(40), 11, kStop | UI_ES_NUMBER, 0},
    {UI_KIND_SPIN, VIDEO_ID_MINUTES_SPIN, nullptr, DX(174), DY(300), DX(16), 11, 0, 0},
    {UI_KIND_STATIC, VIDEO_ID_PROCESSOR, "", DX(196), DY(164), DX(125), DY(69), 0, 0},
};
const UiDialogTemplate kTemplate = {PREFS_VIDEO_TEMPLATE, "video preferences 151", 0, 0, 408, 246,
                                    "MS Sans Serif", 8, 0, "Video", kItems,
                                    (int)(sizeof(kItems) / sizeof(kItems[0]))};

// Hands out the live words rather than a copy, so a write through the pointer changes the options
// at once.
int32_t* Words() { return g_GfxOptionWords.words; }

int32_t* AttractWords() { return g_Game != nullptr ? g_Game->attractWords : nullptr; }

// The program cannot go on without a display: it ends in order.
void EndProgram(const char* why) {
  // Control comes back to the caller after the host is told to close, which is why BackEndChanged
  // returns straight after each call.
  Debug_Print("video preferences: %s; the program ends\n", why);
  FrontendHost_Close();
}

// Empty text or text without a leading number gives 0, so a caller must expect values below the
// range of the spin control.
int EditNumber(const CUiEdit& edit) { return std::atoi(edit.GetWindowText()); }

}  // namespace

// Writes the name on the first line and the extensions below it. Both extensions together take two
// lines, and with neither the second line is empty. A null name counts as empty, and text too long
// for the buffer is cut.
void PrefsVideo_ProcessorText(const char* name, int mmx, int amd3dnow, char* out, int size) {
  const char* ext = amd3dnow && mmx ? "3DNow! and\nMMX detected" : amd3dnow ? "3DNow!\ndetected" : mmx ? "MMX detected" : "";
  std::snprintf(out, (size_t)size, "%s\n%s", name != nullptr ? name : "", ext);
}

CPrefsVideo::CPrefsVideo() : CUiPropertyPage(&kTemplate) {
  Bind(VIDEO_ID_BACKEND, &backEnd);
  Bind(VIDEO_ID_DEVICE, &device);
  Bind(VIDEO_ID_MODE, &mode);
  Bind(VIDEO_ID_MODELS, &models);
  Bind(VIDEO_ID_SHADOWS, &shadows);
  Bind(VIDEO_ID_SKY, &sky);
  Bind(VIDEO_ID_COLOURS, &colours);
  Bind(VIDEO_ID_VIEWPORT, &viewport);
  Bind(VIDEO_ID_MINUTES, &minutes);
  Bind(VIDEO_ID_VIEWPORT_SPIN, &viewportSpin);
  Bind(VIDEO_ID_MINUTES_SPIN, &minutesSpin);
}

// The check boxes have no bound members, so they are looked up by id each time. The result is null
// for an id that is not a check box.
CUiCheckBox* CPrefsVideo::Check(int id) const { return dynamic_cast<CUiCheckBox*>(GetDlgItem(id)); }

// With a single back-end there is nothing to choose: its number is forced to 0 and the list is
// disabled. The list is left without a selection here; OnInitDialog makes it at the end.
void CPrefsVideo::FillBackEnds() {
  backEnd.ResetContent();
  const int n = GfxDevices_BackEndCount();
  for (int i = 0; i < n; ++i) backEnd.AddString(GfxDevices_BackEndName(i));
  if (n == 1) {
    Words()[GFXOPT_BACKEND] = 0;
    backEnd.EnableWindow(false);
  } else {
    backEnd.EnableWindow(true);
  }
}

// Fills the list and also decides the device word, so FillModes has to be called afterwards with
// the word as it then stands.
void CPrefsVideo::FillDevices() {
  device.ResetContent();
  const int n = GfxDevices_DeviceCount();
  int added = 0;
  for (int i = 0; i < n; ++i) {
    char name[GFX_DEVICE_NAME_CHARS];
    // Devices that give no name are left out, and the tests below go by the number added rather
    // than the number reported.
    if (GfxDevices_DeviceName(i, name) != 1) continue;
    device.AddString(name);
    ++added;
  }
  if (added == 1) {
    Words()[GFXOPT_DISPLAY_DEVICE] = 0;
    device.EnableWindow(false);
  } else {
    // A hardware back-end's first device is the desktop's; its own is next.
    Words()[GFXOPT_DISPLAY_DEVICE] = GfxDevices_IsSoftware(Words()[GFXOPT_BACKEND]) || added == 0 ? 0 : 1;
    device.EnableWindow(true);
  }
  device.SetCurSel(Words()[GFXOPT_DISPLAY_DEVICE]);
}

void CPrefsVideo::FillModes(int dev) {
  mode.ResetContent();
  const int n = GfxDevices_ModeCount(dev);
  for (int m = 0; m < n; ++m) {
    int32_t w = 0, h = 0;
    if (GfxDevices_ModeSize(dev, m, &w, &h) != 1) continue;
    char text[32];
    // SelectMode builds its text with the same format and compares it exactly, so the two must be
    // changed together.
    std::snprintf(text, sizeof text, "%d x %d", (int)w, (int)h);
    mode.AddString(text);
  }
}

// Finds a mode by its text, not by its number, since the numbering depends on the device. Returns
// 0 and leaves the selection alone when the size is not listed, which lets callers try another.
int CPrefsVideo::SelectMode(int width, int height) {
  char text[32];
  std::snprintf(text, sizeof text, "%d x %d", width, height);
  for (int i = 0; i < mode.GetCount(); ++i) {
    char item[32];
    if (mode.GetLBText(i, item, sizeof item) > 0 && std::strcmp(item, text) == 0) {
      mode.SetCurSel(i);
      return 1;
    }
  }
  return 0;
}

// A software back-end has no colour choice, so the word is forced to none and the list disabled.
// Otherwise the stored choice is shown, unless realtime asks for the realtime setting:
// BackEndChanged does, while opening the page keeps what was stored.
void CPrefsVideo::ColoursForBackEnd(int software, int realtime) {
  if (software) {
    Words()[GFXOPT_SHADING] = VIDEO_COLOURS_NONE;
    colours.SetCurSel(VIDEO_COLOURS_NONE);
    colours.EnableWindow(false);
    return;
  }
  if (realtime) Words()[GFXOPT_SHADING] = VIDEO_COLOURS_REALTIME;
  Ui_SelectComboItem(&colours, Words()[GFXOPT_SHADING]);
  colours.EnableWindow(true);
}

// Whole minutes only: 150000 ms shows as 2. Less than one minute, or no game record, shows as 1,
// the lowest the spin control allows.
void CPrefsVideo::ShowMinutes() {
  const int32_t* a = AttractWords();
  int m = a != nullptr ? a[ATTRACT_IDLE_WORD] / MS_PER_MINUTE : 0;
  if (m == 0) m = 1;
  minutesSpin.SetPos(m);
  char text[16];
  std::snprintf(text, sizeof text, "%d", m);
  minutes.SetWindowText(text);
}

bool CPrefsVideo::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  SetBackgroundBitmap(PREFS_VIDEO_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Prefs_StopSamples();
  static const char* const kModels[] = {"Low", "Medium", "High"};
  static const char* const kShadows[] = {"Off", "Low", "Medium", "High"};
  static const char* const kSky[] = {"Low", "High"};
  static const char* const kColours[] = {"None", "Pre-light", "Realtime"};
  Ui_AddComboItems(&models, kModels, 3);
  Ui_AddComboItems(&shadows, kShadows, 4);
  Ui_AddComboItems(&sky, kSky, 2);
  Ui_AddComboItems(&colours, kColours, 3);
  int32_t* w = Words();
  // These three depend on each other's results: the back-end word may be reset to 0, the device
  // word is set next, and the modes are listed for that device.
  FillBackEnds();
  FillDevices();
  FillModes(w[GFXOPT_DISPLAY_DEVICE]);
  viewportSpin.SetRange(GFXOPT_VIEWPORT_MIN, GFXOPT_VIEWPORT_MAX);
  viewportSpin.SetBuddy(&viewport);
  minutesSpin.SetRange(1, 99);
  minutesSpin.SetBuddy(&minutes);
  const int32_t* a = AttractWords();
  Check(VIDEO_ID_ATTRACT)->SetCheck(a != nullptr && a[ATTRACT_SWITCH_WORD] == 1);
  ShowMinutes();
  // Asked only after FillBackEnds, which may have changed the back-end word.
  const int software = GfxDevices_IsSoftware(w[GFXOPT_BACKEND]);
  ColoursForBackEnd(software, 0);
  Ui_SelectComboItem(&models, w[GFXOPT_PLAYER_DETAIL]);
  Ui_SelectComboItem(&shadows, w[GFXOPT_SHADOWS]);
  Ui_SelectComboItem(&sky, w[GFXOPT_DETAIL]);
  Check(VIDEO_ID_NAMES)->SetCheck(w[GFXOPT_UNIFORM_NAMES] != 0);
  Check(VIDEO_ID_UMPIRES)->SetCheck(w[GFXOPT_UMPIRES] != 0);
  Check(VIDEO_ID_LOW_TEXTURES)->SetCheck(w[GFXOPT_LOW_TEXTURES] != 0);
  viewportSpin.SetPos(w[GFXOPT_VIEWPORT]);
  char text[16];
  std::snprintf(text, sizeof text, "%d", (int)w[GFXOPT_VIEWPORT]);
  viewport.SetWindowText(text);
  // -1 means no mode has been chosen yet. A software back-end then tries 512 x 384 first;
  // hardware, or software without that size, takes 640 x 480.
  if (w[GFXOPT_DISPLAY_MODE] == -1) {
    if (!(software && SelectMode(512, 384))) SelectMode(640, 480);
  } else {
    mode.SetCurSel(w[GFXOPT_DISPLAY_MODE]);
  }
  device.SetCurSel(w[GFXOPT_DISPLAY_DEVICE]);
  backEnd.SetCurSel(w[GFXOPT_BACKEND]);
  char processor[CPU_NAME_CHARS + 32];
  PrefsVideo_ProcessorText(g_CpuInfo.name, g_CpuInfo.hasMMX, g_CpuInfo.has3DNow, processor, sizeof processor);
  if (CUiWnd* t = GetDlgItem(VIDEO_ID_PROCESSOR)) {
    // The hidden control only holds the text; OnPaint reads it back from there and does the
    // drawing.
    t->SetWindowText(processor);
    t->ShowWindow(false);  // the paint handler draws it in the frame
  }
  // Attract mode is not offered here.
  for (CUiWnd* c : {(CUiWnd*)Check(VIDEO_ID_ATTRACT), (CUiWnd*)&minutes, (CUiWnd*)&minutesSpin}) c->EnableWindow(false);
  return true;
}

// Mode numbers belong to one device, so the modes are listed again and the old choice gives way to
// 640 x 480 if the new device offers it.
void CPrefsVideo::DeviceChanged() {
  const int dev = device.GetCurSel();
  Words()[GFXOPT_DISPLAY_DEVICE] = dev;
  FillModes(dev);
  SelectMode(640, 480);
  Invalidate();
  Frame_RedrawBackground();
}

// Moves the running display to the chosen back-end. Returns 1 when it runs again, and 0 after a
// failed stop or start, when the program is already being closed.
int CPrefsVideo::BackEndChanged() {
  // The display must have stopped before the back-end word changes, so that a failed stop leaves
  // the word on the old back-end.
  if (Display_StopChecked() != 1) {
    MsgBox_Show(PREFS_VIDEO_STOP_FAILED_TEXT, "VideoPrefs", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    EndProgram("the display did not stop");
    return 0;
  }
  Words()[GFXOPT_BACKEND] = backEnd.GetCurSel();
  Debug_Print("video preferences: the display starts again on back-end %d\n", (int)Words()[GFXOPT_BACKEND]);
  if (Display_Start(1) != 1) {
    EndProgram("the display did not start on the new back-end");
    return 0;
  }
  // Devices and modes are asked for again only once the display has started, then the mode and
  // colours are chosen for the new back-end.
  FillDevices();
  FillModes(Words()[GFXOPT_DISPLAY_DEVICE]);
  const int software = GfxDevices_IsSoftware(Words()[GFXOPT_BACKEND]);
  if (!(software && SelectMode(512, 384))) SelectMode(640, 480);
  ColoursForBackEnd(software, 1);
  Invalidate();
  Frame_RedrawBackground();
  return 1;
}

// Puts the stored minutes back into the box on each click, so a number typed earlier and not yet
// saved is dropped.
void CPrefsVideo::AttractClicked() {
  ShowMinutes();
  const bool on = Check(VIDEO_ID_ATTRACT)->GetCheck();
  minutes.EnableWindow(on);
  minutesSpin.EnableWindow(on);
}

// The three handled cases return 1 and do not reach the base class; a change in the other lists
// waits for OnOK.
int CPrefsVideo::OnCommand(int id, int code, CUiWnd* from) {
  if (code == UI_CBN_SELCHANGE && id == VIDEO_ID_DEVICE) {
    DeviceChanged();
    return 1;
  }
  if (code == UI_CBN_SELCHANGE && id == VIDEO_ID_BACKEND) {
    BackEndChanged();
    return 1;
  }
  if (code == UI_BN_CLICKED && id == VIDEO_ID_ATTRACT) {
    AttractClicked();
    return 1;
  }
  return CUiPropertyPage::OnCommand(id, code, from);
}

void CPrefsVideo::OnOK() {
  int32_t* a = AttractWords();
  if (a != nullptr) {
    a[ATTRACT_SWITCH_WORD] = Check(VIDEO_ID_ATTRACT)->GetCheck() ? 1 : 0;
    if (a[ATTRACT_SWITCH_WORD]) {
      // Turns minutes into milliseconds: 5 gives 300000. The times are written only when the
      // switch is on, so turning it off keeps the earlier idle time.
      a[ATTRACT_IDLE_WORD] = EditNumber(minutes) * MS_PER_MINUTE;
      a[ATTRACT_DEMO_WORD] = ATTRACT_DEMO_MS;
      FrontendHost_AttractArm();
    } else {
      FrontendHost_AttractDisarm();
    }
  }
  int32_t* w = Words();
  // A list without a selection reports a negative number, which would be no valid index, so
  // back-end and device fall back to 0.
  w[GFXOPT_BACKEND] = backEnd.GetCurSel() < 0 ? 0 : backEnd.GetCurSel();
  w[GFXOPT_DISPLAY_DEVICE] = device.GetCurSel() < 0 ? 0 : device.GetCurSel();
  // Here a missing selection is kept as -1, the mark for no mode, which brings up the message
  // further down. The options are saved all the same.
  w[GFXOPT_DISPLAY_MODE] = mode.GetCurSel();
  w[GFXOPT_PLAYER_DETAIL] = Ui_ComboSelection(models);
  w[GFXOPT_SHADOWS] = Ui_ComboSelection(shadows);
  w[GFXOPT_DETAIL] = Ui_ComboSelection(sky);
  // Tests the back-end word written a few lines above, so that line has to stay ahead of this one.
  w[GFXOPT_SHADING] = GfxDevices_IsSoftware(w[GFXOPT_BACKEND]) ? VIDEO_COLOURS_NONE : Ui_ComboSelection(colours);
  // The viewport kept within what the options file allows.
  int percent = EditNumber(viewport);
  // Empty text reads as 0 and so becomes the minimum.
  percent = percent < GFXOPT_VIEWPORT_MIN ? GFXOPT_VIEWPORT_MIN : percent > GFXOPT_VIEWPORT_MAX ? GFXOPT_VIEWPORT_MAX : percent;
  w[GFXOPT_VIEWPORT] = percent;
  w[GFXOPT_UMPIRES] = Check(VIDEO_ID_UMPIRES)->GetCheck() ? 1 : 0;
  w[GFXOPT_UNIFORM_NAMES] = Check(VIDEO_ID_NAMES)->GetCheck() ? 1 : 0;
  w[GFXOPT_LOW_TEXTURES] = Check(VIDEO_ID_LOW_TEXTURES)->GetCheck() ? 1 : 0;
  if (w[GFXOPT_DISPLAY_MODE] == -1) MsgBox_Show(PREFS_VIDEO_NO_MODE_TEXT, "Varnel 2000", MSGBOX_OK);
  Debug_Print("video preferences: back-end %d, device %d, mode %d\n", (int)w[GFXOPT_BACKEND],
              (int)w[GFXOPT_DISPLAY_DEVICE], (int)w[GFXOPT_DISPLAY_MODE]);
  // Both saves come after the last word is set, so they see the complete choice.
  FrontendHost_SavePrefs();
  GfxOpts_Save();
  Dialog_KillFrontEndTimer(this);
}

void CPrefsVideo::OnCancel() {
  Prefs_StopSamples();
  // Looks at the stored word, not at the list: a mode selected on the page but not confirmed with
  // OK does not count.
  if (Words()[GFXOPT_DISPLAY_MODE] == -1) MsgBox_Show(PREFS_VIDEO_NO_MODE_TEXT, "Varnel 2000", MSGBOX_OK);
  Dialog_KillFrontEndTimer(this);
}

void CPrefsVideo::OnTimer(int id) { Dialog_OnTimer(this, id); }

// The base class paints first, so the text lands on top of the background.
void CPrefsVideo::OnPaint(CUiPainter& painter) {
  CUiPropertyPage::OnPaint(painter);
  const CUiWnd* t = GetDlgItem(VIDEO_ID_PROCESSOR);
  if (t == nullptr) return;
  // The rectangle is in pixels and matches the hidden control's place in the template: 196 + 125 =
  // 321 and 164 + 69 = 233. Moving one means moving the other. With the no-prefix flag an
  // ampersand in the processor's name is drawn as it is.
  painter.DrawText(t->GetWindowText(), UiRect{196, 164, 321, 233}, GetFont(), Ui_Rgb(255, 255, 255),
                   UI_DT_CENTER | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS | UI_DT_WORDBREAK);
}
