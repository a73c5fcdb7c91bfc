#pragma once

namespace tide {

/// A count of holders, which starts at one.
class Referable {
 public:
  virtual ~Referable() = default;

  int ReferenceCount() const { return referenceCount_; }
  void Retain() { ++referenceCount_; }
  void Release() {
    if (--referenceCount_ <= 0) Dispose();
  }
  virtual void Dispose() {}

 private:
  int referenceCount_ = 1;
};

}  // namespace tide
