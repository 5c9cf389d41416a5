// An HTTP answer as the client takes it: libcurl reads the status line, the headers and the body
// from a loopback server that answers the input, then the transfer makes its response of them
// (outcome, status, body within the size limit, Retry-After), and the form sender its retry delay.
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/OutboxSender.h"
#include "platform/services/http/HttpClientOptions.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpTransfer.h"
#include "tests/fuzz/FuzzExpect.h"

namespace {

using namespace tf;

constexpr std::size_t kLimit = 4096;  // small, so that inputs reach the size limit

// A listening socket on the loopback, made once; its port, or 0 when there is none.
int Listener(int* port) {
  static int listener = -1;
  static int listening = 0;
  if (listener < 0) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, 8) == 0 &&
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      listening = ntohs(address.sin_port);
  }
  *port = listening;
  return listener;
}

// The server's side of one request: it takes the connection, sends the whole input and closes
// its sending side, and reads whatever curl sends until curl lets go. No thread: the transfer's
// loop drives it between curl's own steps.
class Server {
 public:
  Server(int listener, const std::uint8_t* data, std::size_t size) : listener_(listener), data_(data), size_(size) {}
  ~Server() {
    if (connection_ < 0) return;
    const linger reset{.l_onoff = 1, .l_linger = 0};  // no TIME_WAIT left behind per input
    setsockopt(connection_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(connection_);
  }

  int socket() const { return connection_ >= 0 ? connection_ : listener_; }

  void Step() {
    if (connection_ < 0) connection_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    if (connection_ < 0) return;
    while (sent_ < size_) {
      const ssize_t n = send(connection_, data_ + sent_, size_ - sent_, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent_ += static_cast<std::size_t>(n);
    }
    if (sent_ == size_ && !shut_) shut_ = shutdown(connection_, SHUT_WR) == 0;
    char request[4096];
    while (recv(connection_, request, sizeof request, 0) > 0) {
    }
  }

 private:
  int listener_;
  const std::uint8_t* data_;
  std::size_t size_;
  int connection_ = -1;
  std::size_t sent_ = 0;
  bool shut_ = false;
};

// As HttpWorker runs a transfer: on a multi handle, until curl says it is done.
CURLcode Run(CURL* easy, Server& server) {
  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, easy);
  CURLcode code = CURLE_FAILED_INIT;
  for (int running = 1; running > 0;) {
    curl_multi_perform(multi, &running);
    server.Step();
    curl_waitfd wait{.fd = server.socket(), .events = CURL_WAIT_POLLIN | CURL_WAIT_POLLOUT, .revents = 0};
    if (running > 0) curl_multi_poll(multi, &wait, 1, 50, nullptr);
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left))
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  curl_multi_remove_handle(multi, easy);
  curl_multi_cleanup(multi);
  return code;
}

HttpResponse Fetch(const std::uint8_t* data, std::size_t size) {
  int port = 0;
  const int listener = Listener(&port);
  const HttpClientOptions options{.connectTimeoutSeconds = 5, .totalTimeoutSeconds = 5, .maxResponseBytes = kLimit};
  HttpTransfer transfer(1,
                        {.method = HttpRequest::Method::Post,
                         .url = "http://127.0.0.1:" + std::to_string(port) + "/form",
                         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                         .body = "email=a%40b.example"},
                        options);
  Server server(listener, data, size);
  return transfer.Finish(Run(transfer.easy(), server));
}

void Check(const HttpResponse& response) {
  FuzzExpect(response.ok() == response.error.empty(), "only a success has no error line");
  if (response.ok()) FuzzExpect(response.status >= 200 && response.status < 300, "a success has a 2xx status");
  FuzzExpect(response.body.size() <= kLimit, "no body passes the size limit");
  if (response.retryAfterSeconds) FuzzExpect(*response.retryAfterSeconds >= 0, "Retry-After is never in the past");
  for (int failures : {1, 2, 9, 40}) {
    const double delay = OutboxSender::RetryDelay(failures, response.retryAfterSeconds, 0.999);
    FuzzExpect(delay >= 0 && delay <= OutboxSender::kLongestRetrySeconds, "a retry waits at most the longest delay");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady) return 0;
  Check(Fetch(data, size));
  return 0;
}
