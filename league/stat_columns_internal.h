// Cell writers shared by the accessor files of the stat columns.
#pragma once
#include <cstdint>
#include <cstring>

namespace statcol {

// The cell may be any caller buffer; write through memcpy so its type does
// not matter.
inline void PutFloat(void* cell, float value) { std::memcpy(cell, &value, sizeof value); }
inline void PutInt(void* cell, int32_t value) { std::memcpy(cell, &value, sizeof value); }
// Byte fields reach the cell sign-extended.
inline void PutByte(void* cell, uint8_t byte) { PutInt(cell, static_cast<int8_t>(byte)); }
inline void PutRaw(void* cell, const void* field) { std::memcpy(cell, field, 4); }

}  // namespace statcol
