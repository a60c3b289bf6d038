#pragma once

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"

namespace park {

/// If the font file cannot be read, texts keep a plausible size but stay blank.
class SdlTypeface : public Typeface {
 public:
  explicit SdlTypeface(const std::string& path);
  ~SdlTypeface() override;

  float advance(char32_t character) override;
  float lineHeight() const override { return lineHeight_; }
  Image rasterise(const std::string& line, int emPixels) override;
  /// Rasterises on a thread of its own, beside the others.
  std::shared_future<Image> rasteriseAhead(const std::string& line, int emPixels) override;

 private:
  struct Font;

  std::unique_ptr<Font> takeFont();
  void giveBack(std::unique_ptr<Font> font);

  std::string path_;
  bool readable_ = false;
  /// The font is opened again for each line rasterised at the same time, up to a few, since each can draw
  /// only one line at a time. These wait for the next.
  std::mutex mutex_;
  std::condition_variable given_;
  std::vector<std::unique_ptr<Font>> idle_;
  int opened_ = 0;
  float lineHeight_ = 1;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace park
