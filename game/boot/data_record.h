// The achievement save record and the table that names its members.
//
// The member order is the order the save file lists them in: the file's class record
// declares them in this order, and the writer keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sc::game {

inline constexpr int kAchievementCount = 10;

// One save file holds exactly one of these. All counters are plain 32-bit integers as
// the file stores them; nothing here clamps or checks ranges.
struct DATA {
  std::string PlayerName = "Player";  // UTF-8; a null string in a file reads as ""
  int32_t Coins = 1000;
  int32_t diamonds = 50;
  int32_t VC = 0;
  int32_t DestroyTrafficCars = 0;
  int32_t Kill30Enemies = 0;
  int32_t OctopusKill30Enemies = 0;
  int32_t JetKills20 = 0;
  int32_t MechBattleModePlay10Times = 0;
  int32_t Total5000Score = 0;
  int32_t _500kmDistance = 0;
  int32_t _20RingsWithJet = 0;
  int32_t DriveMonsterTruck3min = 0;
  int32_t Play10LevelsCareerMode = 0;
  std::array<int32_t, kAchievementCount> AchievementsClaimStatus{};  // 1 = claimed
  int32_t VCCoinsForButton1 = 0;
  int32_t VCCoinsForButton2 = 0;
  int32_t VCCoinsForButton3 = 0;
  int32_t VCCoinsForButton4 = 0;

  bool operator==(const DATA&) const = default;
};

enum class DataMemberKind { String, Int32, Int32Array };

struct DataMember {
  std::string_view name;
  DataMemberKind kind;
  int32_t DATA::*intField;  // set for Int32 members only
};

inline constexpr int kDataMemberCount = 19;
inline constexpr std::string_view kDataClassName = "DATA";

// Every member of DATA in declaration order; the codec and the JSON tool walk this.
inline constexpr std::array<DataMember, kDataMemberCount> kDataMembers{{
    {"PlayerName", DataMemberKind::String, nullptr},
    {"Coins", DataMemberKind::Int32, &DATA::Coins},
    {"diamonds", DataMemberKind::Int32, &DATA::diamonds},
    {"VC", DataMemberKind::Int32, &DATA::VC},
    {"DestroyTrafficCars", DataMemberKind::Int32, &DATA::DestroyTrafficCars},
    {"Kill30Enemies", DataMemberKind::Int32, &DATA::Kill30Enemies},
    {"OctopusKill30Enemies", DataMemberKind::Int32, &DATA::OctopusKill30Enemies},
    {"JetKills20", DataMemberKind::Int32, &DATA::JetKills20},
    {"MechBattleModePlay10Times", DataMemberKind::Int32, &DATA::MechBattleModePlay10Times},
    {"Total5000Score", DataMemberKind::Int32, &DATA::Total5000Score},
    {"_500kmDistance", DataMemberKind::Int32, &DATA::_500kmDistance},
    {"_20RingsWithJet", DataMemberKind::Int32, &DATA::_20RingsWithJet},
    {"DriveMonsterTruck3min", DataMemberKind::Int32, &DATA::DriveMonsterTruck3min},
    {"Play10LevelsCareerMode", DataMemberKind::Int32, &DATA::Play10LevelsCareerMode},
    {"AchievementsClaimStatus", DataMemberKind::Int32Array, nullptr},
    {"VCCoinsForButton1", DataMemberKind::Int32, &DATA::VCCoinsForButton1},
    {"VCCoinsForButton2", DataMemberKind::Int32, &DATA::VCCoinsForButton2},
    {"VCCoinsForButton3", DataMemberKind::Int32, &DATA::VCCoinsForButton3},
    {"VCCoinsForButton4", DataMemberKind::Int32, &DATA::VCCoinsForButton4},
}};

// Index into kDataMembers, or -1 for a name DATA does not have.
int FindDataMember(std::string_view name);

}  // namespace sc::game
