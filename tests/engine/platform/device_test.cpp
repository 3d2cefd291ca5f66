#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/platform/platform_test_util.h"

namespace sc::test {
namespace {

TEST(DeviceTest, OpenUrlAcceptsOnlyWebAddresses) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://Example.com", true},
      {"http://host:8080/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript://%0aalert(1)", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {" https://example.com", false},
      {"https://example.com/\nInjected line", false},
      {"https://example.com/a b", false},
      {"", false},
  };
  DeviceStandIn device;
  std::vector<std::string> opened;
  device.UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  for (const Case& c : cases) {
    // A new capture for each address, so the single line expected below belongs to this call
    // alone.
    LogCapture log;
    EXPECT_EQ(device.OpenURL(c.address), c.accepted) << c.address;
    ASSERT_EQ(log.Lines().size(), 1u) << c.address;
    EXPECT_EQ(log.Lines()[0].level, c.accepted ? LogLevel::Info : LogLevel::Warning);
    // An address that contains a line break must not split its own log entry in two.
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
  }
  // Accepted addresses are recorded as they were passed, capitals included and in call order;
  // refused ones reach neither the list nor the event.
  const std::vector<std::string> accepted = {"https://example.com/privacy", "HTTP://Example.com",
                                             "http://host:8080/a?b=c#d"};
  EXPECT_EQ(device.OpenedUrls(), accepted);
  EXPECT_EQ(opened, accepted);
  // 2056 characters in all: refused for its length, although the scheme and the characters are
  // fine.
  EXPECT_FALSE(IsOpenableAddress("https://" + std::string(2048, 'a')));
}

TEST(DeviceTest, SettingsAndRecords) {
  DeviceStandIn device;
  EXPECT_EQ(device.SystemMemoryMB(), 4096);
  device.SetSystemMemoryMB(1000);
  EXPECT_EQ(device.SystemMemoryMB(), 1000);
  EXPECT_EQ(ReachabilityFromName("carrier"), NetworkReachability::ViaCarrierDataNetwork);
  EXPECT_EQ(ReachabilityFromName("wifi"), std::nullopt);
  device.SetReachability(*ReachabilityFromName("none"));
  EXPECT_EQ(device.Reachability(), NetworkReachability::NotReachable);

  // Levels are clamped to the range 0 to 5: 9 becomes 5 and -1 becomes 0. The second argument is
  // only recorded, for LastQualityChangeWasExpensive.
  device.SetQualityLevel(9, false);
  EXPECT_EQ(device.QualityLevel(), 5);
  EXPECT_EQ(kQualityLevelNames[static_cast<size_t>(device.QualityLevel())], "Ultra");
  EXPECT_FALSE(device.LastQualityChangeWasExpensive());
  device.SetQualityLevel(-1);
  EXPECT_EQ(device.QualityLevel(), 0);

  device.Vibrate();
  device.Vibrate();
  EXPECT_EQ(device.VibrationCount(), 2);
  EXPECT_FALSE(device.QuitRequested());
  // Only sets a flag, so the test process carries on.
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
}

TEST(PlatformInstallTest, GameReachesTheStandInsThroughTheInterfaces) {
  World world;
  Platform platform = InstallPlatform(world);
  ASSERT_TRUE(platform.IsInstalled());
  EXPECT_EQ(world.GetService<AdNetwork>(), platform.ads);
  EXPECT_EQ(world.GetService<ConsentService>(), platform.consent);
  EXPECT_EQ(world.GetService<Analytics>(), platform.analytics);
  EXPECT_EQ(world.GetService<Device>(), platform.device);
  EXPECT_EQ(&platform.ads->Executor(), platform.executor);
  // Installing twice in one World hands back the existing objects, so pointers taken from the
  // first call stay in use.
  Platform again = InstallPlatform(world);
  EXPECT_EQ(again.ads, platform.ads);
  EXPECT_EQ(again.executor, platform.executor);

  platform.SetAutoAnswer({.enabled = false});
  EXPECT_FALSE(platform.ads->GetAutoAnswer().enabled);
  EXPECT_FALSE(platform.consent->GetAutoAnswer().enabled);
  EXPECT_EQ(AdFormatFromName("appopen"), AdFormat::AppOpen);
  EXPECT_EQ(AdFormatFromName("video"), std::nullopt);
}

}  // namespace
}  // namespace sc::test
