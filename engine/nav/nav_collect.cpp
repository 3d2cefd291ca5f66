/*
 * Walks the scene from its roots, carrying the nearest enabled NavArea's kind down to the collider
 * reader.
 */
#include "engine/nav/nav_collect.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_collect_colliders.h"

namespace sc {
namespace {

void Visit(const SceneObject& object, std::optional<NavAreaKind> kind, NavMeshBuildInput& out) {
  // Returning here also skips the children of an inactive object.
  if (!object.ActiveInHierarchy()) return;
  const NavArea* area = object.GetComponent<NavArea>();
  // kind is a copy, so an override reaches descendants but not siblings.
  if (area != nullptr && area->IsEnabled()) kind = area->kind;
  if (kind) AppendColliders(object, *kind, out);
  for (const SceneObject* child : object.Children()) Visit(*child, kind, out);
}

}  // namespace

void CollectNavInput(const World& world, NavMeshBuildInput& out) {
  for (const SceneObject* root : world.Roots()) {
    if (root->IsInScene()) Visit(*root, std::nullopt, out);
  }
}

}  // namespace sc
