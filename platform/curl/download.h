#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace latchkey::platform {

// How far the reading of a file or a web page has come.
struct Download {
  std::string body;
  std::size_t total = 0;  // 0 while unknown
  bool finished = false;
  std::optional<std::string> failure;
};

inline constexpr const char* kTooLarge = "the file is too large";

// Finished at once.
Download readLocalFile(const std::string& path, std::size_t maxBytes);

// One HTTPS request that never blocks. Destroying it ends it.
class HttpsTransfer {
 public:
  enum class Method { get, head };

  // `caFile`, unless empty, takes the place of the system's trusted certificates.
  HttpsTransfer(const std::string& address, Method method, std::size_t maxBytes,
                const std::string& caFile);
  ~HttpsTransfer();

  // Takes in what has arrived since the last call.
  Download& advance();

 private:
  struct Handles;

  static std::size_t receive(char* bytes, std::size_t unit, std::size_t count, void* transfer);

  std::size_t maxBytes_;
  Download download_;
  std::unique_ptr<Handles> handles_;
};

}  // namespace latchkey::platform
