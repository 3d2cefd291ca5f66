// Which icon an image's sprite names, worked out when the sprite changes instead of on every
// frame: the names ("icon:..." and the theme's icon table) are compared once per new sprite;
// after that a frame costs a pointer lookup and one equality test against the sprite last seen.
#pragma once

#include <string>
#include <unordered_map>

#include "app/window/ui_icons.h"
#include "app/window/ui_theme.h"
#include "engine/ui/image.h"

namespace sc::app {

struct IconChoice {
  IconShape shape = IconShape::None;
  const IconAlias* alias = nullptr;  // set when the theme's table chose the shape
};

class IconBook {
 public:
  explicit IconBook(const UiTheme& theme) : theme_(theme) {}

  const IconChoice& For(const Image& image);

 private:
  struct Seen {
    std::string sprite;
    IconChoice choice;
  };
  // Images come and go with scenes; past this many the book starts afresh.
  static constexpr size_t kMaxImages = 4096;

  IconChoice Resolve(const std::string& sprite) const;

  const UiTheme& theme_;
  std::unordered_map<const Image*, Seen> seen_;
};

}  // namespace sc::app
