#pragma once

#include "game/world/records/component_data.h"

namespace tide {

class EntityConfig;

/// Carries one component's state between the entity's row, its saved record and the live component.
class IComponentDataSynchronizer {
 public:
  virtual ~IComponentDataSynchronizer() = default;

  /// The id of the records it takes.
  virtual const std::string& id() = 0;
  /// At every creation and restore, before any record is applied.
  virtual void ApplyConfig(const EntityConfig& config) = 0;
  virtual void ApplyData(const Ref<IComponentData>& record) = 0;
  /// None adds nothing to the save point.
  virtual Ref<IComponentData> ExtractData() = 0;
  /// The pooled object is about to serve another entity.
  virtual void ForgetData() = 0;
};

/// Pairs the record class `D` with the component `C` on the same object. Open a subclass with
/// `REFLECTED(Name, ComponentDataSynchronizer<D, C>)`.
template <class D, class C>
class ComponentDataSynchronizer : public Component, public IComponentDataSynchronizer {
 public:
  const std::string& id() override { return data()->id; }
  /// The record becomes `data`, and so is the one that later extractions update.
  void ApplyData(const Ref<IComponentData>& record) final {
    const Ref<D> typed = record.As<D>();
    if (!typed) throw Error("The record \"" + record->id + "\" is a " + record->className());
    data_ = typed;
    ApplyData(typed);
  }
  Ref<IComponentData> ExtractData() override { return data(); }
  void ForgetData() override { data_ = nullptr; }

 protected:
  virtual void ApplyData(const Ref<D>& record) = 0;

  /// A default record until one is applied.
  const Ref<D>& data() {
    if (!data_) data_ = MakeRef<D>();
    return data_;
  }
  void SetData(Ref<D> record) { data_ = std::move(record); }
  Handle<C> component() {
    if (!component_) component_ = GetComponent<C>();
    return component_;
  }

 private:
  Ref<D> data_;
  Handle<C> component_;
};

}  // namespace tide
