/*
 * Sends HTTP POSTs in the background and reports only whether each one succeeded. post() gives
 * every request its own thread and keeps the future, callback and thread together in posts_.
 * deliverAnswers() polls those futures and runs the callbacks on its caller's thread, so none runs
 * unless it is called. Destroying an entry requests a stop and joins its thread, which leaves the
 * transfer loop early.
 */
#include "platform/host/curl_client.h"

#include <curl/curl.h>

#include "platform/sdl_handles.h"

namespace park {
namespace {

constexpr long kTimeoutSeconds = 10;

std::size_t discardReply(char*, std::size_t size, std::size_t count, void*) {
  // Returning less than the full size would make curl abort the transfer.
  return size * count;
}

bool transfer(const std::stop_token& stop, const std::string& url, const std::string& body) {
  const Handle<CURL, curl_easy_cleanup> request(curl_easy_init());
  const Handle<CURLM, curl_multi_cleanup> loop(curl_multi_init());
  if (!request || !loop) return false;

  // Certificates are checked by default.
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // curl keeps this pointer without copying, so the body must outlive the transfer; the task's own
  // copy does.
  curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(request.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, discardReply);
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // Does not wait for a hanging name look-up.

  curl_multi_add_handle(loop.get(), request.get());
  // Cuts short a poll that may last a second. Declared after `loop`, it is unregistered before the
  // handle is freed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(loop.get(), nullptr, 0, 1000, nullptr);
  }
  int remaining = 0;
  // Null if a stop ended the loop before the transfer finished, which counts as failure.
  const CURLMsg* const outcome = curl_multi_info_read(loop.get(), &remaining);
  const bool succeeded = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(loop.get(), request.get());
  return succeeded;
}

}  // namespace

void CurlClient::post(const std::string& url, const std::string& body, Completion done) {
  std::packaged_task<bool(std::stop_token)> task(
      [url, body](const std::stop_token& stop) { return transfer(stop, url, body); });
  auto succeeded = task.get_future();
  posts_.push_back({std::move(succeeded), std::move(done), std::jthread(std::move(task))});
}

void CurlClient::deliverAnswers() {
  for (auto post = posts_.begin(); post != posts_.end();) {
    if (post->succeeded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      // The callback may call post(): adding to a std::list leaves this iterator valid.
      post->done(post->succeeded.get());
      post = posts_.erase(post);
    } else {
      ++post;
    }
  }
}

}  // namespace park
