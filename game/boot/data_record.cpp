/*
 * Finds a member's table index by a linear, case-sensitive name comparison.
 */
#include "game/boot/data_record.h"

namespace sc::game {

int FindDataMember(std::string_view name) {
  for (int i = 0; i < kDataMemberCount; ++i) {
    if (kDataMembers[i].name == name) return i;
  }
  return -1;
}

}  // namespace sc::game
