/*
 * Plays the server side of one HTTP exchange in step with the test. The constructor listens on a
 * free loopback port and puts its address in url; receive() accepts a connection and reads its
 * request, and answer() replies on that same connection and closes it. So receive() has to come
 * before answer(), with client_ carrying the connection from one to the other.
 */
#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace park {

/// An HTTP server on loopback that the test works by hand, one request at a time.
class LoopbackServer {
 public:
  LoopbackServer() {
    // No port is given, so it is zero and the system picks a free one; getsockname reads back
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    url = concat("http://127.0.0.1:", ntohs(address.sin_port));
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    close(client_);
    close(listener_);
  }

  /// Reads a request up to the end of its body.
  std::string receive() {
    if (!isReadable(listener_)) return {};
    client_ = accept(listener_, nullptr, nullptr);
    std::string request;
    char byte = 0;
    const auto more = [&] { return isReadable(client_) && read(client_, &byte, 1) == 1; };
    while (!request.ends_with("\r\n\r\n") && more()) request += byte;
    // 15 is the length of "Content-Length:"; stoi skips the blank after it.
    int length = std::stoi(request.substr(request.find("Content-Length:") + 15));
    while (length-- > 0 && more()) request += byte;
    return request;
  }

  void answer(int status) {
    const std::string reply = concat("HTTP/1.1 ", status, " Status\r\nContent-Length: 2\r\n\r\nno");
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Back to -1, so that the destructor does not close the same descriptor number a second time.
    close(std::exchange(client_, -1));
  }

  std::string url;

 private:
  static bool isReadable(int socket) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    // Waits ten seconds at most, so a client that stays silent cannot hang the test.
    return poll(&wanted, 1, 10'000) == 1;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
};

}  // namespace park
