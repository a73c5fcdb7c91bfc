/*
 * Sorts item numbers, not items, with a bottom-up merge sort whose runs double in width on each
 * pass until one covers them all.
 */
#include "engine/base/list.h"

#include <numeric>

namespace tide::detail {

// A merge sort never leaves its bounds, whatever the comparer answers.
std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& before) {
  std::vector<int> order(count);
  std::vector<int> merged(count);
  std::iota(order.begin(), order.end(), 0);
  for (int width = 1; width < count; width *= 2) {
    for (int start = 0; start < count; start += 2 * width) {
      const int middle = std::min(start + width, count);
      const int end = std::min(middle + width, count);
      for (int left = start, right = middle, out = start; out < end; ++out) {
        // The right item wins only if it is strictly before the left one, so ties keep their
        // order.
        const bool takeRight = left == middle || (right < end && before(order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace tide::detail
