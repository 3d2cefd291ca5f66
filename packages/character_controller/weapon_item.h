// A gun as the item list describes it. Every figure is the gun's own: the shooter character
// reads them from the item it has equipped, so two guns differ only in data.
#pragma once

#include <string>

#include "engine/core/core.h"

namespace sc::pkg {

struct WeaponItem {
  int id = 0;
  std::string name;           // shown on the HUD
  int damage = 10;            // hit points per bullet, >= 0
  float fireInterval = 0.2f;  // s between shots (scaled time), > 0
  int magazine = 30;          // shots before a reload, >= 1
  float reloadTime = 1.5f;    // s (scaled time), >= 0
  float spread = 1;           // degrees either way a shot may stray, >= 0
  float range = 50;           // m
  int pellets = 1;            // bullets per shot (a shotgun's several), >= 1
};

}  // namespace sc::pkg

namespace sc {

// An item as scene data, in slot order (the slots after the name may be left off from the end):
// {"id": 3, "name": "SMG", "damage": 12, "fireInterval": 0.08, "magazine": 40,
//  "reloadTime": 1.8, "spread": 3.5, "range": 40, "pellets": 1}
template <>
struct FieldCodec<pkg::WeaponItem> {
  static FieldType Type();
  static Value Get(const pkg::WeaponItem& w);
  static bool Set(pkg::WeaponItem& dst, const Value& v);
};

}  // namespace sc
