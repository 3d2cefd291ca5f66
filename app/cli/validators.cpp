/*
 * Wraps the app's number parsers as CLI11 validators: a check returns an empty string to accept
 * the text and a message to refuse it. The parsed number is dropped, as CLI11 converts the text
 * for the bound variable itself.
 */
#include "app/cli/validators.h"

#include <fmt/format.h>

#include "app/numbers.h"
#include "engine/core/format.h"

namespace sc::app {

CLI::Validator RealIn(double min, double max, bool minOpen) {
  std::string range =
      fmt::format("{}{}..{}]", minOpen ? "(" : "[", FormatDouble(min), FormatDouble(max));
  return CLI::Validator(
      [=](std::string& text) {
        double v = 0;
        // The range given to ParseReal includes min, so an open lower end needs its own test:
        // RealIn(0, 60, true) refuses 0 and takes 0.5.
        if (ParseReal(text, min, max, v) && !(minOpen && v == min)) return std::string();
        return fmt::format("needs a number in {}, not \"{}\"", range, Shorten(text));
      },
      "NUMBER in " + range);
}

CLI::Validator WholeIn(int64_t min, int64_t max) {
  std::string range = fmt::format("{}..{}", min, max);
  return CLI::Validator(
      [=](std::string& text) {
        int64_t v = 0;
        if (ParseWhole(text, min, max, v)) return std::string();
        return fmt::format("needs a whole number in {}, not \"{}\"", range, Shorten(text));
      },
      "WHOLE NUMBER in " + range);
}

CLI::Validator Unsigned64() {
  return CLI::Validator(
      [](std::string& text) {
        uint64_t v = 0;
        if (ParseWholeUnsigned(text, UINT64_MAX, v)) return std::string();
        return fmt::format("needs a whole number in 0..{}, not \"{}\"", UINT64_MAX, Shorten(text));
      },
      "WHOLE NUMBER");
}

}  // namespace sc::app
