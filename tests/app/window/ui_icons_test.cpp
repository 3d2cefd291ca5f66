#include "app/window/ui_icons.h"

#include "app/window/ui_icon_book.h"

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
  EXPECT_EQ(IconFor("icon:avatar3"), IconShape::Avatar);
  EXPECT_EQ(IconFor("icon:avatar6"), IconShape::None) << "five portraits, no more";
  EXPECT_EQ(IconFor("icon:avatar"), IconShape::None);
}

// The window remembers what each image's sprite resolved to; a sprite written later (the
// arena's trophy turning grey, a music button's on/off art) must be resolved again, both
// through a plain assignment and through SetSprite.
TEST(UiIcons, TheBookFollowsASpriteThatChanges) {
  UiTheme theme;
  std::string error;
  ASSERT_TRUE(
      LoadUiTheme(std::string(STEELCITY_SOURCE_DIR) + "/content/ui/theme.json", theme, error))
      << error;
  IconBook book(theme);
  Image image;
  EXPECT_EQ(book.For(image).shape, IconShape::None) << "no sprite, no icon";
  image.sprite = "icon:coin";
  EXPECT_EQ(book.For(image).shape, IconShape::Coin);
  image.SetSprite("trophy_grey");
  const IconChoice& lost = book.For(image);
  EXPECT_EQ(lost.shape, IconShape::Trophy);
  ASSERT_NE(lost.alias, nullptr) << "the theme's table chose it, with its colour";
  EXPECT_TRUE(lost.alias->recolor);
  image.sprite = "plain_art";
  EXPECT_EQ(book.For(image).shape, IconShape::None);
}

}  // namespace
}  // namespace sc::app
