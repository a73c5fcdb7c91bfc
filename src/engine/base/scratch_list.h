#pragma once

#include <utility>
#include <vector>

#include "engine/base/list.h"

namespace tide {

/// Lends an empty list that keeps its room from one use to the next, for a list that a frame builds, walks and
/// drops. A use inside another (a callback that comes back) gets a list of its own. The list is emptied when it
/// is given back.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    std::vector<List<T>>& spare = Spare();
    if (spare.empty()) return;
    list_ = std::move(spare.back());
    spare.pop_back();
  }
  ~ScratchList() {
    list_.clear();
    Spare().push_back(std::move(list_));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  List<T>& operator*() { return list_; }
  List<T>* operator->() { return &list_; }

 private:
  static std::vector<List<T>>& Spare() {
    thread_local std::vector<List<T>> spare;
    return spare;
  }

  List<T> list_;
};

}  // namespace tide
