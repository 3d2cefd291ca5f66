// Feeds arbitrary bytes to the save-file reader. Besides the sanitizers' checks: every
// refusal must give a reason, and whatever the reader accepts must survive a trip through
// the writer unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sc::game::DATA record;
  std::string error;
  if (!sc::game::ReadDataRecord(std::span<const uint8_t>(data, size), record, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::vector<uint8_t> rewritten = sc::game::WriteDataRecord(record);
  sc::game::DATA back;
  if (!sc::game::ReadDataRecord(rewritten, back, error) || !(back == record)) __builtin_trap();
  return 0;
}
