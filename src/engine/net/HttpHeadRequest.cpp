#include "engine/net/HttpHeadRequest.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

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

}  // namespace

const std::string* HttpReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return &value;
  }
  return nullptr;
}

HttpHeadRequest::HttpHeadRequest(const std::string& url, float timeoutSeconds) {
  InitCurlOnce();
  CURL* easy = curl_easy_init();
  CURLM* multi = easy ? curl_multi_init() : nullptr;
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    Fail("could not start an HTTP request");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: the game owns its signals
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "CacaoWorks");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpHeadRequest::OnHeaderLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    Fail("could not start an HTTP request");
    return;
  }
  Poll();  // sends what can be sent at once (a loopback connect often completes here)
}

HttpHeadRequest::~HttpHeadRequest() {
  auto* easy = static_cast<CURL*>(easy_);
  auto* multi = static_cast<CURLM*>(multi_);
  if (multi && easy) curl_multi_remove_handle(multi, easy);
  if (easy) curl_easy_cleanup(easy);
  if (multi) curl_multi_cleanup(multi);
}

bool HttpHeadRequest::Poll() {
  if (done_) return true;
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

std::size_t HttpHeadRequest::OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  auto* request = static_cast<HttpHeadRequest*>(self);
  return request->KeepHeaderLine(std::string_view(data, bytes)) ? bytes : 0;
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
    if (overflow_) {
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

void HttpHeadRequest::Fail(std::string reason) {
  reply_.networkError = true;
  reply_.status = 0;
  reply_.error = std::move(reason);
  reply_.headers.clear();
  done_ = true;
}

}  // namespace cacao
