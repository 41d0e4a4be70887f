/*
 * Records fetches, monitors and change watchers, and lets a test answer them by hand. The caller
 * holds the owning request and each entry has only a weak pointer to it, so dropping the request
 * is what cancels it.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/network.h"

namespace latchkey::test {

// A network on which nothing happens until the test says so. Cancelled requests hear nothing.
class ScriptedNetwork final : public platform::Network {
 public:
  struct Fetch {
    void progress(std::size_t loaded, std::size_t total) const {
      if (!request.expired()) handlers.onProgress(loaded, total);
    }
    // The weak pointer is cleared before the handler runs. The fetch is therefore no longer
    // pending inside the handler, and a second `complete` or `fail` does nothing.
    void complete(std::string bytes) {
      if (!std::exchange(request, {}).expired()) handlers.onComplete(std::move(bytes));
    }
    void fail(const std::string& cause) {
      if (!std::exchange(request, {}).expired()) handlers.onFailure(cause);
    }
    bool pending() const { return !request.expired(); }

    std::string address;
    std::size_t maxBytes = 0;
    platform::FetchHandlers handlers;
    std::weak_ptr<void> request;
  };

  // Unlike a fetch, a listener can report many times, until its request is dropped.
  template <typename... Report>
  struct Listener {
    void report(Report... what) const {
      if (!request.expired()) handler(what...);
    }

    std::string address;
    std::function<void(Report...)> handler;
    std::weak_ptr<void> request;
  };

  platform::Request fetch(const std::string& address, std::size_t maxBytes,
                          platform::FetchHandlers handlers) override {
    return add(fetches, {address, maxBytes, std::move(handlers)});
  }
  platform::Request monitor(const std::string& address,
                            std::function<void(bool)> onStatus) override {
    return add(monitors, {address, std::move(onStatus)});
  }
  platform::Request watchChanges(std::function<void()> onChange) override {
    return add(watchers, {"", std::move(onChange)});
  }

  // Every request ever made, oldest first.
  std::deque<Fetch> fetches;
  std::deque<Listener<bool>> monitors;
  std::deque<Listener<>> watchers;

 private:
  template <typename Entry>
  static platform::Request add(std::deque<Entry>& entries, Entry entry) {
    // The character is never read; it exists so that its lifetime can be watched.
    platform::Request request = std::make_shared<char>();
    entry.request = request;
    // Adding at the end of a deque leaves references to older entries valid, so a handler may
    // start a new request while its own entry is still in use.
    entries.push_back(std::move(entry));
    return request;
  }
};

}  // namespace latchkey::test
