/*
 * Serves one table of pages through two loopback listeners, one with TLS and one without. Building
 * the parts makes a key and a certificate, writes the certificate to a PEM file and then starts a
 * thread for each listener. A request is looked up by path under a mutex and ends as a 404, a
 * redirect, an endless chunked body or a body sent in two halves. Stalled bodies wait on one
 * shared flag, which has to be raised before the listeners can shut down.
 */
#include "tests/support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/owned.h"
#include "platform/temporary_folder.h"

namespace latchkey::test {
namespace {

using platform::Owned;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

// The key and the certificate are created by their member initialisers, so both exist when the
// constructor body fills the certificate in. Subject and issuer are the same name and the key
// signs its own certificate, which is why a client can use the PEM file as its root.
struct SelfSigned {
  explicit SelfSigned(const std::string& pemFile) {
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Valid from an hour ago until a day from now, so the start already lies in the past when a
    // client checks it.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 86400);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Latchkey test"), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    // Clients that connect to an IP address match it against an IP entry here, not against the
    // common name.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> host(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(made, host.get(), -1);
    X509_set_pubkey(made, key.get());
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(made, key.get(), EVP_sha256());
    const Owned<BIO, BIO_free> file(BIO_new_file(pemFile.c_str(), "w"));
    PEM_write_bio_X509(file.get(), made);
  }

  Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
  Owned<X509, X509_free> certificate{X509_new()};
};

// Runs a server on a free port for as long as it lives.
class Listener {
 public:
  // One request per connection, so no idle connection is kept open for a next one. The port is
  // bound before the thread starts, so the address is known as soon as the constructor returns.
  Listener(httplib::Server& server, const httplib::Server::Handler& handler)
      : server_(server.Get(".*", handler).set_keep_alive_max_count(1)),
        port_(server.bind_to_any_port(kHost)),
        thread_([&server] { server.listen_after_bind(); }) {
    // A stop that came any earlier would be missed.
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return; the thread member then joins as it is destroyed.
  ~Listener() { server_.stop(); }

  std::string address(const std::string& scheme, const std::string& path) const {
    return scheme + "://" + kHost + ":" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_;
  // Declared last, so it starts after the port is bound and is joined before the other members go.
  std::jthread thread_;
};

}  // namespace

struct HttpsServer::Parts {
  struct Page {
    std::string body;
    Delivery delivery = Delivery::whole;
    std::string location;
  };

  // Tests call this while server threads may be reading the table, hence the lock.
  void put(const std::string& path, Page page) {
    const std::lock_guard lock(mutex);
    pages[path] = std::move(page);
  }

  // Counts the request before the lookup, so a 404 counts too. The body providers run after this
  // method has returned and released the lock, so they capture a copy of the page; a later `put`
  // cannot change a body that is being sent.
  void answer(const httplib::Request& request, httplib::Response& response) {
    ++requests;
    const std::lock_guard lock(mutex);
    const auto found = pages.find(request.path);
    if (found == pages.end()) {
      response.status = 404;
    } else if (const Page& page = found->second; !page.location.empty()) {
      response.set_redirect(page.location);
    } else if (page.delivery == Delivery::endless) {
      response.set_chunked_content_provider(kContentType,
                                            [page](std::size_t, httplib::DataSink& sink) {
                                              return sink.write(page.body.data(), page.body.size());
                                            });
    } else {
      response.set_content_provider(
          page.body.size(), kContentType,
          [this, page](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            return sendInHalves(page, offset, sink);
          });
    }
  }

  // Called again with a growing offset until the whole length is sent. Five bytes go as (5 + 1) /
  // 2 = 3 and then 2. Rounding up lets a body of one byte go out in the first call, so the cut and
  // the stall do not affect it.
  bool sendInHalves(const Page& page, std::size_t offset, httplib::DataSink& sink) const {
    if (offset == 0) return sink.write(page.body.data(), (page.body.size() + 1) / 2);
    // Returning false makes the server give up the response, although the full length was
    // declared.
    if (page.delivery == Delivery::cutHalfway) return false;
    // Blocks while the flag is false. Nothing lowers the flag again, so after the first `resume`
    // later stalled pages go straight through.
    if (page.delivery == Delivery::stalledHalfway) resumed.wait(false);
    return sink.write(&page.body[offset], page.body.size() - offset);
  }

  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::atomic<int> requests = 0;
  std::atomic<bool> resumed = false;

  // From here on the order matters: the folder holds the PEM file, the identity writes it, the
  // servers use the identity and the listeners use the servers. Destruction runs the other way, so
  // the listeners stop first.
  platform::TemporaryFolder folder;
  std::string caFile = folder.path() / "server.pem";
  SelfSigned identity{caFile};
  httplib::SSLServer secureServer{identity.certificate.get(), identity.key.get()};
  httplib::Server plainServer;
  httplib::Server::Handler handler = std::bind_front(&Parts::answer, this);
  Listener secure{secureServer, handler};
  Listener plain{plainServer, handler};
};

HttpsServer::HttpsServer() : parts_(std::make_unique<Parts>()) {}

// A handler still waiting in a stalled body would keep its listener from finishing, so it is
// released before the parts are destroyed.
HttpsServer::~HttpsServer() { resume(); }

void HttpsServer::serve(const std::string& path, std::string body, Delivery delivery) {
  parts_->put(path, {.body = std::move(body), .delivery = delivery});
}

void HttpsServer::redirect(const std::string& path, std::string location) {
  parts_->put(path, {.location = std::move(location)});
}

void HttpsServer::resume() {
  // The flag is set before the notification because a woken waiter looks at the value again and
  // would go on sleeping if it were still false.
  parts_->resumed = true;
  parts_->resumed.notify_all();
}

std::string HttpsServer::address(const std::string& path) const {
  return parts_->secure.address("https", path);
}

std::string HttpsServer::plainAddress(const std::string& path) const {
  return parts_->plain.address("http", path);
}

std::string HttpsServer::caFile() const { return parts_->caFile; }

int HttpsServer::requests() const { return parts_->requests; }

}  // namespace latchkey::test
