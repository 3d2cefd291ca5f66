// The save file codec: the writer's exact layout, the legal shapes the reader accepts, and
// the inputs it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"
#include "save_file_bytes.h"

namespace sc::game::test {
namespace {

bool Read(const std::vector<uint8_t>& bytes, DATA& out, std::string& error) {
  return ReadDataRecord(bytes, out, error);
}

TEST(SaveCodec, WriterLaysOutTheRecordAsTheStandardSerializerDoes) {
  Layout layout;
  layout.record = DistinctRecord();
  // The expected bytes come from Assemble with an otherwise default Layout, so that default is the
  // canonical form the writer must match byte for byte.
  EXPECT_EQ(WriteDataRecord(layout.record), Assemble(layout));

  // The opening bytes spelled out: header (root 1, header id -1, version 1.0), then the
  // library record with id 2.
  const std::vector<uint8_t> opening = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x0C, 0x02, 0x00, 0x00, 0x00};
  std::vector<uint8_t> written = WriteDataRecord(DATA{});
  ASSERT_GT(written.size(), opening.size());
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + opening.size()), opening);
  EXPECT_EQ(written.back(), 0x0B);
}

TEST(SaveCodec, RoundTripKeepsEveryMember) {
  DATA record = DistinctRecord();
  // 300 letters, a space and one character each of 2, 3 and 4 bytes make 310 bytes. That is more
  // than the 127 a one-byte length prefix can hold, so the length is written in 7-bit groups as B6
  // 02.
  record.PlayerName =
      std::string(300, 'x') + " \xC3\xA9\xE2\x9C\x93\xF0\x9F\x9A\x97";  // long, non-ASCII
  for (const DATA& original : {DATA{}, record}) {
    DATA back;
    // For DATA{} an untouched back would already equal the original, so Coins is spoiled first to
    // prove that Read fills it in.
    back.Coins = -1;
    std::string error;
    ASSERT_TRUE(Read(WriteDataRecord(original), back, error)) << error;
    EXPECT_EQ(back, original);
  }
}

struct Variant {
  // Also becomes part of the GoogleTest name, so it must be unique in its list and use only
  // letters, digits and underscores.
  const char* name;
  std::function<void(Layout&)> shape;
  std::function<void(DATA&)> expect;  // how the read record differs from layout.record
  friend void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }
};

class AcceptedVariant : public ::testing::TestWithParam<Variant> {};

TEST_P(AcceptedVariant, ReadsTheRecord) {
  Layout layout;
  layout.record = DistinctRecord();
  GetParam().shape(layout);
  DATA expected = layout.record;
  // nullptr means that the record is read unchanged. Calling an empty std::function would throw,
  // hence the check.
  if (GetParam().expect) GetParam().expect(expected);
  DATA read;
  std::string error;
  ASSERT_TRUE(Read(Assemble(layout), read, error)) << error;
  EXPECT_EQ(read, expected);
}

// Each entry changes the form of the stream; only NullString changes the result, as a null name
// reads as an empty one. Together they require the reader to resolve a reference by id whether the
// target record comes before or after the class.
const Variant kAcceptedVariants[] = {
    {"Canonical", [](Layout&) {}, nullptr},
    {"OtherLibraryAndIds",
     [](Layout& l) {
       l.libraryName = "Game.Data, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null";
       // Ids are only labels that have to agree within the stream, so large, unordered and
       // negative ones must work.
       l.rootId = 9000;
       l.libraryId = 17;
       l.stringId = -5;
       l.arrayId = 123456;
     },
     nullptr},
    {"NullString", [](Layout& l) { l.name = NamePlacement::kNull; },
     [](DATA& d) { d.PlayerName.clear(); }},
    {"StringReferencedBeforeItsRecord", [](Layout& l) { l.name = NamePlacement::kReferenceAfter; },
     nullptr},
    {"StringRecordBeforeTheClass", [](Layout& l) { l.name = NamePlacement::kReferenceBefore; },
     nullptr},
    {"GeneralArray", [](Layout& l) { l.arrayRecord = ArrayRecord::kBinaryArray; }, nullptr},
    {"GeneralArrayWithZeroLowerBound",
     [](Layout& l) { l.arrayRecord = ArrayRecord::kBinaryArrayOffset; }, nullptr},
    {"ArrayRecordBeforeTheClass", [](Layout& l) { l.array = ArrayPlacement::kReferenceBefore; },
     nullptr},
    {"GeneralArrayBeforeTheClass",
     [](Layout& l) {
       l.array = ArrayPlacement::kReferenceBefore;
       l.arrayRecord = ArrayRecord::kBinaryArray;
     },
     nullptr},
    {"ArrayInline", [](Layout& l) { l.array = ArrayPlacement::kInline; }, nullptr},
    {"MembersInAnotherOrder",
     [](Layout& l) {
       // Moves PlayerName from first to last and the achievements array from index 14 to 3. Values
       // follow in the declared order, so the reader must assign each by its member's name, not by
       // a fixed position.
       std::swap(l.members[0], l.members[18]);
       std::swap(l.members[3], l.members[14]);
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(SaveCodec, AcceptedVariant, ::testing::ValuesIn(kAcceptedVariants),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  std::function<void(Layout&)> fault;
  const char* reason;  // a part of the error line
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class RefusedInput : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedInput, IsRefusedWithItsReason) {
  Layout layout;
  layout.record = DistinctRecord();
  GetParam().fault(layout);
  DATA untouched = DistinctRecord();
  // An out equal to the record in the stream would hide a partial write, so VC is changed first. A
  // refused read must leave out exactly as it was.
  untouched.VC = 777;
  DATA out = untouched;
  std::string error;
  EXPECT_FALSE(Read(Assemble(layout), out, error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  EXPECT_EQ(error.rfind("at byte ", 0), 0u) << error;
  EXPECT_EQ(out, untouched);
}

// A well-typed member, so that a test using it fails on the name or the count. StringMemberAsInt
// is the exception, where the int type is itself the fault.
MemberSpec IntMember(const char* name) { return {name, kTypePrimitive, kInt32, nullptr}; }

// The 42 bytes in HugeArrayInASmallFile are what follows the length: 1 for the element type, 10 *
// 4 for the values and 1 for the end record. RepeatedMember replaces a member instead of adding
// one, so the count stays 19 and the duplicate is what gets reported.
const Refusal kRefusals[] = {
    {"WrongClassName", [](Layout& l) { l.className = "PlayerData"; }, "\"PlayerData\" is not DATA"},
    {"ExtraMember", [](Layout& l) { l.members.push_back(IntMember("Gems")); },
     "declares 20 members, expected 19"},
    {"MissingMember", [](Layout& l) { l.members.pop_back(); }, "declares 18 members"},
    {"UnknownMemberName", [](Layout& l) { l.members[2].name = "Diamonds"; },
     "no member \"Diamonds\""},
    {"RepeatedMember", [](Layout& l) { l.members[2] = IntMember("Coins"); }, "declared twice"},
    {"IntMemberAsString",
     [](Layout& l) {
       l.members[1].binaryType = kTypeString;
       // A string member carries no primitive type in the stream, so it is removed to keep the
       // rest of the class record in step.
       l.members[1].primitive.reset();
     },
     "member Coins has binary type 1, expected 0"},
    {"IntMemberAsInt64", [](Layout& l) { l.members[3].primitive = kInt64; },
     "member VC has primitive type 9"},
    {"StringMemberAsInt", [](Layout& l) { l.members[0] = IntMember("PlayerName"); },
     "member PlayerName has binary type 0, expected 1"},
    {"ArrayOfInt64", [](Layout& l) { l.members[14].primitive = kInt64; },
     "AchievementsClaimStatus has primitive type 9"},
    {"ArrayRecordOfInt64", [](Layout& l) { l.arrayPrimitive = kInt64; }, "expected Int32"},
    {"HugeArrayInASmallFile", [](Layout& l) { l.arrayLength = 2147483647; },
     "declares 2147483647 elements, but only 42 bytes remain"},
    {"HugeGeneralArrayInASmallFile",
     [](Layout& l) {
       l.arrayRecord = ArrayRecord::kBinaryArray;
       // 2^30 elements of 4 bytes are 2^32 bytes, which wraps to 0 in 32-bit arithmetic, so the
       // check against the bytes left must not rest on such a product.
       l.arrayLength = 1 << 30;
     },
     "declares 1073741824 elements"},
    {"NegativeArrayLength", [](Layout& l) { l.arrayLength = -1; }, "negative length"},
    {"ShortArray",
     [](Layout& l) {
       l.arrayLength = 9;
       l.arrayValuesWritten = 9;
     },
     "has 9 elements, expected 10"},
    {"GeneralArrayOfRankTwo",
     [](Layout& l) {
       l.arrayRecord = ArrayRecord::kBinaryArray;
       l.arrayRank = 2;
     },
     "rank 2"},
    {"NullArray", [](Layout& l) { l.nullArray = true; }, "AchievementsClaimStatus is null"},
    {"DanglingArrayReference", [](Layout& l) { l.arrayReferenceId = 99; },
     "refers to no int array"},
    {"RootIsNotTheRecord", [](Layout& l) { l.headerRootId = 4; }, "the root object is 4, not DATA"},
    {"ObjectIdUsedTwice", [](Layout& l) { l.stringId = 1; }, "object id 1 is used twice"},
    {"UnknownLibrary", [](Layout& l) { l.classLibraryId = 5; }, "no earlier library record"},
    {"OtherStreamVersion", [](Layout& l) { l.minorVersion = 1; }, "version 1.1"},
    {"NameNotUtf8", [](Layout& l) { l.record.PlayerName = "ab\xC3"; }, "not valid UTF-8"},
    {"NameWithSurrogate", [](Layout& l) { l.record.PlayerName = "\xED\xA0\x80"; },
     "not valid UTF-8"},
    {"UnusedStringObject",
     [](Layout& l) { l.beforeEnd = Bytes().U8(kObjectString).I32(50).Str("x").Get(); },
     "not used by DATA"},
    {"SecondClassRecord",
     [](Layout& l) { l.beforeEnd = Bytes().U8(kClassWithMembersAndTypes).I32(60).Get(); },
     "second class record"},
    {"ForeignRecordKind",
     [](Layout& l) {
       // The id 1 is already the root's, yet the error must name the record type, so the kind is
       // judged before the id.
       l.beforeEnd = {16, 1, 0, 0, 0};
     },
     "record type 16 is not allowed"},
    {"OverlongLengthPrefix",
     [](Layout& l) { l.beforeEnd = {kObjectString, 50, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}; },
     "does not fit in 31 bits"},
    {"TrailingGarbage", [](Layout& l) { l.trailing = {0x00}; }, "1 bytes follow the end record"},
    {"TrailingSecondMessage", [](Layout& l) { l.trailing = Assemble(Layout{}); },
     "bytes follow the end record"},
};

INSTANTIATE_TEST_SUITE_P(SaveCodec, RefusedInput, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCodec, RefusesEveryTruncation) {
  // The second layout puts the string first and uses a general array with a lower bound, so cuts
  // also fall inside records that the default layout does not have.
  for (const Layout& layout : {Layout{}, [] {
                                 Layout l;
                                 l.name = NamePlacement::kReferenceBefore;
                                 l.arrayRecord = ArrayRecord::kBinaryArrayOffset;
                                 return l;
                               }()}) {
    std::vector<uint8_t> whole = Assemble(layout);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      DATA out;
      std::string error;
      std::vector<uint8_t> prefix(whole.begin(), whole.begin() + cut);
      ASSERT_FALSE(Read(prefix, out, error)) << "cut at " << cut;
      // Two wordings are allowed because a cut inside the array values is noticed from the
      // declared length, before the values are read, while other cuts are noticed when a read runs
      // out of bytes.
      bool named = error.find("ends inside a record") != std::string::npos ||
                   error.find("remain") != std::string::npos;
      EXPECT_TRUE(named) << "cut at " << cut << ": " << error;
    }
  }
}

TEST(SaveCodec, RefusesFilesThatAreNotSaveStreams) {
  // No bytes at all, a library record without the header before it, and a run of one repeated
  // byte. Only a refusal with some message is required here, not a certain wording.
  const std::vector<std::vector<uint8_t>> files = {
      {},
      {0x0C, 0x02, 0x00, 0x00, 0x00, 0x00, 0x0B},
      std::vector<uint8_t>(600, 0xFF),
  };
  for (const auto& file : files) {
    DATA out;
    std::string error;
    EXPECT_FALSE(Read(file, out, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace sc::game::test
