// Run-time description of a component type: its name, base, factory, the fields scene
// data may configure, its static fields and the operations bindings may call by name.
// A TypeInfo is built once per type (see type_builder.h) and never changes afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"

namespace sc {

class Component;
class TypeInfo;

// Record: a fixed-shape list whose slots have their own names and kinds (a button binding:
// target, component, operation, argument). Any: a loose value of whatever kind data gives.
enum class FieldKind {
  Bool, Int, Float, String, Vec2, Vec3, Quat, Color, Enum, Object, Component, List, Record, Any
};

const char* FieldKindName(FieldKind kind);

struct RecordSlot;

struct FieldType {
  FieldType() = default;
  FieldType(FieldKind k) : kind(k) {}

  FieldKind kind = FieldKind::Int;
  // Component refs: the required type, fetched lazily (a type may refer to itself).
  const TypeInfo& (*refTypeOf)() = nullptr;
  const TypeInfo* RefType() const { return refTypeOf ? &refTypeOf() : nullptr; }
  const std::vector<std::string>* enumNames = nullptr;   // Enum: names by value 0..n-1
  std::shared_ptr<const FieldType> element;              // List: type of the elements
  std::shared_ptr<const std::vector<RecordSlot>> slots;  // Record: its slots, in order

  // A record type from its slots.
  static FieldType MakeRecord(std::vector<RecordSlot> slots);
};

struct RecordSlot {
  std::string name;
  FieldType type;
  bool optional = false;  // only trailing slots may be optional
};

// What tools know of a field's values beyond its kind. A range bounds a number field in the
// inspector (a slider from min to max); the field itself still takes any value data gives.
struct FieldHint {
  enum class Kind { None, Range };
  Kind kind = Kind::None;
  float min = 0;
  float max = 0;

  static FieldHint Range(float min, float max) { return {Kind::Range, min, max}; }
  bool IsRange() const { return kind == Kind::Range; }
  // "range 0 1"; empty without a hint.
  std::string Text() const;
  friend bool operator==(const FieldHint& h, std::string_view text) { return h.Text() == text; }
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<Value(const Component&)> get;
  std::function<bool(Component&, const Value&)> set;  // false when the value does not fit
  FieldHint hint;
  std::string group;  // tools show the fields of one group together; empty: ungrouped
};

struct StaticFieldInfo {
  std::string name;
  FieldType type;
  std::function<Value()> get;
  std::function<bool(const Value&)> set;
  std::function<void()> reset;  // back to the type's zero value (0, false, empty, null)
};

struct OpInfo {
  std::string name;
  bool hasArg = false;
  FieldType argType;
  // Calls the operation; false when the argument does not fit its parameter.
  std::function<bool(Component&, const Value&)> call;
};

// Bits of the lifecycle hooks a type overrides; per-frame lists hold only those.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookContacts = 1u << 3,  // any of OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit
};

class TypeInfo {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  TypeInfo(std::string name, const TypeInfo* base, Factory factory, uint32_t hooks);

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool IsA(const TypeInfo& other) const;
  uint32_t Hooks() const { return hooks_; }
  bool IsAbstract() const { return factory_ == nullptr; }
  std::unique_ptr<Component> Create() const;

  // Lookups walk the base chain; null when unknown.
  const FieldInfo* FindField(std::string_view name) const;
  const StaticFieldInfo* FindStatic(std::string_view name) const;
  const OpInfo* FindOp(std::string_view name) const;

  // Own declarations only (not the base's), in declaration order.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const std::vector<StaticFieldInfo>& Statics() const { return statics_; }
  const std::vector<OpInfo>& Ops() const { return ops_; }
  // Fields of the bases first, then this type's.
  void CollectFields(std::vector<const FieldInfo*>& out) const;

  void AddField(FieldInfo f);
  void AddStatic(StaticFieldInfo f);
  void AddOp(OpInfo op);
  void SetLastFieldHint(FieldHint hint);

 private:
  std::string name_;
  const TypeInfo* base_;
  Factory factory_;
  uint32_t hooks_;
  std::vector<FieldInfo> fields_;
  std::vector<StaticFieldInfo> statics_;
  std::vector<OpInfo> ops_;
};

// Name -> type, for scene data, play scripts and tools. Each package and game subsystem
// adds its types through one registration function.
class Registry {
 public:
  template <class T>
  void Add() {
    AddType(T::StaticType());
  }
  void AddType(const TypeInfo& type);
  const TypeInfo* Find(std::string_view name) const;
  const std::vector<const TypeInfo*>& Types() const { return ordered_; }
  // Every declared static of every type added puts back its zero value: the state a fresh
  // run starts from (declared statics start at zero; see CONVENTIONS.md).
  void ResetStatics() const;

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::vector<const TypeInfo*> ordered_;
};

}  // namespace sc
