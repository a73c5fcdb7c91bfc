#pragma once

#include "engine/engine.h"

namespace tide {

/// What the game's own code declares and reaches, read from its sources: the classes it reflects, the
/// enumerations it declares, and the names it uses to make things at run time. Comments do not count.
///
/// Every file under the given folders counts, tests being elsewhere, with two narrowings: the developer tools
/// (`game/debug`) list whole tables for their cheats, and a row class's own file lists its table to check ids,
/// so neither makes every row of a table reached.
class CodeScan {
 public:
  /// A line of a source file, for reports.
  struct Place {
    std::string file;
    int line = 0;
  };

  /// `root` holds the folders ("game", "app"), whose paths are given relative to it.
  CodeScan(const std::string& root, const List<std::string>& folders);

  /// Classes opened with `REFLECT`, as `TypeInfo` names them ("Outer+Inner").
  const Map<std::string, Place>& reflected() const { return reflected_; }
  /// Enumerations declared with `ENUM` and its kin.
  const Map<std::string, Place>& enums() const { return enums_; }
  /// Every string literal, and the class of each screen that code shows by its class alone.
  bool HasLiteral(const std::string& text) const { return literals_.Contains(text); }
  /// The same in lower case, and as asset keys (`Archive::KeyOf`).
  const Set<std::string>& names() const { return names_; }
  const Set<std::string>& paths() const { return paths_; }
  /// Texts that start a path for code to complete with a name: "BehaviorTree/BT_" + name.
  const List<std::string>& prefixes() const { return prefixes_; }
  /// Texts that end a name that code makes from a name in content: sceneName + "_res".
  const List<std::string>& suffixes() const { return suffixes_; }
  /// Whether code formats a text into `id`, as "cmd_activeskill{}" makes "cmd_activeskill2".
  bool FormatsTo(const std::string& id) const;
  /// Code that adds the class as a component, makes it as a record, reaches it as a lazily made singleton, or
  /// names it as a text.
  struct Maker {
    std::string file;
    /// The function whose body makes it; none for a text.
    std::string function;
  };
  List<Maker> MakersOf(const std::string& className) const;
  /// The classes that a file's pair (`beacon.h` and `beacon.cpp`) opens with `REFLECT`: the code that runs only
  /// where one of them is at work.
  List<std::string> ClassesOf(const std::string& file) const;
  /// Whether code outside the file's pair calls a function of that name, as others call `InvokeDelay::Invoke`.
  bool CalledFromOutside(const std::string& file, const std::string& function) const;
  /// Whether code gives the kind `Enum::Member` (or names it through a `using` of the file) outside `homes`, the
  /// folders that carry the kinds out, or in a function there that code elsewhere calls. A `case` label or a
  /// comparison only handles a kind that something gave.
  /// Only code in the files for which `runs` holds counts.
  bool Gives(const std::string& enumName, const std::string& member, const List<std::string>& homes,
             const std::function<bool(const std::string& file)>& runs) const;
  /// Row classes whose whole table the game walks, to list or pick from every row.
  const Set<std::string>& walkedTables() const { return walkedTables_; }

 private:
  void ScanFile(const std::string& relative, const std::string& text);

  Map<std::string, Place> reflected_;
  Map<std::string, Place> enums_;
  Set<std::string> literals_;
  Set<std::string> names_;
  Set<std::string> paths_;
  List<std::string> prefixes_;
  List<std::string> suffixes_;
  /// By class, the files that make it or name it.
  Map<std::string, List<Maker>> makers_;
  /// By a file's path without its extension, what it reflects.
  Map<std::string, List<std::string>> reflectedIn_;
  struct Mention {
    std::string file;
    /// The function whose body it is in, if any.
    std::string function;
    bool handles = false;
  };
  /// The files that call each function, by its name alone.
  Map<std::string, List<std::string>> calls_;
  /// By "Enum::Member", with a file's own names for the enumeration resolved.
  Map<std::string, List<Mention>> enumMentions_;
  Set<std::string> walkedTables_;
  /// Formatted texts, split at their placeholders.
  List<List<std::string>> patterns_;
  /// The tables' fields in the table manager, and functions that answer a table, by name: their row classes.
  Map<std::string, Set<std::string>> tableFields_;
  List<std::pair<std::string, std::string>> tableWalks_;
};

}  // namespace tide
