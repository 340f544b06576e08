#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpHeadRequest.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScarceMemory.h"

namespace cacao {
namespace {

using test::HttpReplyHead;
using test::LoopbackHttpServer;

// Polls as a frame loop would, with a short pause standing in for the rest of the frame.
// The wall-clock guard only keeps a broken request from hanging the suite.
const HttpReply& Finish(HttpHeadRequest& request) {
  // Twenty seconds is far beyond the longest timeout given to a request here, 5 seconds, so a
  // working request ends by itself first.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.Poll() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // An ASSERT can't be used here, because it returns without a value and this function must return
  // a reply.
  EXPECT_TRUE(request.done());
  return request.reply();
}

// SetUp runs before each test body, so the variable is set before a request exists. The final 1
// makes setenv replace a value that is already there.
class HttpHeadRequestTest : public ::testing::Test {
 protected:
  // Loopback must never go through a proxy, wherever the machine's settings point.
  void SetUp() override { setenv("NO_PROXY", "*", 1); }
};

TEST_F(HttpHeadRequestTest, SendsAHeadAndKeepsTheStatusAndHeaders) {
  LoopbackHttpServer server(HttpReplyHead(200, {"Date: Sun, 06 Nov 1994 08:49:37 GMT", "X-Empty:", "date:  lower  "}));
  HttpHeadRequest request(server.url(), 5.0f);
  const HttpReply& reply = Finish(request);
  EXPECT_FALSE(reply.networkError) << reply.error;
  EXPECT_EQ(reply.status, 200);
  // Names have no case: the first header of the name, however either is written.
  for (const char* name : {"Date", "date", "DATE"}) {
    ASSERT_NE(reply.Header(name), nullptr) << name;
    EXPECT_EQ(*reply.Header(name), "Sun, 06 Nov 1994 08:49:37 GMT") << name;
  }
  EXPECT_EQ(reply.headers[2].first, "date");    // kept as sent
  EXPECT_EQ(reply.headers[2].second, "lower");  // the spaces around a value are not part of it
  ASSERT_NE(reply.Header("X-Empty"), nullptr);
  EXPECT_EQ(*reply.Header("X-Empty"), "");
  EXPECT_EQ(reply.Header("Server"), nullptr);
  EXPECT_EQ(server.lastRequest().rfind("HEAD / HTTP/1.1\r\n", 0), 0u) << server.lastRequest();
}

TEST_F(HttpHeadRequestTest, AnErrorStatusIsAnAnswerNotANetworkError) {
  LoopbackHttpServer server(HttpReplyHead(500, {"Date: Sun, 06 Nov 1994 08:49:37 GMT"}));
  HttpHeadRequest request(server.url(), 5.0f);
  const HttpReply& reply = Finish(request);
  EXPECT_FALSE(reply.networkError);
  EXPECT_EQ(reply.status, 500);
}

TEST_F(HttpHeadRequestTest, OnlyTheFinalReplysHeadersAreKept) {
  // A 100 reply is interim and the real one follows on the same connection. Its Date must be
  // dropped, or two headers would be left and a search for Date could find the wrong one.
  LoopbackHttpServer server(HttpReplyHead(100, {"Date: Mon, 01 Jan 2001 00:00:00 GMT"}) +
                            HttpReplyHead(204, {"Date: Sun, 06 Nov 1994 08:49:37 GMT"}));
  HttpHeadRequest request(server.url(), 5.0f);
  const HttpReply& reply = Finish(request);
  EXPECT_EQ(reply.status, 204);
  ASSERT_EQ(reply.headers.size(), 1u);
  EXPECT_EQ(reply.headers[0].second, "Sun, 06 Nov 1994 08:49:37 GMT");
}

struct Broken {
  const char* why;
  std::string reply;
};

// Replies of any size or shape end as a network error, with nothing kept of their headers.
TEST_F(HttpHeadRequestTest, RepliesThatAreNotHttpOrTooLargeAreNetworkErrors) {
  const Broken cases[] = {
      {"garbage", "\x01\x02garbage\xff\r\n\r\n"},
      {"nothing at all", ""},
      {"a status line cut short", "HTTP/1.1 2"},
      {"a megabyte of headers", HttpReplyHead(200, {"X-Big: " + std::string(1 << 20, 'a')})},
      {"thousands of header lines",
       [] {
         std::string many = "HTTP/1.1 200 OK\r\n";
         for (int i = 0; i < 5000; ++i) many += "X-" + std::to_string(i) + ": 1\r\n";
         return many + "\r\n";
       }()},
      {"binary headers", "HTTP/1.1 200 OK\r\n" + std::string(40000, '\0') + "\r\n\r\n"},
  };
  for (const Broken& c : cases) {
    LoopbackHttpServer server(c.reply);
    HttpHeadRequest request(server.url(), 2.0f);
    const HttpReply& reply = Finish(request);
    EXPECT_TRUE(reply.networkError) << c.why;
    EXPECT_EQ(reply.status, 0) << c.why;
    EXPECT_TRUE(reply.headers.empty()) << c.why;
    EXPECT_FALSE(reply.error.empty()) << c.why;
  }
}

// curl calls the header function from its own C code: a header line that finds no memory to be
// kept in fails that request alone, with the reason logged once, and the next request works.
TEST_F(HttpHeadRequestTest, AHeaderThatFindsNoMemoryFailsTheRequestAndNothingElse) {
  LogCapture capture;
  LoopbackHttpServer server(
      HttpReplyHead(200, {"Date: Sun, 06 Nov 1994 08:49:37 GMT", "X-Long: " + std::string(20000, 'a')}));
  HttpHeadRequest request(server.url(), 5.0f);
  {
    const test::ScarceMemory scarce(16 * 1024);  // the long value's copy is the one that fails
    const HttpReply& reply = Finish(request);
    EXPECT_GT(scarce.refused(), 0);
    EXPECT_TRUE(reply.networkError);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(reply.headers.empty());
    EXPECT_EQ(reply.error, "the reply's headers could not be kept: std::bad_alloc");
  }
  EXPECT_EQ(capture.Count("could not keep its reply's headers: std::bad_alloc"), 1);

  HttpHeadRequest again(server.url(), 5.0f);
  const HttpReply& reply = Finish(again);
  EXPECT_FALSE(reply.networkError) << reply.error;
  ASSERT_NE(reply.Header("X-Long"), nullptr);
  EXPECT_EQ(reply.Header("X-Long")->size(), 20000u);
}

TEST_F(HttpHeadRequestTest, ARefusedConnectionIsANetworkError) {
  HttpHeadRequest request(LoopbackHttpServer::RefusingUrl(), 5.0f);
  const HttpReply& reply = Finish(request);
  EXPECT_TRUE(reply.networkError);
  EXPECT_FALSE(reply.error.empty());
}

TEST_F(HttpHeadRequestTest, AnAddressThatIsNotHttpIsANetworkError) {
  // No server is needed, as these must fail by their form or scheme. The file address names
  // something that exists on a usual Unix system, so a client that followed it could succeed.
  for (const char* url : {"", "ftp://127.0.0.1/", "file:///etc/passwd", "not a url"}) {
    HttpHeadRequest request(url, 5.0f);
    const HttpReply& reply = Finish(request);
    EXPECT_TRUE(reply.networkError) << url;
  }
}

TEST_F(HttpHeadRequestTest, AServerThatNeverAnswersTimesOut) {
  LoopbackHttpServer server(LoopbackHttpServer::kHold);
  HttpHeadRequest request(server.url(), 0.2f);
  EXPECT_FALSE(request.Poll());  // in flight: the poll came straight back
  const HttpReply& reply = Finish(request);
  EXPECT_TRUE(reply.networkError);
  EXPECT_NE(reply.error.find("timed out"), std::string::npos) << reply.error;
  // One request at the server shows that the timeout did not lead to a retry.
  EXPECT_EQ(server.requests(), 1);
}

TEST_F(HttpHeadRequestTest, DestroyingARequestInFlightClosesIt) {
  LoopbackHttpServer server(LoopbackHttpServer::kHold);
  // Held by pointer so that it can be destroyed in the middle of the test, while the server is
  // still alive.
  auto request = std::make_unique<HttpHeadRequest>(server.url(), 5.0f);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits until the server has seen the request; destroying it sooner might end it before it had
  // connected.
  while (server.requests() == 0 && std::chrono::steady_clock::now() < give_up) {
    EXPECT_FALSE(request->Poll());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(server.requests(), 1);
  request.reset();
}

}  // namespace
}  // namespace cacao
