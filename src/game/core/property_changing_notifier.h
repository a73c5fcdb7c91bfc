#pragma once

#include "game/core/singleton.h"

namespace tide {

template <class T>
struct PropertyChangingExtendedEventArgs {
  std::string propertyName;
  T oldValue;
  T newValue;
};

template <class T>
using PropertyListener = Action<Object&, const PropertyChangingExtendedEventArgs<T>&>;

/// The bus for changes of named values. Listeners are dropped when the scene changes, unless they are
/// persistent. All users of one object and name take the same `T`. Lasts the run.
///
///   notifier->ListenToProperty<int>(profile, "Gem", {this, &GemLabel::OnGemChanging});
///   notifier->NotifyPropertyChanging<int>(this, "Gem", gem_, gem);
class PropertyChangingNotifier : public Singleton<PropertyChangingNotifier> {
  REFLECTED(PropertyChangingNotifier, Singleton<PropertyChangingNotifier>)

 public:
  /// A listener is held once per property. `listen` false unlistens.
  template <class T>
  void ListenToProperty(Handle<Object> object, const std::string& name, const PropertyListener<T>& listener,
                        bool listen = true) {
    UnlistenToProperty<T>(object, name, listener);
    if (listen) AddOrGet<T>(listenerLookup_, {object.id(), name}).Add(listener);
  }

  template <class T>
  void ListenToPropertyPersistent(Handle<Object> object, const std::string& name, const PropertyListener<T>& listener) {
    ListenToProperty<T>(object, name, listener);
    AddOrGet<T>(persistentlistenerLookup_, {object.id(), name}).Add(listener);
  }

  template <class T>
  void UnlistenToProperty(Handle<Object> object, const std::string& name, const PropertyListener<T>& listener) {
    for (Lookup* lookup : {&listenerLookup_, &persistentlistenerLookup_}) {
      if (Listeners<T>* listeners = Find<T>(*lookup, {object.id(), name})) listeners->Remove(listener);
    }
  }

  /// Equal values are announced too. Many owners call it before they store the new value.
  template <class T>
  void NotifyPropertyChanging(Handle<Object> object, const std::string& name, const T& oldValue,
                              const std::type_identity_t<T>& newValue) {
    if (Listeners<T>* listeners = Find<T>(listenerLookup_, {object.id(), name})) {
      listeners->SafeInvoke(*object, {name, oldValue, newValue});
    }
  }

  /// The object, by an id that is never used again, and the name of its member.
  struct Key {
    ObjectId object;
    std::string name;
    bool operator==(const Key&) const = default;
  };

 protected:
  void SingletonInitialize() override;

 private:
  struct AnyListeners {
    virtual ~AnyListeners() = default;
    virtual Ref<AnyListeners> Copy() const = 0;
  };
  template <class T>
  struct Listeners final : AnyListeners, Event<Object&, const PropertyChangingExtendedEventArgs<T>&> {
    Ref<AnyListeners> Copy() const override { return MakeRef<Listeners>(*this); }
  };
  using Lookup = Map<Key, Ref<AnyListeners>>;

  template <class T>
  static Listeners<T>* Find(const Lookup& lookup, const Key& key) {
    AnyListeners* found = FindAny(lookup, key);
    auto* typed = dynamic_cast<Listeners<T>*>(found);
    if (found && !typed) throw Error("The property " + key.name + " is used with two value types");
    return typed;
  }
  template <class T>
  static Listeners<T>& AddOrGet(Lookup& lookup, const Key& key) {
    if (!FindAny(lookup, key)) Put(lookup, key, MakeRef<Listeners<T>>());
    return *Find<T>(lookup, key);
  }
  static AnyListeners* FindAny(const Lookup& lookup, const Key& key);
  static void Put(Lookup& lookup, const Key& key, Ref<AnyListeners> listeners);
  void DropSceneListeners();

  Lookup listenerLookup_;
  Lookup persistentlistenerLookup_;
};

}  // namespace tide
