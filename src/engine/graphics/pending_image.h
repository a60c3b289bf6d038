#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/image.h"

namespace park {

class ImageCodec;

/// A file's pixels, decoded once by whichever thread needs them first.
class PendingImage {
 public:
  PendingImage(const ImageCodec& codec, std::string path);

  /// Decodes, or waits for the thread that is doing so. Empty if the file does not decode.
  const Image& get() const { return image_.get(); }
  bool isReady() const { return image_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

 private:
  std::shared_future<Image> image_;
};

/// A few threads that decode pictures ahead of need, first come first served.
class DecoderPool {
 public:
  DecoderPool();

  /// A picture that nobody holds any more when its turn comes is skipped.
  void enqueue(std::weak_ptr<const PendingImage> image);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::weak_ptr<const PendingImage>> queue_;
  std::vector<std::jthread> threads_;
};

}  // namespace park
