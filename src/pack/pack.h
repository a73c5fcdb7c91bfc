#pragma once

#include "engine/assets/archive.h"
#include "engine/engine.h"

namespace tide {

/// One YAML document of the content.
struct SourceDocument {
  /// The file's path below the content folder without its extension; with `asset: NAME`, the folder and NAME.
  std::string path;
  std::string kind;
  /// Without `kind` and `asset`. Each value knows its file and line.
  Json body;
  bool testOnly = false;
};

/// A mistake in content. Thrown from a baker, it is reported and the packer goes on with the next document.
class ContentError : public Error {
 public:
  ContentError(SourceLocation location, const std::string& message) : Error(message), location(location) {}
  SourceLocation location;
};

enum class PackStage {
  /// Every document has been through its baker; more assets may be emitted.
  Baked,
  /// Every asset has been loaded and stays so: `Assets::Load` works, for checks across assets.
  Loaded,
  /// No mistakes were found; the resources are written after this.
  Writing,
};

/// One run of the packer: reads the sources, has each baked into assets, expands templates, loads every asset
/// as the game would to check it, and writes the archives.
class Pack {
 public:
  struct Output {
    Archive::Entry entry;
    std::string bytes;
    SourceLocation location;
    bool testOnly = false;
    /// The paths of the assets that its fields name; known after checking.
    Set<std::string> references;
    /// A writing step clears this for an asset that it puts elsewhere.
    bool inResources = true;
    /// A template that is only there to be used by others is neither checked on its own nor packed.
    bool isAbstract = false;
    /// The path of the document whose baking made it, if any.
    std::string document;
  };

  /// Writes to `buildFolder`/content, and keeps baked results in `buildFolder`/bake_cache. With `codeFolder`, the
  /// game's sources, it also checks that everything in the content and the code is reached (see `ReachCheck`).
  Pack(std::string contentFolder, std::string testContentFolder, std::string buildFolder, std::string codeFolder = "");
  ~Pack();

  /// Answers the mistakes, each as "file:line: message". Nothing is written if there are any.
  List<std::string> Run();

  // For bakers and steps. Assets emitted while a test document is baked are for tests only.

  const SourceDocument* FindSource(std::string_view path) const;
  List<const SourceDocument*> SourcesOfKind(std::string_view kind) const;

  /// An asset that is read from its fields.
  void Emit(const std::string& path, const TypeInfo& type, Json fields);
  /// An asset that is read by its `LoadBytes`.
  void EmitBytes(const std::string& path, const TypeInfo& type, std::string bytes);
  /// The same for slow work. `bake` runs later on any thread, and only if the cache has nothing for `recipe`,
  /// which must hold everything the result depends on, the baker's own version included.
  void EmitBaked(const std::string& path, const TypeInfo& type, const std::string& recipe,
                 std::function<std::string()> bake);
  /// Other fields, which are not checked, for an emitted asset as tests are to see it.
  void ReplaceForTests(const std::string& path, Json fields);
  /// An object tree in the form of a template file, which others may `use`.
  void EmitTemplate(const std::string& path, Json node);
  /// A template with every `use`, parameter and shorthand resolved; none if there is no such template.
  const Json* FindExpandedTemplate(std::string_view path);

  /// Reads a baker's own description record, reporting unknown fields and bad values.
  void Read(const Json& json, const TypeInfo& type, void* value);
  template <class T>
  T Read(const Json& json) {
    T value{};
    Read(json, TypeOf<T>(), &value);
    return value;
  }

  void Fail(SourceLocation location, const std::string& message);
  /// See `ContentCheck`. Every asset's path is declared in the domain "asset".
  void Declare(const std::string& domain, const std::string& name);
  void Require(const std::string& domain, const std::string& name, SourceLocation location);

  /// By `Archive::KeyOf` their path.
  Map<std::string, Output>& outputs() { return outputs_; }
  /// Whether an asset is made by the game's own content, not only for tests.
  bool IsShipped(const std::string& path) const;
  /// The bytes of an output as they go into an archive.
  Archive::Entry Finished(Output& output) const;
  const std::string& outputFolder() const { return outputFolder_; }

 private:
  friend class PackChecker;
  struct Requirement {
    std::string domain;
    std::string name;
    SourceLocation location;
  };
  struct BakeJob {
    Output* output;
    std::string cacheFile;
    std::function<std::string()> bake;
  };

  void ReadSources(const std::string& folder, bool testOnly);
  void Bake(const SourceDocument& document);
  const Json* FindUnexpanded(std::string_view path);
  const Json* Expand(std::string_view path);
  /// A baker that looks up an asset uses it.
  void NoteUse(std::string_view path) const;
  void EmitTree(const std::string& path, const TypeInfo& type, Json node);
  void RunSteps(PackStage stage);
  void RunBakeJobs();
  void ExpandTemplates();
  void CheckAssets();
  void BakeEverything();
  void CheckRequirements();
  void WriteArchives();
  Output& AddOutput(const std::string& path, const TypeInfo& type);
  void Attempt(SourceLocation location, const std::function<void()>& work);

  std::string contentFolder_;
  std::string testContentFolder_;
  std::string outputFolder_;
  std::string cacheFolder_;
  Map<std::string, SourceDocument> sources_;
  Map<std::string, Output> outputs_;
  List<Archive::Entry> testReplacements_;
  /// Templates and scenes as they were written; their outputs hold the expanded trees.
  Map<std::string, Json> unexpanded_;
  Set<std::string> baked_;
  /// The finished outputs, mounted so that they load as they would in the game.
  Ref<Archive> mounted_ = MakeRef<Archive>();
  List<BakeJob> bakeJobs_;
  Map<std::string, Set<std::string>> declared_;
  List<Requirement> requirements_;
  Set<std::string> mistakes_;
  class PackChecker* checker_ = nullptr;
  std::unique_ptr<class ReachCheck> reach_;
  SourceLocation currentLocation_;
  bool currentIsTest_ = false;
  /// The path of the document that is being baked, if any.
  std::string currentDocument_;
  int baking_ = 0;
};

namespace detail {
bool RegisterBaker(const char* kind, void (*bake)(Pack&, const SourceDocument&));
bool RegisterPackStep(PackStage stage, const char* name, void (*step)(Pack&));
bool RegisterNodeShorthand(const char* key, void (*expand)(Json& node, const Json& value));
bool RegisterTemplateStep(void (*step)(Pack&, Json& tree));
}  // namespace detail

/// `void function(Pack&, const SourceDocument&)` bakes the documents of `kind: name`.
#define PACK_KIND(name, function) \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = ::tide::detail::RegisterBaker(name, function)

/// `void function(Pack&)` runs once at that stage. Steps of one stage run in the order of their names.
#define PACK_STEP(stage, function)                             \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = \
      ::tide::detail::RegisterPackStep(stage, #function, function)

/// `void function(Json& node, const Json& value)` rewrites the key `name` of a template's object, already
/// taken out of `node`, into components or other keys. It runs before the node is merged with what it uses.
#define NODE_SHORTHAND(name, function) \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = ::tide::detail::RegisterNodeShorthand(name, function)

/// `void function(Pack&, Json& tree)` may rewrite each template and scene once it is fully expanded.
#define TEMPLATE_STEP(function) \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = ::tide::detail::RegisterTemplateStep(function)

/// Merges `overrides` into `base` as `use` does: objects member by member, anything else replaced.
void MergeJson(Json& base, const Json& overrides);

}  // namespace tide
