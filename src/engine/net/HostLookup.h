#pragma once
#include <memory>
#include <string>
#include <vector>

namespace cacao {

// Finds the addresses of a host name on a thread of its own. A name lookup can hang for many
// seconds on a bad network, and the system's lookup cannot be interrupted: so nobody ever
// waits for this thread. The frame loop asks done() once a frame, and a lookup given up on
// (the object destroyed) finishes in the background and frees itself.
class HostLookup {
 public:
  HostLookup(std::string host, std::string port);
  ~HostLookup();
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;

  bool done() const;
  // Once done: the addresses as numeric text (IPv6 without brackets), or why there are none.
  const std::vector<std::string>& addresses() const;
  const std::string& error() const;

  struct Shared;  // what the lookup thread and the owner both hold; outlives whichever ends first

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace cacao
