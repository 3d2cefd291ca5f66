// What MainManager's files share for reaching scene-configured data: per-level and per-robot
// lists the scene may leave short, texts it may leave unset, and the HUD bars texts sit on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace sc::game {

// An entry of a per-level or per-robot list, or null when the scene left it out.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[index];
}

inline sc::SceneObject* ObjectAt(const std::vector<sc::Ref<sc::SceneObject>>& list, int index) {
  const sc::Ref<sc::SceneObject>* entry = EntryAt(list, index);
  return entry ? entry->Get() : nullptr;
}

inline void SetTextOf(const sc::Ref<sc::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// A HUD bar is the parent of the text or image that sits on it; it is shown and hidden whole.
inline void ShowBarOf(const sc::Component* onBar, bool shown) {
  if (!onBar) return;
  if (sc::SceneObject* bar = onBar->Object().Parent()) bar->SetActive(shown);
}

template <class C>
void ShowBarOf(const sc::Ref<C>& onBar, bool shown) {
  ShowBarOf(onBar.Get(), shown);
}

}  // namespace sc::game
