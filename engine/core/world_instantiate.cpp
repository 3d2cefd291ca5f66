// Copying object trees (spawning templates and scene objects).
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace sc {
namespace {

// Keys are the originals, values their copies. CloneObjects fills both maps for the whole tree
// before CopyFields reads them, so a reference can point forwards or backwards in the tree.
struct CloneMap {
  std::unordered_map<const SceneObject*, SceneObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// References into the copied tree are redirected to the copies; others stay.
Value Remap(const Value& v, const CloneMap& map) {
  if (auto* o = v.As<Ref<SceneObject>>()) {
    auto it = map.objects.find(o->Get());
    // A reference to an object outside the copied tree misses the map and comes back unchanged, so
    // the copy shares that target with the original.
    return it == map.objects.end() ? v : Value(Ref<SceneObject>(it->second));
  }
  if (auto* c = v.As<Ref<Component>>()) {
    auto it = map.components.find(c->Get());
    return it == map.components.end() ? v : Value(Ref<Component>(it->second));
  }
  // Lists are rebuilt element by element, and the recursion covers lists inside lists.
  if (auto* list = v.As<ValueList>()) {
    ValueList out;
    out.reserve(list->size());
    for (const Value& e : *list) out.push_back(Remap(e, map));
    return Value(std::move(out));
  }
  return v;
}

}  // namespace

namespace {

// Builds the copy's objects and components (no callbacks yet), recording the mapping.
SceneObject& CloneObjects(World& world, const SceneObject& src, CloneMap& map,
                          std::vector<std::pair<const Component*, Component*>>& pairs) {
  // Starting as a template keeps the copy out of the scene, so setting its active flag and
  // attaching components wakes nothing while the tree is half built.
  SceneObject& dst = world.CreateTemplate(src.Name());
  map.objects[&src] = &dst;
  dst.SetTag(src.Tag());
  dst.SetLayer(src.Layer());
  dst.SetActive(src.ActiveSelf());
  dst.SetLocalPosition(src.LocalPosition());
  dst.SetLocalRotation(src.LocalRotation());
  dst.SetLocalScale(src.LocalScale());
  for (int i = 0; i < src.ComponentCount(); ++i) {
    const Component* c = src.ComponentAt(i);
    // A skipped component gets no map entry, so references to it inside the tree are not
    // redirected.
    if (c->IsDestroyPending()) continue;
    std::unique_ptr<Component> copy = c->GetTypeInfo().Create();
    if (!copy) {
      Log::Warning("Cannot copy component " + c->TypeName() + " of " + src.Name());
      continue;
    }
    copy->SetEnabled(c->IsEnabled());
    Component* raw = dst.AttachComponent(std::move(copy));
    map.components[c] = raw;
    pairs.emplace_back(c, raw);
  }
  for (SceneObject* child : src.Children()) {
    SceneObject& cc = CloneObjects(world, *child, map, pairs);
    // Each child arrives with its own subtree complete, and the children keep the original's
    // order. Passing false leaves the local pose set above in force.
    cc.SetParent(&dst, false);
  }
  return dst;
}

// This is a separate pass because a field on the root may refer to a component on a child, which
// has no map entry until the recursion has finished.
void CopyFields(const std::vector<std::pair<const Component*, Component*>>& pairs,
                const CloneMap& map) {
  std::vector<const FieldInfo*> fields;
  for (auto [src, dst] : pairs) {
    fields.clear();
    src->GetTypeInfo().CollectFields(fields);
    for (const FieldInfo* f : fields) f->set(*dst, Remap(f->get(*src), map));
  }
}

}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent,
                                bool worldPositionStays) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  SceneObject& copy = CloneObjects(*this, original, map, pairs);
  CopyFields(pairs, map);
  // The pose is read while the copy has no parent. With worldPositionStays, the original's local
  // numbers become the world pose: for a local position of (2,0,0) under an unrotated, unscaled
  // parent at (10,0,0), the copy ends at world (2,0,0), otherwise at (12,0,0).
  Vec3 pos = copy.LocalPosition();
  Quat rot = copy.LocalRotation();
  if (parent) {
    copy.SetParentRaw(parent);
    if (worldPositionStays) {
      copy.SetPosition(pos);
      copy.SetRotation(rot);
    }
  }
  // A copy placed under a template stays outside the scene like its parent, while a copy without a
  // parent always enters it.
  SetInSceneRecursive(copy, parent ? parent->IsInScene() : true);
  // Comes last because Awake and OnEnable may run inside this call and must see the final fields,
  // parent and pose.
  RefreshActivation(copy);
  return copy;
}

SceneObject& World::CloneDetached(const SceneObject& original) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  SceneObject& copy = CloneObjects(*this, original, map, pairs);
  CopyFields(pairs, map);
  return copy;
}

void World::PlaceInScene(SceneObject& root) {
  // The whole tree is marked before activation because Activate tests the scene flag of each child
  // and would pass over unmarked ones.
  SetInSceneRecursive(root, true);
  RefreshActivation(root);
}

SceneObject& World::Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                SceneObject* parent) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  SceneObject& copy = CloneObjects(*this, original, map, pairs);
  CopyFields(pairs, map);
  if (parent) copy.SetParentRaw(parent);
  // Position and rotation are in world space, so they are set after parenting. The scale remains
  // the original's local scale.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  SetInSceneRecursive(copy, parent ? parent->IsInScene() : true);
  RefreshActivation(copy);
  return copy;
}

}  // namespace sc
