/*
 * Paints the pictures of the players' and umpires' uniforms as indexed canvases and writes them
 * out as texture lists and bitmaps. A name decides what is painted: the public functions look it
 * up and call a small painter, and nearly all painters start from Picture, which sets up the
 * common palette. Datakit_WriteUniforms drives everything, first the sets and helmets of each
 * team, then the shared pictures, the umpires and the loading screen. The font has to be opened
 * before a picture with lettering is drawn, so the team set and the full write both begin with
 * that.
 */
#include "datakit/uniform_kit.h"

#include <cstdio>
#include <cstring>

#include "datakit/bmp_writer.h"
#include "datakit/figure_kit.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"
#include "league/club_colours.h"

// Indexed by team id, the same id that picks the club's colours, so the order must not change.
// Each name serves twice: as the folder of the helmets and within the name of the .tex file beside
// it.
const char* const g_UniformFolderNames[UNIFORM_TEAMS] = {
    "Baltimore", "Boston",     "NewYork-A",  "Toronto",   "TampaBay",     "Chicago-A",  "Cleveland",
    "Detroit",   "KansasCity", "Minnesota",  "Anaheim",   "Oakland",      "Seattle",    "Texas",
    "Atlanta",   "Florida",    "Montreal",   "NewYork-N", "Philadelphia", "Chicago-N",  "Cincinnati",
    "Houston",   "Milwaukee",  "Pittsburgh", "StLouis",   "Arizona",      "Colorado",   "LosAngeles",
    "SanDiego",  "SanFrancisco", "AllStars-N", "AllStars-A", "Quillon"};

namespace {

// The position of a letter is the tone number that indexes the skin table, and the letter itself
// begins the file names, so both orders must stay in step.
const char kTones[UNIFORM_TONES] = {'W', 'H', 'B'};

// The palette entries every picture of the kit uses; the text ramp follows.
enum Ink {
  I_BASE,
  I_SHADE,
  I_PRIMARY,
  I_SECONDARY,
  I_TRIM,
  I_SKIN,
  I_SKIN_DARK,
  I_HAIR,
  I_WHITE,
  I_BLACK,
  I_RED,
  I_LEATHER,
  I_LEATHER_DARK,
  I_EYE,
  // The lettering takes 16 to 23. Loading puts its sky at 32 to 63, so a longer text ramp must end
  // before 32.
  I_TEXT = 16,
  TEXT_STEPS = 8,
};

KitColour Rgb(ClubRgb c) { return {c.r, c.g, c.b}; }
// Takes percent off each channel, rounding down: 200 darkened by 18 gives 200 * 82 / 100 = 164.
// Percent must be 0 to 100, or the result leaves the range of a byte.
KitColour Darker(KitColour c, int percent) {
  return {(uint8_t)(c.r * (100 - percent) / 100), (uint8_t)(c.g * (100 - percent) / 100),
          (uint8_t)(c.b * (100 - percent) / 100)};
}

struct Tone {
  KitColour skin, hair;
};

// The tone's skin, and a hair colour that differs by face.
Tone ToneOf(int tone, int face) {
  // Rows follow the order of kTones; tone must be a valid index, as it is not checked.
  static const KitColour kSkin[UNIFORM_TONES] = {{232, 188, 156}, {196, 146, 104}, {118, 78, 52}};
  static const KitColour kHair[4] = {{92, 62, 36}, {40, 30, 24}, {150, 110, 60}, {24, 20, 18}};
  // The first tone runs through all four hair colours; the others use only the first, for every
  // third face, and the last. Face 5 gets hair 1 in tone 0 but hair 3 in tones 1 and 2.
  const int hair = tone == 0 ? face % 4 : (face % 3 == 0 ? 0 : 3);
  return {kSkin[tone], kHair[hair]};
}

// A picture of w x h in the base colour with the kit's inks.
KitCanvas Picture(int w, int h, KitColour base, const ClubColours* club, Tone tone) {
  // Fills the canvas with I_BASE and then sets the colours. Since pixels are indexes, the painters
  // afterwards draw with inks and need no colour values.
  KitCanvas c;
  KitCanvas_Init(&c, w, h, I_BASE);
  KitCanvas_SetColour(&c, I_BASE, base);
  KitCanvas_SetColour(&c, I_SHADE, Darker(base, 18));
  // Without a club its three inks are not set here, so a painter that passes null must not draw
  // with them.
  if (club != nullptr) {
    KitCanvas_SetColour(&c, I_PRIMARY, Rgb(club->primary));
    KitCanvas_SetColour(&c, I_SECONDARY, Rgb(club->secondary));
    KitCanvas_SetColour(&c, I_TRIM, Rgb(club->trim));
  }
  KitCanvas_SetColour(&c, I_SKIN, tone.skin);
  KitCanvas_SetColour(&c, I_SKIN_DARK, Darker(tone.skin, 25));
  KitCanvas_SetColour(&c, I_HAIR, tone.hair);
  KitCanvas_SetColour(&c, I_WHITE, {244, 244, 240});
  KitCanvas_SetColour(&c, I_BLACK, {22, 22, 26});
  KitCanvas_SetColour(&c, I_RED, {190, 30, 40});
  KitCanvas_SetColour(&c, I_LEATHER, {150, 96, 48});
  KitCanvas_SetColour(&c, I_LEATHER_DARK, {96, 58, 28});
  KitCanvas_SetColour(&c, I_EYE, {250, 250, 250});
  return c;
}

// The letter (or letters) centred in the box, ink on the colour under it.
void Letter(KitCanvas* c, const char* text, int x, int y, int w, int h, KitColour paper, KitColour ink) {
  // The ramp blends from paper to ink, so paper has to match the cloth under the letter or the
  // edges show a fringe. It is part of the canvas palette: a second call with other colours would
  // also recolour the first letter.
  KitText_SetRamp(c, I_TEXT, TEXT_STEPS, paper, ink);
  KitTextStyle style{KIT_FONT_SERIF_BOLD, h, I_TEXT, TEXT_STEPS};
  KitText_DrawCentred(c, &style, x, y, w, h, text);
}

KitColour HomeBase(const ClubColours* club) {
  // Coloured jerseys take the primary colour; all other home styles, pinstripes included, are
  // off-white.
  return club->homeStyle == CLUB_HOME_COLOURED ? Rgb(club->primary) : KitColour{240, 238, 230};
}
const KitColour kRoadGrey{168, 170, 176};

// The jersey's cloth: its colour, pinstripes at home for the clubs that
// wear them, piping down the front and round the edges.
KitCanvas Cloth(const ClubColours* club, int away, int side) {
  // The tone passed here has no visible effect, because the cloth draws nothing in the skin or
  // hair inks.
  KitCanvas c = Picture(side, side, away ? kRoadGrey : HomeBase(club), club, ToneOf(1, 0));
  // Measured in fractions of the side, so front and back match at different sizes: side 64 gives
  // stripes 2 wide at 4, 12 and so on up to 60.
  if (!away && club->homeStyle == CLUB_HOME_PINSTRIPE)
    for (int x = side / 16; x < side; x += side / 8) KitCanvas_FillRect(&c, x, 0, side / 64 + 1, side, I_PRIMARY);
  // On a coloured home jersey the primary colour is the cloth itself and piping in it would
  // vanish, so the trim is used instead.
  const uint8_t piping = !away && club->homeStyle == CLUB_HOME_COLOURED ? I_TRIM : I_PRIMARY;
  // Drawn after the pinstripes so that the bands cover their ends; with side 64 each band is 5
  // pixels high.
  KitCanvas_FillRect(&c, 0, 0, side, side / 16 + 1, piping);
  KitCanvas_FillRect(&c, 0, side - side / 16 - 1, side, side / 16 + 1, piping);
  return c;
}

KitCanvas JerseyFront(const ClubColours* club, int away) {
  KitCanvas c = Cloth(club, away, 64);
  KitCanvas_FillRect(&c, 31, 4, 2, 60, I_PRIMARY);  // the placket
  // Buttons at 12, 22, 32, 42 and 52, drawn over the placket and so after it.
  for (int y = 12; y < 60; y += 10) KitCanvas_FillRect(&c, 31, y, 2, 2, I_TRIM);
  const char letter[2] = {club->capLetter, 0};
  // Must give the same colour that Cloth used as its base, or the letter's soft edges would not
  // blend in.
  const KitColour paper = away ? kRoadGrey : HomeBase(club);
  const KitColour ink = Rgb(!away && club->homeStyle == CLUB_HOME_COLOURED ? club->trim : club->primary);
  Letter(&c, letter, 6, 12, 22, 22, paper, ink);  // over the heart, the wearer's left
  return c;
}

KitCanvas Cap(const ClubColours* club, int withLetter, int side) {
  KitCanvas c = Picture(side, side, Rgb(club->primary), club, ToneOf(1, 0));
  KitCanvas_FillRect(&c, 0, side - side / 8, side, side / 8, I_SECONDARY);  // the band above the bill
  if (withLetter) {
    const char letter[2] = {club->capLetter, 0};
    // With side 32 the box is 19 by 20 at (6, 4) and ends at row 24, clear of the band, which
    // starts at 28.
    Letter(&c, letter, side / 5, side / 8, side * 3 / 5, side * 5 / 8, Rgb(club->primary), Rgb(club->trim));
  }
  return c;
}

// A helmet's shell; from behind or the side the neck or the ear shows below
// it in the tone's skin.
KitCanvas Helmet(const ClubColours* club, int tone, const char* view) {
  KitCanvas c = Picture(32, 32, Rgb(club->primary), club, ToneOf(tone, 0));
  KitCanvas_FillRect(&c, 4, 3, 6, 3, I_WHITE);  // a gloss
  // The front view shows a letter and no skin, so the tone makes a difference only in the other
  // views.
  if (std::strcmp(view, "F") == 0) {
    const char letter[2] = {club->capLetter, 0};
    Letter(&c, letter, 8, 6, 16, 18, Rgb(club->primary), Rgb(club->trim));
  } else {
    KitCanvas_FillRect(&c, 0, 27, 32, 5, I_SKIN);
    // The ear overlaps the neck strip and has to be drawn after it.
    if (view[0] != 'B') KitCanvas_FillEllipse(&c, 16, 26, 4, 5, I_SKIN_DARK);  // the ear hole
  }
  return c;
}

// For pictures without visible skin: the tone is fixed, and club may be null as long as no club
// ink is used.
KitCanvas Plain(int w, int h, KitColour base, const ClubColours* club) {
  return Picture(w, h, base, club, ToneOf(1, 0));
}

KitCanvas Socks(const ClubColours* club) {
  KitCanvas c = Plain(16, 32, Rgb(club->primary), club);
  KitCanvas_FillRect(&c, 0, 10, 16, 3, I_TRIM);
  KitCanvas_FillRect(&c, 0, 15, 16, 2, I_TRIM);
  return c;
}

KitCanvas Pants(const ClubColours* club, int away) {
  // A club with coloured jerseys still wears off-white trousers at home, so HomeBase cannot be
  // used for it.
  KitColour base = away ? kRoadGrey : (club->homeStyle == CLUB_HOME_COLOURED ? KitColour{240, 238, 230} : HomeBase(club));
  KitCanvas c = Plain(32, 32, base, club);
  if (!away && club->homeStyle == CLUB_HOME_PINSTRIPE)
    for (int x = 2; x < 32; x += 4) KitCanvas_FillRect(&c, x, 0, 1, 32, I_PRIMARY);
  // Comes after the pinstripes, the last of which, at 30, lies under the right-hand stripe.
  KitCanvas_FillRect(&c, 0, 0, 2, 32, I_PRIMARY);  // the side stripe
  KitCanvas_FillRect(&c, 30, 0, 2, 32, I_PRIMARY);
  return c;
}

KitCanvas Shoes() {
  KitCanvas c = Plain(16, 16, {22, 22, 26}, nullptr);
  KitCanvas_FillRect(&c, 0, 6, 16, 2, I_WHITE);
  return c;
}

KitCanvas Glove(int mitt) {
  KitCanvas c = Plain(32, 32, {150, 96, 48}, nullptr);
  // With a step of 7 the finger seams fall at 4, 11, 18 and 25, and they stop above the lacing.
  for (int x = 4; x < 32; x += mitt ? 10 : 7) KitCanvas_FillRect(&c, x, 0, 1, 22, I_LEATHER_DARK);
  KitCanvas_FillRect(&c, 0, 24, 32, 3, I_LEATHER_DARK);  // the lacing at the wrist
  return c;
}

KitCanvas Bat(int kind) {
  // Kind 0 is the bat in the team sets and 1 to 3 are the shared bat files; the index is not
  // checked here, so callers must keep it within 0 to 3.
  static const KitColour kWood[4] = {{214, 178, 124}, {226, 196, 140}, {110, 62, 34}, {30, 28, 30}};
  KitCanvas c = Plain(16, 64, kWood[kind], nullptr);
  KitCanvas_FillRect(&c, 0, 0, 16, 14, I_BLACK);  // the taped handle
  for (int y = 18; y < 64; y += 9) KitCanvas_FillRect(&c, 0, y, 16, 1, I_SHADE);  // the grain
  return c;
}

// Skin: a face by number, the back and side of a head, an arm, a hand.
KitCanvas Face(int tone, int face) {
  // Every feature follows from the face number, so the same number gives the same face each time.
  // Face 3 has a hairline 5 rows deep, eyes at row 14, thick brows and a moustache, as 3 % 5 is 3,
  // but no beard.
  Tone t = ToneOf(tone, face);
  KitCanvas c = Picture(32, 32, t.skin, nullptr, t);
  KitCanvas_FillRect(&c, 0, 0, 32, 5 + face % 3, I_HAIR);  // the hairline under the cap
  const int eyeY = 13 + face % 2;
  for (int x : {10, 22}) {
    KitCanvas_FillRect(&c, x - 3, eyeY - 3, 6, 1 + face % 2, I_HAIR);  // brows
    KitCanvas_FillRect(&c, x - 2, eyeY, 4, 2, I_EYE);
    KitCanvas_FillRect(&c, x - 1, eyeY, 2, 2, I_BLACK);
  }
  KitCanvas_FillRect(&c, 15, eyeY + 2, 2, 6, I_SKIN_DARK);  // the nose
  KitCanvas_FillRect(&c, 11, 24, 10, 2, I_RED);              // the mouth
  if (face % 5 == 3) KitCanvas_FillRect(&c, 10, 21, 12, 2, I_HAIR);  // a moustache
  // Painted after the mouth: it covers the mouth's lower row, 25, and leaves row 24 showing.
  if (face % 7 == 5) KitCanvas_FillRect(&c, 6, 25, 20, 7, I_HAIR);   // a beard
  return c;
}

KitCanvas HeadBack(int tone, int side) {
  Tone t = ToneOf(tone, 0);
  KitCanvas c = Picture(32, 32, t.skin, nullptr, t);
  // The hair reaches less far down at the side, which leaves skin below it where the lower part of
  // the ear shows.
  KitCanvas_FillRect(&c, 0, 0, 32, side ? 12 : 20, I_HAIR);
  if (side) KitCanvas_FillEllipse(&c, 16, 17, 3, 5, I_SKIN_DARK);  // the ear
  return c;
}

// The catcher's helmet seen from behind or the side, the neck below it.
KitCanvas CatcherHead(int tone, int side) {
  Tone t = ToneOf(tone, 0);
  // The shell has a fixed dark colour and no club, so one picture per tone serves every team.
  KitCanvas c = Picture(32, 32, {30, 32, 40}, nullptr, t);
  KitCanvas_FillRect(&c, 0, 24, 32, 8, I_SKIN);
  if (side) KitCanvas_FillRect(&c, 10, 8, 12, 3, I_SHADE);  // the strap
  return c;
}

// The mask: black bars over the face.
KitCanvas CatcherMask(int tone) {
  // Starts from face 0 of the same tone, so the man behind the mask matches that face; the bars go
  // on last.
  KitCanvas c = Face(tone, 0);
  for (int y = 6; y < 32; y += 6) KitCanvas_FillRect(&c, 0, y, 32, 2, I_BLACK);
  for (int x : {4, 15, 26}) KitCanvas_FillRect(&c, x, 0, 2, 32, I_BLACK);
  return c;
}

KitCanvas Arm(int tone, int front) {
  Tone t = ToneOf(tone, 0);
  KitCanvas c = Picture(16, 32, t.skin, nullptr, t);
  if (!front) KitCanvas_FillRect(&c, 6, 8, 4, 16, I_SKIN_DARK);  // the elbow's crease
  return c;
}

KitCanvas Hand(int tone, int knuckles) {
  Tone t = ToneOf(tone, 0);
  KitCanvas c = Picture(16, 16, t.skin, nullptr, t);
  // Finger lines at 3, 7, 11 and 15; the two sides of the hand differ only in whether they start
  // at row 2 or row 8.
  for (int x = 3; x < 16; x += 4) KitCanvas_FillRect(&c, x, knuckles ? 2 : 8, 1, 8, I_SKIN_DARK);
  return c;
}

// The pictures of the skin placeholders and their tone replacements, by
// the placeholder's name.
int SkinPicture(const std::string& name, int tone, KitCanvas* out) {
  // Returns 0 and leaves out untouched for a name that is not skin. The team and umpire painters
  // rely on that to try skin first and then go on to clothing.
  if (name == "p_arm_b" || name == "arm_b") *out = Arm(tone, 0);
  else if (name == "p_arm_f" || name == "arm_f") *out = Arm(tone, 1);
  else if (name == "hand_k") *out = Hand(tone, 1);
  else if (name == "hand_p") *out = Hand(tone, 0);
  else if (name == "head_b") *out = HeadBack(tone, 0);
  else if (name == "head_s") *out = HeadBack(tone, 1);
  else if (name == "head_f") *out = Face(tone, 0);
  else if (name == "c_head_b") *out = CatcherHead(tone, 0);
  else if (name == "c_head_s") *out = CatcherHead(tone, 1);
  else if (name == "c_mask") *out = CatcherMask(tone);
  else return 0;
  return 1;
}

// The thirteen tone files of the set's load order, with the placeholder
// each replaces ("" for the second face).
struct ToneFile {
  const char* pattern;  // %c the tone letter
  const char* placeholder;
};
// The order here is the order of the names within each tone in UniformKit_SharedNames, so moving a
// row changes the load order.
const ToneFile kToneFiles[] = {
    {"%c_arm_B", "arm_b"},     {"%c_arm_F", "arm_f"},     {"%c_hand_K", "hand_k"},  {"%c_hand_P", "hand_p"},
    {"%c_head_B", "head_b"},   {"%c_head_S", "head_s"},   {"%c1head_F", "head_f"},  {"%c2head_F", ""},
    {"%cC_mask", "c_mask"},    {"%cChead_B", "c_head_b"}, {"%cChead_S", "c_head_s"}, {"%cP_arm_B", "p_arm_b"},
    {"%cP_arm_F", "p_arm_f"},
};

std::string Named(const char* pattern, char tone) {
  char name[32];
  // The pattern needs exactly one %c: "%c1head_F" with 'W' becomes W1head_F.bmp.
  std::snprintf(name, sizeof name, pattern, tone);
  return std::string(name) + ".bmp";
}

int ToneIndex(char letter) {
  for (int t = 0; t < UNIFORM_TONES; ++t)
    if (kTones[t] == letter) return t;
  // Any other first letter gives -1, which callers must test before using it as an index.
  return -1;
}

// The team picture of one name of FigureKit_TeamTextureNames.
KitCanvas TeamPicture(const ClubColours* club, int away, const std::string& name) {
  KitCanvas skin;
  // Skin in the team list is painted in the middle tone, as a placeholder that the tone files
  // replace.
  if (SkinPicture(name, 1, &skin)) return skin;
  if (name == "jersy_f") return JerseyFront(club, away);
  if (name == "jersy_b") return Cloth(club, away, UNIFORM_BACK_SIDE);
  if (name == "cap_f") return Cap(club, 1, 32);
  if (name == "cap_s") return Cap(club, 0, 16);
  if (name == "helm_f") return Helmet(club, 1, "F");
  if (name == "helm_b") return Helmet(club, 1, "B");
  // Left and right share one picture, as the helmet is symmetrical here.
  if (name == "helm_ls" || name == "helm_rs") return Helmet(club, 1, "S");
  if (name == "bat") return Bat(0);
  if (name == "pants") return Pants(club, away);
  if (name == "socks") return Socks(club);
  if (name == "shoes") return Shoes();
  if (name == "belt") return Plain(16, 16, Rgb(club->secondary), club);
  if (name == "glove") return Glove(0);
  if (name == "c_gear") return Plain(32, 32, Darker(Rgb(club->primary), 20), club);
  if (name == "bgloves") return Plain(16, 16, Rgb(club->secondary), club);
  // A name with no painter gets plain grey, so the set still has an entry for each name in the
  // list and the order is kept.
  return Plain(16, 16, {128, 128, 128}, club);
}

KitCanvas UmpirePicture(const std::string& name) {
  KitCanvas skin;
  if (SkinPicture(name, 1, &skin)) return skin;
  if (name == "ump_shirt") {
    KitCanvas c = Plain(32, 32, {28, 34, 56}, nullptr);
    KitCanvas_FillRect(&c, 15, 0, 2, 32, I_SHADE);  // the placket
    return c;
  }
  if (name == "ump_pants") return Plain(32, 32, {64, 66, 72}, nullptr);
  if (name == "ump_cap") return Plain(16, 16, {24, 24, 30}, nullptr);
  if (name == "ump_gear") return Plain(32, 32, {20, 20, 24}, nullptr);
  if (name == "shoes") return Shoes();
  // The same grey fallback as in the team set.
  return Plain(16, 16, {128, 128, 128}, nullptr);
}

std::vector<TexEntry> Entries(const std::vector<std::string>& names, KitCanvas (*paint)(const std::string&, void*),
                              void* context) {
  std::vector<TexEntry> out;
  // The painter gets the list's own name, while the entry stores the one FigureKit_PictureName
  // makes of it. The 0 selects the 256-colour format, which the inks from 16 upward need.
  for (const std::string& n : names) out.push_back(TexEntry{FigureKit_PictureName(n), 0, paint(n, context)});
  return out;
}

// Carries the club and the side through the void pointer of Entries. It lives on the caller's
// stack, which is enough because Entries has finished painting when it returns.
struct TeamContext {
  const ClubColours* club;
  int away;
};
KitCanvas PaintTeam(const std::string& n, void* p) {
  const TeamContext* t = static_cast<const TeamContext*>(p);
  return TeamPicture(t->club, t->away, n);
}
KitCanvas PaintUmpire(const std::string& n, void*) { return UmpirePicture(n); }

// The picture shown while a park loads: a ball on the night sky.
KitCanvas Loading() {
  KitCanvas c = Plain(256, 256, {10, 20, 48}, nullptr);
  // The sky uses 32 entries from 32 on, clear of the inks and the text ramp.
  KitCanvas_SetRamp(&c, 32, 32, {10, 20, 48}, {40, 70, 120});
  KitCanvas_VerticalRamp(&c, 0, 0, 256, 256, 32, 32);
  KitCanvas_FillCircle(&c, 128, 110, 56, I_WHITE);
  KitCanvas_Line(&c, 88, 70, 100, 150, 3, I_RED);
  KitCanvas_Line(&c, 168, 70, 156, 150, 3, I_RED);
  // The paper is the second colour of the sky ramp, so the letters' edges blend with the
  // background around them.
  KitText_SetRamp(&c, I_TEXT, TEXT_STEPS, {40, 70, 120}, {244, 244, 240});
  KitTextStyle style{KIT_FONT_SANS_BOLD, 26, I_TEXT, TEXT_STEPS};
  KitText_DrawCentred(&c, &style, 0, 190, 256, 40, "LOADING");
  return c;
}

int WriteBmp(const char* outDir, const std::string& relative, const KitCanvas& c) {
  char path[1024];
  // If the path does not fit, the writer is not called at all.
  return KitFiles_JoinPath(path, sizeof path, outDir, relative.c_str()) && Bmp_Write(&c, path);
}

int WriteTex(const char* outDir, const std::string& relative, const std::vector<TexEntry>& entries) {
  char path[1024];
  return KitFiles_JoinPath(path, sizeof path, outDir, relative.c_str()) && Tex_Write(entries, path);
}

const char* const kRoot = "Art/Animations/Uniforms";

}  // namespace

std::vector<TexEntry> UniformKit_TeamSet(int teamId, int away) {
  TeamContext t{ClubColours_Get(teamId), away ? 1 : 0};
  // An unknown team or a font that cannot be opened gives an empty list, so callers can tell
  // failure only by its size.
  if (t.club == nullptr || !KitText_Open()) return {};
  return Entries(FigureKit_TeamTextureNames(), PaintTeam, &t);
}

std::vector<TexEntry> UniformKit_UmpireSet() {
  return Entries(FigureKit_UmpireTextureNames(), PaintUmpire, nullptr);
}

std::vector<std::string> UniformKit_SharedNames() {
  std::vector<std::string> out;
  // Here the tone is the outer loop, so one tone's files stay together; for the numbered faces
  // below it is the inner one: W3, H3 and B3 come before W4.
  for (char tone : kTones)
    for (const ToneFile& f : kToneFiles) out.push_back(Named(f.pattern, tone));
  for (int face = 3; face <= 10; ++face)
    for (char tone : kTones) {
      char pattern[16];
      // Formatted in two steps: %% leaves a %c for Named to fill. Face 10 gives "%c10head_F", and
      // with 'W' that becomes W10head_F.bmp.
      std::snprintf(pattern, sizeof pattern, "%%c%dhead_F", face);
      out.push_back(Named(pattern, tone));
    }
  for (const char* bat : {"Bat01.bmp", "Bat02.bmp", "Bat03.bmp"}) out.push_back(bat);
  return out;
}

std::vector<std::string> UniformKit_HelmetNames() {
  std::vector<std::string> out;
  for (char tone : kTones)
    for (const char* view : {"%c_helm_B", "%c_helmLS", "%c_helmRS"}) out.push_back(Named(view, tone));
  return out;
}

// The reverse of UniformKit_SharedNames: each name that function lists must find its painter here.
// On 0 nothing has been written to out.
int UniformKit_Shared(const std::string& name, KitCanvas* out) {
  // Bats have to be tested first, because 'B' is also a tone letter and "Bat01.bmp" would
  // otherwise be taken for a skin file.
  if (name.size() > 4 && name.compare(0, 3, "Bat") == 0) {
    // Character 4 is the last digit of "Bat01.bmp", so that name gives kind 1; the length of 9
    // rules out longer names.
    const int kind = name[4] - '0';
    if (kind < 1 || kind > 3 || name.size() != 9) return 0;
    *out = Bat(kind);
    return 1;
  }
  const int tone = name.empty() ? -1 : ToneIndex(name[0]);
  if (tone < 0) return 0;
  for (const ToneFile& f : kToneFiles)
    if (Named(f.pattern, name[0]) == name) {
      // A row with a placeholder shares its painter, so a tone file keeps the layout of the
      // picture it replaces. The remaining row is the second face, number 1 to the painter.
      if (f.placeholder[0] != '\0') return SkinPicture(f.placeholder, tone, out);
      *out = Face(tone, 1);
      return 1;
    }
  int face = 0;
  char rest[16] = {0};
  // Parses what follows the tone letter: "W10head_F.bmp" gives face 10 and the rest "F.bmp". File
  // numbers start at 1 and the painter's at 0, so this one is painted as face 9.
  if (std::sscanf(name.c_str() + 1, "%dhead_%15s", &face, rest) == 2 && face >= 3 && face <= 10 &&
      std::strcmp(rest, "F.bmp") == 0) {
    *out = Face(tone, face - 1);
    return 1;
  }
  return 0;
}

int UniformKit_Helmet(int teamId, const std::string& name, KitCanvas* out) {
  const ClubColours* club = ClubColours_Get(teamId);
  if (club == nullptr || name.empty()) return 0;
  const int tone = ToneIndex(name[0]);
  // Only names from the list are accepted. The view is found by "_B" with its underscore, so the
  // tone letter in "B_helmLS.bmp" does not make it a back view.
  for (const std::string& n : UniformKit_HelmetNames())
    if (n == name && tone >= 0) {
      *out = Helmet(club, tone, name.find("_B") != std::string::npos ? "B" : "S");
      return 1;
    }
  return 0;
}

int Datakit_WriteUniforms(const char* outDir) {
  // Opened once before any painting, since the loading picture draws text without checking for the
  // font itself.
  if (!KitText_Open()) return 0;
  const std::string root = kRoot;
  // Stops at the first failure and returns 0; files written up to then stay on disk.
  for (int id = 0; id < UNIFORM_TEAMS; ++id)
    for (int away = 0; away < 2; ++away) {
      const std::string side = away ? "/Away/" : "/Home/";
      const std::string folder = root + side + g_UniformFolderNames[id];
      if (!KitFiles_MakeFolders(outDir, folder.c_str())) return 0;
      // Team 1 away gives Away/a-Boston.tex under the root, while its helmets go into the folder
      // Away/Boston.
      const std::string list = root + side + (away ? "a-" : "h-") + g_UniformFolderNames[id] + ".tex";
      if (!WriteTex(outDir, list, UniformKit_TeamSet(id, away))) return 0;
      for (const std::string& helmet : UniformKit_HelmetNames()) {
        KitCanvas c;
        if (!UniformKit_Helmet(id, helmet, &c) || !WriteBmp(outDir, folder + "/" + helmet, c)) return 0;
      }
    }
  // These go straight into the root folder, which exists by now because the team folders were made
  // inside it.
  for (const std::string& name : UniformKit_SharedNames()) {
    KitCanvas c;
    if (!UniformKit_Shared(name, &c) || !WriteBmp(outDir, root + "/" + name, c)) return 0;
  }
  if (!WriteTex(outDir, root + "/umpire.tex", UniformKit_UmpireSet())) return 0;
  if (!KitFiles_MakeFolders(outDir, "Art/Misc")) return 0;
  return WriteBmp(outDir, "Art/Misc/loading.bmp", Loading());
}
