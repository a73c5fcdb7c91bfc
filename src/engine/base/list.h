#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/base/object.h"

namespace tide {

namespace detail {
/// The stable order of `count` items. Safe with any `before`, consistent or not.
std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& before);

// A list of flags needs real elements to hand out, which std::vector<bool> does not have.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
}  // namespace detail

/// A vector whose indexes are checked. Walk `Copy()` when the loop's body may change the list.
template <class T>
class List : public detail::ListStorage<T> {
  using Storage = detail::ListStorage<T>;

 public:
  using Storage::Storage;

  int count() const { return static_cast<int>(this->size()); }
  bool HasIndex(long long index) const { return static_cast<size_t>(index) < this->size(); }
  List Copy() const { return *this; }

  T& operator[](long long index) { return Storage::operator[](Checked(index)); }
  const T& operator[](long long index) const { return Storage::operator[](Checked(index)); }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[count() - 1]; }
  const T& back() const { return (*this)[count() - 1]; }
  void pop_back() { RemoveAt(count() - 1); }
  T ElementAtSafe(long long index) const { return HasIndex(index) ? (*this)[index] : T{}; }

  void Add(T value) { this->push_back(static_cast<T&&>(value)); }
  template <class Range>
  void AddRange(const Range& values) {
    for (const auto& value : values) this->push_back(value);
  }
  void Insert(int index, T value) {
    if (index != count()) Checked(index);
    this->insert(this->begin() + index, static_cast<T&&>(value));
  }
  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

  /// Removes the first equal element; false if there is none.
  template <class Value = T>
  bool Remove(const Value& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class Test>
  int RemoveAll(Test test) {
    return static_cast<int>(std::erase_if(static_cast<Storage&>(*this), test));
  }

  template <class Value = T>
  int IndexOf(const Value& value) const {
    for (int i = 0; i < count(); ++i) {
      if (Storage::operator[](i) == value) return i;
    }
    return -1;
  }
  template <class Value = T>
  bool Contains(const Value& value) const {
    return IndexOf(value) >= 0;
  }
  template <class Test>
  int FindIndex(Test test) const {
    for (int i = 0; i < count(); ++i) {
      if (test(Storage::operator[](i))) return i;
    }
    return -1;
  }
  /// The first element that passes, or a default one (none, for references).
  template <class Test>
  T Find(Test test) const {
    return ElementAtSafe(FindIndex(test));
  }
  template <class Test>
  bool Any(Test test) const {
    return FindIndex(test) >= 0;
  }
  template <class Test>
  bool All(Test test) const {
    return !Any([&](const T& value) { return !test(value); });
  }
  template <class Test>
  int CountIf(Test test) const {
    int passed = 0;
    for (const T& value : *this) passed += test(value) ? 1 : 0;
    return passed;
  }
  template <class Test>
  List Where(Test test) const {
    List passed;
    for (const T& value : *this) {
      if (test(value)) passed.push_back(value);
    }
    return passed;
  }
  template <class Convert>
  auto Select(Convert convert) const {
    List<std::decay_t<decltype(convert(front()))>> converted;
    for (const T& value : *this) converted.push_back(convert(value));
    return converted;
  }

  /// The one sort: stable, and safe with a `before(a, b)` that is not a strict weak order.
  template <class Before>
  void Sort(Before before) {
    // A three-way comparison such as `a.compare(b)` would read as "before" for every unequal pair.
    static_assert(std::is_same_v<std::invoke_result_t<Before&, const T&, const T&>, bool>,
                  "Sort takes a before(a, b) that returns bool");
    List sorted;
    for (int index : detail::StableOrder(count(), [&](int a, int b) { return before((*this)[a], (*this)[b]); })) {
      sorted.push_back(static_cast<T&&>((*this)[index]));
    }
    this->swap(sorted);
  }
  template <class Key>
  void SortBy(Key key) {
    Sort([&](const T& a, const T& b) { return key(a) < key(b); });
  }

 private:
  ALWAYS_INLINE size_t Checked(long long index) const {
    if (static_cast<size_t>(index) >= this->size()) ThrowOutOfRange(index, count());
    return static_cast<size_t>(index);
  }
};

/// Binary data. Base64 text in JSON.
using Bytes = List<uint8_t>;

}  // namespace tide
