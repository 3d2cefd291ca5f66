// The analytics stand-in: records sent events instead of sending them.
//
// Each sent event is kept in memory (the last KeptEvents(), for the runner's "print events")
// and, when a data directory was given, appended as one JSON line to
// "<dataDir>/analytics.jsonl": {"frame":12,"name":"Main_Menu"}, or with a parameter
// {"frame":12,"name":"Pick","param":"car","value":"3"}. The file (and its folder) is created at
// the first event and kept open; every line is flushed. A file that cannot be opened is reported once as a
// warning and events stay in memory only. Text that is not valid UTF-8 is written with
// U+FFFD in its place. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/analytics.h"
#include "engine/platform/main_thread_executor.h"

namespace sc {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
inline constexpr int kDefaultKeptAnalyticsEvents = 256;

struct AnalyticsEvent {
  int64_t frame = 0;  // the World's frame count when it was sent
  std::string name;
  bool hasParameter = false;
  std::string parameterName;
  std::string parameterValue;
};

class AnalyticsStandIn : public Analytics {
 public:
  // `executor` and `clock` must outlive the service. An empty `dataDir` writes no file.
  // `keptEvents` (at least 1) bounds the events kept in memory.
  AnalyticsStandIn(MainThreadExecutor& executor, const Clock& clock,
                   std::filesystem::path dataDir = {},
                   int keptEvents = kDefaultKeptAnalyticsEvents);
  ~AnalyticsStandIn() override;
  AnalyticsStandIn(const AnalyticsStandIn&) = delete;
  AnalyticsStandIn& operator=(const AnalyticsStandIn&) = delete;

  void CheckAndFixDependenciesAsync(DependencyCallback done) override;
  void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  AnalyticsResult LogEvent(std::string_view name) override;
  AnalyticsResult LogEvent(std::string_view name, std::string_view parameterName,
                           std::string_view parameterValue) override;

  // ---- Controls (runner, tests)
  // The dependency check answers Unavailable with `exceptionText`; nullopt: Available.
  void SetDependencyFailure(std::optional<std::string> exceptionText) {
    dependencyFailure_ = std::move(exceptionText);
  }
  // Sending fails with `message`; nullopt: sending works.
  void SetSendFailure(std::optional<std::string> message) { sendFailure_ = std::move(message); }
  bool CollectionEnabled() const { return collectionEnabled_; }

  // The last `count` sent events, oldest first (fewer when fewer are kept).
  void RecentEvents(int count, std::vector<AnalyticsEvent>& out) const;
  int KeptEvents() const { return keptEvents_; }
  // Events sent since construction, including those no longer kept.
  int64_t SentCount() const { return sentCount_; }
  // Empty when no data directory was given.
  const std::filesystem::path& FilePath() const { return filePath_; }

 private:
  AnalyticsResult Send(AnalyticsEvent event);
  void WriteLine(const AnalyticsEvent& event);

  MainThreadExecutor& executor_;
  const Clock& clock_;
  std::shared_ptr<AnalyticsStandIn*> self_;
  std::filesystem::path filePath_;
  std::ofstream file_;
  bool fileFailed_ = false;
  int keptEvents_;
  std::deque<AnalyticsEvent> events_;
  int64_t sentCount_ = 0;
  bool collectionEnabled_ = true;
  std::optional<std::string> dependencyFailure_;
  std::optional<std::string> sendFailure_;
};

}  // namespace sc
