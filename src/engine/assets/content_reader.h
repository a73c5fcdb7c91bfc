#pragma once

#include "engine/assets/asset.h"

namespace tide {

class Component;

/// Sees what is read from content. The packer sets one; without it, faults are logged.
class ContentObserver {
 public:
  virtual ~ContentObserver() = default;
  virtual void OnError(const std::string& asset, const std::string& message, SourceLocation location) = 0;
  virtual void OnReference(const std::string& asset, const char* domain, const std::string& name,
                           SourceLocation location) = 0;
  virtual void OnAssetUsed(const std::string& asset, const std::string& used) = 0;
  virtual void OnObjectRead(const std::string& asset, const Object& object, SourceLocation location) = 0;

  /// For the rest of the run.
  static void Install(ContentObserver* observer);
};

/// Reads the JSON of one asset, resolving its references to objects, templates and other assets.
class ContentReader : public ContentContext {
 public:
  explicit ContentReader(std::string assetPath) : assetPath_(std::move(assetPath)) {}

  void Read(const Json& json, const TypeInfo& type, void* value);

  /// Makes the objects and components of a tree, as a template. `node` must last until `ReadComponents` has
  /// filled in their fields.
  SceneObject& BuildTree(const std::string& name, const Json& node) { return BuildObject(name, node, nullptr); }
  void ReadComponents();

  void ResolveHandle(const std::string& path, const TypeInfo& type, void* handle) override;
  Ref<Object> ResolveAsset(const std::string& path) override;
  void OnReference(const char* domain, const std::string& name, SourceLocation location) override;
  void OnObjectRead(const Object& object, SourceLocation location) override;
  void OnError(const std::string& message, SourceLocation location) override;

 private:
  SceneObject& BuildObject(const std::string& name, const Json& node, SceneObject* parent);
  void ApplyKey(SceneObject& object, const std::string& key, const Json& value);
  void AddComponent(SceneObject& object, const std::string& key, const Json& fields);
  void Attempt(const Json& json, const std::function<void()>& work);

  std::string assetPath_;
  List<std::pair<Component*, const Json*>> unread_;
  /// Where paths start from: the object of the component that is being read.
  SceneObject* origin_ = nullptr;
};

}  // namespace tide
