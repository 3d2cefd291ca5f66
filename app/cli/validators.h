// Range checks for CLI11 options, built on the same number parsing as the play scripts
// (CLI11's own range check lets "nan" through).
#pragma once

#include <cstdint>

#include <CLI/CLI.hpp>

namespace sc::app {

// A finite decimal number in [min, max]; with `minOpen`, in (min, max].
CLI::Validator RealIn(double min, double max, bool minOpen = false);
// A whole decimal number in [min, max].
CLI::Validator WholeIn(int64_t min, int64_t max);
// A whole decimal number from 0 to 2^64 - 1.
CLI::Validator Unsigned64();

}  // namespace sc::app
