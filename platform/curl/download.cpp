/*
 * Reads a local file or an HTTPS response into memory under a byte limit, and puts failures into
 * the Download it returns. A transfer is set up by the constructor and moved on by repeated calls
 * of advance, each of which lets curl do what it can without waiting. During those calls curl
 * hands the body to receive, which appends it to the same download_ that advance returns.
 */
#include "platform/curl/download.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>

#include "platform/https.h"
#include "platform/owned.h"

namespace latchkey::platform {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kStallBytesPerSecond = 64;
constexpr long kMaxRedirects = 5;

// Counts as finished, so advance stops here; assigned over a download, it also drops the partial
// body.
Download failed(std::string cause) { return {.finished = true, .failure = std::move(cause)}; }

}  // namespace

Download readLocalFile(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return failed(path + ": " + error.message());
  if (size > maxBytes) return failed(kTooLarge);

  std::string body(size, '\0');
  // A file that has shrunk since its size was taken gives a short read, which fails the stream and
  // lands here.
  if (!std::ifstream(path, std::ios::binary).read(body.data(), std::ssize(body))) {
    return failed(path + ": cannot be read");
  }
  return {.body = std::move(body), .total = size, .finished = true};
}

struct HttpsTransfer::Handles {
  // Curl wants the easy handle taken out of the multi handle before either is cleaned up, and
  // members are destroyed only after this body.
  ~Handles() { curl_multi_remove_handle(multi.get(), easy.get()); }

  // The first of these starts the library, so a game that contacts nothing never pays for it.
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

HttpsTransfer::HttpsTransfer(const std::string& address, Method method, std::size_t maxBytes,
                             const std::string& caFile)
    : maxBytes_(maxBytes) {
  if (!isHttpsAddress(address)) {
    download_ = failed("not an https address: " + address);
    return;
  }
  handles_ = std::make_unique<Handles>();
  bool ready = true;
  const auto set = [&](CURLoption option, auto value) {
    ready = ready && curl_easy_setopt(handles_->easy.get(), option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_NOBODY, method == Method::head ? 1L : 0L);
  set(CURLOPT_PROTOCOLS_STR, "https");  // binds redirects too
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  set(CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  set(CURLOPT_QUICK_EXIT, 1L);  // or cancelling would wait for a slow name lookup
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(CURLOPT_WRITEDATA, this);
  if (!caFile.empty()) {
    set(CURLOPT_CAINFO, caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  if (!ready || curl_multi_add_handle(handles_->multi.get(), handles_->easy.get()) != CURLM_OK) {
    download_ = failed("cannot start the transfer");
  }
}

HttpsTransfer::~HttpsTransfer() = default;

Download& HttpsTransfer::advance() {
  if (download_.finished) return download_;
  int count = 0;
  if (const CURLMcode error = curl_multi_perform(handles_->multi.get(), &count)) {
    return download_ = failed(curl_multi_strerror(error));
  }
  curl_off_t length = 0;
  curl_easy_getinfo(handles_->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // Curl gives -1 for an unknown length, and a HEAD request receives no body, so total stays 0 in
  // both cases.
  if (length > 0 && !download_.body.empty()) download_.total = static_cast<std::size_t>(length);
  if (download_.total > maxBytes_) return download_ = failed(kTooLarge);

  const CURLMsg* end = curl_multi_info_read(handles_->multi.get(), &count);
  if (end == nullptr) return download_;
  const CURLcode result = end->data.result;
  long status = 0;
  curl_easy_getinfo(handles_->easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // receive refuses bytes only beyond the limit, so a write error means just that.
  if (result == CURLE_WRITE_ERROR) return download_ = failed(kTooLarge);
  // An HTTP error is let through to the status test below, whose message names the number, such as
  // 404.
  if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
    return download_ = failed(curl_easy_strerror(result));
  }
  if (status < 200 || status > 299) {
    return download_ = failed("the server answered " + std::to_string(status));
  }
  download_.finished = true;
  return download_;
}

std::size_t HttpsTransfer::receive(char* bytes, std::size_t /*unit*/, std::size_t count,
                                   void* transfer) {
  auto& self = *static_cast<HttpsTransfer*>(transfer);
  // The body never exceeds maxBytes_, so the subtraction cannot wrap. With a limit of 100 and 90
  // held, 10 more are taken and 11 refused; the 0 makes curl end with a write error.
  if (count > self.maxBytes_ - self.download_.body.size()) return 0;
  self.download_.body.append(bytes, count);
  return count;
}

}  // namespace latchkey::platform
