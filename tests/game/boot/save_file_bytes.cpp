/*
 * Turns a Layout into the bytes of a save file, and supplies the member list and the sample record
 * that tests build on. Assemble writes the header and then the records, in an order set by the
 * placement knobs, with each helper appending to the same Bytes. Nothing here checks that ids,
 * counts and types agree, so a Layout with one contradictory value yields a file with just that
 * contradiction. The member list drives names, types and values alike, so its order fixes the
 * order of all three.
 */
#include "save_file_bytes.h"

namespace sc::game::test {
namespace {

MemberSpec Int(const char* name, int32_t DATA::*field) {
  return {name, kTypePrimitive, kInt32, field};
}

void ArrayRecordBytes(Bytes& out, const Layout& l) {
  // The declared length is independent of how many values follow: arrayLength = 11 with the other
  // defaults announces eleven values but writes ten.
  int32_t length = l.arrayLength.value_or(kAchievementCount);
  switch (l.arrayRecord) {
    case ArrayRecord::kSinglePrimitive:
      out.U8(kArraySinglePrimitive).I32(l.arrayId).I32(length).U8(l.arrayPrimitive);
      break;
    case ArrayRecord::kBinaryArray:
      out.U8(kBinaryArray).I32(l.arrayId).U8(0).I32(l.arrayRank).I32(length);
      out.U8(kTypePrimitive).U8(l.arrayPrimitive);
      break;
    case ArrayRecord::kBinaryArrayOffset:
      out.U8(kBinaryArray).I32(l.arrayId).U8(3).I32(l.arrayRank).I32(length).I32(0);
      out.U8(kTypePrimitive).U8(l.arrayPrimitive);
      break;
  }
  for (int i = 0; i < l.arrayValuesWritten; ++i) {
    // Indexes past the record's own array give 0, so arrayValuesWritten may exceed
    // kAchievementCount without reading out of bounds.
    out.I32(i < kAchievementCount ? l.record.AchievementsClaimStatus[i] : 0);
  }
}

void StringRecordBytes(Bytes& out, const Layout& l) {
  out.U8(kObjectString).I32(l.stringId).Str(l.record.PlayerName);
}

void ClassRecordBytes(Bytes& out, const Layout& l) {
  out.U8(kClassWithMembersAndTypes).I32(l.rootId).Str(l.className);
  out.I32(l.memberCount.value_or(static_cast<int32_t>(l.members.size())));
  // The layout groups names, type bytes and additional type information, hence three passes. The
  // default list gives 19 names, 19 type bytes and 18 primitive bytes, as the string member has
  // none.
  for (const MemberSpec& m : l.members) out.Str(m.name);
  for (const MemberSpec& m : l.members) out.U8(m.binaryType);
  for (const MemberSpec& m : l.members) {
    if (m.primitive) out.U8(*m.primitive);
  }
  out.I32(l.classLibraryId.value_or(l.libraryId));
}

void StringValueBytes(Bytes& out, const Layout& l) {
  switch (l.name) {
    case NamePlacement::kInline:
      StringRecordBytes(out, l);
      break;
    case NamePlacement::kNull:
      out.U8(kNull);
      break;
    case NamePlacement::kReferenceAfter:
    case NamePlacement::kReferenceBefore:
      // Both placements write the same reference; Assemble decides on which side of the class the
      // string record goes.
      out.U8(kMemberReference).I32(l.stringId);
      break;
  }
}

void ArrayValueBytes(Bytes& out, const Layout& l) {
  if (l.nullArray) {
    out.U8(kNull);
  } else if (l.array == ArrayPlacement::kInline) {
    ArrayRecordBytes(out, l);
  } else {
    out.U8(kMemberReference).I32(l.arrayReferenceId.value_or(l.arrayId));
  }
}

void MemberValueBytes(Bytes& out, const Layout& l) {
  for (const MemberSpec& m : l.members) {
    if (m.binaryType == kTypeString) {
      StringValueBytes(out, l);
    } else if (m.binaryType == kTypePrimitiveArray) {
      ArrayValueBytes(out, l);
    } else {
      // Whatever is neither string nor primitive array gets four bytes, even a member declared as
      // kInt64.
      out.I32(m.field ? l.record.*m.field : 0);
    }
  }
}

}  // namespace

std::vector<MemberSpec> DeclaredMembers() {
  return {
      {"PlayerName", kTypeString, std::nullopt},
      Int("Coins", &DATA::Coins),
      Int("diamonds", &DATA::diamonds),
      Int("VC", &DATA::VC),
      Int("DestroyTrafficCars", &DATA::DestroyTrafficCars),
      Int("Kill30Enemies", &DATA::Kill30Enemies),
      Int("OctopusKill30Enemies", &DATA::OctopusKill30Enemies),
      Int("JetKills20", &DATA::JetKills20),
      Int("MechBattleModePlay10Times", &DATA::MechBattleModePlay10Times),
      Int("Total5000Score", &DATA::Total5000Score),
      Int("_500kmDistance", &DATA::_500kmDistance),
      Int("_20RingsWithJet", &DATA::_20RingsWithJet),
      Int("DriveMonsterTruck3min", &DATA::DriveMonsterTruck3min),
      Int("Play10LevelsCareerMode", &DATA::Play10LevelsCareerMode),
      {"AchievementsClaimStatus", kTypePrimitiveArray, kInt32},
      Int("VCCoinsForButton1", &DATA::VCCoinsForButton1),
      Int("VCCoinsForButton2", &DATA::VCCoinsForButton2),
      Int("VCCoinsForButton3", &DATA::VCCoinsForButton3),
      Int("VCCoinsForButton4", &DATA::VCCoinsForButton4),
  };
}

std::vector<uint8_t> Assemble(const Layout& l) {
  Bytes out;
  out.U8(kHeader).I32(l.headerRootId.value_or(l.rootId)).I32(-1).I32(1).I32(l.minorVersion);
  // A null array has no record to refer to, so nullArray overrides either reference placement.
  bool arrayAfter = !l.nullArray && l.array == ArrayPlacement::kReferenceAfter;
  bool arrayBefore = !l.nullArray && l.array == ArrayPlacement::kReferenceBefore;
  if (arrayBefore) ArrayRecordBytes(out, l);
  if (l.name == NamePlacement::kReferenceBefore) StringRecordBytes(out, l);
  out.U8(kLibrary).I32(l.libraryId).Str(l.libraryName);
  ClassRecordBytes(out, l);
  MemberValueBytes(out, l);
  if (l.name == NamePlacement::kReferenceAfter) StringRecordBytes(out, l);
  if (arrayAfter) ArrayRecordBytes(out, l);
  out.Raw(l.beforeEnd);
  out.U8(kMessageEnd);
  out.Raw(l.trailing);
  return out.Get();
}

DATA DistinctRecord() {
  DATA d;
  d.PlayerName = "Tester";
  // The ints count up from 100 in declared order, so diamonds gets 101 and VC 102. The array
  // becomes 0, -1, 14, -3, 28 and so on. The extremes are set last because this loop would
  // overwrite them.
  int32_t next = 100;
  for (const MemberSpec& m : DeclaredMembers()) {
    if (m.field) d.*m.field = next++;
  }
  for (int i = 0; i < kAchievementCount; ++i) d.AchievementsClaimStatus[i] = i % 2 ? -i : i * 7;
  d.VCCoinsForButton4 = -2147483647 - 1;  // the extremes round-trip too
  d.Coins = 2147483647;
  return d;
}

}  // namespace sc::game::test
