#include "app/window/ui_icons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace sc::app {
namespace {

// A mistyped icon name would draw as a plain square: every one the content uses is known.
TEST(UiIcons, EveryIconTheContentNamesIsDrawn) {
  namespace fs = std::filesystem;
  const std::regex sprite("\"sprite\":\\s*\"(icon:[^\"]*)\"");
  int seen = 0;
  for (const char* folder : {"scenes", "templates"}) {
    fs::path dir = fs::path(STEELCITY_SOURCE_DIR) / "content" / folder;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::string s = text.str();
      for (std::sregex_iterator it(s.begin(), s.end(), sprite), end; it != end; ++it) {
        ++seen;
        EXPECT_NE(IconFor((*it)[1].str()), IconShape::None)
            << (*it)[1].str() << " in " << entry.path().filename().string();
      }
    }
  }
  EXPECT_GT(seen, 0) << "the HUDs and the wallet show icons";
  EXPECT_EQ(IconFor("coin"), IconShape::None) << "a plain sprite is no icon";
}

}  // namespace
}  // namespace sc::app
