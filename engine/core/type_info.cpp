/*
 * Holds the run-time tables that describe component types and the registry that finds a type by
 * name. While a type is being described, its fields, statics and operations are appended to its
 * own lists; a lookup then searches those lists and follows the base pointers upward. The registry
 * keeps only pointers to types, in a map for lookup and in a vector that preserves the order of
 * adding.
 */
#include "engine/core/type_info.h"

#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace sc {

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Vec2: return "vector2";
    case FieldKind::Vec3: return "vector3";
    case FieldKind::Quat: return "quaternion";
    case FieldKind::Color: return "color";
    case FieldKind::Enum: return "enum";
    case FieldKind::Object: return "object";
    case FieldKind::Component: return "component";
    case FieldKind::List: return "list";
    case FieldKind::Record: return "record";
    case FieldKind::Any: return "value";
  }
  return "?";
}

FieldType FieldType::MakeRecord(std::vector<RecordSlot> slots) {
  FieldType t(FieldKind::Record);
  t.slots = std::make_shared<const std::vector<RecordSlot>>(std::move(slots));
  return t;
}

std::string FieldHint::Text() const {
  if (kind != Kind::Range) return {};
  return "range " + FormatFloat(min) + " " + FormatFloat(max);
}

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory, uint32_t hooks)
    : name_(std::move(name)), base_(base), factory_(factory), hooks_(hooks) {}

// Compares addresses, not names, so this relies on there being one TypeInfo object per type. A
// type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (t == &other) return true;
  }
  return false;
}

std::unique_ptr<Component> TypeInfo::Create() const {
  return factory_ ? factory_() : nullptr;
}

// The search starts at the most derived type, so a field redeclared there hides a base field of
// the same name. The result points into a vector that AddField may reallocate, so keep it only
// once the type is fully described.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const FieldInfo& f : t->fields_) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

const StaticFieldInfo* TypeInfo::FindStatic(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const StaticFieldInfo& f : t->statics_) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const OpInfo& op : t->ops_) {
      if (op.name == name) return &op;
    }
  }
  return nullptr;
}

// Unlike FindField, this hides nothing: a name declared in both base and derived type appears
// twice. Entries are appended, so whatever `out` already holds stays.
void TypeInfo::CollectFields(std::vector<const FieldInfo*>& out) const {
  if (base_) base_->CollectFields(out);
  for (const FieldInfo& f : fields_) out.push_back(&f);
}

void TypeInfo::AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
void TypeInfo::AddStatic(StaticFieldInfo f) { statics_.push_back(std::move(f)); }
void TypeInfo::AddOp(OpInfo op) { ops_.push_back(std::move(op)); }

// Applies to this type's own latest field, so it must directly follow that field's AddField; with
// no own fields the hint is dropped.
void TypeInfo::SetLastFieldHint(FieldHint hint) {
  if (!fields_.empty()) fields_.back().hint = std::move(hint);
}

void Registry::AddType(const TypeInfo& type) {
  auto [it, inserted] = byName_.emplace(type.Name(), &type);
  if (!inserted) {
    // Adding the same type again is silently ignored; a different type with a taken name is logged
    // and the first one stays.
    if (it->second != &type) Log::Error("Registry: two component types named " + type.Name());
    return;
  }
  ordered_.push_back(&type);
}

void Registry::ResetStatics() const {
  for (const TypeInfo* type : ordered_) {
    for (const StaticFieldInfo& s : type->Statics()) s.reset();
  }
}

const TypeInfo* Registry::Find(std::string_view name) const {
  // The map is keyed by std::string without a transparent hash, so the view has to be copied into
  // a string.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace sc
