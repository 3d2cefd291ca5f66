#include "app/window/ui_icon_book.h"

namespace sc::app {

const IconChoice& IconBook::For(const Image& image) {
  auto found = seen_.find(&image);
  if (found == seen_.end()) {
    if (seen_.size() >= kMaxImages) seen_.clear();
    // A new entry remembers the sprite it was resolved for, so an image that later takes
    // this address with another sprite is resolved again.
    found = seen_.emplace(&image, Seen{image.sprite, Resolve(image.sprite)}).first;
  } else if (found->second.sprite != image.sprite) {
    found->second.sprite = image.sprite;
    found->second.choice = Resolve(image.sprite);
  }
  return found->second.choice;
}

IconChoice IconBook::Resolve(const std::string& sprite) const {
  IconChoice choice;
  choice.shape = IconFor(sprite);
  if (choice.shape == IconShape::None && !sprite.empty()) {
    choice.alias = theme_.IconAliasFor(sprite);
    if (choice.alias) choice.shape = choice.alias->shape;
  }
  return choice;
}

}  // namespace sc::app
