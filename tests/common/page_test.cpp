/*
 * Checks the paging arithmetic of Page against a table of worked results.
 */
#include "common/choosers/page.h"

#include <array>

#include <gtest/gtest.h>

namespace park {
namespace {

TEST(Page, DerivesItsNeighboursAndItsWindow) {
  // Page 8 of 80 records, 4 to a page, has 28 records before it. Its window of 10 runs from 8 - 5
  // = 3 to 13; for page 20 it is held at the last page and becomes 10 to 20.
  const struct {
    Page page;
    /// Page count, records before, previous, next, window start, window end.
    std::array<int, 6> expected;
  } cases[] = {
      {{1, 24, 12, 10}, {2, 0, 1, 2, 1, 2}}, {{2, 24, 12, 10}, {2, 12, 1, 2, 1, 2}},
      {{1, 25, 12, 10}, {3, 0, 1, 2, 1, 3}}, {{1, 0, 12, 10}, {0, 0, 1, 0, 1, 0}},
      {{6, 80}, {20, 20, 5, 7, 1, 11}},      {{8, 80}, {20, 28, 7, 9, 3, 13}},
      {{20, 80}, {20, 76, 19, 20, 10, 20}},  {{8, 80, 4, 5}, {20, 28, 7, 9, 6, 11}},
  };
  for (const auto& [page, expected] : cases) {
    EXPECT_EQ((std::array{page.getPageCount(), page.getPageRecordNo(), page.getPrev(), page.getNext(),
                          page.getScopeStart(), page.getScopeLast()}),
              expected);
  }
}

}  // namespace
}  // namespace park
