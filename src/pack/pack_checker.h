#pragma once

#include "engine/assets/content_reader.h"
#include "pack/pack.h"

namespace tide {

/// Turns what the engine notices while it loads content into the packer's mistakes and requirements.
class PackChecker : public ContentObserver, private ContentCheck {
 public:
  explicit PackChecker(Pack& pack) : pack_(pack) {}

  /// Has every object that was read check itself, now that all it refers to is complete.
  void CheckObjects();

 private:
  void OnError(const std::string& asset, const std::string& message, SourceLocation location) override;
  void OnReference(const std::string& asset, const char* domain, const std::string& name,
                   SourceLocation location) override;
  void OnAssetUsed(const std::string& asset, const std::string& used) override;
  void OnObjectRead(const std::string& asset, const Object& object, SourceLocation location) override;

  void Fail(const std::string& message) override { pack_.Fail(checking_, message); }
  void Declare(const std::string& domain, const std::string& name) override { pack_.Declare(domain, name); }
  void Require(const std::string& domain, const std::string& name) override { pack_.Require(domain, name, checking_); }

  /// A value that a baker made has no line of its own.
  SourceLocation Locate(const std::string& asset, SourceLocation location) const;

  Pack& pack_;
  struct Unchecked {
    Handle<const Object> object;
    std::string asset;
    SourceLocation location;
  };

  bool IsShipped(const std::string& asset) const;
  /// The asset that reads a record: the one being loaded, or the document being baked.
  const std::string& NoterOf(const std::string& asset) const;
  /// Checks the object, and has the reach check note it.
  void Check(const std::string& asset, const Object& object, SourceLocation location);

  List<Unchecked> unchecked_;
  SourceLocation checking_;
};

}  // namespace tide
