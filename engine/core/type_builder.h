// Declaring a component type's fields, statics and operations.
//
//   class Door : public sc::Component {
//     SC_COMPONENT(Door, sc::Component)
//    public:
//     float speed = 2;
//     sc::Ref<sc::SceneObject> panel;
//     void Open();
//     static void Describe(sc::TypeBuilder<Door>& t) {
//       SC_FIELD(t, speed);
//       SC_FIELD(t, panel);
//       SC_OP(t, Open);
//     }
//   };
//
// The data-file key is the C++ identifier, so odd spellings stay exact. Defaults come from
// the constructor only. A type without Describe has no fields of its own.
//
// A large component is made of parts: plain classes held as members, each with its own
// Describe, declared with SC_PART and embedded with SC_EMBED:
//
//   class FuelGauge {
//     SC_PART(FuelGauge)
//    public:
//     float fuel = 0;
//     void Refill();
//     static void Describe(sc::TypeBuilder<FuelGauge>& t) {
//       t.Group("Fuel");
//       SC_FIELD(t, fuel);
//       SC_OP(t, Refill);
//     }
//   };
//   ... in the component: FuelGauge gauge;  and in its Describe: SC_EMBED(t, gauge);
//
// The part's members keep their own names as keys ("fuel", "Refill"), so splitting a
// component into parts changes no scene file or script.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"

namespace sc {

// Names of an enum's values, in value order 0..n-1. Declare with SC_ENUM_NAMES.
template <class E>
struct EnumNames;

// Specializes a template in sc by its qualified name, so it belongs at global scope, after the
// enum and before the first field of that enum is described. The strings are matched by position:
// with {"Idle", "Run"}, value 1 is "Run", so the list must follow the enumerators in order and
// without gaps.
#define SC_ENUM_NAMES(E, ...)                                  \
  template <>                                                  \
  struct sc::EnumNames<E> {                                    \
    static const std::vector<std::string>& Get() {             \
      static const std::vector<std::string> names{__VA_ARGS__}; \
      return names;                                            \
    }                                                          \
  }

// Converts one C++ field type to and from Value.
template <class T, class = void>
struct FieldCodec;

// For types that a Value stores exactly as they are. Nothing is converted, and a Value holding
// another kind makes Set return false with dst untouched.
template <class T, FieldKind K>
struct PlainCodec {
  static FieldType Type() { return {K}; }
  static Value Get(const T& v) { return Value(v); }
  static bool Set(T& dst, const Value& v) {
    if (auto* p = v.As<T>()) return dst = *p, true;
    return false;
  }
};

template <>
struct FieldCodec<bool> {
  static FieldType Type() { return {FieldKind::Bool}; }
  static Value Get(bool v) { return Value(v); }
  // Goes through ToBool rather than As, so data that says 1 or 0 also configures a bool.
  static bool Set(bool& dst, const Value& v) { return v.ToBool(dst); }
};
template <>
struct FieldCodec<int> {
  static FieldType Type() { return {FieldKind::Int}; }
  static Value Get(int v) { return Value(v); }
  static bool Set(int& dst, const Value& v) { return v.ToInt(dst); }
};
template <>
struct FieldCodec<float> {
  static FieldType Type() { return {FieldKind::Float}; }
  static Value Get(float v) { return Value(v); }
  // ToFloat lets a whole number such as 3 fill a float field, which an exact match on the stored
  // kind would refuse.
  static bool Set(float& dst, const Value& v) { return v.ToFloat(dst); }
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string, FieldKind::String> {};
template <>
struct FieldCodec<Vec2> : PlainCodec<Vec2, FieldKind::Vec2> {};
template <>
struct FieldCodec<Vec3> : PlainCodec<Vec3, FieldKind::Vec3> {};
template <>
struct FieldCodec<Quat> : PlainCodec<Quat, FieldKind::Quat> {};
template <>
struct FieldCodec<Color> : PlainCodec<Color, FieldKind::Color> {};

// Reads an enum from either its name or its number but writes the number, so a value taken from
// Get can be handed straight back to Set.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldType Type() {
    FieldType t{FieldKind::Enum};
    t.enumNames = &EnumNames<E>::Get();
    return t;
  }
  static Value Get(E v) { return Value(static_cast<int>(v)); }
  static bool Set(E& dst, const Value& v) {
    const auto& names = EnumNames<E>::Get();
    if (auto* s = v.As<std::string>()) {
      for (size_t i = 0; i < names.size(); ++i) {
        // The index of the matching name is the enum value. Matching is exact, including case.
        if (names[i] == *s) return dst = static_cast<E>(i), true;
      }
      return false;
    }
    int i = 0;
    if (!v.ToInt(i)) return false;
    dst = static_cast<E>(i);
    return true;
  }
};

// An object field also accepts a component, which stands for the object it sits on. None and an
// empty reference both clear the field and count as success; other kinds are refused.
template <>
struct FieldCodec<Ref<SceneObject>> {
  static FieldType Type() { return {FieldKind::Object}; }
  static Value Get(const Ref<SceneObject>& v) { return Value(v); }
  static bool Set(Ref<SceneObject>& dst, const Value& v) {
    if (v.IsNone()) return dst = nullptr, true;
    if (auto* o = v.As<Ref<SceneObject>>()) return dst = *o, true;
    if (auto* c = v.As<Ref<Component>>()) {
      dst = *c ? &(*c)->Object() : nullptr;
      return true;
    }
    return false;
  }
};

// Distinguishes clearing from misfit: none or an empty reference sets null and returns true, while
// a component of the wrong type, or an object without a matching component, returns false and
// leaves dst alone.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static FieldType Type() {
    FieldType t{FieldKind::Component};
    // Keeps the function's address and does not call it. Describe runs inside the static
    // initializer in TypeInfoFor, and asking there for the type being described would enter that
    // initializer again.
    t.refTypeOf = &C::StaticType;
    return t;
  }
  // Widened to Ref<Component> because Value has no alternative for each component class; Set
  // narrows it again with dynamic_cast.
  static Value Get(const Ref<C>& v) { return Value(Ref<Component>(v.Get())); }
  static bool Set(Ref<C>& dst, const Value& v) {
    if (v.IsNone()) return dst = nullptr, true;
    if (auto* c = v.As<Ref<Component>>()) {
      if (!*c) return dst = nullptr, true;
      C* typed = dynamic_cast<C*>(c->Get());
      if (!typed) return false;
      return dst = typed, true;
    }
    // An object stands for its first component of the field's type.
    if (auto* o = v.As<Ref<SceneObject>>()) {
      if (!*o) return dst = nullptr, true;
      C* typed = (*o)->template GetComponent<C>();
      if (!typed) return false;
      return dst = typed, true;
    }
    return false;
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static FieldType Type() {
    FieldType t{FieldKind::List};
    // Built recursively, so a std::vector<std::vector<int>> is described as a List whose element
    // is a List of Int.
    t.element = std::make_shared<FieldType>(FieldCodec<E>::Type());
    return t;
  }
  static Value Get(const std::vector<E>& v) {
    ValueList list;
    list.reserve(v.size());
    for (const E& e : v) list.push_back(FieldCodec<E>::Get(e));
    return Value(std::move(list));
  }
  static bool Set(std::vector<E>& dst, const Value& v) {
    auto* list = v.As<ValueList>();
    if (!list) return false;
    // Elements are gathered in a separate vector and moved into dst only when all have fitted.
    // Setting a list of int from [1, "x"] fails at the second element and keeps the old contents.
    std::vector<E> out(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      // Each element is read into a local first, since the elements of std::vector<bool> are
      // proxies that cannot bind to the bool& that Set takes.
      E tmp{};
      if (!FieldCodec<E>::Set(tmp, (*list)[i])) return false;
      out[i] = std::move(tmp);
    }
    dst = std::move(out);
    return true;
  }
};

// Operation arguments: the field codecs plus plain object pointers.
template <class A>
struct ArgCodec {
  using Stored = std::decay_t<A>;
  static FieldType Type() { return FieldCodec<Stored>::Type(); }
  static bool Read(Stored& dst, const Value& v) { return FieldCodec<Stored>::Set(dst, v); }
  static Stored& Pass(Stored& s) { return s; }
};
// A Value holds no raw object pointer, so the argument is read as a Ref and unwrapped just before
// the call. A none value therefore reaches the operation as a null pointer, and a component value
// as its object.
template <>
struct ArgCodec<SceneObject*> {
  using Stored = Ref<SceneObject>;
  static FieldType Type() { return {FieldKind::Object}; }
  static bool Read(Stored& dst, const Value& v) { return FieldCodec<Stored>::Set(dst, v); }
  static SceneObject* Pass(Stored& s) { return s.Get(); }
};

// How a builder reaches the object its members live in: a component is the object itself;
// an embedded part is reached from its component through the chain of Embed calls.
template <class T>
struct DirectAccess {
  T& operator()(Component& c) const { return static_cast<T&>(c); }
};
template <class T>
using MemberAccess = std::conditional_t<std::is_base_of_v<Component, T>, DirectAccess<T>,
                                        std::function<T&(Component&)>>;

// Describes a component (T derives from Component) or a part embedded in one. A part's
// fields, statics and operations join the component's own under their own names: scene data
// and scripts see one flat set of keys, whatever part declares them.
template <class T>
class TypeBuilder {
 public:
  using Access = MemberAccess<T>;

  explicit TypeBuilder(TypeInfo& info)
    requires std::is_base_of_v<Component, T>
      : info_(info) {}
  TypeBuilder(TypeInfo& info, Access access, std::string group)
      : info_(info), access_(std::move(access)), group_(std::move(group)) {}

  template <class F>
  TypeBuilder& Field(const char* name, F T::*member) {
    FieldInfo f;
    f.name = name;
    f.group = group_;
    f.type = FieldCodec<F>::Type();
    f.get = [access = access_, member](const Component& c) {
      return FieldCodec<F>::Get(access(const_cast<Component&>(c)).*member);
    };
    f.set = [access = access_, member](Component& c, const Value& v) {
      return FieldCodec<F>::Set(access(c).*member, v);
    };
    info_.AddField(std::move(f));
    return *this;
  }

  // The last field declared holds values from `min` to `max` (inspector slider).
  TypeBuilder& Range(float min, float max) {
    info_.SetLastFieldHint(FieldHint::Range(min, max));
    return *this;
  }

  // The fields declared after this, up to the next Group or the end of this Describe, are
  // shown together under `name` by tools. Keys do not change.
  TypeBuilder& Group(std::string name) {
    group_ = std::move(name);
    return *this;
  }

  // Declares the members of the part held in `part` (a plain class with its own
  // `static void Describe(sc::TypeBuilder<P>&)`) as this type's own. The part's groups
  // end with its Describe; a part that names none is shown under the group current here.
  template <class P>
  TypeBuilder& Embed(P T::*part) {
    typename TypeBuilder<P>::Access reach = [access = access_, part](Component& c) -> P& {
      return access(c).*part;
    };
    TypeBuilder<P> builder(info_, std::move(reach), group_);
    P::Describe(builder);
    return *this;
  }

  template <class F>
  TypeBuilder& Static(const char* name, F* variable) {
    StaticFieldInfo f;
    f.name = name;
    f.type = FieldCodec<F>::Type();
    f.get = [variable]() { return FieldCodec<F>::Get(*variable); };
    f.set = [variable](const Value& v) { return FieldCodec<F>::Set(*variable, v); };
    f.reset = [variable]() { *variable = F{}; };
    info_.AddStatic(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& Op(const char* name, R (T::*fn)()) {
    OpInfo op;
    op.name = name;
    op.call = [access = access_, fn](Component& c, const Value&) {
      (access(c).*fn)();
      return true;
    };
    info_.AddOp(std::move(op));
    return *this;
  }

  template <class R, class A>
  TypeBuilder& Op(const char* name, R (T::*fn)(A)) {
    OpInfo op;
    op.name = name;
    op.hasArg = true;
    op.argType = ArgCodec<std::decay_t<A>>::Type();
    op.call = [access = access_, fn](Component& c, const Value& v) {
      using Codec = ArgCodec<std::decay_t<A>>;
      typename Codec::Stored arg{};
      if (!Codec::Read(arg, v)) return false;
      (access(c).*fn)(Codec::Pass(arg));
      return true;
    };
    info_.AddOp(std::move(op));
    return *this;
  }

 private:
  TypeInfo& info_;
  Access access_{};
  std::string group_;
};

#define SC_FIELD(builder, member) (builder).Field(#member, &Self::member)
#define SC_STATIC(builder, member) (builder).Static(#member, &Self::member)
#define SC_OP(builder, fn) (builder).Op(#fn, &Self::fn)
#define SC_EMBED(builder, part) (builder).Embed(&Self::part)

// At the top of a part's class: lets its Describe use SC_FIELD, SC_STATIC and SC_OP.
#define SC_PART(TypeName_) \
 public:                   \
  using Self = TypeName_;  \
                           \
 private:

// The type of &T::fn names the class that declares fn. If Lift overrides Update and Door derives
// from Lift, &Door::Update is a pointer to a member of Lift, which differs from Component's, so an
// inherited override counts as well.
#define SC_HOOK_OVERRIDDEN(T, fn) \
  (!std::is_same_v<decltype(&T::fn), decltype(&::sc::Component::fn)>)

template <class T>
uint32_t HooksOf() {
  uint32_t hooks = 0;
  if constexpr (SC_HOOK_OVERRIDDEN(T, Update)) hooks |= kHookUpdate;
  if constexpr (SC_HOOK_OVERRIDDEN(T, FixedUpdate)) hooks |= kHookFixedUpdate;
  if constexpr (SC_HOOK_OVERRIDDEN(T, LateUpdate)) hooks |= kHookLateUpdate;
  if constexpr (SC_HOOK_OVERRIDDEN(T, OnTriggerEnter) || SC_HOOK_OVERRIDDEN(T, OnTriggerStay) ||
                SC_HOOK_OVERRIDDEN(T, OnTriggerExit) || SC_HOOK_OVERRIDDEN(T, OnCollisionEnter) ||
                SC_HOOK_OVERRIDDEN(T, OnCollisionStay) || SC_HOOK_OVERRIDDEN(T, OnCollisionExit)) {
    hooks |= kHookContacts;
  }
  return hooks;
}

// Builds the description on first use and returns the same object from then on. TypeInfo::IsA
// compares addresses, so there must be exactly one per type.
template <class T>
const TypeInfo& TypeInfoFor() {
  static TypeInfo* info = [] {
    TypeInfo::Factory factory = nullptr;
    // Types that are abstract or lack a default constructor keep a null factory, which makes
    // IsAbstract true and Create return null.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    // Asking for the base's description here builds it first, so the chain is complete before any
    // lookup. The object is deliberately left allocated, since derived types and the registry hold
    // plain pointers to it.
    auto* ti = new TypeInfo(T::kTypeName, &T::Super::StaticType(), factory, HooksOf<T>());
    // Tests whether Describe accepts a TypeBuilder<T>, not just whether the name exists. A
    // Describe inherited from a base takes that base's builder and does not match, so base fields
    // are not declared a second time.
    if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
      TypeBuilder<T> builder(*ti);
      T::Describe(builder);
    }
    return ti;
  }();
  return *info;
}

}  // namespace sc
