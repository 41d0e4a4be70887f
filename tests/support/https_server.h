#pragma once

#include <memory>
#include <string>

namespace latchkey::test {

// A real HTTPS server on loopback, with a certificate that it has made for itself. A path that has
// been given nothing answers 404. Link `latchkey_https_server` to use it.
class HttpsServer {
 public:
  enum class Delivery {
    whole,
    cutHalfway,      // the connection drops after half of the body
    stalledHalfway,  // the second half comes only after `resume`
    endless,         // no length is declared, and the body repeats for ever
  };

  HttpsServer();
  ~HttpsServer();

  // `path` starts with a slash. Each call replaces what the path had.
  void serve(const std::string& path, std::string body, Delivery delivery = Delivery::whole);
  void redirect(const std::string& path, std::string location);
  void resume();

  // "https://127.0.0.1:<port>" and the path.
  std::string address(const std::string& path = "/") const;
  // The same paths without TLS, for redirects that must not be followed.
  std::string plainAddress(const std::string& path) const;
  // A PEM file that makes a client trust this server and no other.
  std::string caFile() const;
  // How many requests have arrived, by either road.
  int requests() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace latchkey::test
