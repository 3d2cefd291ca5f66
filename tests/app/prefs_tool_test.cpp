// `steelcity prefs show` only reads: whatever the file holds, it is left exactly as it was.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/options.h"
#include "app/tools.h"

namespace sc::app {
namespace {

// Each case writes a prefs file into a new folder, runs the command on it and then compares both
// the folder and the file with what was there before. One unreadable value does not spoil the
// rest: the good key is still shown with code 0. Text that is not JSON gives code 2.
TEST(PrefsShowTool, ShowsWhatItCanAndChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
    int code;
    const char* shown;  // a part of the output; empty: nothing shown
  };
  const Case cases[] = {
      {"good", R"({"CashEarned": {"type": "int", "value": 1200}})", 0, "\"CashEarned\""},
      {"a bad key", R"({"CashEarned": {"type": "int", "value": 1200},
                        "GameVolume": {"type": "int", "value": "x"}})",
       0, "\"CashEarned\""},
      {"not JSON", "not json {", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pattern = (std::filesystem::temp_directory_path() / "sc-show-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command reads it.
    std::ofstream(dir / "prefs.json") << c.text;
    Options o;
    o.command = "prefs show";
    o.dataDir = dir.string();
    std::ostringstream out, err;
    EXPECT_EQ(PrefsCommand(o, out, err), c.code);
    if (*c.shown) {
      EXPECT_NE(out.str().find(c.shown), std::string::npos) << out.str();
    } else {
      EXPECT_EQ(out.str(), "");
      EXPECT_NE(err.str().find("prefs.json"), std::string::npos) << err.str();
    }
    // Exactly one entry may remain, so a backup or a renamed file would show up here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1)
        << "no copy, no move";
    std::ifstream in(dir / "prefs.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace sc::app
