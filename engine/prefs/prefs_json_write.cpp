#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/prefs/prefs_json.h"

namespace sc {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Printable ASCII other than the quote and the backslash: copied to the file as it is.
constexpr auto kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// Length of the well-formed UTF-8 sequence that starts `s` (at least one byte, at most `n`),
// or 0 when it is not one. Overlong forms, surrogates and code points past U+10FFFF are not
// well-formed; the JSON reader rejects them, so they must never reach the file.
size_t Utf8SequenceLength(const unsigned char* s, size_t n) {
  const unsigned char c = s[0];
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (n < length || s[1] < low || s[1] > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (s[k] < 0x80 || s[k] > 0xBF) return 0;
  }
  return length;
}

// Escapes one byte that cannot be copied as is: a quote, a backslash, a control character or a
// byte that does not start a well-formed UTF-8 sequence.
void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out.append("\\\"");
      return;
    case '\\':
      out.append("\\\\");
      return;
    case '\n':
      out.append("\\n");
      return;
    case '\t':
      out.append("\\t");
      return;
    case '\r':
      out.append("\\r");
      return;
    case '\b':
      out.append("\\b");
      return;
    case '\f':
      out.append("\\f");
      return;
    default:
      break;
  }
  if (c >= 0x80) {
    out.append(kReplacementCharacter);
    return;
  }
  const char escape[6] = {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
  out.append(escape, sizeof escape);
}

void AppendInt(std::string& out, int v) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, result.ptr);
}

void AppendFloat(std::string& out, float v) {
  if (std::isnan(v)) {
    out.append("\"nan\"");
    return;
  }
  if (std::isinf(v)) {
    out.append(v > 0 ? "\"inf\"" : "\"-inf\"");
    return;
  }
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, v);
  out.append(digits, result.ptr);
  // A bare integer would read back as an integer token: "-0" would lose its sign.
  if (!std::memchr(digits, '.', result.ptr - digits) &&
      !std::memchr(digits, 'e', result.ptr - digits)) {
    out.append(".0");
  }
}

}  // namespace

const char* PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "int";
}

void AppendJsonString(std::string& out, std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t runStart = 0;
  size_t i = 0;
  out.push_back('"');
  // Copy runs of plain text in one go; most keys and values need no escaping at all.
  while (i < n) {
    while (i < n && kPlainByte[bytes[i]]) ++i;
    if (i == n) break;
    if (bytes[i] >= 0x80) {
      if (size_t length = Utf8SequenceLength(bytes + i, n - i)) {
        i += length;
        continue;
      }
    }
    out.append(text.data() + runStart, i - runStart);
    AppendEscaped(out, bytes[i]);
    runStart = ++i;
  }
  out.append(text.data() + runStart, n - runStart);
  out.push_back('"');
}

void AppendPrefsJsonEntry(std::string& out, std::string_view key, const PrefValue& value) {
  AppendJsonString(out, key);
  out.append(": {\"type\": \"");
  out.append(PrefTypeName(value.type));
  out.append("\", \"value\": ");
  switch (value.type) {
    case PrefType::Int:
      AppendInt(out, value.i);
      break;
    case PrefType::Float:
      AppendFloat(out, value.f);
      break;
    case PrefType::String:
      AppendJsonString(out, value.s);
      break;
  }
  out.push_back('}');
}

}  // namespace sc
