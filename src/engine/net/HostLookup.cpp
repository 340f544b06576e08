/*
 * Runs getaddrinfo on a detached thread and leaves the outcome in a Shared block. Resolve fills in
 * the addresses or the error and then sets done, after which nothing writes to the block. Callers
 * must see done() return true before reading addresses() or error(), as no lock guards them.
 */
#include "engine/net/HostLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <system_error>
#include <thread>

namespace cacao {

struct HostLookup::Shared {
  std::string host;
  std::string port;
  std::vector<std::string> addresses;
  std::string error;
  std::atomic<bool> done{false};  // set last: what is above is complete once it reads true
};

namespace {

// An answer with dozens of addresses gains nothing over the first few.
constexpr std::size_t kMaxAddresses = 8;

void Resolve(HostLookup::Shared& s);

}  // namespace

HostLookup::HostLookup(std::string host, std::string port) : shared_(std::make_shared<Shared>()) {
  shared_->host = std::move(host);
  shared_->port = std::move(port);
  try {
    // The thread's own shared_ptr keeps the block alive if the HostLookup is destroyed first.
    std::thread([shared = shared_] { Resolve(*shared); }).detach();
  } catch (const std::system_error& e) {
    // With no thread to set done, a polling caller would otherwise wait forever.
    shared_->error = std::string("could not start a name lookup: ") + e.what();
    shared_->done.store(true, std::memory_order_release);
  }
}

HostLookup::~HostLookup() = default;

bool HostLookup::done() const { return shared_->done.load(std::memory_order_acquire); }
const std::vector<std::string>& HostLookup::addresses() const { return shared_->addresses; }
const std::string& HostLookup::error() const { return shared_->error; }

namespace {

void Resolve(HostLookup::Shared& s) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, the same address could come back once per type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int failure = getaddrinfo(s.host.c_str(), s.port.c_str(), &hints, &found);
  if (failure != 0) {
    s.error = "Could not resolve host: " + s.host + " (" + gai_strerror(failure) + ")";
  } else {
    for (const addrinfo* a = found; a && s.addresses.size() < kMaxAddresses; a = a->ai_next) {
      char text[NI_MAXHOST];
      // The numeric form needs no reverse lookup; an address that cannot be written out is
      // skipped.
      if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
        s.addresses.emplace_back(text);
      }
    }
    freeaddrinfo(found);
    if (s.addresses.empty()) s.error = "Could not resolve host: " + s.host;
  }
  // Pairs with the acquire in done(), making the results visible to the owner.
  s.done.store(true, std::memory_order_release);
}

}  // namespace
}  // namespace cacao
