// Feeds arbitrary bytes to the play-script reader, and every token it makes to the number
// and string readers the commands use. Besides the sanitizers' checks: a refusal names its
// line, and an accepted script has no empty line or token and its lines in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/script.h"
#include "app/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<sc::app::ScriptLine> lines;
  std::vector<sc::app::ScriptOptionLine> options;
  std::string error;
  if (!sc::app::ParseScriptText(text, lines, error, &options, "f.play")) {
    if (error.rfind("f.play:", 0) != 0) __builtin_trap();
    return 0;
  }
  int last = 0;
  for (const sc::app::ScriptLine& line : lines) {
    if (line.tokens.empty() || line.number <= last) __builtin_trap();
    last = line.number;
    for (const std::string& token : line.tokens) {
      if (token.empty()) __builtin_trap();
      std::string unquoted;
      sc::app::Unquote(token, unquoted);
      double real = 0;
      int64_t whole = 0;
      uint64_t wide = 0;
      sc::app::ParseReal(token, -1e30, 1e30, real);
      sc::app::ParseWhole(token, INT64_MIN, INT64_MAX, whole);
      sc::app::ParseWholeUnsigned(token, UINT64_MAX, wide);
      if (sc::app::Shorten(token).size() > sc::app::kQuoteLimit + 3) __builtin_trap();
    }
  }
  return 0;
}
