#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cacao::test {

// A tiny HTTP server on 127.0.0.1 (a free port chosen by the system) running on its own
// thread for the length of a test. Every connection has its request head read and then gets
// `reply` written as raw bytes, whatever they are, and is closed; a holding server never
// answers and keeps the connection open until it is destroyed. It only ever listens on
// loopback: tests never reach any other machine.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::string reply);
  static constexpr struct Hold {
  } kHold{};
  explicit LoopbackHttpServer(Hold);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string url() const;  // "http://127.0.0.1:PORT/"
  int port() const { return port_; }
  // Request heads received so far.
  int requests() const { return requests_.load(); }
  std::string lastRequest() const;

  // An address on loopback where nothing listens: connecting there is refused.
  static std::string RefusingUrl();

 private:
  void Start();
  void Run();
  void Serve(int client);

  std::string reply_;
  bool hold_ = false;
  int listen_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::string lastRequest_;
  std::vector<int> held_;
  std::thread thread_;
};

// An HTTP/1.1 reply head with the given header lines ("Name: value"), each ended for you.
std::string HttpReplyHead(int status, const std::vector<std::string>& headers);

}  // namespace cacao::test
