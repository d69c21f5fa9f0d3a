// The tests' sound device, "fake": every buffer is an array of bytes in its
// own format, its play cursor moves only when the test advances it, and a
// notification is a flag set when the cursor passes one of its positions.
// It also counts the starts of each buffer, so a test can tell what played.
// Select it with SoundFake_Install, which replaces the chosen sound driver
// (Drivers_Get) until SoundFake_Uninstall.
#pragma once
#include <cstdint>

#include "platform/sound_driver.h"

const SoundDriver* SoundDriver_Fake();

// Makes the fake the chosen sound driver, every buffer freed, open failing
// when openFails is 1. SoundFake_Uninstall puts the driver chosen before back.
void SoundFake_Install(int openFails);
void SoundFake_Uninstall();

// Moves the cursor of a playing buffer on by bytes: a looping buffer wraps,
// another stops at its end. Every notification position the cursor reaches
// (after the old cursor, up to and with the new one) sets the buffer's
// signal.
void SoundFake_Advance(int32_t buffer, uint32_t bytes);
// Advances every playing buffer by the bytes of its format that ms
// milliseconds of sound take.
void SoundFake_AdvanceAllMs(uint32_t ms);

// The bytes of a buffer (null for no buffer) and their number.
const uint8_t* SoundFake_Data(int32_t buffer);
uint32_t SoundFake_Size(int32_t buffer);
// The buffer's format (null for no buffer).
const SoundFormat* SoundFake_Format(int32_t buffer);
// Starts of the buffer since it was made; 1 when its last start looped.
int SoundFake_Starts(int32_t buffer);
int SoundFake_Looping(int32_t buffer);
// Buffers alive now.
int SoundFake_BufferCount();
// Every live buffer's handle into handles (at most max): their number.
int SoundFake_Buffers(int32_t* handles, int max);
