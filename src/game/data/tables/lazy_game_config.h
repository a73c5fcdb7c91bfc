#pragma once

#include "engine/engine.h"

namespace tide {

/// A table that is loaded on first use. Rows are listed in the order in which they were written.
template <class T>
class LazyGameConfig {
 public:
  using Dict = Map<std::string, Ref<T>>;

  explicit LazyGameConfig(std::function<Dict()> initFunc) : initFunc_(std::move(initFunc)) {}
  LazyGameConfig(const LazyGameConfig&) = delete;

  /// A table that fails to load is logged, reads as empty and is tried again next time.
  const Dict& GetDict() {
    if (loaded_) return dict_;
    try {
      dict_ = initFunc_();
      loaded_ = true;
    } catch (const std::exception& error) {
      Log::Error("GameConfig initialization error: {} {} {}", TypeOf<T>().name, error.what(), StackTraceOf(error));
    }
    return dict_;
  }

  /// None for an empty id; also for an unknown one, which is logged. `GetDict().Get(id)` asks quietly.
  Ref<T> operator[](const std::string& id) {
    if (id.empty()) return nullptr;
    if (const Ref<T>* row = GetDict().Find(id)) return *row;
    Log::Error("Key not found : {} {}", id, TypeOf<T>().name);
    return nullptr;
  }

  List<std::string> GetIds() { return GetDict().Keys(); }
  List<Ref<T>> GetValues() { return GetDict().Values(); }
  void Preload() { GetDict(); }

  void Clear() {
    dict_.clear();
    loaded_ = false;
  }

  /// Loads the table again, and throws for its first invalid row.
  void Validate() {
    Clear();
    for (const Ref<T>& row : GetValues()) row->Validate();
  }

 private:
  std::function<Dict()> initFunc_;
  Dict dict_;
  bool loaded_ = false;
};

}  // namespace tide
