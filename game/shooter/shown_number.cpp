#include "game/shooter/shown_number.h"

namespace sc::game {

int ShownNumber(const sc::Text& text) {
  long long value = 0;
  for (char c : text.text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 2000000000) break;  // a counter never shows more; keep clear of overflow
  }
  return static_cast<int>(value);
}

}  // namespace sc::game
