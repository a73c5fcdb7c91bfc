/*
 * Keeps each node in two structures at once: a doubly linked list in insertion order and a singly
 * linked chain per hash bucket.
 */
#include "engine/base/map.h"

namespace tide::detail {

void MapBase::clear() {
  // Emptied first: a value's destructor may look at the map.
  MapNode* node = std::exchange(first_, nullptr);
  delete[] std::exchange(buckets_, nullptr);
  last_ = nullptr;
  bucketBits_ = count_ = 0;
  while (node) delete std::exchange(node, node->next);
}

void MapBase::Link(MapNode* node, size_t hash) {
  node->hash = hash;
  node->previous = last_;
  (last_ ? last_->next : first_) = node;
  last_ = node;
  ++count_;

  MapNode* unhashed = node;
  // The first node makes 4 buckets and the fifth makes 16. Growing rechains the whole list from
  // first_; otherwise only the new node, whose next is null, is chained.
  if (!buckets_ || count_ > (1 << bucketBits_)) {
    bucketBits_ += 2;
    delete[] buckets_;
    buckets_ = new MapNode*[size_t{1} << bucketBits_]();
    unhashed = first_;
  }
  for (; unhashed; unhashed = unhashed->next) {
    unhashed->nextInBucket = std::exchange(buckets_[BucketIndex(unhashed->hash)], unhashed);
  }
}

void MapBase::Erase(MapNode* node) {
  // Walking the links instead of the nodes lets the head of a chain be unlinked like the rest. The
  // node must be in this map.
  MapNode** link = &buckets_[BucketIndex(node->hash)];
  while (*link != node) link = &(*link)->nextInBucket;
  *link = node->nextInBucket;
  (node->previous ? node->previous->next : first_) = node->next;
  (node->next ? node->next->previous : last_) = node->previous;
  --count_;
  delete node;
}

void MapBase::Swap(MapBase& other) noexcept {
  std::swap(first_, other.first_);
  std::swap(last_, other.last_);
  std::swap(buckets_, other.buckets_);
  std::swap(bucketBits_, other.bucketBits_);
  std::swap(count_, other.count_);
}

void MapBase::ThrowMissingKey() { throw Error("The key is not in the map"); }

}  // namespace tide::detail
