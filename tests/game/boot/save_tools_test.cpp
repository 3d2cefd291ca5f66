// The `save show` and `save new` tools.
#include "game/boot/save_tools.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"
#include "save_file_bytes.h"
#include "save_test_support.h"

namespace sc::game::test {
namespace {

TEST(SaveTools, ShowPrintsTheRecordAsJsonInMemberOrder) {
  ScratchFolder folder;
  fs::path file = folder.Path() / "save.dat";
  WriteBytes(file, WriteDataRecord(DistinctRecord()));
  std::ostringstream out, err;
  ASSERT_EQ(SaveShowCommand(file, out, err), 0) << err.str();
  EXPECT_TRUE(err.str().empty());

  // ordered_json keeps the keys as they stand in the text; the plain json type would sort them and
  // hide a wrong order.
  auto json = nlohmann::ordered_json::parse(out.str());
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  std::vector<std::string> declared;
  for (const MemberSpec& m : DeclaredMembers()) declared.push_back(m.name);
  EXPECT_EQ(keys, declared);

  const DATA expected = DistinctRecord();
  EXPECT_EQ(json["PlayerName"], expected.PlayerName);
  // Coins and VCCoinsForButton4 hold the largest and smallest int32_t, so these checks also catch
  // numbers narrowed on the way to JSON.
  EXPECT_EQ(json["Coins"], expected.Coins);
  EXPECT_EQ(json["_500kmDistance"], expected._500kmDistance);
  EXPECT_EQ(json["VCCoinsForButton4"], expected.VCCoinsForButton4);
  EXPECT_EQ(json["AchievementsClaimStatus"].get<std::vector<int32_t>>(),
            std::vector<int32_t>(expected.AchievementsClaimStatus.begin(),
                                 expected.AchievementsClaimStatus.end()));
}

TEST(SaveTools, ShowRefusesWhatItCannotReadWithStatusTwo) {
  ScratchFolder folder;
  // Only the class name differs from a valid file, so the refusal can come from nothing else.
  Layout foreign;
  foreign.className = "Inventory";
  const std::pair<const char*, std::vector<uint8_t>> files[] = {
      {"foreign class", Assemble(foreign)},
      {"garbage", {1, 2, 3}},
  };
  for (const auto& [name, bytes] : files) {
    fs::path file = folder.Path() / name;
    WriteBytes(file, bytes);
    std::ostringstream out, err;
    EXPECT_EQ(SaveShowCommand(file, out, err), 2) << name;
    EXPECT_TRUE(out.str().empty()) << name;
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // begin with the file's path.
    EXPECT_EQ(err.str().rfind(file.string() + ": refused: at byte ", 0), 0u) << err.str();
  }
  std::ostringstream out, err;
  EXPECT_EQ(SaveShowCommand(folder.Path() / "absent", out, err), 2);
  EXPECT_NE(err.str().find("no such file"), std::string::npos);
}

TEST(SaveTools, NewReplacesAnyFileWithAFreshRecord) {
  ScratchFolder folder;
  fs::path file = folder.Path() / "save.dat";
  // The old file holds a distinct value in each member, so anything carried over into the new
  // record would break the comparison with DATA{}.
  WriteBytes(file, WriteDataRecord(DistinctRecord()));
  std::ostringstream out, err;
  ASSERT_EQ(SaveNewCommand(file, out, err), 0) << err.str();
  DATA record;
  std::string error;
  ASSERT_TRUE(ReadDataRecord(ReadBytes(file), record, error)) << error;
  EXPECT_EQ(record, DATA{});
  // The folder must hold save.dat and nothing else, which also catches a temporary file left
  // behind by the write.
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"save.dat"});
}

}  // namespace
}  // namespace sc::game::test
