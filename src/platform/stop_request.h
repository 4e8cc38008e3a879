// A long command the user may break off while it waits (a download, a program started and waited
// for): Stop() ends the wait in progress at once and keeps every later one from starting.
#pragma once

#include <functional>
#include <utility>

namespace platform {

class StopRequest {
 public:
  void Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (onStop_) onStop_();
  }
  bool Stopped() const { return stopped_; }

  // While it lives, Stop() runs action (what breaks the current wait off).
  class Hook {
   public:
    Hook(StopRequest* request, std::function<void()> action) : request_(request) {
      if (request_) request_->onStop_ = std::move(action);
    }
    ~Hook() {
      if (request_) request_->onStop_ = nullptr;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

   private:
    StopRequest* request_;
  };

 private:
  bool stopped_ = false;
  std::function<void()> onStop_;
};

}  // namespace platform
