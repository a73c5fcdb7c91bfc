#include "pack/pack_checker.h"

#include "engine/scene/component.h"

namespace tide {

SourceLocation PackChecker::Locate(const std::string& asset, SourceLocation location) const {
  if (location.file) return location;
  const Pack::Output* output = pack_.outputs().Find(Archive::KeyOf(asset));
  return output ? output->location : pack_.currentLocation_;
}

void PackChecker::OnError(const std::string& asset, const std::string& message, SourceLocation location) {
  pack_.Fail(Locate(asset, location), message);
}

void PackChecker::OnReference(const std::string& asset, const char* domain, const std::string& name,
                              SourceLocation location) {
  pack_.Require(domain, name, Locate(asset, location));
}

void PackChecker::OnAssetUsed(const std::string& asset, const std::string& used) {
  Pack::Output* user = pack_.outputs().Find(Archive::KeyOf(asset));
  const Pack::Output& target = pack_.outputs().At(Archive::KeyOf(used));
  if (!user) return;
  user->references.Add(target.entry.path);
  if (target.testOnly && !user->testOnly) pack_.Fail(user->location, used + " is content for tests only");
}

void PackChecker::OnObjectRead(const std::string& asset, const Object& object, SourceLocation location) {
  const bool mayStillMove = !object.refCount() && !dynamic_cast<const Component*>(&object);
  if (mayStillMove) {
    checking_ = Locate(asset, location);
    object.CheckContent(*this);
  } else {
    unchecked_.Add({&object, Locate(asset, location)});
  }
}

void PackChecker::CheckObjects() {
  while (!unchecked_.empty()) {
    for (const auto& [object, location] : std::exchange(unchecked_, {})) {
      checking_ = location;
      if (object) pack_.Attempt(location, [&] { object->CheckContent(*this); });
    }
  }
}

}  // namespace tide
