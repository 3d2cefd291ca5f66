// The app's durable moments hand the store to its writer; quitting waits until it is on disk,
// in the mode the window uses as in the one deterministic runs use.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "engine/scene/runtime.h"

namespace sc {
namespace {

int StoredCoins(const std::filesystem::path& dir) {
  PreferenceStore stored(dir / kPrefsFileName);
  stored.Load(LoadMode::ReadOnly);
  return stored.GetInt("Coins", -1);
}

TEST(SavePoints, EveryDurableMomentReachesTheDiskByQuit) {
  struct Case {
    const char* name;
    std::function<void(Runtime&)> moment;
    bool quits;
  };
  const Case cases[] = {
      {"focus lost", [](Runtime& rt) { rt.Focus(false); }, false},
      {"pause", [](Runtime& rt) { rt.Pause(true); }, false},
      {"quit", [](Runtime& rt) { rt.Quit(); }, true},
  };
  for (SaveMode mode : {SaveMode::Lockstep, SaveMode::Background}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == SaveMode::Lockstep ? ", lockstep" : ""));
      std::string pattern =
          (std::filesystem::temp_directory_path() / "sc-savepoints-XXXXXX").string();
      ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
      const std::filesystem::path dir = pattern;
      RuntimeConfig config;
      config.dataDir = pattern;
      config.saveMode = mode;
      {
        Runtime rt(config);
        rt.Prefs().SetInt("Coins", 42);
        c.moment(rt);
        EXPECT_FALSE(rt.Prefs().IsDirty()) << "handed to the writer";
        // In lockstep the moment itself waited, so the disk has it already; quit always waits.
        if (mode == SaveMode::Lockstep || c.quits) {
          EXPECT_EQ(StoredCoins(dir), 42);
        }
        if (!c.quits) {
          rt.Prefs().SetInt("Coins", 43);
          rt.Quit();
          EXPECT_EQ(StoredCoins(dir), 43) << "quit waits for the writer";
        }
      }
      std::filesystem::remove_all(dir);
    }
  }
}

}  // namespace
}  // namespace sc
