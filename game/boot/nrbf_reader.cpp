/*
 * Parses the bytes of a save file into a DATA, accepting only the record shapes a save needs.
 * ReadDataRecord takes one shared ReadState through three steps: the header, then records
 * dispatched by their type byte up to the end record, then the settling of member references.
 * Class members are read in the order the file declares them, while a string or array outside the
 * class waits in the state. Helpers return false at the first refusal, with the reason held by the
 * cursor, and the caller's record is assigned only once all three steps have passed.
 */
#include "game/boot/nrbf_reader.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/boot/nrbf_cursor.h"
#include "game/boot/nrbf_format.h"

namespace sc::game {
namespace {

using ClaimValues = std::array<int32_t, kAchievementCount>;
using nrbf::Cursor;
using nrbf::Quote;

// Only kReference leaves work for ResolveReferences; inline and null values are already in
// ReadState::data.
enum class SlotKind { kUnset, kInline, kNull, kReference };

// How a member that holds an object (the string or the array) got its value.
struct Slot {
  SlotKind kind = SlotKind::kUnset;
  int32_t refId = 0;
};

// Everything one parse gathers. A failed parse can leave data half filled, which is why it is kept
// apart from the caller's record.
struct ReadState {
  explicit ReadState(std::span<const uint8_t> bytes) : in(bytes) {}

  Cursor in;
  DATA data;
  // Taken from the header and compared with classId at the end, since the class record has not
  // been read yet.
  int32_t rootId = 0;
  bool haveClass = false;
  int32_t classId = 0;
  Slot name;
  Slot claims;
  // Objects outside the class record, waiting for a member reference. A record has one
  // string and one array member, so there is room for one of each.
  bool haveLooseString = false;
  int32_t looseStringId = 0;
  std::string looseString;
  bool haveLooseArray = false;
  int32_t looseArrayId = 0;
  ClaimValues looseArray{};
  // Library ids are kept apart from object ids, so a library and an object may share a number.
  std::array<int32_t, 4> libraries{};
  int libraryCount = 0;
  // One class, an inline string and array, and a loose string and array make five ids at most, so
  // six slots are enough.
  std::array<int32_t, 6> objectIds{};
  int objectCount = 0;
};

// Registers the id of each object as it is read. Because ids are unique, a member reference can
// match at most one object. References themselves are not registered, as they repeat an id on
// purpose.
bool ClaimObjectId(ReadState& st, int32_t id) {
  for (int i = 0; i < st.objectCount; ++i) {
    if (st.objectIds[i] == id)
      return st.in.Fail("object id " + std::to_string(id) + " is used twice");
  }
  if (st.objectCount == static_cast<int>(st.objectIds.size())) {
    return st.in.Fail("the file holds more objects than a save record has");
  }
  st.objectIds[st.objectCount++] = id;
  return true;
}

// Reads exactly kAchievementCount values, so the declared length must have passed CheckArrayLength
// first.
bool ReadInts(ReadState& st, ClaimValues& values) {
  for (int32_t& v : values) {
    if (!st.in.I32(v)) return false;
  }
  return true;
}

// Refuses a declared length before anything is sized from it.
bool CheckArrayLength(ReadState& st, int32_t length) {
  // Must come before the cast below, which would turn a negative length into a huge unsigned one.
  if (length < 0) return st.in.Fail("an array declares a negative length");
  // The product needs 64 bits: a length of 0x40000000 times 4 would wrap to 0 in 32 bits and pass.
  if (static_cast<uint64_t>(length) * 4 > st.in.Remaining()) {
    return st.in.Fail("an array declares " + std::to_string(length) + " elements, but only " +
                      std::to_string(st.in.Remaining()) + " bytes remain");
  }
  if (length != kAchievementCount) {
    return st.in.Fail("an array has " + std::to_string(length) + " elements, expected " +
                      std::to_string(kAchievementCount));
  }
  return true;
}

bool ExpectInt32Primitive(ReadState& st) {
  uint8_t primitive = 0;
  if (!st.in.U8(primitive)) return false;
  if (primitive != nrbf::kPrimitiveInt32) {
    return st.in.Fail("an array holds primitive type " + std::to_string(primitive) +
                      ", expected Int32");
  }
  return true;
}

// ArraySinglePrimitive, after its record type byte.
bool ReadSingleArrayBody(ReadState& st, int32_t& id, ClaimValues& values) {
  int32_t length = 0;
  if (!st.in.I32(id) || !ClaimObjectId(st, id) || !st.in.I32(length)) return false;
  // The length precedes the element type in this layout. With ten elements the body takes 4 + 4 +
  // 1 + 40 = 49 bytes.
  if (!CheckArrayLength(st, length) || !ExpectInt32Primitive(st)) return false;
  return ReadInts(st, values);
}

// BinaryArray, after its record type byte: only the one-dimensional, zero-based kind.
bool ReadBinaryArrayBody(ReadState& st, int32_t& id, ClaimValues& values) {
  uint8_t arrayType = 0;
  int32_t rank = 0;
  int32_t length = 0;
  if (!st.in.I32(id) || !ClaimObjectId(st, id) || !st.in.U8(arrayType)) return false;
  if (arrayType != nrbf::kArraySingle && arrayType != nrbf::kArraySingleOffset) {
    return st.in.Fail("a general array of kind " + std::to_string(arrayType) +
                      " is not one-dimensional");
  }
  if (!st.in.I32(rank)) return false;
  // The rank sets how many lengths and lower bounds follow, so the single reads below are right
  // only for rank 1.
  if (rank != 1) return st.in.Fail("a general array has rank " + std::to_string(rank));
  if (!st.in.I32(length) || !CheckArrayLength(st, length)) return false;
  // Only this kind stores a lower bound. Reading one for the plain kind would swallow the two type
  // bytes and the start of the elements.
  if (arrayType == nrbf::kArraySingleOffset) {
    int32_t lowerBound = 0;
    if (!st.in.I32(lowerBound)) return false;
    if (lowerBound != 0) return st.in.Fail("a general array does not start at index 0");
  }
  uint8_t elementType = 0;
  if (!st.in.U8(elementType)) return false;
  if (elementType != nrbf::kBinaryTypePrimitive) {
    return st.in.Fail("a general array holds binary type " + std::to_string(elementType) +
                      ", expected primitive");
  }
  return ExpectInt32Primitive(st) && ReadInts(st, values);
}

// An inline string goes straight into the record. A reference leaves the default name in place
// until ResolveReferences replaces it.
bool ReadNameValue(ReadState& st) {
  uint8_t type = 0;
  if (!st.in.U8(type)) return false;
  switch (type) {
    case nrbf::kBinaryObjectString: {
      int32_t id = 0;
      if (!st.in.I32(id) || !ClaimObjectId(st, id)) return false;
      st.name.kind = SlotKind::kInline;
      return st.in.String(st.data.PlayerName);
    }
    case nrbf::kObjectNull:
      st.name.kind = SlotKind::kNull;
      // A new DATA starts with the name "Player", so a null has to clear it.
      st.data.PlayerName.clear();
      return true;
    case nrbf::kMemberReference:
      st.name.kind = SlotKind::kReference;
      return st.in.I32(st.name.refId);
    default:
      return st.in.Fail("member PlayerName holds record type " + std::to_string(type));
  }
}

// Both inline layouts fill the record directly, and their id is needed only for the duplicate
// check made while reading the body. Unlike the name, the array may not be null: the ten values
// come from the file or the read fails.
bool ReadClaimsValue(ReadState& st) {
  uint8_t type = 0;
  int32_t id = 0;
  if (!st.in.U8(type)) return false;
  switch (type) {
    case nrbf::kArraySinglePrimitive:
      st.claims.kind = SlotKind::kInline;
      return ReadSingleArrayBody(st, id, st.data.AchievementsClaimStatus);
    case nrbf::kBinaryArray:
      st.claims.kind = SlotKind::kInline;
      return ReadBinaryArrayBody(st, id, st.data.AchievementsClaimStatus);
    case nrbf::kMemberReference:
      st.claims.kind = SlotKind::kReference;
      return st.in.I32(st.claims.refId);
    case nrbf::kObjectNull:
      return st.in.Fail("member AchievementsClaimStatus is null");
    default:
      return st.in.Fail("member AchievementsClaimStatus holds record type " + std::to_string(type));
  }
}

uint8_t ExpectedBinaryType(DataMemberKind kind) {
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

// Member names, in file order, as indices into kDataMembers.
bool ReadMemberNames(ReadState& st, std::array<int, kDataMemberCount>& order) {
  std::array<bool, kDataMemberCount> seen{};
  std::string name;
  for (int& index : order) {
    if (!st.in.String(name)) return false;
    index = FindDataMember(name);
    if (index < 0) return st.in.Fail("DATA has no member " + Quote(name));
    // Nineteen known names without a repeat fill nineteen places, so order becomes a permutation
    // of the table and no member can be missing.
    if (seen[index]) return st.in.Fail("member " + Quote(name) + " is declared twice");
    seen[index] = true;
  }
  return true;
}

// Binary type bytes, then the additional type information of each member.
bool ReadMemberTypes(ReadState& st, const std::array<int, kDataMemberCount>& order) {
  std::array<uint8_t, kDataMemberCount> types{};
  for (uint8_t& t : types) {
    if (!st.in.U8(t)) return false;
  }
  // The type bytes of all members form one block ahead of the additional information, hence a
  // second pass in the same order. With one string among nineteen members, the block of 19 bytes
  // is followed by 18 primitive type bytes.
  for (int i = 0; i < kDataMemberCount; ++i) {
    const DataMember& m = kDataMembers[order[i]];
    uint8_t expected = ExpectedBinaryType(m.kind);
    if (types[i] != expected) {
      return st.in.Fail("member " + std::string(m.name) + " has binary type " +
                        std::to_string(types[i]) + ", expected " + std::to_string(expected));
    }
    // A string has no additional type byte; reading one here would take the next member's.
    if (m.kind == DataMemberKind::String) continue;
    uint8_t primitive = 0;
    if (!st.in.U8(primitive)) return false;
    if (primitive != nrbf::kPrimitiveInt32) {
      return st.in.Fail("member " + std::string(m.name) + " has primitive type " +
                        std::to_string(primitive) + ", expected Int32");
    }
  }
  return true;
}

// Values carry no names, so order is the only link between a value and its member: if order starts
// with 1, the first four bytes go to Coins.
bool ReadMemberValues(ReadState& st, const std::array<int, kDataMemberCount>& order) {
  for (int index : order) {
    const DataMember& m = kDataMembers[index];
    // The kind is tested before intField is used, because that pointer is null for the string and
    // the array.
    bool ok = m.kind == DataMemberKind::Int32    ? st.in.I32(st.data.*m.intField)
              : m.kind == DataMemberKind::String ? ReadNameValue(st)
                                                 : ReadClaimsValue(st);
    if (!ok) return false;
  }
  return true;
}

// Reads the whole declaration (id, name, member names, types, library) and then the values that
// follow it directly. Nothing is stored into the record until the declaration has been accepted.
bool ReadClass(ReadState& st) {
  if (st.haveClass) return st.in.Fail("the file holds a second class record");
  std::string className;
  int32_t memberCount = 0;
  if (!st.in.I32(st.classId) || !ClaimObjectId(st, st.classId)) return false;
  if (!st.in.String(className)) return false;
  if (className != kDataClassName) return st.in.Fail("class " + Quote(className) + " is not DATA");
  if (!st.in.I32(memberCount)) return false;
  // The name and type loops run a fixed nineteen times, so any other count would put the reading
  // out of step with the file.
  if (memberCount != kDataMemberCount) {
    return st.in.Fail("class DATA declares " + std::to_string(memberCount) + " members, expected " +
                      std::to_string(kDataMemberCount));
  }
  std::array<int, kDataMemberCount> order{};
  int32_t libraryId = 0;
  if (!ReadMemberNames(st, order) || !ReadMemberTypes(st, order) || !st.in.I32(libraryId)) {
    return false;
  }
  bool known = false;
  // Only libraries already read are known here, so the library record has to come before the class
  // that names it.
  for (int i = 0; i < st.libraryCount; ++i) known = known || st.libraries[i] == libraryId;
  if (!known) {
    return st.in.Fail("class DATA names library " + std::to_string(libraryId) +
                      ", which no earlier library record declares");
  }
  st.haveClass = true;
  return ReadMemberValues(st, order);
}

// Keeps just the id for ReadClass to look up. The name is read to step over it and is not compared
// with anything.
bool ReadLibrary(ReadState& st) {
  int32_t id = 0;
  std::string name;
  if (!st.in.I32(id) || !st.in.String(name)) return false;
  for (int i = 0; i < st.libraryCount; ++i) {
    if (st.libraries[i] == id)
      return st.in.Fail("library id " + std::to_string(id) + " is used twice");
  }
  if (st.libraryCount == static_cast<int>(st.libraries.size())) {
    return st.in.Fail("the file declares more libraries than a save record needs");
  }
  st.libraries[st.libraryCount++] = id;
  return true;
}

// Parks a string found outside the class, before or after it, until ResolveReferences matches its
// id with the name member.
bool ReadLooseString(ReadState& st) {
  if (st.haveLooseString) return st.in.Fail("the file holds a second string object");
  st.haveLooseString = true;
  if (!st.in.I32(st.looseStringId) || !ClaimObjectId(st, st.looseStringId)) return false;
  return st.in.String(st.looseString);
}

// Both array layouts share one parking place, so a file with one of each is refused just as two of
// the same kind are.
template <bool (*ReadBody)(ReadState&, int32_t&, ClaimValues&)>
bool ReadLooseArray(ReadState& st) {
  if (st.haveLooseArray) return st.in.Fail("the file holds a second array object");
  st.haveLooseArray = true;
  return ReadBody(st, st.looseArrayId, st.looseArray);
}

using RecordReader = bool (*)(ReadState&);

struct RecordHandler {
  uint8_t type;
  RecordReader read;
};

// Record types that may stand on their own. Null and member reference records are accepted only as
// member values, and the end record is handled by ReadRecords itself.
constexpr RecordHandler kTopLevelRecords[] = {
    {nrbf::kBinaryLibrary, ReadLibrary},
    {nrbf::kClassWithMembersAndTypes, ReadClass},
    {nrbf::kBinaryObjectString, ReadLooseString},
    {nrbf::kArraySinglePrimitive, ReadLooseArray<ReadSingleArrayBody>},
    {nrbf::kBinaryArray, ReadLooseArray<ReadBinaryArrayBody>},
};

// Takes 17 bytes: the type and four integers. headerId is read only to reach the version numbers
// after it.
bool ReadHeader(ReadState& st) {
  uint8_t type = 0;
  int32_t headerId = 0;
  int32_t major = 0;
  int32_t minor = 0;
  if (!st.in.U8(type)) return false;
  if (type != nrbf::kSerializedStreamHeader) return st.in.Fail("the file has no stream header");
  if (!st.in.I32(st.rootId) || !st.in.I32(headerId) || !st.in.I32(major) || !st.in.I32(minor)) {
    return false;
  }
  if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
    return st.in.Fail("stream version " + std::to_string(major) + "." + std::to_string(minor) +
                      " is not 1.0");
  }
  return true;
}

// Success needs an explicit end record: a file cut off exactly between two records still fails, in
// U8. Each pass consumes at least the type byte, so the loop cannot run forever.
bool ReadRecords(ReadState& st) {
  while (true) {
    uint8_t type = 0;
    if (!st.in.U8(type)) return false;
    if (type == nrbf::kMessageEnd) break;
    RecordReader read = nullptr;
    for (const RecordHandler& h : kTopLevelRecords) {
      if (h.type == type) read = h.read;
    }
    if (!read) return st.in.Fail("record type " + std::to_string(type) + " is not allowed here");
    if (!read(st)) return false;
  }
  if (st.in.Remaining() > 0) {
    return st.in.Fail(std::to_string(st.in.Remaining()) + " bytes follow the end record");
  }
  return true;
}

// Member references may point backwards or forwards, so they are settled at the end.
bool ResolveReferences(ReadState& st) {
  // Has to be the first test: without a class record classId is still 0 and would match a root id
  // of 0.
  if (!st.haveClass) return st.in.Fail("the file holds no DATA record");
  if (st.rootId != st.classId) {
    return st.in.Fail("the root object is " + std::to_string(st.rootId) + ", not DATA");
  }
  bool stringUsed = false;
  bool arrayUsed = false;
  if (st.name.kind == SlotKind::kReference) {
    // The flag matters as well as the id, since looseStringId starts at 0 and a reference to 0
    // would otherwise match a string that was never read.
    stringUsed = st.haveLooseString && st.looseStringId == st.name.refId;
    if (!stringUsed) return st.in.Fail("member PlayerName refers to no string object");
    st.data.PlayerName = std::move(st.looseString);
  }
  if (st.claims.kind == SlotKind::kReference) {
    arrayUsed = st.haveLooseArray && st.looseArrayId == st.claims.refId;
    if (!arrayUsed) return st.in.Fail("member AchievementsClaimStatus refers to no int array");
    st.data.AchievementsClaimStatus = st.looseArray;
  }
  // Catches, for example, an inline name next to a loose string that no member refers to.
  if (st.haveLooseString && !stringUsed) return st.in.Fail("a string object is not used by DATA");
  if (st.haveLooseArray && !arrayUsed) return st.in.Fail("an array object is not used by DATA");
  return true;
}

}  // namespace

// On failure error is set and out keeps its old contents; on success error is left alone. The
// result owns its data, so bytes need only live for the duration of the call.
bool ReadDataRecord(std::span<const uint8_t> bytes, DATA& out, std::string& error) {
  ReadState st(bytes);
  if (!ReadHeader(st) || !ReadRecords(st) || !ResolveReferences(st)) {
    error = st.in.Error();
    return false;
  }
  out = std::move(st.data);
  return true;
}

}  // namespace sc::game
