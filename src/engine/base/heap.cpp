#include "engine/base/heap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define TIDE_HEAP_ADVICE 1
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TIDE_CHECKING_ALLOCATOR 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TIDE_CHECKING_ALLOCATOR 1
#endif
#endif

namespace tide::Heap {
namespace {

#if defined(TIDE_HEAP_ADVICE) && !defined(TIDE_CHECKING_ALLOCATOR)

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
/// How far ahead of its use the heap grows: more than a stage needs, in address space only until touched.
constexpr int kTopPad = 128 << 20;
/// Blocks below this come from the heap and so from its large pages; glibc's own threshold grows to the same.
constexpr int kMapThreshold = 32 << 20;

/// The heap has been advised in whole large pages up to here; 0 while large pages are not in use.
uintptr_t advisedEnd = 0;

uintptr_t AlignDown(uintptr_t at) { return at & ~(kLargePage - 1); }
uintptr_t AlignUp(uintptr_t at) { return AlignDown(at + kLargePage - 1); }
uintptr_t Break() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

bool KernelHasLargePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  // "always [madvise] never": only "never" chosen leaves advice without effect.
  return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

/// Advises [from, to) in whole large pages; false if the kernel refused.
bool Advise(uintptr_t from, uintptr_t to) {
  from = AlignUp(from);
  to = AlignDown(to);
  if (to <= from) return true;
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
}

#endif

}  // namespace

void UseLargePages() {
#if defined(TIDE_HEAP_ADVICE) && !defined(TIDE_CHECKING_ALLOCATOR)
  static bool done = false;
  if (done) return;
  done = true;
  if (!KernelHasLargePages()) return;
  const uintptr_t start = Break();
  // Fixing the pad fixes glibc's thresholds too, so both are given their grown values.
  if (mallopt(M_MMAP_THRESHOLD, kMapThreshold) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * kTopPad) == 0 ||
      mallopt(M_TOP_PAD, kTopPad) == 0) {
    return;
  }
  // One block that the heap's top cannot hold makes it grow by the pad at once; freed, it leaves the pad untouched
  // but for the block's two headers. Through a volatile, or the compiler drops the pair.
  void* volatile block = malloc(kMapThreshold / 2);
  free(block);
  if (Break() <= start || !Advise(start, Break())) return;
  advisedEnd = AlignDown(Break());
#endif
}

void AdviseGrowth() {
#if defined(TIDE_HEAP_ADVICE) && !defined(TIDE_CHECKING_ALLOCATOR)
  if (advisedEnd == 0) return;
  // Advice goes by whole large pages: the one the break stands in is advised once the heap has grown past it.
  const uintptr_t end = AlignDown(Break());
  // A trimmed heap gave its pages back with their advice; what grows there again is new.
  if (end < advisedEnd || (end > advisedEnd && Advise(advisedEnd, end))) advisedEnd = end;
#endif
}

bool InUse() {
#if defined(TIDE_HEAP_ADVICE) && !defined(TIDE_CHECKING_ALLOCATOR)
  return advisedEnd != 0;
#else
  return false;
#endif
}

bool LargePagesAdvisedAt(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long from = 0;
    unsigned long to = 0;
    // Each mapping's block opens with its range, "from-to perms ...", and ends with its flags.
    if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
      inside = at >= from && at < to;
    } else if (inside && line.starts_with("VmFlags:")) {
      // "hg": the mapping was advised to use large pages.
      return (line + ' ').find(" hg ") != std::string::npos;
    }
  }
  return false;
}

}  // namespace tide::Heap
