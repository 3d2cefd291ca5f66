/*
 * Decodes bytes, little-endian integers and length-prefixed strings from a span, moving one
 * position forward as it goes. Reads check the remaining bytes first and refuse through Fail,
 * whose false result callers can pass straight up. String takes its length through U8 and has its
 * content checked by IsValidUtf8.
 */
#include "game/boot/nrbf_cursor.h"

#include "game/boot/nrbf_format.h"

namespace sc::game::nrbf {

bool Cursor::Fail(const std::string& reason) {
  if (error_.empty()) error_ = "at byte " + std::to_string(pos_) + ": " + reason;
  return false;
}

bool Cursor::U8(uint8_t& v) {
  if (Remaining() < 1) return Fail("the file ends inside a record");
  v = bytes_[pos_++];
  return true;
}

bool Cursor::I32(int32_t& v) {
  if (Remaining() < 4) return Fail("the file ends inside a record");
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  v = static_cast<int32_t>(u);
  return true;
}

bool Cursor::String(std::string& out) {
  uint32_t length = 0;
  for (int i = 0; i < kMaxLengthPrefixBytes; ++i) {
    uint8_t b = 0;
    if (!U8(b)) return false;
    // The fifth group starts at bit 28, so only its low three bits fit. The test also refuses a
    // continuation bit here, so the loop cannot end on an unfinished length.
    if (i == kMaxLengthPrefixBytes - 1 && b > 0x07) {
      return Fail("a string length does not fit in 31 bits");
    }
    // Lowest group first: bytes AC 02 give 44 + (2 << 7) = 300.
    length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  if (length > Remaining()) {
    return Fail("a string declares " + std::to_string(length) + " bytes, but only " +
                std::to_string(Remaining()) + " remain");
  }
  std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  if (!IsValidUtf8(text)) return Fail("a string is not valid UTF-8");
  out.assign(text);
  pos_ += length;
  return true;
}

bool IsValidUtf8(std::string_view s) {
  static constexpr uint32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<uint8_t>(s[i]);
    int extra = b < 0x80             ? 0
                : (b & 0xE0) == 0xC0 ? 1
                : (b & 0xF0) == 0xE0 ? 2
                : (b & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) return false;
    // Keeps the lead byte's payload bits: mask 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes.
    uint32_t cp = extra == 0 ? b : b & (0x7F >> (extra + 1));
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<uint8_t>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // C0 80, for example, decodes to 0, below the two-byte minimum of 0x80.
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string Quote(std::string_view s) {
  constexpr size_t kShown = 40;
  std::string out = "\"";
  for (size_t i = 0; i < s.size() && i < kShown; ++i) {
    char c = s[i];
    out += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  if (s.size() > kShown) out += "...";
  return out + "\"";
}

}  // namespace sc::game::nrbf
