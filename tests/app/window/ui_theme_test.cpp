#include "app/window/ui_theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sc::app {
namespace {

std::string WriteTheme(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / ("steelcity_theme_" + name + ".json");
  std::ofstream(path) << text;
  return path.string();
}

TEST(UiTheme, TheGamesThemeFileLoadsAndSetsEveryKey) {
  UiTheme theme;
  std::string error;
  ASSERT_TRUE(
      LoadUiTheme(std::string(STEELCITY_SOURCE_DIR) + "/content/ui/theme.json", theme, error))
      << error;
  EXPECT_GE(theme.minTextPoints, 12) << "text a phone can read";
  EXPECT_NEAR(theme.buttonFace.b, 0xB0 / 255.0f, 1e-3f);
}

TEST(UiTheme, AbsentKeysKeepTheirDefaultsAndBadValuesAreRefusedWhole) {
  struct Row {
    const char* name;
    const char* text;
    bool ok;
    float cornerRadius;  // after the load
  };
  const Row rows[] = {
      {"partial", R"({ "cornerRadius": 4 })", true, 4},
      {"comments", "// the look\n{ \"rimAlpha\": 0.2 }", true, 8},
      {"bad colour", R"({ "cornerRadius": 4, "hoverTint": "pink-ish" })", false, 8},
      {"out of range", R"({ "minTextPoints": 200 })", false, 8},
      {"not an object", "[1, 2]", false, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UiTheme theme;
    std::string error;
    EXPECT_EQ(LoadUiTheme(WriteTheme(row.name, row.text), theme, error), row.ok);
    EXPECT_EQ(theme.cornerRadius, row.cornerRadius) << "a refused file changes nothing";
    EXPECT_EQ(error.empty(), row.ok) << error;
  }
  UiTheme theme;
  std::string error;
  EXPECT_TRUE(LoadUiTheme("/nonexistent/theme.json", theme, error)) << "no file: the defaults";
}

}  // namespace
}  // namespace sc::app
