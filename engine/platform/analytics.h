// The analytics SDK as the game sees it: dependency check, collection switch and named
// events with an optional string parameter.
//
// Reach it with world.GetService<Analytics>() (once, at start-up) or through the Platform.
// The dependency check answers on the main thread during a later frame. LogEvent answers at
// once: sending may fail, and a failure comes back as a result (nothing here throws); the
// caller decides what to log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace sc {

// Names (of events and parameters) are 1 to 40 bytes, parameter values at most 100 bytes.
// Nothing else about them is checked: any bytes are sent as they are.
inline constexpr size_t kMaxAnalyticsNameLength = 40;
inline constexpr size_t kMaxAnalyticsValueLength = 100;

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsResult {
  bool ok = true;
  std::string error;  // empty when ok
};

class Analytics : public EngineService {
 public:
  // `exceptionText` is empty when the status is Available.
  using DependencyCallback =
      std::function<void(DependencyStatus status, const std::string& exceptionText)>;

  virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
  // Collection is on until switched off; events logged while it is off are dropped (ok).
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual AnalyticsResult LogEvent(std::string_view name) = 0;
  virtual AnalyticsResult LogEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue) = 0;
};

}  // namespace sc
