#include "app/window/ui_theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/window/imgui_layer.h"
#include "app/window/ui_graphics.h"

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
  EXPECT_NE(theme.font.find(".ttf"), std::string::npos) << theme.font;
  // Art the game does not ship is drawn as an icon, a lost trophy in grey.
  const IconAlias* lost = theme.IconAliasFor("trophy_grey");
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->shape, IconShape::Trophy);
  EXPECT_TRUE(lost->recolor);
  EXPECT_EQ(theme.IconAliasFor("trophy_gre"), nullptr);
}

// A button's face must tell its states apart at a glance: lighter under the mouse, darker
// and turned away from the light while held, grey (not just darker) when it cannot be used.
TEST(UiTheme, ButtonStatesLookDifferentFromTheNormalFace) {
  UiTheme theme;
  const Color tint{0.18f, 0.44f, 0.69f, 1};
  auto bright = [](Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; };
  auto colourfulness = [](Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  };
  FaceColors normal = ButtonFaceColors(tint, FaceState::Normal, theme);
  FaceColors hovered = ButtonFaceColors(tint, FaceState::Hovered, theme);
  FaceColors pressed = ButtonFaceColors(tint, FaceState::Pressed, theme);
  FaceColors disabled = ButtonFaceColors(tint, FaceState::Disabled, theme);
  EXPECT_GT(bright(normal.top), bright(normal.bottom)) << "lit from above";
  EXPECT_GT(bright(hovered.top), bright(normal.top));
  EXPECT_LT(bright(pressed.top), bright(pressed.bottom)) << "the gradient flips while held";
  EXPECT_LT(bright(pressed.top), bright(normal.top));
  EXPECT_LT(colourfulness(disabled.top), colourfulness(normal.top) * 0.5f);
  for (FaceColors c : {normal, hovered, pressed, disabled}) {
    EXPECT_EQ(c.top.a, tint.a);
    EXPECT_EQ(c.bottom.a, tint.a);
  }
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
      {"mistyped key", R"({ "cornerRadius": 4, "butonFace": "#FFFFFF" })", false, 8},
      {"empty font path", R"({ "cornerRadius": 4, "font": "" })", false, 8},
      {"font not a path", R"({ "boldFont": 12 })", false, 8},
      {"unknown icon", R"({ "cornerRadius": 4, "icons": { "cup": "icon:cup" } })", false, 8},
      {"icon's bad colour", R"({ "cornerRadius": 4, "icons": { "cup": "icon:star gold" } })", false,
       8},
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

// Small text drawn from a big bake turns thin and grey on a phone, big text from a small
// bake turns blurry: each size is drawn from the bake made nearest above it.
TEST(UiFonts, TextIsDrawnFromTheBakeMadeForItsSize) {
  struct Row {
    float pixels;
    float bake;
  };
  const Row rows[] = {{8, 16}, {14, 16}, {18, 16}, {22, 26}, {29, 26}, {34, 44}, {90, 44}};
  for (const Row& row : rows) {
    EXPECT_EQ(UiFonts::kBakePixels[UiFonts::BakeFor(row.pixels)], row.bake) << row.pixels;
  }
}

}  // namespace
}  // namespace sc::app
