#pragma once
#include <string>

namespace cacao {

// The attribution service, kept on the machine: its start and every tracked event token
// go to the events log as "attribution" events.
class Attribution {
 public:
  struct Config {
    std::string appToken;
    bool sandbox = false;  // a developer's run (--debug) reports to the sandbox environment
  };

  static void Start(const Config& config);
  static bool started();
  static const Config& config();
  static void TrackEvent(const std::string& eventToken);
};

}  // namespace cacao
