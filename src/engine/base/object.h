#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"

/// For accessors so small that calling them would cost more than they do, even unoptimised.
#define ALWAYS_INLINE [[gnu::always_inline]] inline

/// Opens a class derived from `Object` whose fields are declared by a `REFLECT` in its .cpp file.
#define REFLECTED(Class, ...)                                               \
 public:                                                                    \
  using Self = Class;                                                       \
  using Super = __VA_ARGS__;                                                \
  static const ::tide::TypeInfo& StaticType();                              \
  static void DescribeType(::tide::TypeBuilder& typeBuilder);               \
  const ::tide::TypeInfo& GetType() const override { return StaticType(); } \
                                                                            \
 private:

/// The same for a plain value without virtual functions, which stays an aggregate. May name a base.
#define REFLECTED_STRUCT(Class, ...)                                                     \
 public:                                                                                 \
  using Self = Class;                                                                    \
  using Super = __VA_OPT__(std::conditional_t < true, __VA_ARGS__, ) void __VA_OPT__(>); \
  static const ::tide::TypeInfo& StaticType();                                           \
  static void DescribeType(::tide::TypeBuilder& typeBuilder);

namespace tide {

struct TypeInfo;
class TypeBuilder;
class ContentCheck;

/// A slot of the handle table and the generation it had when it was handed out.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

namespace detail {

extern const uint32_t* slotGenerations;
ALWAYS_INLINE bool IsLive(ObjectId id) { return slotGenerations[id.slot] == id.generation; }

struct RefCount {
  virtual ~RefCount() = default;
  void Retain() { count.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  std::atomic<int> count = 0;
};

}  // namespace detail

/// Anything that a `Handle` can point at and that can own a listener. A copy is another object.
class Object {
 public:
  using Self = Object;
  static const TypeInfo& StaticType();

  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { ExpireHandles(); }

  virtual const TypeInfo& GetType() const { return StaticType(); }
  const std::string& className() const;
  /// How the object is named in the log.
  virtual std::string ToString() const { return className(); }

  /// Called by the packer on every component and record it reads, for checks beyond single fields.
  virtual void CheckContent(ContentCheck&) const {}

  /// Main thread only, like handles themselves.
  ObjectId objectId() const { return id_.slot != 0 || id_.generation != 0 ? id_ : AcquireId(); }
  detail::RefCount* refCount() const { return refCount_; }

 protected:
  /// From here on every handle to this object, old or new, reads as none.
  void ExpireHandles();

 private:
  template <class T>
  friend struct RefBox;
  ObjectId AcquireId() const;

  mutable ObjectId id_;
  detail::RefCount* refCount_ = nullptr;
};

/// Data that is shared through `Ref` and may be named by a "$type" in JSON: rows, save records, parameters.
class Record : public Object {
  REFLECTED(Record, Object)
};

template <class T>
class Ref;

/// A weak reference. Reads as none once its object is destroyed, and then `->` throws.
/// `T` is a class derived from `Object`, or an interface that such a class implements.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U* object) : object_(object) {
    if (!object) return;
    if constexpr (std::is_convertible_v<U*, const Object*>) {
      id_ = static_cast<const Object*>(object)->objectId();
    } else {
      id_ = dynamic_cast<const Object&>(*object).objectId();
    }
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : object_(other.get()), id_(other.id()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Ref<U>& other) : Handle(other.get()) {}

  ALWAYS_INLINE T* get() const { return detail::IsLive(id_) ? object_ : nullptr; }
  ALWAYS_INLINE explicit operator bool() const { return detail::IsLive(id_); }
  ALWAYS_INLINE T* operator->() const {
    if (!detail::IsLive(id_)) ThrowNone();
    return object_;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as a `U`, or none if it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(get());
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(get()) != nullptr;
  }

  ObjectId id() const { return id_; }
  /// Asks the processor to fetch the object, and its slot of the handle table, ahead of a loop's reads of them. The
  /// object may be gone: fetching ahead reads nothing and cannot fault.
  ALWAYS_INLINE void FetchAhead() const {
    __builtin_prefetch(object_);
    __builtin_prefetch(detail::slotGenerations + id_.slot);
  }

  /// Two handles compare by identity, which outlasts the object, so that they serve as keys.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return id_ == other.id();
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !detail::IsLive(id_); }

 private:
  T* object_ = nullptr;
  ObjectId id_;
};

template <class T>
Handle(T*) -> Handle<T>;

/// A counted reference to a shared value of any type, made by `MakeRef`. `->` throws on none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref& other) : Ref(other.value_, other.count_) {}
  Ref(Ref&& other) noexcept : value_(other.value_), count_(other.count_) {
    other.value_ = nullptr;
    other.count_ = nullptr;
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get(), other.refCount()) {}
  Ref(T* value, detail::RefCount* count) : value_(value), count_(value ? count : nullptr) {
    if (count_) count_->Retain();
  }
  ~Ref() {
    if (count_) count_->Release();
  }
  Ref& operator=(Ref other) noexcept {
    Ref old(static_cast<Ref&&>(*this));
    value_ = other.value_;
    count_ = other.count_;
    other.count_ = nullptr;
    return *this;
  }

  ALWAYS_INLINE T* get() const { return value_; }
  ALWAYS_INLINE explicit operator bool() const { return value_ != nullptr; }
  ALWAYS_INLINE T* operator->() const {
    if (!value_) ThrowNone();
    return value_;
  }
  std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }

  /// The same value as a `U`, or none if it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(value_), count_);
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(value_) != nullptr;
  }

  detail::RefCount* refCount() const { return count_; }
  bool unique() const { return count_ && count_->count == 1; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return count_ == other.refCount();
  }
  bool operator==(const T* other) const { return value_ == other; }
  bool operator==(std::nullptr_t) const { return !value_; }

 private:
  T* value_ = nullptr;
  detail::RefCount* count_ = nullptr;
};

template <class T>
struct RefBox final : detail::RefCount {
  template <class... Args>
  explicit RefBox(Args&&... args) : value(static_cast<Args&&>(args)...) {
    if constexpr (std::is_convertible_v<T*, Object*>) static_cast<Object&>(value).refCount_ = this;
  }
  T value;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  auto* box = new RefBox<T>(static_cast<Args&&>(args)...);
  return Ref<T>(&box->value, box);
}

/// Another reference to an object that `MakeRef` has finished making: `RefTo(this)`.
template <class T>
Ref<T> RefTo(T* object) {
  if (!object) return nullptr;
  detail::RefCount* count = static_cast<const Object*>(object)->refCount();
  if (!count) throw Error("The object is not owned by a Ref");
  return Ref<T>(object, count);
}

}  // namespace tide

template <class T>
struct std::hash<tide::Handle<T>> {
  size_t operator()(const tide::Handle<T>& handle) const { return handle.id().slot; }
};

template <class T>
struct std::hash<tide::Ref<T>> {
  size_t operator()(const tide::Ref<T>& ref) const { return reinterpret_cast<size_t>(ref.refCount()); }
};
