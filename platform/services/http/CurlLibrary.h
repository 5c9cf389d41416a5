#pragma once
#include <curl/curl.h>

#include <string>

namespace tf {

// The libcurl functions the HTTP client calls, looked up in libcurl.so.4 by its first
// request. The game does not link libcurl: libcurl and what it pulls in (OpenSSL, Kerberos,
// LDAP, SSH, HTTP/2...) would cost every start of the game several milliseconds, and most runs
// never fetch anything.
//
// Each entry has the type of the libcurl function of the same name (curl_ dropped), from
// libcurl's own header: `Curl().easy_setopt(easy, CURLOPT_URL, url)`. Once loaded the table
// is read-only and may be used from any thread; libcurl stays mapped until the process ends.
struct CurlLibrary {
#define TF_CURL_FUNCTIONS(X)                                                                                          \
  X(global_init) X(global_cleanup) X(free) X(getdate) X(slist_append) X(slist_free_all) X(url) X(url_cleanup)       \
  X(url_get) X(url_set) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_header)                  \
  X(easy_strerror) X(multi_init) X(multi_cleanup) X(multi_setopt) X(multi_add_handle) X(multi_remove_handle)        \
  X(multi_perform) X(multi_poll) X(multi_wakeup) X(multi_info_read)
#define TF_CURL_ENTRY(name) decltype(&::curl_##name) name = nullptr;
  TF_CURL_FUNCTIONS(TF_CURL_ENTRY)
#undef TF_CURL_ENTRY

  // The table, loading libcurl on the first call of the process (main thread); null when it
  // cannot be loaded or lacks one of the functions, with the one line that says why in `why`
  // (every call after a failure fails the same way).
  static const CurlLibrary* Load(std::string* why = nullptr);
};

// The table, for code that runs once Load has succeeded (asserts it).
const CurlLibrary& Curl();

}  // namespace tf
