#pragma once

#include "pack/pack.h"

namespace tide {

/// Fails the build on a game component, kind, table row or template that neither the shipped content nor the
/// game's code reaches, unless the one file of exceptions names it with its reason. An exception for a name that
/// is reached after all, or that is no such name, fails too, so that the list stays true.
///
/// The pack notes what each shipped asset holds and names as it is baked and loaded; content for tests notes nothing.
/// What a template or scene notes counts only once that template is reached itself, from the code, from an asset
/// that is no template, or from another template that is reached.
class ReachCheck {
 public:
  static constexpr const char* ExceptionsKind = "reach_exceptions";

  /// `codeFolder` holds the game's sources, `game` and `app`.
  ReachCheck(Pack& pack, std::string codeFolder) : pack_(pack), codeFolder_(std::move(codeFolder)) {}

  // Each is noted for the asset `by`, whose path it takes.

  /// An object read from a shipped asset: its class, and each kind that its fields hold.
  void NoteObject(const std::string& by, const Object& object);
  /// A name that a shipped asset's field refers to, in one of the packer's domains.
  void NoteName(const std::string& by, const std::string& domain, const std::string& name);
  /// An asset that a shipped asset loads, uses or refers to.
  void NoteAsset(const std::string& by, const std::string& path);

  void Run();

 private:
  struct Candidate {
    std::string group;
    std::string name;
    SourceLocation location;
    bool reached = false;
  };

  /// What one asset holds and names.
  struct Notes {
    void Merge(const Notes& other);

    Set<const TypeInfo*> classes;
    Map<std::string, Set<int>> kinds;
    /// Texts, of names of assets and rows that code looks up.
    Set<std::string> texts;
    /// Names in the packer's domains, as "domain/name".
    Set<std::string> names;
    /// By `Archive::KeyOf` their path.
    Set<std::string> assets;
  };

  Notes& NotesOf(const std::string& by) { return notes_[Archive::KeyOf(by)]; }
  void NoteValue(Notes& notes, const TypeInfo& type, const void* value);
  /// Gathers the notes of what is reached into `reached_`, and answers the templates and scenes that are.
  Set<std::string> Spread(const class CodeScan& scan);
  bool IsTemplateReached(const CodeScan& scan, const std::string& key, const std::string& path) const;
  void AddClasses(const class CodeScan& scan, List<Candidate>& candidates);
  void AddKinds(const CodeScan& scan, List<Candidate>& candidates);
  void AddRows(const CodeScan& scan, List<Candidate>& candidates);
  void AddTemplates(const Set<std::string>& reached, List<Candidate>& candidates);
  void Compare(const List<Candidate>& candidates);
  SourceLocation LocationIn(const std::string& file, int line);

  Pack& pack_;
  std::string codeFolder_;
  Map<std::string, Notes> notes_;
  /// Whether each component, task and action is reached, once `AddClasses` has run.
  Map<std::string, bool> classReached_;
  /// The notes of every asset that is reached.
  Notes reached_;
  /// The texts of `reached_` as asset keys (`Archive::KeyOf`), for paths.
  Set<std::string> reachedPaths_;
  /// The files that locations point at; a deque keeps them in place.
  std::deque<std::string> files_;
};

}  // namespace tide
