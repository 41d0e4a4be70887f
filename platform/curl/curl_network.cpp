/*
 * Runs downloads, availability probes and a watch on the machine's IP addresses as jobs that
 * advance in short steps. Each call that starts work gives its caller the owning Request and keeps
 * only a weak pointer in `jobs_`. `poll` steps the jobs whose `due` has come, and handlers are
 * called from within those steps. `nextWake` reads the same `due` times, so the event loop can
 * sleep until the earliest.
 */
#include "platform/curl/curl_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/curl/download.h"
#include "platform/owned.h"

namespace latchkey::platform {

using Clock = std::chrono::steady_clock;

// The work behind one Request, which owns it.
class NetworkJob {
 public:
  virtual ~NetworkJob() = default;

  // Calls one handler at most, so that a request cancelled by it hears nothing more. True when
  // there is more to report at once.
  virtual bool step() = 0;

  std::optional<Clock::time_point> due = Clock::now();  // of the next step; nothing once over
  bool busy = true;
};

namespace {

constexpr std::chrono::milliseconds kTransferInterval{5};
constexpr std::chrono::seconds kChangeInterval{2};

class Fetch final : public NetworkJob {
 public:
  Fetch(std::string address, std::size_t maxBytes, const std::string& caFile,
        FetchHandlers handlers)
      : address_(std::move(address)), maxBytes_(maxBytes), handlers_(std::move(handlers)) {
    // An address without a scheme goes to `readLocalFile` in the first step, and no transfer is
    // made.
    if (address_.find("://") != std::string::npos) {
      transfer_.emplace(address_, HttpsTransfer::Method::get, maxBytes, caFile);
    }
  }

  bool step() override {
    if (!transfer_ && !local_.finished) local_ = readLocalFile(address_, maxBytes_);
    Download& download = transfer_ ? transfer_->advance() : local_;
    // Progress takes a step of its own, to keep to one handler a step. If the last bytes bring 100
    // of 100, this step reports them and returns true; `poll` steps again, finds nothing new to
    // report and goes on to the completion. An unfinished download leaves `due` in the past, so
    // the next `poll` steps it again.
    if (download.total > 0 && download.body.size() > reported_) {
      reported_ = download.body.size();
      handlers_.onProgress(reported_, download.total);
      return download.finished;
    }
    if (!download.finished) {
      due = Clock::now() + kTransferInterval;
      return false;
    }

    // The result is moved out first because `download` may refer into `transfer_`, which the reset
    // destroys. Clearing `due` before the handler runs means that no later `poll` steps this job.
    Download result = std::move(download);
    transfer_.reset();
    due.reset();
    busy = false;
    if (result.failure) {
      handlers_.onFailure(*result.failure);
    } else {
      handlers_.onComplete(std::move(result.body));
    }
    return false;
  }

 private:
  std::string address_;
  std::size_t maxBytes_;
  FetchHandlers handlers_;
  std::optional<HttpsTransfer> transfer_;
  Download local_;
  std::size_t reported_ = 0;
};

class Monitor final : public NetworkJob {
 public:
  Monitor(std::string address, std::string caFile, Elapsed interval,
          std::function<void(bool)> onStatus)
      : address_(std::move(address)),
        caFile_(std::move(caFile)),
        interval_(interval),
        onStatus_(std::move(onStatus)) {}

  bool step() override {
    if (!probe_) probe_.emplace(address_, HttpsTransfer::Method::head, 0, caFile_);
    const Download& answer = probe_->advance();
    busy = !answer.finished;
    // The long interval runs from the end of an answer, so one monitor's probes never overlap.
    due = Clock::now() + (busy ? kTransferInterval : interval_);
    if (busy) return false;

    const bool available = !answer.failure;
    probe_.reset();
    // `reported_` starts empty, which differs from both true and false, so the first answer is
    // always passed on. After that only a change is: up, up, down calls the handler twice.
    if (std::exchange(reported_, available) != available) onStatus_(available);
    return false;
  }

 private:
  std::string address_;
  std::string caFile_;
  Elapsed interval_;
  std::function<void(bool)> onStatus_;
  std::optional<HttpsTransfer> probe_;
  std::optional<bool> reported_;
};

// The raw IP addresses of the interfaces that are connected.
std::set<std::string> connectedAddresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const Owned<ifaddrs, freeifaddrs> owner(first);
  std::set<std::string> addresses;
  for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
    if (each->ifa_addr == nullptr || (each->ifa_flags & IFF_RUNNING) == 0) continue;
    // The whole socket address serves as the key, its length set by the family; interfaces without
    // an address were skipped above.
    const auto* bytes = reinterpret_cast<const char*>(each->ifa_addr);
    if (each->ifa_addr->sa_family == AF_INET) addresses.emplace(bytes, sizeof(sockaddr_in));
    if (each->ifa_addr->sa_family == AF_INET6) addresses.emplace(bytes, sizeof(sockaddr_in6));
  }
  return addresses;
}

class ChangeWatch final : public NetworkJob {
 public:
  explicit ChangeWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {
    busy = false;
  }

  bool step() override {
    due = Clock::now() + kChangeInterval;
    // The first comparison is with the set taken at construction, so starting a watch is not
    // itself reported as a change.
    const auto before = std::exchange(addresses_, connectedAddresses());
    if (before != addresses_) onChange_();
    return false;
  }

 private:
  std::function<void()> onChange_;
  std::set<std::string> addresses_ = connectedAddresses();
};

}  // namespace

Request CurlNetwork::fetch(const std::string& address, std::size_t maxBytes,
                           FetchHandlers handlers) {
  return add(std::make_shared<Fetch>(address, maxBytes, caFile_, std::move(handlers)));
}

Request CurlNetwork::monitor(const std::string& address, std::function<void(bool)> onStatus) {
  return add(std::make_shared<Monitor>(address, caFile_, probeInterval_, std::move(onStatus)));
}

Request CurlNetwork::watchChanges(std::function<void()> onChange) {
  return add(std::make_shared<ChangeWatch>(std::move(onChange)));
}

void CurlNetwork::poll() {
  std::erase_if(jobs_, [](const auto& each) { return each.expired(); });
  // A copy, since handlers make requests.
  for (const auto& each : std::vector(jobs_)) {
    // The job is locked afresh for each step: if a handler drops the Request, the job lives until
    // its step returns, and the next lock ends the loop.
    while (const auto job = each.lock()) {
      if (!job->due || *job->due > Clock::now() || !job->step()) break;
    }
  }
}

std::optional<Elapsed> CurlNetwork::nextWake() const {
  std::optional<Elapsed> wake;
  for (const auto& each : jobs_) {
    if (const auto job = each.lock(); job && job->due) {
      // Rounding up keeps the sleeper from waking just before the job is due: 1.5 microseconds
      // left become 2. An overdue job gives zero.
      wake =
          sooner(wake, std::max(Elapsed{}, std::chrono::ceil<Elapsed>(*job->due - Clock::now())));
    }
  }
  return wake;
}

bool CurlNetwork::busy() const {
  return std::any_of(jobs_.begin(), jobs_.end(), [](const auto& each) {
    const auto job = each.lock();
    return job && job->busy;
  });
}

Request CurlNetwork::add(std::shared_ptr<NetworkJob> job) {
  jobs_.push_back(job);
  return job;
}

}  // namespace latchkey::platform
