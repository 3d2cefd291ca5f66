// Command-line tools over the save file, for the `steelcity` command (the app wires them).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "game/boot/data_record.h"

namespace sc::game {

// The record as a JSON object: keys are DATA's member names in declaration order, the
// claim status a JSON array; two-space indent, no trailing newline.
std::string DataToJson(const DATA& data);

// Prints the file's record as JSON on `out`. Returns 0; 2 with the reason on `err` when
// the file is missing, unreadable or refused. Never changes the file.
int SaveShowCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

// Writes a fresh record to `path`, atomically replacing any file there. Returns 0 with a
// line on `out`, or 2 with the reason on `err` when it cannot be written.
int SaveNewCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

}  // namespace sc::game
