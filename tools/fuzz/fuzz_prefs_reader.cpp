// Feeds arbitrary bytes to the preference file's reader. Besides the sanitizers' checks:
// every refusal and every dropped key gives a reason, and whatever the reader accepts, written
// back by the writer, reads back to the same keys and values (floats bit for bit, NaN as NaN)
// with nothing dropped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/prefs_json.h"

namespace {

using Entries = std::vector<std::pair<std::string, sc::PrefValue>>;

bool SameValue(const sc::PrefValue& a, const sc::PrefValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case sc::PrefType::Int:
      return a.i == b.i;
    case sc::PrefType::String:
      return a.s == b.s;
    case sc::PrefType::Float:
      if (std::isnan(a.f)) return std::isnan(b.f);
      return std::memcmp(&a.f, &b.f, sizeof a.f) == 0;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Entries entries;
  std::vector<sc::DroppedPref> dropped;
  std::string error;
  if (!sc::ParsePrefsJson(text, entries, dropped, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const sc::DroppedPref& d : dropped) {
    if (d.reason.empty()) __builtin_trap();
  }
  std::string written = "{";
  for (size_t n = 0; n < entries.size(); ++n) {
    if (n > 0) written += ",";
    sc::AppendPrefsJsonEntry(written, entries[n].first, entries[n].second);
  }
  written += "}";
  Entries back;
  dropped.clear();
  if (!sc::ParsePrefsJson(written, back, dropped, error) || !dropped.empty() ||
      back.size() != entries.size()) {
    __builtin_trap();
  }
  for (size_t n = 0; n < entries.size(); ++n) {
    if (back[n].first != entries[n].first || !SameValue(back[n].second, entries[n].second)) {
      __builtin_trap();
    }
  }
  return 0;
}
