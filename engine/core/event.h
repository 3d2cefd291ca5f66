// Multicast events with subscribe and unsubscribe, fired synchronously in subscription
// order. A subscriber may unsubscribe itself or others while the event fires; those removed
// are not called afterwards, those added are called from the next firing on.
// Events declared as static fields outlive scene loads; nothing clears them automatically.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sc {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    int token = nextToken_++;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }

  void Unsubscribe(int token) {
    for (auto& h : handlers_) {
      if (h.token == token) h.token = 0;
    }
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].token == 0) continue;
      Handler h = handlers_[i].fn;  // may be reassigned while it runs
      h(args...);
    }
    if (--depth_ == 0) Compact();
  }

  bool Empty() const {
    for (const auto& h : handlers_) {
      if (h.token != 0) return false;
    }
    return true;
  }
  int Count() const {
    int n = 0;
    for (const auto& h : handlers_) n += h.token != 0;
    return n;
  }
  void Clear() {
    for (auto& h : handlers_) h.token = 0;
    if (depth_ == 0) Compact();
  }

 private:
  struct Entry {
    int token;
    Handler fn;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
  }
  std::vector<Entry> handlers_;
  int nextToken_ = 1;
  int depth_ = 0;
};

}  // namespace sc
