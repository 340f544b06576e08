// The browser build's HEAD request: the page's own fetch, started at once and looked at once a
// frame, so a frame never waits on the network here either. A page may only read the headers
// of its own server (other origins are cross-origin), which is why the browser build points its
// time servers there. The limits and the failures read as the desktop's do.
#include <emscripten.h>

#include <cctype>
#include <cmath>

#include "engine/net/HostLookup.h"  // the desktop's lookup member, never used here
#include "engine/net/HttpHeadRequest.h"

namespace cacao {
namespace {

// The page's JavaScript: the formatter would read it as C++.
// clang-format off
// Starts the fetch; its outcome waits in the page's table under the returned number.
EM_JS(int, cacao_fetch_head, (const char* url, int timeoutMs), {
  const table = Module.cacaoFetches || (Module.cacaoFetches = {next: 1, entries: {}});
  const id = table.next++;
  const entry = table.entries[id] = {done: false};
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeoutMs);
  fetch(UTF8ToString(url), {method: "HEAD", cache: "no-store", signal: abort.signal, redirect: "follow"})
    .then((response) => {
      let lines = "";
      response.headers.forEach((value, name) => { lines += name + ": " + value + "\n"; });
      Object.assign(entry, {done: true, status: response.status, headers: lines});
    })
    .catch((error) => {
      const timedOut = error && error.name === "AbortError";
      Object.assign(entry, {done: true, status: 0,
                            error: timedOut ? "Operation timed out after " + timeoutMs + " milliseconds"
                                            : "the page could not reach " + UTF8ToString(url) + ": " + error});
    })
    .finally(() => clearTimeout(timer));
  return id;
});

// 0 while running, else the status (or -1 for a network error, with its reason as the text).
EM_JS(int, cacao_fetch_status, (int id), {
  const entry = Module.cacaoFetches.entries[id];
  if (!entry || !entry.done) return 0;
  return entry.status > 0 ? entry.status : -1;
});

// The header lines ("name: value\n" each) or the error; the caller frees the copy.
EM_JS(char*, cacao_fetch_text, (int id), {
  const entry = Module.cacaoFetches.entries[id];
  const text = entry.status > 0 ? entry.headers : entry.error;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(void, cacao_fetch_forget, (int id), { delete Module.cacaoFetches.entries[id]; });
// clang-format on

long TimeoutMilliseconds(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 5000;
  const double ms = std::ceil(static_cast<double>(seconds) * 1000.0);
  return ms > 3600000.0 ? 3600000L : static_cast<long>(ms);
}

// The page's fetch writes header names in lower case; the reply keeps them as a server sends
// them ("Date", "Content-Type").
std::string AsSent(std::string_view name) {
  std::string out(name);
  bool start = true;
  for (char& c : out) {
    c = static_cast<char>(start ? std::toupper(static_cast<unsigned char>(c)) : c);
    start = c == '-';
  }
  return out;
}

}  // namespace

HttpHeadRequest::HttpHeadRequest(const std::string& url, float timeoutSeconds)
    : url_(url), timeoutMs_(TimeoutMilliseconds(timeoutSeconds)) {
  if (url_.rfind("http://", 0) != 0 && url_.rfind("https://", 0) != 0 && url_.rfind("/", 0) != 0) {
    Fail("not an http or https address: " + url_);
    return;
  }
  pageFetch_ = cacao_fetch_head(url_.c_str(), static_cast<int>(timeoutMs_));
}

HttpHeadRequest::~HttpHeadRequest() {
  if (pageFetch_ != 0) cacao_fetch_forget(pageFetch_);
}

bool HttpHeadRequest::Poll() {
  if (done_) return true;
  const int status = cacao_fetch_status(pageFetch_);
  if (status == 0) return false;
  char* text = cacao_fetch_text(pageFetch_);
  const std::string_view lines(text);
  if (status < 0) {
    Fail(std::string(lines));
  } else {
    for (std::size_t start = 0; start < lines.size() && !overflow_;) {
      const std::size_t end = lines.find('\n', start);
      KeepHeaderLine(lines.substr(start, end - start));
      start = end == std::string_view::npos ? lines.size() : end + 1;
    }
    if (overflow_) {
      Fail("the reply's headers are larger than " + std::to_string(kMaxHeaderBytes) + " bytes or " +
           std::to_string(kMaxHeaderLines) + " lines");
    } else {
      reply_.status = status;
      done_ = true;
    }
  }
  free(text);
  cacao_fetch_forget(pageFetch_);
  pageFetch_ = 0;
  return true;
}

bool HttpHeadRequest::KeepHeaderLine(std::string_view line) {
  headerBytes_ += line.size() + 2;
  if (headerBytes_ > kMaxHeaderBytes || reply_.headers.size() >= kMaxHeaderLines) {
    overflow_ = true;
    return false;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return true;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  reply_.headers.emplace_back(AsSent(line.substr(0, colon)), std::string(value));
  return true;
}

void HttpHeadRequest::Fail(std::string reason) {
  reply_.SetNetworkError(std::move(reason));
  done_ = true;
}

}  // namespace cacao
