/*
 * Turns a parsed JSON list into detached object trees in two passes. The first pass creates the
 * objects and components, records their ids and queues each component's fields; the second
 * converts and sets those fields, when every id and path in the file can be found. Any failure
 * stops both passes, and the roots made so far are destroyed. The id maps, roots and queue are not
 * cleared between builds, so each file needs a new builder.
 */
#include "engine/scene/scene_builder.h"

#include <fstream>
#include <sstream>

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/scene/json_value.h"
#include "engine/scene/template_library.h"

namespace sc {

using nlohmann::json;

bool ReadJsonFile(const std::string& path, json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the file";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    // The last two arguments make the parser throw on bad input and skip comments.
    out = json::parse(buffer.str(), nullptr, true, true);
  } catch (const json::parse_error& e) {
    error = path + ": " + e.what();
    return false;
  }
  return true;
}

SceneBuilder::SceneBuilder(World& world, const Registry& registry, TemplateLibrary* templates)
    : world_(world), registry_(registry), templates_(templates) {}

// Only the first reason is kept, so a later call cannot replace the original cause. The constant
// false result lets a check report and return in one statement.
bool SceneBuilder::Fail(const std::string& where, const std::string& reason) {
  if (error_.empty()) error_ = file_ + ": " + where + ": " + reason;
  return false;
}

// The objects document must stay alive for the whole call, because the queued fields point into
// it.
bool SceneBuilder::Build(const json& objects, const std::string& file, BuildResult& result) {
  file_ = file;
  error_.clear();
  bool ok = objects.is_array() || Fail("objects", "expected a list of objects");
  for (size_t i = 0; ok && i < objects.size(); ++i) {
    SceneObject* root = BuildObject(objects[i], nullptr, "");
    if (!root) ok = false;
  }
  // Runs only after the whole tree exists, so a field in the first object may refer to the last
  // one.
  for (size_t i = 0; ok && i < pending_.size(); ++i) ok = ApplyFields(pending_[i]);
  if (!ok) {
    // Destroying the roots is enough, since each child was attached to its parent as soon as it
    // was created.
    for (SceneObject* r : roots_) world_.DestroyImmediate(r);
    result.error = error_;
    return false;
  }
  for (SceneObject* r : roots_) result.roots.push_back(r);
  return true;
}

// Builds one node and then its children, depth first. The path grows with each level, "Canvas"
// then "Canvas/Panel", and is used to place errors. A null result means the reason has already
// been recorded.
SceneObject* SceneBuilder::BuildObject(const json& node, SceneObject* parent,
                                       const std::string& parentPath) {
  if (!node.is_object()) return Fail(parentPath.empty() ? "objects" : parentPath, "expected an object"), nullptr;
  std::string name = node.value("name", std::string("GameObject"));
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  SceneObject* o = nullptr;
  if (node.contains("template")) {
    std::string error;
    const SceneObject* tpl =
        templates_ ? templates_->Get(node["template"].get<std::string>(), error) : nullptr;
    if (!tpl) return Fail(path, error.empty() ? "templates are not available here" : error), nullptr;
    // The copy keeps the template's own children and components; the rest of the node is applied
    // on top of it, and listed children are added to those it has.
    o = &world_.CloneDetached(*tpl);
    o->SetName(name);
  } else {
    o = &world_.CreateTemplate(name);
  }
  if (parent) {
    o->SetParent(parent, false);
  } else {
    // Registered before the header and components are applied, so a failure in either still finds
    // this root to destroy.
    roots_.push_back(o);
  }
  if (!ApplyObjectHeader(node, *o, path) || !AddComponents(node, *o, path)) return nullptr;
  if (node.contains("children")) {
    const json& children = node["children"];
    if (!children.is_array()) return Fail(path, "children must be a list"), nullptr;
    for (const json& child : children) {
      if (!BuildObject(child, o, path)) return nullptr;
    }
  }
  return o;
}

// Keys that are absent leave the object as it is, which for a template's copy means the template's
// values. A value of the wrong JSON type, such as a number for "tag", throws inside the block and
// becomes an ordinary build error.
bool SceneBuilder::ApplyObjectHeader(const json& node, SceneObject& o, const std::string& path) {
  try {
    if (node.contains("tag")) o.SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) {
      int layer = node["layer"].get<int>();
      if (layer < 0 || layer > 31) return Fail(path + ": layer", "must be 0..31");
      o.SetLayer(layer);
    }
    if (node.contains("active")) o.SetActive(node["active"].get<bool>());
    Vec3 v;
    if (node.contains("position")) {
      if (!JsonToVec3(node["position"], v)) return Fail(path + ": position", "expected [x, y, z]");
      o.SetLocalPosition(v);
    }
    if (node.contains("rotation")) {
      if (!JsonToVec3(node["rotation"], v)) return Fail(path + ": rotation", "expected Euler degrees [x, y, z]");
      o.SetLocalRotation(Quat::Euler(v));
    }
    if (node.contains("scale")) {
      if (!JsonToVec3(node["scale"], v)) return Fail(path + ": scale", "expected [x, y, z]");
      o.SetLocalScale(v);
    }
    if (node.contains("id")) {
      std::string id = node["id"].get<std::string>();
      // Ids are shared by the whole file, not by one parent; emplace refuses a second use and
      // leaves the first entry in place.
      if (!objectIds_.emplace(id, &o).second) return Fail(path + ": id", "duplicate id " + id);
    }
    if (node.value("persistent", false)) world_.MarkPersistent(o);
  } catch (const json::exception& e) {
    return Fail(path, e.what());
  }
  return true;
}

bool SceneBuilder::AddComponents(const json& node, SceneObject& o, const std::string& path) {
  if (!node.contains("components")) return true;
  const json& list = node["components"];
  if (!list.is_array()) return Fail(path, "components must be a list");
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      return Fail(path, "a component needs a \"type\"");
    }
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = registry_.Find(typeName);
    if (!type) return Fail(path, "unknown component type " + typeName);
    // A template's copy already carries its components: configure the existing one.
    Component* c = node.contains("template") ? o.GetComponent(*type) : nullptr;
    if (!c) c = o.AddComponent(*type);
    if (!c) return Fail(path + ": " + typeName, "cannot create this type");
    if (entry.contains("enabled")) c->SetEnabled(entry["enabled"].get<bool>());
    if (entry.contains("id")) {
      std::string id = entry["id"].get<std::string>();
      if (!componentIds_.emplace(id, c).second) return Fail(path + ": " + typeName, "duplicate id " + id);
    }
    if (entry.contains("fields")) {
      if (!entry["fields"].is_object()) return Fail(path + ": " + typeName, "fields must be an object");
      // Fields wait for the second pass because they may name objects that are not built yet. Only
      // the address of the JSON is stored, not a copy.
      pending_.push_back({c, &entry["fields"], path + ": " + typeName});
    }
  }
  return true;
}

// Sets one component's fields in the order the JSON object yields them. The two callbacks let
// JsonToValue resolve references through this builder's ids and roots without knowing about the
// builder.
bool SceneBuilder::ApplyFields(const PendingFields& p) {
  RefResolver refs;
  refs.object = [this](const std::string& t, Value& out, std::string& err) {
    return ResolveObject(t, out, err);
  };
  refs.component = [this](const std::string& t, const TypeInfo* type, Value& out, std::string& err) {
    return ResolveComponent(t, type, out, err);
  };
  const TypeInfo& type = p.component->GetTypeInfo();
  for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
    const FieldInfo* field = type.FindField(it.key());
    if (!field) return Fail(p.where + "." + it.key(), "unknown field");
    Value v;
    std::string error;
    if (!JsonToValue(it.value(), field->type, refs, v, error)) return Fail(p.where + "." + it.key(), error);
    if (!field->set(*p.component, v)) return Fail(p.where + "." + it.key(), "value does not fit the field");
  }
  return true;
}

// Looks only among the roots of this build, not in the running scene. "Canvas/Panel/Title" splits
// into the root name "Canvas" and the child path "Panel/Title". If several roots share the name,
// the search goes on to the next one when the child path is not found.
SceneObject* SceneBuilder::FindByPath(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (SceneObject* r : roots_) {
    if (r->Name() != head) continue;
    if (slash == std::string::npos) return r;
    if (SceneObject* o = r->FindChild(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

bool SceneBuilder::ResolveObject(const std::string& text, Value& out, std::string& error) {
  if (text.rfind("template:", 0) == 0) {
    const SceneObject* tpl = templates_ ? templates_->Get(text.substr(9), error) : nullptr;
    if (!tpl) return error.empty() ? (error = "no templates here", false) : false;
    // The reference is to the library's shared template itself, not to a copy; the cast is needed
    // because Ref holds a non-const object.
    out = Value(Ref<SceneObject>(const_cast<SceneObject*>(tpl)));
    return true;
  }
  SceneObject* o = nullptr;
  if (!text.empty() && text[0] == '#') {
    auto it = objectIds_.find(text.substr(1));
    if (it != objectIds_.end()) o = it->second;
    if (!o) {
      // An id that belongs to a component also works for an object field and gives the object that
      // owns it.
      auto ct = componentIds_.find(text.substr(1));
      if (ct != componentIds_.end()) o = &ct->second->Object();
    }
  } else {
    o = FindByPath(text);
  }
  if (!o) return error = "no object " + text, false;
  out = Value(Ref<SceneObject>(o));
  return true;
}

bool SceneBuilder::ResolveComponent(const std::string& text, const TypeInfo* type, Value& out,
                                    std::string& error) {
  // An id unknown among components is not an error yet: it falls through and is tried as an object
  // id below.
  if (!text.empty() && text[0] == '#') {
    auto it = componentIds_.find(text.substr(1));
    if (it != componentIds_.end()) {
      if (type && !it->second->GetTypeInfo().IsA(*type)) return error = text + " is not a " + type->Name(), false;
      out = Value(Ref<Component>(it->second));
      return true;
    }
  }
  std::string objectText = text;
  const TypeInfo* want = type;
  // Splits at the last colon, so "#canvas:Text" becomes the object "#canvas" and the type Text.
  // Text starting with "template:" is left whole, because its colon belongs to the prefix; the
  // component is then found by the field's type.
  size_t colon = text.rfind(':');
  if (colon != std::string::npos && text.rfind("template:", 0) != 0) {
    objectText = text.substr(0, colon);
    want = registry_.Find(text.substr(colon + 1));
    if (!want) return error = "unknown component type " + text.substr(colon + 1), false;
  }
  Value objectValue;
  if (!ResolveObject(objectText, objectValue, error)) return false;
  SceneObject* o = objectValue.As<Ref<SceneObject>>()->Get();
  Component* c = want ? o->GetComponent(*want) : nullptr;
  // The type named in the text may differ from the field's type, so the component found must also
  // be of the field's type or derive from it.
  if (!c || (type && !c->GetTypeInfo().IsA(*type))) {
    return error = objectText + " has no " + (type ? type->Name() : std::string("such component")), false;
  }
  out = Value(Ref<Component>(c));
  return true;
}

}  // namespace sc
