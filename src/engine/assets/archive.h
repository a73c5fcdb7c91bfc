#pragma once

#include "engine/base/map.h"
#include "engine/reflect/json.h"

namespace tide {

/// Packed assets by path: the application's resources, or one bundle.
class Archive {
 public:
  struct Entry {
    std::string path;
    std::string className;
    /// Whether `data` is JSON for the asset's fields, or for its `LoadBytes`.
    bool isJson = true;
    std::string_view data;
    /// In the packer, in place of `data`: the tree that still knows its source lines.
    Ref<Json> source;
  };

  /// Paths match without regard to case, and to underscores in folder names: "UI/Popup/MessagePopup" and
  /// "EntityComponents/Hero" find ui/popup/MessagePopup.yaml and entity_components/hero.yaml.
  static std::string KeyOf(std::string_view path);

  /// Both throw `FormatError` for damaged data. `Open` maps the file, so that unused assets cost no memory.
  static Ref<Archive> Parse(std::string bytes);
  static Ref<Archive> Open(const std::string& file);

  /// The entry's data, read into `buffer` if the archive was opened from a file: what an asset is made from.
  std::string_view DataOf(const Entry& entry, std::string& buffer) const;
  /// Keeps a copy of the entry's data. False if the path is taken.
  bool Add(Entry entry);
  std::string Serialize() const;

  const Entry* Find(std::string_view path) const { return entries_.Find(KeyOf(path)); }
  const Map<std::string, Entry>& entries() const { return entries_; }

  std::string name;

 private:
  void Index(std::string_view bytes);

  Map<std::string, Entry> entries_;
  List<Ref<void>> storage_;
  /// The file that `Open` mapped, if it was opened so.
  Ref<void> file_;
};

}  // namespace tide
