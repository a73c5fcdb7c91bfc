#pragma once

#include <functional>

#include "engine/reflect/reflect.h"

namespace tide {

class SceneObject;

/// Shared content that is loaded by path. A `Ref` to an asset is written as its path in content, and a copy of
/// an object shares it. In YAML, `kind: ClassName` with the class's fields makes one.
class Asset : public Record {
  REFLECTED(Asset, Record)

 public:
  /// The last part of the path, as the file spells it.
  std::string name;
  /// Empty for an asset made by code.
  std::string assetPath;

  std::string ToString() const override { return name; }

  /// Overridden by assets that a baker writes as bytes rather than as fields. Throws for damaged bytes.
  virtual void LoadBytes(std::string_view bytes);
  /// Reads the asset's bytes again from where they were loaded. Throws if they can no longer be read.
  using BytesSource = std::function<std::string()>;
  /// As `LoadBytes`, for bytes that `again` reads anew whenever asked: an asset may then let large contents go
  /// and read them back when they are next needed.
  virtual void LoadStoredBytes(std::string_view bytes, BytesSource again) { LoadBytes(bytes); }
  virtual void OnLoaded() {}
  /// When it leaves the cache, at the latest as the run ends.
  virtual void OnUnloaded() {}
};

/// Any file that is not YAML, under its path without the extension.
class TextAsset : public Asset {
  REFLECTED(TextAsset, Asset)

 public:
  void LoadBytes(std::string_view bytes) override { text = bytes; }

  std::string text;
};

/// An object tree to copy with `Instantiate`.
class Template : public Asset {
  REFLECTED(Template, Asset)

 public:
  Handle<SceneObject> root;
};

/// The objects of a scene, to be loaded with `Scenes::Load`.
class SceneAsset : public Asset {
  REFLECTED(SceneAsset, Asset)

 public:
  Json tree;
};

/// What `Object::CheckContent` reports to. Each report fails the build at the object's file and line.
class ContentCheck {
 public:
  virtual ~ContentCheck() = default;
  virtual void Fail(const std::string& message) = 0;
  /// Makes `name` known in `domain`, for `Require` and for fields marked `RefersTo`.
  virtual void Declare(const std::string& domain, const std::string& name) = 0;
  virtual void Require(const std::string& domain, const std::string& name) = 0;
};

}  // namespace tide
