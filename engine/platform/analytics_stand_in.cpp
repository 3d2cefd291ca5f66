/*
 * Checks, counts and stores analytics events in memory and, when a path was given, in a JSON Lines
 * file. Both LogEvent overloads build an event and hand it to Send, which rejects or drops it
 * before anything is recorded, then stamps the frame, writes the line and keeps the event. The
 * dependency check takes a separate path through the executor and shares only the failure text set
 * on the service.
 */
#include "engine/platform/analytics_stand_in.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace sc {
namespace {

std::string CheckLengths(const AnalyticsEvent& event) {
  // Sizes count bytes, not characters: 20 two-byte UTF-8 letters already fill the 40.
  if (event.name.empty() || event.name.size() > kMaxAnalyticsNameLength) {
    return "Event name must be 1 to 40 bytes: " + event.name;
  }
  if (!event.hasParameter) return {};
  if (event.parameterName.empty() || event.parameterName.size() > kMaxAnalyticsNameLength) {
    return "Parameter name must be 1 to 40 bytes: " + event.parameterName;
  }
  if (event.parameterValue.size() > kMaxAnalyticsValueLength) {
    return "Parameter value is longer than 100 bytes.";
  }
  return {};
}

}  // namespace

AnalyticsStandIn::AnalyticsStandIn(MainThreadExecutor& executor, const Clock& clock,
                                   std::filesystem::path dataDir, int keptEvents)
    : executor_(executor),
      clock_(clock),
      self_(std::make_shared<AnalyticsStandIn*>(this)),
      keptEvents_(std::max(1, keptEvents)) {
  if (!dataDir.empty()) filePath_ = dataDir / kAnalyticsFileName;
}

AnalyticsStandIn::~AnalyticsStandIn() = default;

void AnalyticsStandIn::CheckAndFixDependenciesAsync(DependencyCallback done) {
  // The posted task holds only a weak handle, so if the service is destroyed first, the lock fails
  // and the callback is dropped.
  executor_.Post([life = std::weak_ptr<AnalyticsStandIn*>(self_), done = std::move(done)] {
    auto service = life.lock();
    if (!service || !done) return;
    // Read when the task runs, so a failure set after the call still decides the answer.
    const auto& failure = (*service)->dependencyFailure_;
    if (failure) {
      done(DependencyStatus::Unavailable, *failure);
    } else {
      done(DependencyStatus::Available, std::string());
    }
  });
}

AnalyticsResult AnalyticsStandIn::LogEvent(std::string_view name) {
  AnalyticsEvent event;
  event.name = name;
  return Send(std::move(event));
}

AnalyticsResult AnalyticsStandIn::LogEvent(std::string_view name, std::string_view parameterName,
                                           std::string_view parameterValue) {
  AnalyticsEvent event;
  event.name = name;
  event.hasParameter = true;
  event.parameterName = parameterName;
  event.parameterValue = parameterValue;
  return Send(std::move(event));
}

AnalyticsResult AnalyticsStandIn::Send(AnalyticsEvent event) {
  std::string error = CheckLengths(event);
  // Errors come before the collection switch, so a bad name or a set failure is reported even
  // while collection is off.
  if (error.empty() && sendFailure_) error = *sendFailure_;
  if (!error.empty()) return {false, std::move(error)};
  if (!collectionEnabled_) return {};
  event.frame = clock_.FrameCount();
  ++sentCount_;
  WriteLine(event);
  // keptEvents_ is at least 1, so the deque is never empty here. With a limit of 2, the third
  // event pushes out the first.
  if (static_cast<int>(events_.size()) >= keptEvents_) events_.pop_front();
  events_.push_back(std::move(event));
  return {};
}

void AnalyticsStandIn::WriteLine(const AnalyticsEvent& event) {
  if (filePath_.empty() || fileFailed_) return;
  if (!file_.is_open()) {
    // The first event of a new data folder may come before anything else has made it.
    std::error_code ec;
    // The error code overload does not throw on a filesystem error; a missing folder then shows up
    // as a failed open.
    std::filesystem::create_directories(filePath_.parent_path(), ec);
    // Append mode keeps lines from earlier runs.
    file_.open(filePath_, std::ios::binary | std::ios::app);
    if (!file_) {
      fileFailed_ = true;
      Log::Warning("Analytics events are not saved: cannot open " + filePath_.string());
      return;
    }
  }
  nlohmann::ordered_json line;
  line["frame"] = event.frame;
  line["name"] = event.name;
  if (event.hasParameter) {
    line["param"] = event.parameterName;
    line["value"] = event.parameterValue;
  }
  // Indent -1 keeps each event on one line; the default error handler would throw on invalid
  // UTF-8.
  file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  file_.flush();
  if (!file_) {
    fileFailed_ = true;
    Log::Warning("Analytics events are no longer saved: cannot write " + filePath_.string());
  }
}

void AnalyticsStandIn::RecentEvents(int count, std::vector<AnalyticsEvent>& out) const {
  out.clear();
  // Clamp before the cast, or -1 would become a huge size and return everything.
  size_t n = std::min(events_.size(), static_cast<size_t>(std::max(0, count)));
  out.assign(events_.end() - static_cast<std::ptrdiff_t>(n), events_.end());
}

}  // namespace sc
