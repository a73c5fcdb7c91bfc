/*
 * Provides a hash map and a set that are walked in insertion order. An untyped base owns the nodes
 * and their links, while the template on top creates typed nodes, compares keys and casts back. A
 * lookup hashes the key, picks a bucket and follows its chain; an insertion also appends the node
 * to the walk. The set is a thin layer over the map, with its values as keys.
 */
#pragma once

#include <initializer_list>

#include "engine/base/list.h"

namespace tide {

namespace detail {

// The destructor is virtual so that the untyped base can delete a node together with the key and
// value it holds.
struct MapNode {
  virtual ~MapNode() = default;
  MapNode* previous = nullptr;
  MapNode* next = nullptr;
  MapNode* nextInBucket = nullptr;
  // Kept so that growing the table can rechain nodes without seeing their keys.
  size_t hash = 0;
};

/// The links of a `Map`, which do not depend on what it holds.
class MapBase {
 public:
  int count() const { return count_; }
  size_t size() const { return static_cast<size_t>(count_); }
  bool empty() const { return count_ == 0; }
  void clear();

 protected:
  MapBase() = default;
  MapBase(MapBase&& other) noexcept { Swap(other); }
  ~MapBase() { clear(); }

  // Without buckets the index must not be computed: bucketBits_ is 0 then, and shifting by 64 is
  // undefined.
  MapNode* Bucket(size_t hash) const { return buckets_ ? buckets_[BucketIndex(hash)] : nullptr; }
  void Link(MapNode* node, size_t hash);
  void Erase(MapNode* node);
  void Swap(MapBase& other) noexcept;
  [[noreturn]] static void ThrowMissingKey();

  MapNode* first_ = nullptr;

 private:
  // Takes the top bits of the product, so the index fits the table: with bucketBits_ 2 the shift
  // is 62 and the result lies between 0 and 3.
  size_t BucketIndex(size_t hash) const { return (hash * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_); }

  MapNode* last_ = nullptr;
  MapNode** buckets_ = nullptr;
  int bucketBits_ = 0;
  int count_ = 0;
};

}  // namespace detail

/// A hash map that is walked in insertion order: `for (auto& [key, value] : map)`.
/// References to its entries stay valid until that entry is removed.
template <class K, class V>
class Map : public detail::MapBase {
 public:
  struct Entry {
    // Constant because changing it would leave the node in the wrong bucket.
    const K key;
    V value;
  };

 private:
  struct Node final : detail::MapNode {
    explicit Node(const K& key) : entry{key, V()} {}
    Entry entry;
  };

  template <class E>
  struct Iterator {
    E& operator*() const { return static_cast<Node*>(node)->entry; }
    E* operator->() const { return &**this; }
    // Reads the current node's link, so the loop's body must not remove the entry it stands on;
    // entries appended meanwhile are still reached.
    Iterator& operator++() {
      node = node->next;
      return *this;
    }
    bool operator==(const Iterator&) const = default;
    detail::MapNode* node;
  };

 public:
  using value_type = Entry;
  using iterator = Iterator<Entry>;
  using const_iterator = Iterator<const Entry>;

  Map() = default;
  Map(std::initializer_list<Entry> entries) {
    // For a repeated key the last value wins, at the first one's place: a 1, b 2, a 3 is walked as
    // a 3, b 2.
    for (const Entry& entry : entries) (*this)[entry.key] = entry.value;
  }
  Map(const Map& other) : MapBase() {
    for (const Entry& entry : other) (*this)[entry.key] = entry.value;
  }
  Map(Map&&) noexcept = default;
  // Taking the argument by value covers copying, moving and self-assignment; the old entries go
  // when `other` is destroyed.
  Map& operator=(Map other) noexcept {
    Swap(other);
    return *this;
  }
  Map Copy() const { return *this; }

  iterator begin() { return {first_}; }
  iterator end() { return {nullptr}; }
  const_iterator begin() const { return {first_}; }
  const_iterator end() const { return {nullptr}; }

  /// The value under `key`, added as a default one if it is missing.
  V& operator[](const K& key) {
    Node* node = FindNode(key);
    if (!node) Link(node = new Node(key), std::hash<K>()(key));
    return node->entry.value;
  }
  /// Throws if the key is missing.
  V& At(const K& key) {
    Node* node = FindNode(key);
    if (!node) ThrowMissingKey();
    return node->entry.value;
  }
  const V& At(const K& key) const { return const_cast<Map*>(this)->At(key); }
  V* Find(const K& key) {
    Node* node = FindNode(key);
    return node ? &node->entry.value : nullptr;
  }
  const V* Find(const K& key) const { return const_cast<Map*>(this)->Find(key); }
  V Get(const K& key, V defaultValue = V()) const {
    const V* value = Find(key);
    return value ? *value : defaultValue;
  }
  bool Contains(const K& key) const { return FindNode(key) != nullptr; }

  /// False, with nothing changed, if the key is there already.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    (*this)[key] = static_cast<V&&>(value);
    return true;
  }
  bool Remove(const K& key) {
    Node* node = FindNode(key);
    if (node) Erase(node);
    return node != nullptr;
  }

  List<K> Keys() const {
    List<K> keys;
    // A list of bools is stored in a deque, which has no reserve.
    if constexpr (requires { keys.reserve(size()); }) keys.reserve(size());
    for (const Entry& entry : *this) keys.push_back(entry.key);
    return keys;
  }
  List<V> Values() const {
    List<V> values;
    if constexpr (requires { values.reserve(size()); }) values.reserve(size());
    for (const Entry& entry : *this) values.push_back(entry.value);
    return values;
  }

  /// Equal entries in equal order.
  bool operator==(const Map& other) const { return Keys() == other.Keys() && Values() == other.Values(); }

 private:
  Node* FindNode(const K& key) const {
    const size_t hash = std::hash<K>()(key);
    for (detail::MapNode* node = Bucket(hash); node; node = node->nextInBucket) {
      // Comparing the stored hashes first spares key comparisons in a shared bucket; keys that are
      // equal must hash alike to be found.
      if (node->hash == hash && static_cast<Node*>(node)->entry.key == key) return static_cast<Node*>(node);
    }
    return nullptr;
  }
};

/// Distinct values, walked in insertion order. An array in JSON.
template <class T>
class Set {
  struct Iterator {
    const T& operator*() const { return entry->key; }
    Iterator& operator++() {
      ++entry;
      return *this;
    }
    bool operator==(const Iterator&) const = default;
    typename Map<T, bool>::const_iterator entry;
  };

 public:
  Set() = default;
  Set(std::initializer_list<T> values) {
    for (const T& value : values) Add(value);
  }

  Iterator begin() const { return {values_.begin()}; }
  Iterator end() const { return {values_.end()}; }
  int count() const { return values_.count(); }
  bool empty() const { return values_.empty(); }
  void clear() { values_.clear(); }

  /// False if the value was there already.
  bool Add(const T& value) { return values_.TryAdd(value, true); }
  bool Remove(const T& value) { return values_.Remove(value); }
  bool Contains(const T& value) const { return values_.Contains(value); }
  List<T> ToList() const { return values_.Keys(); }

 private:
  // The bool carries nothing; only the keys count.
  Map<T, bool> values_;
};

}  // namespace tide
