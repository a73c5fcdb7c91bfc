/*
 * Passes on to the `Pack` what the engine reports while it loads content: errors become mistakes,
 * references become requirements, and objects are checked at once or queued. `CheckObjects`
 * handles the queue and has to run after loading. An empty asset name stands for a record read by
 * the current document's baker.
 */
#include "pack/pack_checker.h"

#include "engine/scene/component.h"
#include "pack/reach/reach_check.h"

namespace tide {

SourceLocation PackChecker::Locate(const std::string& asset, SourceLocation location) const {
  // The value's own line is best, then the place where its asset was made, then the document being
  // baked.
  if (location.file) return location;
  const Pack::Output* output = pack_.outputs().Find(Archive::KeyOf(asset));
  return output ? output->location : pack_.currentLocation_;
}

bool PackChecker::IsShipped(const std::string& asset) const {
  // A baker reads its own records outside any asset.
  return asset.empty() ? pack_.baking_ > 0 && !pack_.currentIsTest_ : pack_.IsShipped(asset);
}

const std::string& PackChecker::NoterOf(const std::string& asset) const {
  return asset.empty() ? pack_.currentDocument_ : asset;
}

void PackChecker::OnError(const std::string& asset, const std::string& message, SourceLocation location) {
  pack_.Fail(Locate(asset, location), message);
}

void PackChecker::OnReference(const std::string& asset, const char* domain, const std::string& name,
                              SourceLocation location) {
  pack_.Require(domain, name, Locate(asset, location));
  if (pack_.reach_ && IsShipped(asset)) pack_.reach_->NoteName(NoterOf(asset), domain, name);
}

void PackChecker::OnAssetUsed(const std::string& asset, const std::string& used) {
  Pack::Output* user = pack_.outputs().Find(Archive::KeyOf(asset));
  const Pack::Output& target = pack_.outputs().At(Archive::KeyOf(used));
  if (!user) return;
  user->references.Add(target.entry.path);
  if (pack_.reach_ && !user->testOnly) pack_.reach_->NoteAsset(asset, used);
  // The other direction is allowed: test content may use shipped assets.
  if (target.testOnly && !user->testOnly) pack_.Fail(user->location, used + " is content for tests only");
}

void PackChecker::OnObjectRead(const std::string& asset, const Object& object, SourceLocation location) {
  // An unowned object, like the local value in `Pack::Read`, may be moved or gone by the time the
  // queue is handled, so it is checked now.
  const bool mayStillMove = !object.refCount() && !dynamic_cast<const Component*>(&object);
  if (mayStillMove) {
    Check(asset, object, Locate(asset, location));
  } else {
    unchecked_.Add({&object, asset, Locate(asset, location)});
  }
}

void PackChecker::Check(const std::string& asset, const Object& object, SourceLocation location) {
  checking_ = location;
  if (pack_.reach_ && IsShipped(asset)) pack_.reach_->NoteObject(NoterOf(asset), object);
  object.CheckContent(*this);
}

void PackChecker::CheckObjects() {
  while (!unchecked_.empty()) {
    // Checks may read further objects, which queue up for another round. A handle is empty if its
    // object has gone since.
    for (const auto& [object, asset, location] : std::exchange(unchecked_, {})) {
      if (object) pack_.Attempt(location, [&] { Check(asset, *object, location); });
    }
  }
}

}  // namespace tide
