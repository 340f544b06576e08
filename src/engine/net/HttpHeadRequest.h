#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"

namespace cacao {

// What a finished HEAD request brought back. A network failure (no connection, time-out,
// a reply that is not HTTP, headers beyond what we keep) has status 0 and the reason in
// `error`; otherwise `status` is the HTTP status and `headers` the final reply's header lines.
struct HttpReply {
  bool networkError = false;
  long status = 0;
  std::string error;
  std::vector<std::pair<std::string, std::string>> headers;  // name as sent, value trimmed

  // First header whose name is `name` in any case (header names are case-insensitive, and
  // HTTP/2 sends them all in lower case: "date"); nullptr when there is none.
  const std::string* Header(std::string_view name) const;
  // The request failed on the way: no status, no headers, the reason.
  void SetNetworkError(std::string reason);
};

class HostLookup;

// One HTTP HEAD request, started by the constructor and moved on by Poll(), which never waits:
// a frame that polls pays for a look at the socket, not for the network. The server's name is
// looked up on a thread of its own (HostLookup), then the request runs on libcurl's multi
// interface. The time-out covers the whole request (name lookup, connecting, sending, the
// reply's headers). Destroying the request mid-flight closes its connection and abandons a
// lookup still running; nothing of it reaches the game after that. In the browser the page
// asks with its own fetch instead (same time-out, same reply; the page can only reach its own
// server, whose "Date" the world clock then reads).
class HttpHeadRequest {
 public:
  // A reply's headers may not exceed these; a server that sends more gets a network error.
  static constexpr std::size_t kMaxHeaderBytes = 32 * 1024;
  static constexpr std::size_t kMaxHeaderLines = 100;

  HttpHeadRequest(const std::string& url, float timeoutSeconds);
  ~HttpHeadRequest();
  HttpHeadRequest(const HttpHeadRequest&) = delete;
  HttpHeadRequest& operator=(const HttpHeadRequest&) = delete;

  // Moves the transfer on; true once it has finished (then reply() holds the answer).
  bool Poll();
  bool done() const { return done_; }
  const HttpReply& reply() const { return reply_; }

 private:
  void StartTransfer();
  bool PollTransfer();
  static std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self) noexcept;
  bool KeepHeaderLine(std::string_view line);
  void Finish(int curlCode);
  void FailLookupTimedOut();
  void Fail(std::string reason);

  std::string url_;
  std::string host_;
  std::string port_;
  std::chrono::steady_clock::time_point deadline_;
  long timeoutMs_ = 0;
  std::unique_ptr<HostLookup> lookup_;  // while the name is being looked up
  void* resolve_ = nullptr;             // curl_slist* pinning the looked-up addresses for curl
  void* easy_ = nullptr;                // CURL*
  void* multi_ = nullptr;               // CURLM*
  [[maybe_unused]] int pageFetch_ = 0;  // the page's fetch, in the browser build only
  bool done_ = false;
  bool overflow_ = false;
  CallbackGuard headerGuard_;  // curl calls OnHeaderLine: what it threw ends the transfer there
  std::size_t headerBytes_ = 0;
  char errorText_[256] = {};
  HttpReply reply_;
};

}  // namespace cacao
