#pragma once
// A real HTTP server on this machine for the HTTP client's tests and benchmarks.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace tf::testing {

// Serves on 127.0.0.1, on a port the system picks, from a thread of its own; plainly, or over
// TLS from a PEM certificate and key. Add routes to server() and then Start(). A handler that
// waits uses Sleep, which ends early once the server closes, so tearing a test down never
// waits out a slow answer.
class LocalHttpServer {
 public:
  struct Tls {
    std::filesystem::path certificate;
    std::filesystem::path key;
  };

  explicit LocalHttpServer(std::optional<Tls> tls = std::nullopt)
      : server_(tls ? std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str())
                    : std::make_unique<httplib::Server>()),
        scheme_(tls ? "https" : "http") {
    if (!server_->is_valid()) throw std::runtime_error("the test server cannot use its certificate or key");
    server_->set_tcp_nodelay(true);  // else each answer waits out the client's delayed acknowledgement
  }
  ~LocalHttpServer() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    closing_changed_.notify_all();
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  httplib::Server& server() { return *server_; }

  // Returns once connections are taken; on `port` (one of UnusedPort's, say), or on one the
  // system picks.
  void Start(int port = 0) {
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>", or with another host that reaches this machine.
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return scheme_ + "://" + host + ":" + std::to_string(port_) + path;
  }

  // False when the server began closing before `duration` was over.
  bool Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    return !closing_changed_.wait_for(lock, duration, [this] { return closing_; });
  }

  // A loopback port nothing listens on (it was free a moment ago).
  static int UnusedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(socket);
    return ntohs(address.sin_port);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable closing_changed_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace tf::testing
