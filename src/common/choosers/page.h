#pragma once

namespace park {

/// One page of a paged list. Pages and records count from 1; the page shows the records after
/// `getPageRecordNo()`.
class Page {
 public:
  Page(int curentPageNo, int recordCount, int pageRecordCount = 4, int scopeSize = 10);

  int getCurentPageNo() const { return curentPageNo_; }
  int getPageRecordCount() const { return pageRecordCount_; }
  int getRecordCount() const { return recordCount_; }
  int getScopeSize() const { return scopeSize_; }
  int getPageCount() const { return pageCount_; }
  int getPageRecordNo() const { return pageRecordNo_; }
  int getFirst() const { return first_; }
  int getLast() const { return last_; }
  int getNext() const { return next_; }
  int getPrev() const { return prev_; }
  int getScopeStart() const { return scopeStart_; }
  int getScopeLast() const { return scopeLast_; }

 private:
  /// Derives the other eight values from the four of the constructor.
  void calcuate();

  int curentPageNo_;
  int pageRecordCount_;
  int recordCount_;
  /// The width of the window of page numbers, `scopeStart_` to `scopeLast_`, around the current page.
  int scopeSize_;
  int pageCount_ = 0;
  int pageRecordNo_ = 0;
  int first_ = 0;
  int last_ = 0;
  int next_ = 0;
  int prev_ = 0;
  int scopeStart_ = 0;
  int scopeLast_ = 0;
};

}  // namespace park
