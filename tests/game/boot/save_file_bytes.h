// Save files assembled field by field in the stream layout, independently of the game's
// writer, with knobs for every legal variant and for the faults the reader must refuse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/boot/data_record.h"

namespace sc::game::test {

// Record kinds, binary types and primitive kinds as the layout numbers them.
enum : uint8_t {
  kHeader = 0,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kArraySinglePrimitive = 15,
};
enum : uint8_t { kTypePrimitive = 0, kTypeString = 1, kTypePrimitiveArray = 7 };
enum : uint8_t { kInt32 = 8, kInt64 = 9 };

class Bytes {
 public:
  Bytes& U8(uint8_t v) {
    out_.push_back(v);
    return *this;
  }
  Bytes& I32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  // 7-bit groups of the byte count, low group first, then the bytes as given.
  Bytes& Str(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    do {
      uint8_t group = n & 0x7F;
      n >>= 7;
      out_.push_back(n ? group | 0x80 : group);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& Raw(const std::vector<uint8_t>& raw) {
    out_.insert(out_.end(), raw.begin(), raw.end());
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return out_; }

 private:
  std::vector<uint8_t> out_;
};

struct MemberSpec {
  std::string name;
  uint8_t binaryType;
  std::optional<uint8_t> primitive;  // additional type information, where the type has one
  int32_t DATA::*field = nullptr;    // ints: where the value comes from (null writes 0)
};

// The record's members in their declared order, spelled out here on purpose.
std::vector<MemberSpec> DeclaredMembers();

enum class NamePlacement { kInline, kNull, kReferenceAfter, kReferenceBefore };
enum class ArrayPlacement { kReferenceAfter, kReferenceBefore, kInline };
enum class ArrayRecord { kSinglePrimitive, kBinaryArray, kBinaryArrayOffset };

struct Layout {
  DATA record;
  std::string libraryName = "SteelCity, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  int32_t rootId = 1;
  int32_t libraryId = 2;
  int32_t stringId = 3;
  int32_t arrayId = 4;
  NamePlacement name = NamePlacement::kInline;
  ArrayPlacement array = ArrayPlacement::kReferenceAfter;
  ArrayRecord arrayRecord = ArrayRecord::kSinglePrimitive;

  // Faults.
  std::optional<int32_t> headerRootId;  // default: rootId
  std::string className = "DATA";
  std::vector<MemberSpec> members = DeclaredMembers();
  std::optional<int32_t> memberCount;     // default: members.size()
  std::optional<int32_t> classLibraryId;  // default: libraryId
  std::optional<int32_t> arrayLength;     // declared length; default 10
  int arrayValuesWritten = kAchievementCount;
  uint8_t arrayPrimitive = kInt32;
  int32_t arrayRank = 1;
  int32_t minorVersion = 0;
  bool nullArray = false;
  std::optional<int32_t> arrayReferenceId;  // default: arrayId
  std::vector<uint8_t> beforeEnd;           // extra records before the end record
  std::vector<uint8_t> trailing;            // bytes after the end record
};

std::vector<uint8_t> Assemble(const Layout& layout);

// A record whose every member holds a different value, to catch members read into the
// wrong field.
DATA DistinctRecord();

}  // namespace sc::game::test
