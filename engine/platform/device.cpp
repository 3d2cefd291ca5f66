/*
 * Converts reachability values to and from their script words, and decides by a plain text check
 * whether an address may be opened. The address check resolves nothing and does not parse the
 * host.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <cctype>

namespace sc {
namespace {

constexpr size_t kMaxAddressLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
    // std::tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view ReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable:
      return "none";
    case NetworkReachability::ViaCarrierDataNetwork:
      return "carrier";
    case NetworkReachability::ViaLocalAreaNetwork:
      return "local";
  }
  return "none";
}

std::optional<NetworkReachability> ReachabilityFromName(std::string_view name) {
  if (name == "none") return NetworkReachability::NotReachable;
  if (name == "carrier") return NetworkReachability::ViaCarrierDataNetwork;
  if (name == "local") return NetworkReachability::ViaLocalAreaNetwork;
  return std::nullopt;
}

bool IsOpenableAddress(std::string_view address) {
  if (address.size() > kMaxAddressLength) return false;
  bool controlOrSpace = std::any_of(address.begin(), address.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  if (controlOrSpace) return false;
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace sc
