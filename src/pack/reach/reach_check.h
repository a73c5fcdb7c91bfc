#pragma once

#include "pack/pack.h"

namespace tide {

/// Fails the build on a game component, kind, table row or template that neither the shipped content nor the
/// game's code reaches, unless the one file of exceptions names it with its reason. An exception for a name that
/// is reached after all, or that is no such name, fails too, so that the list stays true.
///
/// The pack notes what each shipped asset holds and names as it is loaded; content for tests notes nothing.
class ReachCheck {
 public:
  static constexpr const char* ExceptionsKind = "reach_exceptions";

  /// `codeFolder` holds the game's sources, `game` and `app`.
  ReachCheck(Pack& pack, std::string codeFolder) : pack_(pack), codeFolder_(std::move(codeFolder)) {}

  /// An object read from a shipped asset: its class, and each kind that its fields hold.
  void NoteObject(const Object& object);
  /// A name that a shipped asset's field refers to, in one of the packer's domains.
  void NoteName(const std::string& domain, const std::string& name);
  /// An asset that a shipped asset loads, uses or refers to.
  void NoteAsset(const std::string& path);

  void Run();

 private:
  struct Candidate {
    std::string group;
    std::string name;
    SourceLocation location;
    bool reached = false;
  };

  void NoteValue(const TypeInfo& type, const void* value);
  void AddClasses(const class CodeScan& scan, List<Candidate>& candidates);
  void AddKinds(const CodeScan& scan, List<Candidate>& candidates);
  void AddRows(const CodeScan& scan, List<Candidate>& candidates);
  void AddTemplates(const CodeScan& scan, List<Candidate>& candidates);
  void Compare(const List<Candidate>& candidates);
  SourceLocation LocationIn(const std::string& file, int line);

  Pack& pack_;
  std::string codeFolder_;
  Set<const TypeInfo*> readClasses_;
  Map<std::string, Set<int>> heldKinds_;
  /// Every text that a shipped object holds, in lower case: names of assets and rows that code looks up.
  Set<std::string> heldTexts_;
  Set<std::string> names_;
  Set<std::string> assets_;
  /// The files that locations point at; a deque keeps them in place.
  std::deque<std::string> files_;
};

}  // namespace tide
