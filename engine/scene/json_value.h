// Converting scene-data JSON into field values.
//
// Value forms by field kind:
//   bool / int / float / string   JSON literals (an int field takes a whole number)
//   enum                          the value's name ("Police") or its number
//   vector2 / vector3             [x, y] / [x, y, z]
//   quaternion                    [x, y, z] Euler degrees, or [x, y, z, w]
//   color                         [r, g, b] / [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   object                        "#id", a path from the scene's roots "Canvas/Panel",
//                                 "template:Name", or null
//   component                     "#id" (a component id), "path:Type", or a path (the
//                                 object's first component of the field's type), or null
//   list                          a JSON array of element forms
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/type_info.h"
#include "engine/core/value.h"

namespace sc {

// Resolves references for the conversion; returns false with a reason in `error`.
struct RefResolver {
  std::function<bool(const std::string& text, Value& out, std::string& error)> object;
  std::function<bool(const std::string& text, const TypeInfo* type, Value& out,
                     std::string& error)>
      component;
};

bool JsonToValue(const nlohmann::json& j, const FieldType& type, const RefResolver& refs,
                 Value& out, std::string& error);

// Untyped conversion for operation arguments and bindings: numbers, strings, bools,
// 2-4 element arrays as vectors.
Value JsonToLooseValue(const nlohmann::json& j);

bool JsonToVec3(const nlohmann::json& j, Vec3& out);

}  // namespace sc
