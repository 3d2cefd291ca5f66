// Reads a save file's bytes back into a DATA record.
//
// The bytes are untrusted. The reader walks the top-level records in one loop (nothing
// recurses), builds nothing but the one DATA record, and sizes nothing from a declared
// length before checking that the remaining bytes can hold it. It accepts what the format's
// standard object serializer writes for this record, in any of its legal shapes: any
// library name and object ids; the string member inline, by reference or null; the array
// as a single-primitive array or a one-dimensional general array, inline or by reference,
// placed before or after the class record; members in any order. It refuses everything
// else: other classes, missing, extra or repeated members, other member types, an array
// that is null or not ten ints, strings that are not UTF-8, unresolved or unused objects,
// truncation, and bytes after the end record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/boot/data_record.h"

namespace sc::game {

// On success fills `out` and returns true. On refusal leaves `out` untouched, returns false
// and sets `error` to one line naming the byte offset and the reason.
bool ReadDataRecord(std::span<const uint8_t> bytes, DATA& out, std::string& error);

}  // namespace sc::game
