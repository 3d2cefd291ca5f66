// Constants of the binary remoting stream layout the save file uses: record kinds, member
// type kinds and primitive kinds, with the numbers the layout assigns them. Only what the
// save record needs is named; the reader refuses everything else.
#pragma once

#include <cstdint>

namespace sc::game::nrbf {

enum RecordType : uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};

enum BinaryType : uint8_t {
  kBinaryTypePrimitive = 0,
  kBinaryTypeString = 1,
  kBinaryTypeObject = 2,
  kBinaryTypeSystemClass = 3,
  kBinaryTypeClass = 4,
  kBinaryTypeObjectArray = 5,
  kBinaryTypeStringArray = 6,
  kBinaryTypePrimitiveArray = 7,
};

enum BinaryArrayType : uint8_t {
  kArraySingle = 0,
  kArraySingleOffset = 3,
};

inline constexpr uint8_t kPrimitiveInt32 = 8;

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// Length-prefixed strings carry their byte count in at most five 7-bit groups.
inline constexpr int kMaxLengthPrefixBytes = 5;

}  // namespace sc::game::nrbf
