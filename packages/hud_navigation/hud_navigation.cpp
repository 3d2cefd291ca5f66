/*
 * Keeps a list of marker elements and refreshes their distance and range flag late in each frame.
 * Elements enter from the system's Start and from their own Awake, in either order, and AddElement
 * makes the overlap harmless. The list holds references rather than owning the elements.
 */
#include "packages/hud_navigation/hud_navigation.h"

#include <algorithm>

#include "engine/core/type_info.h"

namespace sc::pkg {

void HudNavigationSystem::Start() {
  std::vector<HudNavigationElement*> found;
  GetWorld().FindAllOfType(found, true);
  for (HudNavigationElement* e : found) AddElement(e);
}

void HudNavigationElement::Awake() {
  if (auto* system = GetWorld().FindFirstOfType<HudNavigationSystem>(true)) {
    system->AddElement(this);
  }
}

void HudNavigationSystem::AddElement(HudNavigationElement* element) {
  if (!element) return;
  // Destroyed elements are dropped here and in RemoveElement; LateUpdate merely skips them.
  std::erase_if(elements_, [](const Ref<HudNavigationElement>& e) { return !e; });
  for (const auto& e : elements_) {
    if (e == element) return;
  }
  elements_.emplace_back(element);
}

void HudNavigationSystem::RemoveElement(HudNavigationElement* element) {
  std::erase_if(elements_,
                [element](const Ref<HudNavigationElement>& e) { return !e || e.Get() == element; });
}

void HudNavigationSystem::LateUpdate() {
  SceneObject* player = playerController.Get();
  for (const auto& ref : elements_) {
    HudNavigationElement* e = ref.Get();
    if (!e) continue;
    // Only the flag is cleared; distance_ keeps its last measured value.
    if (!player || !e->IsActiveAndEnabled()) {
      e->inRange_ = false;
      continue;
    }
    e->distance_ = Distance(player->Position(), e->Object().Position());
    // The limit is inclusive: at showRange 50, exactly 50 m is in range.
    e->inRange_ = e->showRange <= 0 || e->distance_ <= e->showRange;
  }
}

void RegisterHudNavigation(Registry& registry) {
  registry.Add<HudNavigationSystem>();
  registry.Add<HudNavigationElement>();
}

}  // namespace sc::pkg
