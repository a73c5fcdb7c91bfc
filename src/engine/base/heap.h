#pragma once

namespace tide {

/// The main heap on large pages. A crowd's units, their trees, machines and models are small objects made one after
/// another and read each frame; on pages of 4 KiB a few hundred units already need more translations than the
/// processor keeps, and every frame pays for walking the page tables again. The heap is grown well ahead of use and
/// the kernel is asked to back it with pages of 2 MiB where it can; nothing else about allocation changes.
namespace Heap {

/// Once for the process, before the stage's objects are made. Does nothing where the kernel or the allocator has no
/// such pages, or where a checking allocator has taken over the heap.
void UseLargePages();

/// Asks for large pages over what the heap has grown by since; cheap enough for every frame.
void AdviseGrowth();

/// Whether the heap is being advised: false until `UseLargePages` succeeds, and wherever it can't.
bool InUse();

/// Whether the part of the heap that holds `address` has been asked to be backed by large pages (for tests).
bool LargePagesAdvisedAt(const void* address);

}  // namespace Heap
}  // namespace tide
