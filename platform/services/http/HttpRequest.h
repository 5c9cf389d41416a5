#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tf {

// What the game asks of a server. Plain data; HttpClient copies it to its worker.
//
//   HttpClient::Send({.method = HttpRequest::Method::Post, .url = formUrl,
//                     .headers = {{"Content-Type", "application/json"}}, .body = form.dump()});
struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url{};  // https:// anywhere, or http:// to this device only (see HttpAddress)
  std::vector<std::pair<std::string, std::string>> headers{};  // sent in this order
  std::string body{};                                          // sent with a POST, as it stands
};

}  // namespace tf
