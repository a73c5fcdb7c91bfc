#pragma once

#include "engine/engine.h"

namespace tide {

/// A map that mirrors itself in two parallel lists. JSON and content give it as a plain map; content may also
/// give the lists, `{keys: [...], values: [...]}`, from which the map is then rebuilt.
template <class K, class V>
class SerializableDictionary : public Map<K, V> {
 public:
  using Map<K, V>::Map;
  using Plain = Map<K, V>;
  SerializableDictionary() = default;
  SerializableDictionary(Plain map) : Plain(std::move(map)) {}

  void OnBeforeSerialize() {
    keys = this->Keys();
    values = this->Values();
  }

  /// Of equal keys the first wins.
  void OnAfterDeserialize() {
    this->clear();
    for (int i = 0; i < keys.count(); ++i) {
      if (this->Contains(keys[i])) continue;
      if (values.count() <= i) values.resize(i + 1);
      (*this)[keys[i]] = values[i];
    }
    if (values.count() > keys.count()) values.resize(keys.size());
  }

  void UpdateSerializationPresentation() {
    if (keys.count() < this->count()) OnBeforeSerialize();
  }

  std::string ToString() const {
    List<std::string> entries;
    for (const auto& [key, value] : *this) entries.Add(Format("{0}:{1}", key, value));
    return Join(entries, ",");
  }

  List<K> keys;
  List<V> values;
};

/// The variant of the data tables: it renames empty and repeated keys instead of dropping them.
template <class V>
class DictionaryStringT : public SerializableDictionary<std::string, V> {
 public:
  using SerializableDictionary<std::string, V>::SerializableDictionary;

  void OnAfterDeserialize() {
    this->clear();
    if (this->values.count() < this->keys.count()) this->values.resize(this->keys.size());
    for (int i = 0; i < this->keys.count(); ++i) {
      std::string& key = this->keys[i];
      while (key.empty() || this->Contains(key)) {
        key = "Element_" + std::to_string(i);
        if (this->Contains(key)) key = std::to_string(Random::NewSeed());
      }
      (*this)[key] = this->values[i];
    }
  }
};

using DictionaryIntString = SerializableDictionary<int, std::string>;
using DictionaryStringInt = DictionaryStringT<int>;
using DictionaryStringFloat = DictionaryStringT<float>;
using DictionaryStringString = DictionaryStringT<std::string>;
using DictStringSceneObject = Map<std::string, Handle<SceneObject>>;

/// A named set of templates.
class DictionaryDataAsset : public Asset {
  REFLECTED(DictionaryDataAsset, Asset)

 public:
  DictStringSceneObject dict;
};

template <class Dictionary>
  requires std::derived_from<Dictionary, typename Dictionary::Plain>
struct TypeOfImpl<Dictionary> {
  static const TypeInfo& Get() {
    const auto read = [](Dictionary& dictionary, const Json& json, JsonReader& reader) {
      dictionary = {};
      if (reader.content() && json["keys"].isArray()) {
        reader.Read(json["keys"], dictionary.keys);
        reader.Read(json["values"], dictionary.values);
        dictionary.OnAfterDeserialize();
      } else {
        reader.Read<typename Dictionary::Plain>(json, dictionary);
        dictionary.UpdateSerializationPresentation();
      }
    };
    const auto write = [](const Dictionary& dictionary, JsonWriter& writer) {
      writer.Write<typename Dictionary::Plain>(dictionary);
    };
    static const TypeInfo& type = DefineLeaf<Dictionary>("map", read, write);
    return type;
  }
};

}  // namespace tide
