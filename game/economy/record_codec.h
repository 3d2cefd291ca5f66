// Scene-data codecs for the economy's plain records (store buttons, achievement rows): a
// record is written as an object keyed by member name, or as a positional list.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/type_builder.h"

namespace sc::game {

// Pairs a member's scene-data name with a pointer to that member. R is the record and F the
// member's type, so both are known at compile time.
template <class R, class F>
struct RecordMember {
  const char* name;
  F R::*member;
};

// Left undefined on purpose of use: only the specialization below supplies a type, so anything but
// a RecordMember fails to compile.
template <class M>
struct RecordMemberType;
// Matches the plain type only, not a const or reference form of it. The lambdas in SC_RECORD_CODEC
// take their members by value, so decltype(m) fits.
template <class R, class F>
struct RecordMemberType<RecordMember<R, F>> {
  using type = F;
};

// Deduces R and F from the pointer, so a member table need not spell out types.
template <class R, class F>
constexpr RecordMember<R, F> Member(const char* name, F R::*member) {
  return {name, member};
}

// Members... is a list of RecordMember; every slot is required.
template <class R, class... Members>
struct RecordCodecOf {
  // Builds one slot per member, in table order. Get and Set use the same order, so the table's
  // order is also the order of the positional list.
  static sc::FieldType Type(const Members&... members) {
    return sc::FieldType::MakeRecord(
        {sc::RecordSlot{members.name, sc::FieldCodec<MemberType<Members>>::Type(), false}...});
  }
  // Braced initialization evaluates left to right, so value n belongs to table entry n.
  static sc::Value Get(const R& r, const Members&... members) {
    return sc::Value(
        sc::ValueList{sc::FieldCodec<MemberType<Members>>::Get(r.*(members.member))...});
  }
  // All or nothing: dst changes only if every member converts. A value that is not a list, or has
  // the wrong length, is refused first; HR_Achievement has nine members, so a list of eight fails.
  static bool Set(R& dst, const sc::Value& v, const Members&... members) {
    const sc::ValueList* list = v.As<sc::ValueList>();
    if (!list || list->size() != sizeof...(Members)) return false;
    // Members are decoded into a copy, so a failure at the third leaves no half-written record in
    // dst.
    R out = dst;
    size_t i = 0;
    bool ok =
        (sc::FieldCodec<MemberType<Members>>::Set(out.*(members.member), (*list)[i++]) && ...);
    if (ok) dst = std::move(out);
    return ok;
  }

 private:
  // May be declared after its uses, because member function bodies see the whole class.
  template <class M>
  using MemberType = typename RecordMemberType<M>::type;
};

}  // namespace sc::game

// Declares FieldCodec<R> from a member table: SC_RECORD_CODEC(R, Member("a", &R::a), ...).
#define SC_RECORD_CODEC(R, ...)                                                                \
  template <>                                                                                  \
  struct sc::FieldCodec<R> {                                                                   \
    static auto Members() { return std::make_tuple(__VA_ARGS__); }                             \
    static sc::FieldType Type() {                                                              \
      return std::apply(                                                                       \
          [](auto... m) { return sc::game::RecordCodecOf<R, decltype(m)...>::Type(m...); },    \
          Members());                                                                          \
    }                                                                                          \
    static sc::Value Get(const R& r) {                                                         \
      return std::apply(                                                                       \
          [&](auto... m) { return sc::game::RecordCodecOf<R, decltype(m)...>::Get(r, m...); }, \
          Members());                                                                          \
    }                                                                                          \
    static bool Set(R& dst, const sc::Value& v) {                                              \
      return std::apply(                                                                       \
          [&](auto... m) {                                                                     \
            return sc::game::RecordCodecOf<R, decltype(m)...>::Set(dst, v, m...);              \
          },                                                                                   \
          Members());                                                                          \
    }                                                                                          \
  }
