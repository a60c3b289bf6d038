#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace park {

class ImageCodec;

/// A file's pixels, decoded once by whichever thread needs them first.
class PendingImage {
 public:
  /// A picture shown at `viewSize` that has at least twice `density` pixels to a unit of the view is halved
  /// until it has fewer, so that memory follows the window; where it has a copy at half its size at
  /// `halfPath`, that copy is read instead. An empty `viewSize` keeps every pixel.
  PendingImage(const ImageCodec& codec, std::string path, Size viewSize = {}, int density = 1,
               std::string halfPath = {});

  /// Decodes, or waits for the thread that is doing so. Empty if the file does not decode.
  const Image& get() const { return decoded_.get().image; }
  bool isReady() const { return decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// The size of the pixels of the file at `path`, and how often they were halved; these wait too.
  Size fileSize() const { return decoded_.get().fileSize; }
  int halvings() const { return decoded_.get().halvings; }

 private:
  struct Decoded {
    Image image;
    Size fileSize;
    int halvings = 0;
  };

  std::shared_future<Decoded> decoded_;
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
