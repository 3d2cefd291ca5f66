// Bounds-checked reading of the save file's primitive values. Every read checks the bytes
// that remain; the first refusal is kept, with its byte offset, as the error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sc::game::nrbf {

class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - pos_; }
  const std::string& Error() const { return error_; }

  // Records the first refusal with the offset it happened at; always returns false.
  bool Fail(const std::string& reason);

  bool U8(uint8_t& v);
  bool I32(int32_t& v);  // little-endian
  // A byte count in up to five 7-bit groups (at most 2^31 - 1), then that many bytes of
  // UTF-8. The count is checked against the remaining bytes before anything is copied.
  bool String(std::string& out);

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  std::string error_;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s);

// File text for error lines: at most 40 characters, unprintable ones as '?', in quotes.
std::string Quote(std::string_view s);

}  // namespace sc::game::nrbf
