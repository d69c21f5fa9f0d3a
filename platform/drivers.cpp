#include "platform/drivers.h"

namespace {

Drivers NullSet(int headless) {
  return Drivers{headless, VideoDriver_Null(), GfxDriver_Null(), SoundDriver_Null(), InputDriver_Null(),
                 NetDriver_Null()};
}

// Zero until chosen, so that a call before any choice (even from another
// module's start-up) finds the null set rather than empty entries.
Drivers s_drivers = {};

}  // namespace

void Drivers_Select(int headless) {
  s_drivers = NullSet(headless != 0 ? 1 : 0);
  // Of the real drivers the back-ends' loader, the input devices and the
  // sound device exist.
  if (headless == 0) {
    s_drivers.gfx = GfxDriver_Dl();
    s_drivers.input = InputDriver_Sdl();
    s_drivers.sound = SoundDriver_Sdl();
  }
}

void Drivers_SelectOffscreen() {
  s_drivers = NullSet(1);
  s_drivers.gfx = GfxDriver_Dl();
}

const Drivers* Drivers_Get() {
  if (s_drivers.video == nullptr) s_drivers = NullSet(1);
  return &s_drivers;
}

void Drivers_SetSound(const SoundDriver* sound) {
  Drivers_Get();
  s_drivers.sound = sound != nullptr ? sound : SoundDriver_Null();
}
