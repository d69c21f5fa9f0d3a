/*
 * Writes bitmaps and texture lists with the kit, loads them through the engine and checks the
 * slots, sizes and texels that result, and what is left after a release or a refused file. SetUp
 * binds a fake back-end, and the tests reach into it through entries it exports by name, to set
 * its flags, read a texel back or count its live textures. The tests of the display start first
 * unlink that back-end and shut the texture table down, then run Display_Start with dust pictures
 * laid out under Art/Misc.
 */
#include <cstring>

#include <unistd.h>

#include "datakit/bmp_writer.h"
#include "datakit/tex_writer.h"
#include "engine/backend_choice.h"
#include "engine/dust.h"
#include "engine/api/gfx_options.h"
#include "engine/image.h"
#include "engine/api/render_system.h"
#include "engine/texture_set.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/engine/engine_fixture.h"

namespace {

class TextureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BindFakeSoftware();
  }
  // The helpers below cast this bare pointer to the entry's signature, so the two must agree. They
  // need a bound module and can't be used after GFX_UnlinkDll.
  void* Fake(const char* name) { return Drivers_Get()->gfx->FindEntry(g_BackEnd.module, name); }
  void SetFlags(uint32_t flags) { reinterpret_cast<void (*)(uint32_t)>(Fake("FakeBackend_SetFlags"))(flags); }
  int Texel(TramHandle h, int x, int y) { return reinterpret_cast<int (*)(TramHandle, int, int)>(Fake("FakeBackend_Texel"))(h, x, y); }
  int LiveTextures() { return reinterpret_cast<int (*)()>(Fake("FakeBackend_LiveTextures"))(); }
  // A w x h picture: index x % 4, palette 0 black, 1 red, 2 green, 3 magenta.
  static KitCanvas Picture(int w, int h) {
    KitCanvas c;
    KitCanvas_Init(&c, w, h, 0);
    KitCanvas_SetColour(&c, 1, KitColour{255, 0, 0});
    KitCanvas_SetColour(&c, 2, KitColour{0, 255, 0});
    KitCanvas_SetColour(&c, 3, KitColour{255, 0, 255});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) KitCanvas_SetPixel(&c, x, y, (uint8_t)(x % 4));
    return c;
  }
  void WriteBitmap(const std::string& name, int w, int h) {
    KitCanvas c = Picture(w, h);
    ASSERT_TRUE(Bmp_Write(&c, (dir_ / name).c_str()));
  }
};

// In these rows 0x20 rounds each side up to a power of two, 100x60 to 128x64 and 3x5 to 4x8, but
// brings 300 down to 256. 0x30 also makes the sides equal, 128x128, which the halve flag turns
// into 64x64, and 0x02 leaves 100x60 alone.
TEST_F(TextureTest, SizesFollowTheBackEndsFlagsAndTheHalveFlag) {
  struct Case {
    int w, h;
    uint32_t flags;
    int halve;
    int expectW, expectH;
  } cases[] = {
      {100, 60, 0x20, 0, 128, 64}, {100, 60, 0x30, 0, 128, 128}, {100, 60, 0x30, 1, 64, 64},
      {300, 40, 0x20, 0, 256, 64}, {100, 60, 0x02, 0, 100, 60},  {3, 5, 0x20, 0, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " flags " + std::to_string(c.flags));
    SetFlags(c.flags);
    WriteBitmap("pic.bmp", c.w, c.h);
    TextureSlot* slot = nullptr;
    ASSERT_EQ(TEXTURE_LoadImage("pic", TEXFLAGS_TEXLIST, c.halve, &slot), 0);
    EXPECT_EQ(slot->width, c.expectW);
    EXPECT_EQ(slot->height, c.expectH);
    TextureRect r;
    TEXTURE_GetImageRect(slot, &r);
    EXPECT_EQ(r.width, c.w);
    EXPECT_EQ(r.height, c.h);
    // Released before the next row: a bitmap is shared by name and flags word, so a slot still
    // held could come back for "pic" with the old size.
    EXPECT_EQ(TEXTURE_Release(slot), 0);
  }
  EXPECT_EQ(g_Textures.used, 0);
  EXPECT_EQ(LiveTextures(), 0);
}

TEST_F(TextureTest, ResamplingTakesTheNearestSourcePixelOnFixedSteps) {
  const uint8_t four[4] = {10, 11, 12, 13};
  uint8_t two[2], eight[8];
  // Halving steps by 2 and takes items 0 and 2; doubling steps by a half and takes each item
  // twice. No values are blended.
  Image_Resample(four, 4, 1, two, 2, 1);
  EXPECT_EQ(std::vector<uint8_t>(two, two + 2), (std::vector<uint8_t>{10, 12}));
  Image_Resample(four, 4, 1, eight, 8, 1);
  EXPECT_EQ(std::vector<uint8_t>(eight, eight + 8), (std::vector<uint8_t>{10, 10, 11, 11, 12, 12, 13, 13}));
}

TEST_F(TextureTest, ABitmapIsSharedByNameAndFlagsWord) {
  WriteBitmap("ball.bmp", 20, 10);
  TextureSlot *a = nullptr, *b = nullptr, *dust = nullptr;
  ASSERT_EQ(TEXTURE_LoadImage("ball", TEXFLAGS_SPRITE, 0, &a), 0);
  ASSERT_EQ(TEXTURE_LoadImage("ball", TEXFLAGS_SPRITE, 0, &b), 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->refCount, 2);
  ASSERT_EQ(TEXTURE_LoadImage("ball", TEXFLAGS_DUST, 0, &dust), 0);
  EXPECT_NE(dust, a);
  EXPECT_EQ(g_Textures.used, 2);
  TEXTURE_Release(b);
  EXPECT_EQ(LiveTextures(), 2);  // the sprite's texture stays for its other holder
  EXPECT_EQ(TEXTURE_Release(nullptr), 1);
}

TEST_F(TextureTest, TheKeyIsTheFirstMagentaEntryPackedForTheFormat) {
  WriteBitmap("key.bmp", 8, 8);
  TramImage* image = nullptr;
  ASSERT_EQ(BMP_Load("key.bmp", 1, 0, &image), 0);
  EXPECT_EQ(image->transparentIndex, 3);
  // Code 0 gives the palette index itself. The others pack magenta into 16 bits: 5-6-5 makes
  // 0xF800 + 0x1F = 0xF81F, 1-5-5-5 with the top bit set makes 0xFC1F, and four bits each with the
  // top four set make 0xFF0F. Code 9 gives the same value as code 1.
  const int32_t expected[][2] = {{0, 3}, {1, 0xF81F}, {2, 0xFC1F}, {3, 0xFF0F}, {9, 0xF81F}};
  for (const auto& e : expected) {
    int32_t key = 0;
    IMAGE_KeyColour(image, e[0], &key);
    EXPECT_EQ(key, e[1]) << "code " << e[0];
  }
  IMAGE_Free(image);
}

// A ".tex" file of two pictures, one 8-bit, one 4-bit.
void WriteTexList(const std::string& path) {
  std::vector<TexEntry> entries(2);
  entries[0].name = "jersy_f.bmp";
  KitCanvas_Init(&entries[0].picture, 4, 2, 0);
  KitCanvas_SetColour(&entries[0].picture, 1, KitColour{255, 0, 0});
  KitCanvas_SetPixel(&entries[0].picture, 0, 0, 1);
  entries[1].name = "jersy_b.bmp";
  entries[1].fourBit = 1;
  KitCanvas_Init(&entries[1].picture, 2, 2, 2);
  KitCanvas_SetColour(&entries[1].picture, 2, KitColour{0, 0, 255});
  ASSERT_TRUE(Tex_Write(entries, path.c_str()));
}

TEST_F(TextureTest, ATextureListFromTheKitLoadsAndItsCopiesAreFoundByTheirSuffix) {
  WriteTexList(dir_ / "h-T.tex");
  TextureSet* set = nullptr;
  ASSERT_EQ(TEXSET_Load("h-T.tex", 0, &set), 0);
  ASSERT_EQ(set->count, 2);
  EXPECT_STREQ(set->list[0]->name, "h-T.texjersy_f.bmp");
  EXPECT_EQ(Texel(set->list[0]->handle, 0, 0), 0xF800);
  EXPECT_EQ(Texel(set->list[1]->handle, 1, 1), 0x001F);
  // Copies are appended, so this one gets index 2 and the next one 3. The flip works in place on
  // the copy: the red texel at 0,0 of a picture 4 wide moves to 3,0.
  ASSERT_EQ(TEXSET_AddCopy(set, 0, "-flip"), 0);
  ASSERT_EQ(TEXSET_FlipTexture(set, 2), 0);
  EXPECT_STREQ(set->list[2]->name, "h-T.texjersy_f-flip.bmp");
  EXPECT_EQ(Texel(set->list[2]->handle, 3, 0), 0xF800);  // mirrored
  EXPECT_EQ(Texel(set->list[0]->handle, 0, 0), 0xF800);  // the source unchanged
  ASSERT_EQ(TEXSET_AddCopy(set, 1, "-1"), 0);
  int32_t index = -1;
  EXPECT_EQ(TEXSET_FindTexture(set, "jersy_f-flip", 1, &index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(TEXSET_FindTexture(set, "jersy_b-1", 1, &index), 0);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(TEXSET_FindTexture(set, "jersy_x", 1, &index), 1);
  TEXSET_Release(set);
  EXPECT_EQ(g_Textures.used, 0);
}

TEST_F(TextureTest, BadPicturesAndListsAreRefusedWithNothingKept) {
  WriteBitmap("good.bmp", 8, 4);
  std::string good = TempDir::ReadFile(dir_ / "good.bmp");
  // Changes four bytes in a fresh copy of the good file, so each row carries one damage. Offsets
  // 46, 22 and 10 are the bitmap header's palette count, height and pixel start.
  auto patched = [&](size_t at, uint32_t v) {
    std::string s = good;
    memcpy(&s[at], &v, 4);
    return s;
  };
  const std::pair<const char*, std::string> bitmaps[] = {
      {"palette of 300", patched(46, 300)},
      {"height 0", patched(22, 0)},
      {"rows past the file", good.substr(0, good.size() - 8)},
      {"pixels start past the file", patched(10, 100000)},
  };
  for (const auto& b : bitmaps) {
    dir_.WriteFile("bad.bmp", b.second);
    TramImage* image = nullptr;
    EXPECT_EQ(BMP_Load("bad", 1, 0, &image), 1) << b.first;
    EXPECT_EQ(image, nullptr);
  }
  WriteTexList(dir_ / "good.tex");
  std::string tex = TempDir::ReadFile(dir_ / "good.tex");
  auto texPatched = [&](size_t at, int32_t v) {
    std::string s = tex;
    memcpy(&s[at], &v, 4);
    return s;
  };
  // Eight bytes, with the count at 4, then 32 for each of the two pictures: the first image begins
  // at 72, with its width there and its format at 80.
  const size_t firstImage = 8 + 2 * 32;
  const std::pair<const char*, std::string> lists[] = {
      {"count past the file", texPatched(4, 1000)},
      {"negative count", texPatched(4, -1)},
      {"width past the file", texPatched(firstImage, 3000)},
      {"format 2", texPatched(firstImage + 8, 2)},
      {"cut in the second image", tex.substr(0, tex.size() - 10)},
  };
  for (const auto& l : lists) {
    dir_.WriteFile("bad.tex", l.second);
    TextureSet* set = nullptr;
    EXPECT_EQ(TEXSET_Load("bad.tex", 0, &set), 1) << l.first;
    EXPECT_EQ(set, nullptr);
    // In the last row the first image is whole and may already hold a slot when the second fails,
    // so a refusal has to undo that too.
    EXPECT_EQ(g_Textures.used, 0) << l.first;
  }
  EXPECT_EQ(LiveTextures(), 0);
}

TEST_F(TextureTest, SavedTexelsGoOnlyIntoATextureOfTheirSize) {
  uint16_t texels[4 * 2] = {1, 2, 3, 4, 5, 6, 7, 8};
  LoadBufferInfo big = {4 * 2, texels};
  // Gives the width and height for the operation that follows. GET saves 4x2 texels, so SET on an
  // 8x2 texture is refused although its buffer holds all 16.
  TEXSET_SetOpSize(4, 2);
  EXPECT_EQ(TEXSET_LoadBufferOp((void*)"GET", &big), 0);
  uint16_t larger[8 * 2] = {};
  LoadBufferInfo other = {8 * 2, larger};
  TEXSET_SetOpSize(8, 2);
  EXPECT_EQ(TEXSET_LoadBufferOp((void*)"SET", &other), 1);
  TEXSET_SetOpSize(8, 2);
  LoadBufferInfo narrow = {2 * 2, texels};
  EXPECT_EQ(TEXSET_LoadBufferOp((void*)"FLIP", &narrow), 1);  // rows shorter than the texture
}

TEST_F(TextureTest, TheDustTexturesComeFromArtMiscOrTheStartSaysWhy) {
  // SetUp has already bound the fake back-end. It and the texture table go first, so that
  // Display_Start sets up both itself.
  GFX_UnlinkDll();
  TEXTURE_Exit();
  dir_.MakeDir("Art/Misc");
  for (int i = 1; i <= 3; ++i) WriteBitmap("Art/Misc/dust" + std::to_string(i) + ".bmp", 16, 16);
  EXPECT_EQ(Display_Start(1), 0);
  // Three of the four files are not enough. The failed start must leave no module bound, and the
  // next one succeeds once dust4.bmp is there.
  EXPECT_EQ(boxes_, std::vector<std::string>{"QP_Init()|DUST_Init() failed!"});
  EXPECT_EQ(g_BackEnd.module, nullptr);
  boxes_.clear();
  WriteBitmap("Art/Misc/dust4.bmp", 16, 16);
  ASSERT_EQ(Display_Start(1), 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(g_CurrentDisplayMode.width, 640);
  EXPECT_EQ(g_CurrentDisplayMode.bitsPerPixel, 16);
  EXPECT_EQ(g_GraphicsActive, 0);
  EXPECT_EQ(g_Textures.used, 4);
  for (TextureSlot* slot : g_DustTextures) EXPECT_EQ(slot->flags, TEXFLAGS_DUST);
  EXPECT_EQ(Display_StopChecked(), 1);
  EXPECT_EQ(g_BackEnd.module, nullptr);
  EXPECT_EQ(g_Textures.slots, nullptr);
}

// The start reads the dust from "art/misc" and comes back to the folder it
// started in, whether the art is a folder of its own, a link to art kept
// elsewhere (as a test's run folder links the build's) or missing: the
// files read by name afterwards are the run folder's.
TEST_F(TextureTest, TheStartComesBackToItsFolderFromTheDust) {
  // After a chdir through a link, ".." leads to the parent of the link's target, here this folder,
  // and not back to the run folder. The linked row catches a return made that way.
  TempDir elsewhere;
  elsewhere.MakeDir("Art/Misc");
  for (int i = 1; i <= 4; ++i) {
    KitCanvas c = Picture(16, 16);
    ASSERT_TRUE(Bmp_Write(&c, (elsewhere / ("Art/Misc/dust" + std::to_string(i) + ".bmp")).c_str()));
  }
  char start[4096];
  ASSERT_NE(getcwd(start, sizeof start), nullptr);
  struct Case {
    const char* name;
    bool linked;
    int started;
  } cases[] = {{"art linked from elsewhere", true, 1}, {"no art", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GFX_UnlinkDll();
    TEXTURE_Exit();
    if (c.linked) {
      ASSERT_EQ(symlink((elsewhere / "Art").c_str(), (dir_ / "Art").c_str()), 0);
    }
    EXPECT_EQ(Display_Start(1), c.started);
    char now[4096];
    ASSERT_NE(getcwd(now, sizeof now), nullptr);
    EXPECT_STREQ(now, start);
    if (c.started == 1) {
      EXPECT_EQ(Display_StopChecked(), 1);
    }
    if (c.linked) {
      // Removes the link and not the folder it points to, so the next row finds no art at all.
      ASSERT_EQ(unlink((dir_ / "Art").c_str()), 0);
    }
    boxes_.clear();
  }
}

TEST_F(TextureTest, SwitchingBackEndsAtRunTimeKeepsTheWindow) {
  GFX_UnlinkDll();
  TEXTURE_Exit();
  dir_.MakeDir("Art/Misc");
  for (int i = 1; i <= 4; ++i) WriteBitmap("Art/Misc/dust" + std::to_string(i) + ".bmp", 16, 16);
  Install(VRNL_BUILT_SW, "qp_kern_sw.dll");
  Install(VRNL_BUILT_GL, "qp_kern_d3d.dll");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may overwrite the text getenv points to; driver is later used just to
  // tell whether the variable was set.
  const std::string saved = driver != nullptr ? driver : "";
  // SDL reads this when its video starts, so it has to be set before Window_Open.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(Window_Open("switch", 640, 480), VIDEO_OK) << Video_ErrorText();
  void* const window = Window_NativeHandle();
  const int32_t savedChoice = g_GfxOptionWords.words[GFXOPT_BACKEND];
  // Word 9 picks the back-end: 1 the OpenGL one, 0 the software one.
  for (int choice : {1, 0, 1}) {
    g_GfxOptionWords.words[GFXOPT_BACKEND] = choice;
    ASSERT_EQ(Display_Start(0), 1) << choice;
    EXPECT_EQ((GFX_GetChosenFlags() & BACKEND_FLAG_HARDWARE) != 0, choice == 1) << choice;
    EXPECT_EQ(Presenter_InGl(), choice == 1 ? 1 : 0);
    EXPECT_EQ(GFX_FlipPage(), 0);
    EXPECT_EQ(Display_StopChecked(), 1);
    EXPECT_EQ(Window_NativeHandle(), window) << "the same window";
    EXPECT_EQ(Presenter_InGl(), 0);
  }
  EXPECT_TRUE(boxes_.empty());
  // The option words are global, so later tests would otherwise start with the last choice made
  // here.
  g_GfxOptionWords.words[GFXOPT_BACKEND] = savedChoice;
  Window_Close();
  if (driver != nullptr) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
