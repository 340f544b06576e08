/*
 * Answers connections one at a time on a single thread. Start binds, listens, opens a pipe and
 * launches Run, which accepts clients and hands them to Serve. Both poll the pipe beside their
 * sockets, so one byte from the destructor ends either wait. The last request is shared under a
 * mutex and the request count is atomic.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace cacao::test {
namespace {

int BindLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, which getsockname then reads back.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("bind on 127.0.0.1 failed");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string reply) : reply_(std::move(reply)) { Start(); }

LoopbackHttpServer::LoopbackHttpServer(Hold) : hold_(true) { Start(); }

void LoopbackHttpServer::Start() {
  listen_ = BindLoopback(port_);
  if (listen(listen_, 16) != 0 || pipe(wake_) != 0) throw std::runtime_error("listen failed");
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  const char byte = 1;
  // Nobody reads this byte, so the pipe stays readable: Serve breaks off on it, and Run then sees
  // it too and returns.
  [[maybe_unused]] const ssize_t woken = write(wake_[1], &byte, 1);
  // The join must come before the closing, since the thread still uses these descriptors and held_
  // has no lock.
  thread_.join();
  for (int fd : held_) close(fd);
  close(listen_);
  close(wake_[0]);
  close(wake_[1]);
}

std::string LoopbackHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string LoopbackHttpServer::lastRequest() const {
  std::lock_guard lock(mutex_);
  return lastRequest_;
}

std::string LoopbackHttpServer::RefusingUrl() {
  int port = 0;
  const int fd = BindLoopback(port);  // bound but never listening: connections are refused
  close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LoopbackHttpServer::Run() {
  for (;;) {
    pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents) return;
    if (fds[0].revents & POLLIN) {
      const int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) Serve(client);
    }
  }
}

void LoopbackHttpServer::Serve(int client) {
  std::string head;
  char buffer[4096];
  // The limit is checked before each read, so a head can reach 65535 + 4096 = 69631 bytes.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd fds[2] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    // Two seconds of silence end the reading; whatever came, even nothing, still counts as a
    // request.
    if (poll(fds, 2, 2000) <= 0 || fds[1].revents) break;
    const ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  {
    std::lock_guard lock(mutex_);
    lastRequest_ = head;
  }
  // Raised after the text is stored, so a test that sees the new count can read that request.
  requests_.fetch_add(1);
  if (hold_) {
    held_.push_back(client);
    return;
  }
  std::size_t sent = 0;
  while (sent < reply_.size()) {
    pollfd fds[2] = {{client, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, 2000) <= 0 || fds[1].revents) break;
    // May take only part of the reply, hence the loop. Without MSG_NOSIGNAL, a client that hung up
    // would end the test process with SIGPIPE.
    const ssize_t n = send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the client gave up (as it should on a reply too large to keep)
    sent += static_cast<std::size_t>(n);
  }
  close(client);
}

std::string HttpReplyHead(int status, const std::vector<std::string>& headers) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") + "\r\n";
  for (const auto& line : headers) head += line + "\r\n";
  return head + "\r\n";
}

}  // namespace cacao::test
