// Numbers typed by people, on the command line and in play scripts. Only plain decimal
// notation is taken: "nan", "inf", hexadecimal and anything left over after the number are
// refused, and every value is range-checked before it is converted, so no cast can overflow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sc::app {

// A finite decimal number ("0.5", "-3", "1e3") within [min, max]. False for anything else.
bool ParseReal(std::string_view text, double min, double max, double& out);

// A whole decimal number (optional sign, digits only: "2.7", "1e3" and "0x10" are refused)
// within [min, max].
bool ParseWhole(std::string_view text, int64_t min, int64_t max, int64_t& out);
bool ParseWholeUnsigned(std::string_view text, uint64_t max, uint64_t& out);

// `text` for a message: at most kQuoteLimit characters, with "..." when it was cut.
inline constexpr size_t kQuoteLimit = 80;
std::string Shorten(std::string_view text);

}  // namespace sc::app
