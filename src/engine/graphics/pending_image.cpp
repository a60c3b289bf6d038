/*
 * Decodes pictures at most once each, shrunk to what their shown size needs, either ahead of time
 * on pool threads or on the thread that first calls get(). The work is a deferred future: nothing
 * runs until someone asks, and later callers wait for that result. The codec is captured by
 * reference and must outlive the decoding.
 */
#include "engine/graphics/pending_image.h"

#include <algorithm>

#include "engine/platform.h"

namespace park {

PendingImage::PendingImage(const ImageCodec& codec, std::string path, Size viewSize, int density,
                           std::string halfPath)
    : decoded_(std::async(std::launch::deferred, [&codec, path = std::move(path), viewSize, density,
                                                  halfPath = std::move(halfPath)] {
        Decoded decoded;
        // The copy is only trusted as far as its file reads; whatever its size, it is shown at `viewSize`.
        const std::optional<Size> whole = halfPath.empty() ? std::nullopt : codec.peekSize(path);
        // The half-size copy is read only if at least one halving is due anyway, and it counts as
        // that one.
        if (whole && halvingsFor(*whole, viewSize, density) > 0) {
          decoded = {codec.decode(halfPath).value_or(Image{}), *whole, 1};
        }
        // Reached with no pixels when there was no suitable copy or it did not decode.
        if (decoded.image.pixels.empty()) {
          decoded = {codec.decode(path).value_or(Image{})};
          decoded.fileSize = decoded.image.size();
        }
        const int more = halvingsFor(decoded.image.size(), viewSize, density);
        for (int i = 0; i < more; ++i) decoded.image = halved(decoded.image);
        decoded.halvings += more;
        // Here rather than where it is first drawn, which would be a frame late.
        bleedEdges(decoded.image);
        return decoded;
      })) {}

DecoderPool::DecoderPool() {
  // hardware_concurrency() may return 0 when the count is unknown.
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
  // When a stop is requested while pictures are queued, the wait still returns true; the second
  // test ends the thread without working them off.
  while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const std::weak_ptr<const PendingImage> next = std::move(queue_.front());
    queue_.pop_front();
    // Decoding runs without the lock, so other threads can enqueue and fetch meanwhile.
    lock.unlock();
    if (const auto image = next.lock()) image->get();
    lock.lock();
  }
}

}  // namespace park
