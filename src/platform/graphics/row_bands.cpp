#include "platform/graphics/row_bands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace park {
namespace {

/// Below this many pixels, sharing the rows costs more than it saves.
constexpr long kLeastShared = 1L << 16;
/// More bands than threads, so that one that is slow to start does not hold up the rest.
constexpr int kBandsPerThread = 4;
/// A thread that is woken takes longer than many jobs do; the jobs of a frame come close together, so a
/// thread that has done one looks out for the next for this long before it sleeps. Longer costs more of a
/// core in a window than it saves.
constexpr std::chrono::microseconds kAwake{25};

/// Whether this thread is doing a band, in which a job of its own runs alone.
thread_local bool inBand = false;

/// Waits until `done` holds, looking out for it for kAwake first; gives whether it does.
bool lookOut(const auto& done) {
  const auto until = std::chrono::steady_clock::now() + kAwake;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
#if defined(__SSE2__)
    _mm_pause();
#endif
  }
  return true;
}

class BandWorkers {
 public:
  static BandWorkers& shared() {
    static BandWorkers workers;
    return workers;
  }

  bool run(int rows, const std::function<void(int, int)>& work) {
    const std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock() || threads_.empty()) return false;
    std::unique_lock lock(mutex_);
    job_ = &work;
    rows_ = rows;
    bands_ = std::min(rows, static_cast<int>(threads_.size() + 1) * kBandsPerThread);
    next_ = 0;
    finished_ = 0;
    ++posted_;
    wake_.notify_all();
    while (doBand(lock)) {
    }
    lock.unlock();
    lookOut([&] { return finished_.load() == bands_; });
    lock.lock();
    done_.wait(lock, [&] { return finished_.load() == bands_; });
    job_ = nullptr;
    return true;
  }

 private:
  BandWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = cores > 1 ? std::min(cores - 1, 3U) : 0;
    for (unsigned i = 0; i < helpers; ++i) {
      threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
  }

  ~BandWorkers() {
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
  }

  /// Takes the next band of the job, if any is left, and does it with the lock released.
  bool doBand(std::unique_lock<std::mutex>& lock) {
    if (!job_ || next_ >= bands_) return false;
    const int band = next_++;
    const std::function<void(int, int)>& work = *job_;
    const int first = static_cast<int>(static_cast<long>(rows_) * band / bands_);
    const int end = static_cast<int>(static_cast<long>(rows_) * (band + 1) / bands_);
    lock.unlock();
    inBand = true;
    work(first, end);
    inBand = false;
    lock.lock();
    if (++finished_ == bands_) done_.notify_one();
    return true;
  }

  void serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      while (doBand(lock)) {
      }
      const unsigned seen = posted_.load();
      lock.unlock();
      const bool posted = lookOut([&] { return posted_.load() != seen; });
      lock.lock();
      if (!posted) wake_.wait(lock, stop, [&] { return job_ && next_ < bands_; });
    }
  }

  /// Held by the thread whose job is under way.
  std::mutex busy_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(int, int)>* job_ = nullptr;
  int rows_ = 0;
  int bands_ = 0;
  int next_ = 0;
  std::atomic<int> finished_ = 0;
  /// How many jobs have been given.
  std::atomic<unsigned> posted_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace

void inRowBands(int rows, long pixels, const std::function<void(int first, int end)>& work) {
  if (rows <= 0) return;
  if (pixels < kLeastShared || rows < 2 || inBand || !BandWorkers::shared().run(rows, work)) work(0, rows);
}

}  // namespace park
