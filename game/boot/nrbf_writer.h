// Writes a DATA record as a complete save file, record for record as the format's standard
// object serializer lays it out: stream header, library, class record with member names
// and types, member values (the string inline, the array by reference), the array record
// and the end marker.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/boot/data_record.h"

namespace sc::game {

// The module name the library record gives for DATA. Readers accept any name.
inline constexpr std::string_view kDataLibraryName =
    "SteelCity, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Object ids as the standard serializer hands them out: the root first, then the library,
// then the string and the array in member order.
inline constexpr int32_t kRootObjectId = 1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr int32_t kPlayerNameObjectId = 3;
inline constexpr int32_t kClaimStatusObjectId = 4;

// The whole file's bytes. PlayerName must be valid UTF-8 (the reader refuses anything else).
std::vector<uint8_t> WriteDataRecord(const DATA& data);

}  // namespace sc::game
