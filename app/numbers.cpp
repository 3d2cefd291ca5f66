/*
 * Converts typed text with std::from_chars, which ignores the locale, and writes `out` only on
 * success, so a caller's default survives a refused text. The parsers drop a leading plus sign,
 * which from_chars does not take, and demand that the number uses up the whole text.
 */
#include "app/numbers.h"

#include <charconv>
#include <cmath>

namespace sc::app {
namespace {

// A character filter, not a grammar: "1-2" passes here and is refused by ParseReal's end check. It
// keeps out "nan" and "inf", which from_chars would accept.
bool IsDecimalReal(std::string_view text) {
  if (text.empty()) return false;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
      return false;
    }
  }
  return digit;
}

}  // namespace

bool ParseReal(std::string_view text, double min, double max, double& out) {
  if (!IsDecimalReal(text)) return false;
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  double value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  if (!std::isfinite(value) || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseWhole(std::string_view text, int64_t min, int64_t max, int64_t& out) {
  std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
  if (digits.empty() || digits.front() == '+') return false;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number too large for 64 bits sets `ec`, so it is refused and never wraps.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  if (value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseWholeUnsigned(std::string_view text, uint64_t max, uint64_t& out) {
  std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value > max) return false;
  out = value;
  return true;
}

// The limit counts bytes and the dots come on top: 100 ASCII characters return as 80 plus three
// dots, 83 in all.
std::string Shorten(std::string_view text) {
  if (text.size() <= kQuoteLimit) return std::string(text);
  // Cut on a character boundary so the message stays valid UTF-8.
  size_t cut = kQuoteLimit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace sc::app
