#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "tests/engine/platform/platform_test_util.h"

namespace sc::test {
namespace {

using Strings = std::vector<std::string>;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's in its argument, so the pattern must be a
    // mutable string and dir_ can be taken only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "sc-analytics-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    platform_ = InstallPlatform(world_, {.dataDir = dir_, .keptAnalyticsEvents = 3});
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
  }
  AnalyticsStandIn& Analytics() { return *platform_.analytics; }
  Strings FileLines() const {
    Strings lines;
    std::ifstream in(dir_ / kAnalyticsFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path dir_;
  World world_;
  Platform platform_;
};

TEST_F(AnalyticsTest, SentEventsBecomeJsonLinesWithTheirFrame) {
  world_.Step(0.1);
  EXPECT_TRUE(Analytics().LogEvent("Main_Menu").ok);
  world_.Step(0.1);
  EXPECT_TRUE(Analytics().LogEvent("Pick", "car", "3").ok);
  Analytics().SetCollectionEnabled(false);
  EXPECT_TRUE(Analytics().LogEvent("Dropped").ok);  // not collected, not an error
  Analytics().SetCollectionEnabled(true);
  // The failure stays set until nullopt clears it; "Lost" gets no line in the file.
  Analytics().SetSendFailure("offline");
  AnalyticsResult failed = Analytics().LogEvent("Lost");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "offline");
  Analytics().SetSendFailure(std::nullopt);
  // The byte 0xff is never valid UTF-8, so the file holds U+FFFD in its place, and the quotes are
  // escaped to keep the line valid JSON.
  EXPECT_TRUE(Analytics().LogEvent("Bad", "text", "\xff\"q\"").ok);
  EXPECT_EQ(
      FileLines(),
      (Strings{R"({"frame":1,"name":"Main_Menu"})",
               R"({"frame":2,"name":"Pick","param":"car","value":"3"})",
               "{\"frame\":2,\"name\":\"Bad\",\"param\":\"text\",\"value\":\"\uFFFD\\\"q\\\"\"}"}));
}

TEST_F(AnalyticsTest, KeepsTheLastEventsAndChecksOnlyLengths) {
  const std::string longest(kMaxAnalyticsNameLength, 'n');
  EXPECT_TRUE(Analytics().LogEvent(longest).ok);
  EXPECT_FALSE(Analytics().LogEvent(longest + "n").ok);
  EXPECT_FALSE(Analytics().LogEvent("").ok);
  EXPECT_FALSE(Analytics().LogEvent("e", "p", std::string(kMaxAnalyticsValueLength + 1, 'v')).ok);
  EXPECT_TRUE(Analytics().LogEvent("with space & symbols!").ok);
  EXPECT_TRUE(Analytics().LogEvent("b").ok);
  EXPECT_TRUE(Analytics().LogEvent("c").ok);
  // Four events were accepted and three refused. With room for three, the longest name has dropped
  // out of the list, which runs oldest first; the file and the sent count still have all four.
  std::vector<AnalyticsEvent> recent;
  Analytics().RecentEvents(10, recent);
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[0].name, "with space & symbols!");
  EXPECT_EQ(recent[2].name, "c");
  Analytics().RecentEvents(1, recent);
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent[0].name, "c");
  EXPECT_EQ(Analytics().SentCount(), 4);
  EXPECT_EQ(FileLines().size(), 4u);
}

TEST_F(AnalyticsTest, DependencyCheckAnswersNextFrame) {
  Strings answers;
  auto check = [&] {
    Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus s, const std::string& text) {
      answers.push_back((s == DependencyStatus::Available ? "available" : "unavailable: ") + text);
    });
  };
  check();
  EXPECT_TRUE(answers.empty());
  world_.Step(0.1);
  // Set after the Step that delivered the first answer, so only the second check reports it.
  Analytics().SetDependencyFailure("missing services");
  check();
  world_.Step(0.1);
  EXPECT_EQ(answers, (Strings{"available", "unavailable: missing services"}));
}

TEST(AnalyticsNewFolderTest, TheFirstEventCreatesTheDataFolder) {
  std::string pattern = (std::filesystem::temp_directory_path() / "sc-analytics-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  std::filesystem::path dir = std::filesystem::path(pattern) / "new" / "steelcity";
  World world;
  Platform platform = InstallPlatform(world, {.dataDir = dir});
  EXPECT_TRUE(platform.analytics->LogEvent("Main_Menu").ok);
  std::ifstream in(dir / kAnalyticsFileName);
  std::string line;
  EXPECT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, R"({"frame":0,"name":"Main_Menu"})");
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
}

TEST(AnalyticsNoFileTest, WithoutADataDirectoryNothingIsWritten) {
  World world;
  Platform platform = InstallPlatform(world);
  EXPECT_TRUE(platform.analytics->FilePath().empty());
  LogCapture log;
  EXPECT_TRUE(platform.analytics->LogEvent("e").ok);
  // Having no folder is a valid setup: nothing is logged about it and the event still counts as
  // sent.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(platform.analytics->SentCount(), 1);
}

}  // namespace
}  // namespace sc::test
