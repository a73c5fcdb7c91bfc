#include "engine/base/heap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "support/runtime_test.h"

namespace tide {
namespace {

using HeapTest = RuntimeTest;

/// A block that the run's heap holds, rather than one mapped apart.
char* Block(size_t size) {
  void* volatile block = std::malloc(size);
  return static_cast<char*>(block);
}

constexpr size_t kMiB = size_t{1} << 20;

/// Whether advice shows in the process's mappings here: an emulator takes it and drops it.
bool AdviceShows() {
  void* area = mmap(nullptr, 4 * kMiB, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return false;
  const bool shows = madvise(area, 4 * kMiB, MADV_HUGEPAGE) == 0 && Heap::LargePagesAdvisedAt(area);
  munmap(area, 4 * kMiB);
  return shows;
}

TEST_F(HeapTest, WhatTheRunMakesLiesOnLargePagesAsTheHeapGrowsAndShrinks) {
  if (!Heap::InUse() || !AdviceShows()) GTEST_SKIP() << "no large pages here";
  // From the heap's top, which may begin just below the first large page advised.
  char* first = Block(8 * kMiB);
  EXPECT_TRUE(Heap::LargePagesAdvisedAt(first + 4 * kMiB));
  std::free(first);

  // Well past what the heap was grown by ahead of use: the next frame advises what it has grown by since, and the
  // large page that its top stood in, which it had only in part.
  RunFrames();
  const char* top = static_cast<char*>(sbrk(0));
  std::vector<char*> blocks;
  for (int i = 0; i < 10; ++i) blocks.push_back(Block(24 * kMiB));
  RunFrames();
  EXPECT_TRUE(Heap::LargePagesAdvisedAt(blocks.back() + 12 * kMiB));
  EXPECT_TRUE(Heap::LargePagesAdvisedAt(top - 1));
  // Given back to the kernel, the top loses its advice; grown again, it gets it anew.
  for (char* block : blocks) std::free(block);
  RunFrames();
  blocks.clear();
  for (int i = 0; i < 10; ++i) blocks.push_back(Block(24 * kMiB));
  RunFrames();
  EXPECT_TRUE(Heap::LargePagesAdvisedAt(blocks.back() + 12 * kMiB));
  for (char* block : blocks) std::free(block);
}

}  // namespace
}  // namespace tide
