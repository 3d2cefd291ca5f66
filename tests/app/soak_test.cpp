// The soak's checks must see what they exist for: an error in the log, a key of the wrong
// type, a store on disk that does not read back, a stopped frame loop.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/soak/soak_watch.h"

namespace sc::app {
namespace {

TEST(SoakWatch, EachInvariantCatchesItsBreach) {
  struct Case {
    const char* name;
    std::function<void(SoakWatch&, Runtime&, const std::filesystem::path&)> spoil;
    const char* breach;  // a part of the report; empty: no breach
  };
  const Case cases[] = {
      {"all well", [](SoakWatch&, Runtime&, const std::filesystem::path&) {}, ""},
      {"an error line",
       [](SoakWatch& w, Runtime&, const std::filesystem::path&) {
         w.OnLog({LogLevel::Error, "Invalid car index"});
       },
       "Invalid car index"},
      {"the ad service answering a no-fill the soak asked for",
       [](SoakWatch& w, Runtime&, const std::filesystem::path&) {
         w.OnLog({LogLevel::Error, "Failed to load Rewarded Video: No fill."});
       },
       ""},
      {"a catalogued int held as a float",
       [](SoakWatch&, Runtime& rt, const std::filesystem::path&) {
         rt.Prefs().SetFloat("CashEarned", 5.0f);
       },
       "\"CashEarned\" as float"},
      {"a store on disk that does not read back",
       [](SoakWatch&, Runtime&, const std::filesystem::path& file) {
         std::ofstream(file) << "{ half";
       },
       "cannot be read back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pattern = (std::filesystem::temp_directory_path() / "sc-soak-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.json";
    Runtime rt{RuntimeConfig{}};
    SoakWatch watch(file, "steelcity soak");
    c.spoil(watch, rt, file);
    const int64_t before = rt.GetWorld().Time().FrameCount();
    if (!*c.breach) {
      EXPECT_EQ(watch.Check(rt, before), "the frame loop stopped");
    }
    rt.Step(1.0 / 60);
    const std::string report = watch.Check(rt, before);
    if (*c.breach) {
      EXPECT_NE(report.find(c.breach), std::string::npos) << report;
    } else {
      EXPECT_EQ(report, "");
    }
    std::filesystem::remove_all(pattern);
  }
}

}  // namespace
}  // namespace sc::app
