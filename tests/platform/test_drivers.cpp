/*
 * Checks which set of drivers a run gets and how the null drivers answer. Drivers_Select makes a
 * choice that Drivers_Get then returns, so the first two tests select before they look. The
 * remaining tests fetch each null driver directly and need no selection. They call it with
 * ordinary, null and out-of-range arguments and expect a harmless answer: mostly 0 or a null
 * pointer, though the null window does open.
 */
#include "platform/drivers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The assertions run from the outside in, so a missing table ends this helper before the list
// below reads through it.
void ExpectEveryEntryFilled(const Drivers* d) {
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->video, nullptr);
  ASSERT_NE(d->gfx, nullptr);
  ASSERT_NE(d->sound, nullptr);
  ASSERT_NE(d->input, nullptr);
  ASSERT_NE(d->net, nullptr);
  // The entries have different signatures, so they are cast to one pointer type to be checked in a
  // single loop.
  const void* entries[] = {
      reinterpret_cast<const void*>(d->video->Open),        reinterpret_cast<const void*>(d->video->PollEvent),
      reinterpret_cast<const void*>(d->video->Present),     reinterpret_cast<const void*>(d->video->Close),
      reinterpret_cast<const void*>(d->gfx->Load),          reinterpret_cast<const void*>(d->gfx->Unload),
      reinterpret_cast<const void*>(d->gfx->FindEntry),     reinterpret_cast<const void*>(d->sound->Open),
      reinterpret_cast<const void*>(d->sound->CreateBuffer), reinterpret_cast<const void*>(d->sound->DestroyBuffer),
      reinterpret_cast<const void*>(d->sound->Play),        reinterpret_cast<const void*>(d->sound->Stop),
      reinterpret_cast<const void*>(d->sound->Close),       reinterpret_cast<const void*>(d->input->JoystickCount),
      reinterpret_cast<const void*>(d->input->JoystickName), reinterpret_cast<const void*>(d->input->ReadKeyboard),
      reinterpret_cast<const void*>(d->input->ReadJoystick), reinterpret_cast<const void*>(d->input->Open),
      reinterpret_cast<const void*>(d->input->Close),       reinterpret_cast<const void*>(d->input->GetJoystickCaps),
      reinterpret_cast<const void*>(d->net->Host),
      reinterpret_cast<const void*>(d->net->Join),          reinterpret_cast<const void*>(d->net->Send),
      reinterpret_cast<const void*>(d->net->Receive),       reinterpret_cast<const void*>(d->net->Close),
  };
  // The index in the message counts through the list above from 0: entry 7 is the sound driver's
  // Open.
  for (size_t i = 0; i < sizeof entries / sizeof entries[0]; i++) EXPECT_NE(entries[i], nullptr) << "entry " << i;
}

TEST(DriversTest, AHeadlessRunGetsTheNullSet) {
  Drivers_Select(1);
  const Drivers* d = Drivers_Get();
  ExpectEveryEntryFilled(d);
  EXPECT_EQ(d->headless, 1);
  EXPECT_EQ(d->video, VideoDriver_Null());
  EXPECT_EQ(d->gfx, GfxDriver_Null());
  EXPECT_EQ(d->sound, SoundDriver_Null());
  EXPECT_EQ(d->input, InputDriver_Null());
  EXPECT_EQ(d->net, NetDriver_Null());
  for (const char* name : {d->video->name, d->gfx->name, d->sound->name, d->input->name, d->net->name})
    EXPECT_STREQ(name, "null");
}

TEST(DriversTest, ARunWithAWindowGetsAFullSetToo) {
  Drivers_Select(0);
  ExpectEveryEntryFilled(Drivers_Get());
  EXPECT_EQ(Drivers_Get()->headless, 0);
  // The back-ends' loader is real; a file that is not there loads nothing.
  EXPECT_EQ(Drivers_Get()->gfx, GfxDriver_Dl());
  // Load reports failure with a null back-end, and the next line shows that FindEntry accepts that
  // null and finds nothing.
  EXPECT_EQ(GfxDriver_Dl()->Load("qp_kern_none.dll"), nullptr);
  EXPECT_EQ(GfxDriver_Dl()->FindEntry(nullptr, "_GFX_Flip@0"), nullptr);
  EXPECT_EQ(Drivers_Get()->input, InputDriver_Sdl());
  EXPECT_EQ(Drivers_Get()->sound, SoundDriver_Sdl());
  // The selection outlasts the test, so the null set is chosen again at the end, which also shows
  // that a later call replaces an earlier choice.
  Drivers_Select(1);
  EXPECT_EQ(Drivers_Get()->headless, 1);
}

TEST(NullDriversTest, TheWindowShowsNothingAndSendsNoEvent) {
  const VideoDriver* v = VideoDriver_Null();
  EXPECT_EQ(v->Open("Varnel Baseball"), 1);
  EXPECT_EQ(v->Open(nullptr), 1);
  VideoEvent e{};
  EXPECT_EQ(v->PollEvent(&e), 0);
  EXPECT_EQ(v->PollEvent(nullptr), 0);
  // The buffer has the full picture size, since Present gets only a pointer and the bytes per row;
  // the 7 is a marker that would show a write to the first byte.
  std::vector<uint8_t> picture(VIDEO_WIDTH * VIDEO_HEIGHT * VIDEO_PIXEL_BYTES, 7);
  v->Present(picture.data(), VIDEO_WIDTH * VIDEO_PIXEL_BYTES);
  v->Present(nullptr, 0);
  EXPECT_EQ(picture[0], 7);  // the picture is only read
  v->Close();
  v->Close();
}

TEST(NullDriversTest, NoGraphicsBackEndIsFound) {
  const GfxDriver* g = GfxDriver_Null();
  // The null result of each Load goes on to FindEntry and Unload, so a caller need not test it
  // before cleaning up.
  for (const char* file : {"qp_kern_soft.dll", "", static_cast<const char*>(nullptr)}) {
    GfxBackend* backend = g->Load(file);
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(g->FindEntry(backend, "qp_kern_Init"), nullptr);
    g->Unload(backend);
  }
  EXPECT_EQ(g->FindEntry(nullptr, nullptr), nullptr);
}

TEST(NullDriversTest, TheSoundDeviceIsAbsentAndEveryCallInert) {
  const SoundDriver* s = SoundDriver_Null();
  EXPECT_EQ(s->Open(), 0);
  // A consistent format, so the refusal is not due to bad numbers: one channel of 16 bits takes 2
  // bytes a sample, and 22050 samples make 44100 bytes a second.
  const SoundFormat f = {SOUND_FORMAT_PCM, 1, 22050, 44100, 2, 16};
  int32_t buffer = s->CreateBuffer(&f, 64, SOUND_BUFFER_STATIC);
  EXPECT_EQ(buffer, 0);
  EXPECT_EQ(s->CreateBuffer(nullptr, 0, SOUND_BUFFER_STREAM), 0);
  const int16_t samples[4] = {1, -1, 2, -2};
  // Buffer is the 0 of the refused CreateBuffer; 12345 and -1 were never handed out. Stop and
  // DestroyBuffer return nothing to check, so for them the test is that the calls come back.
  for (int32_t handle : {buffer, 0, 12345, -1}) {
    EXPECT_EQ(s->Write(handle, 0, samples, sizeof samples), 0);
    EXPECT_EQ(s->Play(handle, 1), 0);
    EXPECT_EQ(s->IsPlaying(handle), 0);
    EXPECT_EQ(s->PollNotification(handle), 0);
    s->Stop(handle);
    s->DestroyBuffer(handle);
  }
  EXPECT_EQ(s->LateFills(), 0u);
  s->Close();
  s->Close();
}

TEST(NullDriversTest, ThereAreNoInputDevices) {
  const InputDriver* in = InputDriver_Null();
  EXPECT_EQ(in->JoystickCount(), 0);
  char name[INPUT_DRIVER_NAME_CHARS];
  // The array starts without a terminator, so it compares equal to "" only if JoystickName writes
  // one at the front even when it returns 0.
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(in->JoystickName(0, name, sizeof name), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(in->JoystickName(-1, nullptr, 0), 0);
  uint8_t keys[INPUT_DRIVER_KEYS];
  std::memset(keys, 1, sizeof keys);
  EXPECT_EQ(in->ReadKeyboard(keys), 0);
  for (uint8_t k : keys) ASSERT_EQ(k, 0);
  EXPECT_EQ(in->ReadKeyboard(nullptr), 0);
  // Every field starts non-zero, so the zeros below prove that a failed read clears the state
  // instead of leaving old input in it.
  JoystickState j{5, -5, 3u, 1u};
  EXPECT_EQ(in->ReadJoystick(0, &j), 0);
  EXPECT_EQ(j.x, 0);
  EXPECT_EQ(j.y, 0);
  EXPECT_EQ(j.buttons, 0u);
  EXPECT_EQ(j.hat, 0u);
  EXPECT_EQ(in->ReadJoystick(7, nullptr), 0);
  JoystickCaps caps{1, 2, 3, 4, 5};
  EXPECT_EQ(in->GetJoystickCaps(0, &caps), 0);
  EXPECT_EQ(caps.buttonCount, 0);
  EXPECT_EQ(in->Open(), 0);
  in->Close();
}

TEST(NullDriversTest, ThereIsNoPeer) {
  const NetDriver* n = NetDriver_Null();
  EXPECT_EQ(n->Host(28500), 0);
  EXPECT_EQ(n->Join("127.0.0.1", 28500), 0);
  EXPECT_EQ(n->Join(nullptr, -1), 0);
  const char message[] = "pitch";
  for (int guaranteed : {NET_DRIVER_UNGUARANTEED, NET_DRIVER_GUARANTEED})
    EXPECT_EQ(n->Send(message, sizeof message, guaranteed), 0);
  // Unlike the input reads, which clear their output, Receive must leave the buffer as it was when
  // there is no message.
  char in[16] = "untouched";
  EXPECT_EQ(n->Receive(in, sizeof in), 0);
  EXPECT_STREQ(in, "untouched");
  EXPECT_EQ(n->Receive(nullptr, 0), 0);
  n->Close();
  n->Close();
}

}  // namespace
