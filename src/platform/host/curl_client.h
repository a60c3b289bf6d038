#pragma once

#include <future>
#include <list>
#include <thread>

#include "engine/platform.h"

namespace park {

/// Each post runs on a thread of its own, and is abandoned at once when the client is destroyed.
class CurlClient : public HttpClient {
 public:
  void post(const std::string& url, const std::string& body, Completion done) override;
  void deliverAnswers() override;

 private:
  struct Post {
    std::future<bool> succeeded;
    Completion done;
    std::jthread worker;
  };

  std::list<Post> posts_;
};

}  // namespace park
