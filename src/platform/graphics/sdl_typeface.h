#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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

 private:
  struct Font;

  std::unique_ptr<Font> font_;
  float lineHeight_ = 1;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace park
