/*
 * Builds the output front to back in one growing byte vector, never going back to patch it.
 * WriteDataRecord owns the vector and hands a ByteSink that refers to it through the class record
 * and the member values, then appends the array those values only point to. Names, types and
 * values all come from loops over kDataMembers, so they share one order; the values carry no
 * names, and a reader can match them only by position.
 */
#include "game/boot/nrbf_writer.h"

#include "game/boot/nrbf_format.h"

namespace sc::game {
namespace {

class ByteSink {
 public:
  explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}

  void U8(uint8_t v) { out_.push_back(v); }
  void I32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Shifting the unsigned copy puts the low byte first on any host: -1 becomes FF FF FF FF.
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  // Byte count in little-endian 7-bit groups, then the UTF-8 bytes.
  void String(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    // A length of 300 goes out as AC 02: the low seven bits 2C with the continue bit 80, then 300
    // >> 7 = 2. An empty string is the single byte 00.
    while (n >= 0x80) {
      out_.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }

 private:
  std::vector<uint8_t>& out_;
};

uint8_t BinaryTypeOf(DataMemberKind kind) {
  switch (kind) {
    case DataMemberKind::String:
      return nrbf::kBinaryTypeString;
    case DataMemberKind::Int32:
      return nrbf::kBinaryTypePrimitive;
    case DataMemberKind::Int32Array:
      return nrbf::kBinaryTypePrimitiveArray;
  }
  return nrbf::kBinaryTypePrimitive;
}

void WriteClassRecord(ByteSink& out) {
  out.U8(nrbf::kClassWithMembersAndTypes);
  out.I32(kRootObjectId);
  out.String(kDataClassName);
  out.I32(kDataMemberCount);
  for (const DataMember& m : kDataMembers) out.String(m.name);
  for (const DataMember& m : kDataMembers) out.U8(BinaryTypeOf(m.kind));
  // Additional type information: the primitive kind of ints and of the int array.
  for (const DataMember& m : kDataMembers) {
    // A string has no entry here; an extra byte would shift everything after it.
    if (m.kind != DataMemberKind::String) out.U8(nrbf::kPrimitiveInt32);
  }
  out.I32(kLibraryId);
}

void WriteMemberValues(ByteSink& out, const DATA& data) {
  for (const DataMember& m : kDataMembers) {
    switch (m.kind) {
      case DataMemberKind::String:
        out.U8(nrbf::kBinaryObjectString);
        out.I32(kPlayerNameObjectId);
        out.String(data.PlayerName);
        break;
      case DataMemberKind::Int32:
        out.I32(data.*m.intField);
        break;
      case DataMemberKind::Int32Array:
        // Only the id goes here, so WriteDataRecord must later emit an array record with the same
        // id.
        out.U8(nrbf::kMemberReference);
        out.I32(kClaimStatusObjectId);
        break;
    }
  }
}

}  // namespace

std::vector<uint8_t> WriteDataRecord(const DATA& data) {
  std::vector<uint8_t> bytes;
  bytes.reserve(512 + data.PlayerName.size());
  ByteSink out(bytes);

  out.U8(nrbf::kSerializedStreamHeader);
  out.I32(kRootObjectId);
  out.I32(-1);  // header id: the standard serializer always writes -1
  out.I32(nrbf::kMajorVersion);
  out.I32(nrbf::kMinorVersion);

  out.U8(nrbf::kBinaryLibrary);
  out.I32(kLibraryId);
  out.String(kDataLibraryName);

  WriteClassRecord(out);
  WriteMemberValues(out, data);

  out.U8(nrbf::kArraySinglePrimitive);
  out.I32(kClaimStatusObjectId);
  out.I32(kAchievementCount);
  out.U8(nrbf::kPrimitiveInt32);
  for (int32_t v : data.AchievementsClaimStatus) out.I32(v);

  out.U8(nrbf::kMessageEnd);
  return bytes;
}

}  // namespace sc::game
