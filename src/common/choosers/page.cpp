/*
 * Works out once, at construction, all that follows from a page number and a record count.
 */
#include "common/choosers/page.h"

#include <algorithm>

namespace park {

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : curentPageNo_(curentPageNo),
      pageRecordCount_(pageRecordCount),
      recordCount_(recordCount),
      scopeSize_(scopeSize) {
  calcuate();
}

void Page::calcuate() {
  // Rounds up: 10 records at 4 a page give 13 / 4 = 3 pages.
  pageCount_ = (recordCount_ + pageRecordCount_ - 1) / pageRecordCount_;
  pageRecordNo_ = pageRecordCount_ * (curentPageNo_ - 1);
  first_ = 1;
  last_ = pageCount_;
  next_ = std::min(curentPageNo_ + 1, pageCount_);
  prev_ = std::max(curentPageNo_ - 1, 1);

  scopeStart_ = std::max(curentPageNo_ - scopeSize_ / 2, 1);
  scopeLast_ = std::min(scopeStart_ + scopeSize_, pageCount_);
  // Near the end the window is widened backwards: for page 10 of 12 and a scope of 10, 5 to 12
  // becomes 2 to 12.
  if (scopeLast_ - scopeStart_ < scopeSize_) scopeStart_ = std::max(scopeLast_ - scopeSize_, 1);
}

}  // namespace park
