#include "engine/graphics/pending_image.h"

#include <algorithm>

#include "engine/platform.h"

namespace park {

PendingImage::PendingImage(const ImageCodec& codec, std::string path, Size viewSize, int density)
    : decoded_(std::async(std::launch::deferred, [&codec, path = std::move(path), viewSize, density] {
        Decoded decoded{codec.decode(path).value_or(Image{})};
        decoded.fileSize = decoded.image.size();
        decoded.halvings = halvingsFor(decoded.fileSize, viewSize, density);
        for (int i = 0; i < decoded.halvings; ++i) decoded.image = halved(decoded.image);
        return decoded;
      })) {}

DecoderPool::DecoderPool() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
  for (unsigned i = 0; i < count; ++i)
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void DecoderPool::enqueue(std::weak_ptr<const PendingImage> image) {
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(image));
  queued_.notify_one();
}

void DecoderPool::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const std::weak_ptr<const PendingImage> next = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    if (const auto image = next.lock()) image->get();
    lock.lock();
  }
}

}  // namespace park
