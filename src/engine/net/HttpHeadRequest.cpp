#include "engine/net/HttpHeadRequest.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

#include "engine/net/HostLookup.h"

namespace cacao {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Milliseconds for curl; a time-out that is not a positive number would mean "wait forever"
// to curl, so it becomes the usual 5 seconds.
long TimeoutMilliseconds(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 5000;
  const double ms = std::ceil(static_cast<double>(seconds) * 1000.0);
  return ms > 3600000.0 ? 3600000L : static_cast<long>(ms);
}

// The host and port of an http:// or https:// address (the port filled in from the scheme);
// false for anything else, so no other protocol is ever spoken to a configured server.
bool SplitHttpUrl(const std::string& url, std::string& host, std::string& port) {
  CURLU* parts = curl_url();
  if (!parts) return false;
  bool ok = curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  char* hostText = nullptr;
  char* portText = nullptr;
  ok = ok && curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
       (std::string_view(scheme) == "http" || std::string_view(scheme) == "https") &&
       curl_url_get(parts, CURLUPART_HOST, &hostText, 0) == CURLUE_OK &&
       curl_url_get(parts, CURLUPART_PORT, &portText, CURLU_DEFAULT_PORT) == CURLUE_OK;
  if (ok) {
    host = hostText;
    port = portText;
    // An IPv6 literal comes in brackets; the lookup wants the bare address.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  }
  curl_free(scheme);
  curl_free(hostText);
  curl_free(portText);
  curl_url_cleanup(parts);
  return ok && !host.empty();
}

}  // namespace

HttpHeadRequest::HttpHeadRequest(const std::string& url, float timeoutSeconds)
    : url_(url), timeoutMs_(TimeoutMilliseconds(timeoutSeconds)) {
  InitCurlOnce();
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  if (!SplitHttpUrl(url, host_, port_)) {
    Fail("not an http:// or https:// address: \"" + url + "\"");
    return;
  }
  lookup_ = std::make_unique<HostLookup>(host_, port_);
}

HttpHeadRequest::~HttpHeadRequest() {
  auto* easy = static_cast<CURL*>(easy_);
  auto* multi = static_cast<CURLM*>(multi_);
  if (multi && easy) curl_multi_remove_handle(multi, easy);
  if (easy) curl_easy_cleanup(easy);
  if (multi) curl_multi_cleanup(multi);
  curl_slist_free_all(static_cast<curl_slist*>(resolve_));
}

bool HttpHeadRequest::Poll() {
  if (done_) return true;
  if (lookup_) {
    if (!lookup_->done()) {
      if (std::chrono::steady_clock::now() < deadline_) return false;
      FailLookupTimedOut();
      lookup_.reset();  // the lookup thread finishes on its own
      return true;
    }
    StartTransfer();
    if (done_) return true;
  }
  return PollTransfer();
}

// curl is handed the addresses already found, so it never runs a lookup of its own (its
// lookups are waited for when a transfer ends early, which would stall a frame).
void HttpHeadRequest::StartTransfer() {
  const std::unique_ptr<HostLookup> lookup = std::move(lookup_);
  if (lookup->addresses().empty()) {
    Fail(lookup->error());
    return;
  }
  const long remainingMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now()).count());
  if (remainingMs <= 0) {
    FailLookupTimedOut();
    return;
  }
  // An IPv6 literal needs no pinning: curl reads a literal address without a lookup.
  if (host_.find(':') == std::string::npos) {
    std::string pinned = host_ + ":" + port_ + ":";
    for (std::size_t i = 0; i < lookup->addresses().size(); ++i) {
      const std::string& address = lookup->addresses()[i];
      if (i > 0) pinned += ",";
      pinned += address.find(':') != std::string::npos ? "[" + address + "]" : address;
    }
    resolve_ = curl_slist_append(nullptr, pinned.c_str());
    if (!resolve_) {
      Fail("could not start an HTTP request");
      return;
    }
  }
  CURL* easy = curl_easy_init();
  CURLM* multi = easy ? curl_multi_init() : nullptr;
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    Fail("could not start an HTTP request");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  if (resolve_) curl_easy_setopt(easy, CURLOPT_RESOLVE, static_cast<curl_slist*>(resolve_));
  curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: the game owns its signals
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, remainingMs);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "CacaoWorks");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpHeadRequest::OnHeaderLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("could not start an HTTP request");
}

bool HttpHeadRequest::PollTransfer() {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  if (curl_multi_perform(multi, &running) != CURLM_OK) {
    Fail("the HTTP request broke down");
    return true;
  }
  if (running > 0) return false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg == CURLMSG_DONE) Finish(msg->data.result);
  }
  if (!done_) Fail("the HTTP request ended without an answer");
  return true;
}

// curl calls this from its own C frames, where nothing may be thrown: a header line that cannot
// be kept (memory ran out) ends the transfer as a refused one does, and Finish says why.
std::size_t HttpHeadRequest::OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self) noexcept {
  const std::size_t bytes = size * count;
  auto* request = static_cast<HttpHeadRequest*>(self);
  bool kept = false;
  const bool ran = request->headerGuard_.Run([&] { kept = request->KeepHeaderLine(std::string_view(data, bytes)); });
  return ran && kept ? bytes : 0;
}

// Returning false makes curl end the transfer with an error: a server may not fill memory.
bool HttpHeadRequest::KeepHeaderLine(std::string_view line) {
  headerBytes_ += line.size();
  if (headerBytes_ > kMaxHeaderBytes) {
    overflow_ = true;
    return false;
  }
  // Each reply (an informational 1xx before the final one) starts with its status line.
  if (line.substr(0, 5) == "HTTP/") {
    reply_.headers.clear();
    return true;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return true;  // the blank end line, or junk
  if (reply_.headers.size() >= kMaxHeaderLines) {
    overflow_ = true;
    return false;
  }
  reply_.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  return true;
}

void HttpHeadRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    if (headerGuard_.failed()) {
      headerGuard_.LogOnce("the HTTP request to " + url_ + " could not keep its reply's headers");
      Fail(std::string("the reply's headers could not be kept: ") + headerGuard_.what());
    } else if (overflow_) {
      Fail("the reply's headers are larger than " + std::to_string(kMaxHeaderBytes) + " bytes or " +
           std::to_string(kMaxHeaderLines) + " lines");
    } else {
      Fail(errorText_[0] != '\0' ? std::string(errorText_) : std::string(curl_easy_strerror(code)));
    }
    return;
  }
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status);
  reply_.status = status;
  done_ = true;
}

void HttpHeadRequest::FailLookupTimedOut() {
  Fail("Resolving timed out after " + std::to_string(timeoutMs_) + " milliseconds");
}

void HttpHeadRequest::Fail(std::string reason) {
  reply_.SetNetworkError(std::move(reason));
  done_ = true;
}

}  // namespace cacao
