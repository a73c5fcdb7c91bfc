/*
 * Finds out from tokens alone which names, paths, classes and enum values the C++ sources mention.
 * The constructor puts each file through `Lexer` and `ScanFile`, and derives prefixes, suffixes,
 * patterns and walked tables once all files are in; the queries then only read the results. No
 * types or scopes are resolved: names count as they are spelt, and calls are matched by function
 * name alone, whatever class it belongs to.
 */
#include "pack/reach/code_scan.h"

#include "engine/assets/archive.h"
#include "engine/base/files.h"

namespace tide {
namespace {

// `isName` holds for keywords as well as identifiers, but not for numbers.
struct Token {
  std::string text;
  int line = 0;
  bool isName = false;
};

// The cast matters because `isalnum` is undefined for negative values, which a plain char may
// have.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Splits C++ source into names and punctuation, dropping comments and collecting string literals.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  void Run(List<Token>& tokens, Set<std::string>& literals) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        ++at_;
      } else if (StartsWith("//")) {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (StartsWith("/*")) {
        const size_t end = text_.find("*/", at_ + 2);
        Skip(end == std::string_view::npos ? text_.size() : end + 2);
      } else if (StartsWith("R\"")) {
        // Tested before names, since the R would otherwise be read as one. Literals leave no token
        // behind: `Load("a")` comes out as `Load`, `(` and `)`.
        literals.Add(RawLiteral());
      } else if (c == '"') {
        literals.Add(Literal('"'));
      } else if (c == '\'') {
        // The value is dropped, but it has to be read, or a quote or brace between single quotes
        // would open a string or a body.
        Literal('\'');
      } else if (IsNameChar(c)) {
        const size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
        tokens.Add(
            {std::string(text_.substr(start, at_ - start)), line_, !std::isdigit(static_cast<unsigned char>(c))});
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at_;
      } else if (StartsWith("::") || StartsWith("->")) {
        tokens.Add({std::string(text_.substr(at_, 2)), line_, false});
        at_ += 2;
      } else {
        // Only `::` and `->` are kept as pairs. A `==` comes out as two `=` tokens, which
        // `ScanFile` counts on to tell a comparison from an assignment.
        tokens.Add({std::string(1, c), line_, false});
        ++at_;
      }
    }
  }

 private:
  bool StartsWith(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }

  /// Moves to `end`, counting the lines passed.
  void Skip(size_t end) {
    for (; at_ < end; ++at_) line_ += text_[at_] == '\n';
  }

  std::string Literal(char quote) {
    std::string value;
    for (++at_; at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n'; ++at_) {
      // Only the backslash is dropped: an escaped quote gives a quote without ending the literal,
      // and `\n` gives a plain n.
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      value += text_[at_];
    }
    ++at_;
    return value;
  }

  std::string RawLiteral() {
    const size_t open = text_.find('(', at_);
    // `at_` is on the R, so the delimiter starts two characters on. For `R"x(a)x"` the delimiter
    // is `x`, the closing text is `)x"` and the value is `a`.
    const std::string close = ")" + std::string(text_.substr(at_ + 2, open - at_ - 2)) + "\"";
    const size_t end = text_.find(close, open);
    const std::string value(text_.substr(open + 1, end - open - 1));
    Skip(end == std::string_view::npos ? text_.size() : end + close.size());
    return value;
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
};

/// Reads `Name` or `Outer::Inner` from `tokens[at]`, as a `TypeInfo` name; empty if there is no name.
std::string QualifiedName(const List<Token>& tokens, int& at) {
  std::string name;
  while (at < tokens.count() && tokens[at].isName) {
    // Parts are joined as `TypeInfo` does it: `Outer::Inner>` gives "Outer+Inner" and leaves `at`
    // on the `>`, so callers can test what follows.
    name += (name.empty() ? "" : "+") + tokens[at++].text;
    if (at + 1 < tokens.count() && tokens[at].text == "::" && tokens[at + 1].isName) {
      ++at;
    } else {
      break;
    }
  }
  return name;
}

// Positions outside the list answer false, negative ones too, so callers may look behind and ahead
// without testing bounds.
bool IsAt(const List<Token>& tokens, int at, std::string_view text) {
  return at >= 0 && at < tokens.count() && tokens[at].text == text;
}

/// The last part of a `TypeInfo` name, which code may write without its outer class.
std::string InnerName(const std::string& name) { return name.substr(name.rfind('+') + 1); }

// A header and a source of the same name in one folder give the same text, and so count as one
// unit.
std::string PairOf(const std::string& file) { return Files::FolderOf(file) + "/" + Files::StemOf(file); }

void AddOnce(List<std::string>& list, const std::string& item) {
  if (!list.Contains(item)) list.Add(item);
}

void AddOnce(List<CodeScan::Maker>& makers, const std::string& file, const std::string& function = "") {
  if (!makers.Any([&](const CodeScan::Maker& maker) { return maker.file == file && maker.function == function; }))
    makers.Add({file, function});
}

// "game/data/unit_config.cpp" does not count, while "game/data/unit_table.cpp" does.
bool CountsForTableWalks(const std::string& relative) {
  if (relative.starts_with("game/debug/")) return false;
  return !(relative.starts_with("game/data/") && Files::StemOf(relative).ends_with("_config"));
}

}  // namespace

CodeScan::CodeScan(const std::string& root, const List<std::string>& folders) {
  for (const std::string& folder : folders) {
    for (const std::string& file : Files::Find(root + "/" + folder, "*.[ch]*", true)) {
      // The search pattern lets through other extensions that begin with c or h, so the two wanted
      // ones are tested here.
      if (file.ends_with(".h") || file.ends_with(".cpp")) ScanFile(file.substr(root.size() + 1), Files::Read(file));
    }
  }
  for (const std::string& literal : literals_) {
    names_.Add(ToLower(literal));
    paths_.Add(Archive::KeyOf(literal));
    // "ui/icons/" and "ui/icon_" are taken as beginnings that code completes, but "ui/icon" is
    // not.
    if (literal.find('/') != std::string::npos && (literal.ends_with('/') || literal.ends_with('_')))
      prefixes_.Add(literal);
    // "_large" is taken as an ending; a lone "_", or a text with a slash, space or brace, is not.
    if (literal.size() > 1 && literal.starts_with('_') && literal.find_first_of("/ {") == std::string::npos)
      suffixes_.Add(literal);
  }
  // A text that code formats into a name: "cmd_activeskill{}".
  for (const std::string& literal : literals_) {
    List<std::string> parts;
    std::string part;
    int fixed = 0;
    for (size_t i = 0; i < literal.size(); ++i) {
      if (literal[i] != '{') {
        part += literal[i];
        ++fixed;
        continue;
      }
      const size_t close = literal.find('}', i);
      if (close == std::string::npos) break;
      // The text before the placeholder ends a part, and whatever stands inside the braces is left
      // out. "cmd_activeskill{}" gives "cmd_activeskill" and an empty last part.
      parts.Add(std::exchange(part, ""));
      i = close;
    }
    parts.Add(part);
    // A pattern needs a placeholder and at least three fixed characters, or it would match nearly
    // any id: "{}_hp" has three and is kept, "a_{}" has two and is not. Texts with spaces are
    // taken for messages.
    if (parts.count() > 1 && fixed >= 3 && literal.find(' ') == std::string::npos) patterns_.Add(parts);
  }
  // Joined only now, as a table may be walked in one file and declared in another. The two are
  // matched by field name alone.
  for (const auto& [field, file] : tableWalks_) {
    if (const Set<std::string>* rows = tableFields_.Find(field)) {
      for (const std::string& row : *rows) walkedTables_.Add(row);
    }
  }
}

void CodeScan::ScanFile(const std::string& relative, const std::string& text) {
  List<Token> tokens;
  Set<std::string> literals;
  Lexer(text).Run(tokens, literals);
  for (const std::string& literal : literals) {
    literals_.Add(literal);
    // A literal counts as a maker as well, so a class that is only named in a text has the file to
    // its credit.
    AddOnce(makers_[literal], relative);
  }
  static const Set<std::string> kEnumMacros{"ENUM", "FLAGS", "MEMBER_ENUM", "MEMBER_FLAGS"};
  static const Set<std::string> kMakers{"AddComponent", "AddOrGetComponent", "MakeRef", "MakeObject"};
  // A screen shown by its class alone is the template of that name.
  static const Set<std::string> kShowers{"ShowPopup", "ShowPanel"};
  // The file's own names for types: `using Kind = UnitCommandType;`.
  Map<std::string, std::string> aliases;
  // A pass of its own, so that the aliases are complete before the main pass looks them up.
  for (int i = 0; i + 4 < tokens.count(); ++i) {
    if (tokens[i].text == "using" && tokens[i + 1].isName && IsAt(tokens, i + 2, "=") && tokens[i + 3].isName &&
        IsAt(tokens, i + 4, ";"))
      aliases[tokens[i + 1].text] = tokens[i + 3].text;
  }
  // The function whose body each brace opens, or none; and the calls that the file makes.
  List<std::string> bodies;
  const auto currentFunction = [&]() -> std::string {
    // Braces of a namespace, class or lambda hold an empty name and are passed over, so code
    // inside a lambda counts towards the function around it.
    for (int level = bodies.count() - 1; level >= 0; --level) {
      if (!bodies[level].empty()) return bodies[level];
    }
    return "";
  };
  for (int i = 0; i < tokens.count(); ++i) {
    const Token& token = tokens[i];
    if (token.text == "{") {
      // Steps back over the words that may stand between the parameters and the body.
      int k = i - 1;
      while (k >= 0 && (tokens[k].text == "const" || tokens[k].text == "override" || tokens[k].text == "noexcept" ||
                        tokens[k].text == "final"))
        --k;
      std::string function;
      if (IsAt(tokens, k, ")")) {
        // Walks back to the parenthesis that matches the last one, so nested ones do not stop it
        // early. `void Unit::Move(int (*f)(int)) const {` gives `Move`.
        for (int depth = 0; k >= 0; --k) {
          depth += tokens[k].text == ")" ? 1 : tokens[k].text == "(" ? -1 : 0;
          if (depth == 0) break;
        }
        if (k > 0 && tokens[k - 1].isName) function = tokens[k - 1].text;
      }
      bodies.Add(function);
      continue;
    }
    if (token.text == "}") {
      // Tested because a file with unequal braces, such as in two branches of an `#if`, could
      // close more than it opened.
      if (!bodies.empty()) bodies.pop_back();
      continue;
    }
    if (!token.isName) continue;
    if (IsAt(tokens, i + 1, "(")) {
      // Declarations and definitions look the same as calls here and are recorded too, so
      // `CalledFromOutside` leaves out the function's own header and source.
      List<std::string>& callers = calls_[token.text];
      if (!callers.Contains(relative)) callers.Add(relative);
    }
    if (token.text == "REFLECT" && IsAt(tokens, i + 1, "(")) {
      int at = i + 2;
      const std::string name = QualifiedName(tokens, at);
      if (!name.empty() && IsAt(tokens, at, ")")) {
        // The first place found is kept if a name is reflected twice.
        reflected_.TryAdd(name, {relative, token.line});
        AddOnce(reflectedIn_[PairOf(relative)], name);
      }
    } else if (kEnumMacros.Contains(token.text) && IsAt(tokens, i + 1, "(") && i + 2 < tokens.count() &&
               tokens[i + 2].isName) {
      enums_.TryAdd(tokens[i + 2].text, {relative, token.line});
    } else if (kMakers.Contains(token.text) && IsAt(tokens, i + 1, "<")) {
      int at = i + 2;
      const std::string name = QualifiedName(tokens, at);
      if (!name.empty() && IsAt(tokens, at, ">")) {
        // Recorded under the full and the inner name, because code may leave out the outer class.
        // For a plain name the two are equal and `AddOnce` keeps one.
        AddOnce(makers_[name], relative, currentFunction());
        AddOnce(makers_[InnerName(name)], relative, currentFunction());
      }
    } else if (kShowers.Contains(token.text) && IsAt(tokens, i + 1, "<") && i + 2 < tokens.count() &&
               tokens[i + 2].isName && IsAt(tokens, i + 3, ">")) {
      literals_.Add(tokens[i + 2].text);
      AddOnce(makers_[tokens[i + 2].text], relative);
    } else if (IsAt(tokens, i + 1, "::") && IsAt(tokens, i + 2, "Instance") && IsAt(tokens, i + 3, "(")) {
      // Has to come before the general `::` case, which would take `Instance` for an enum value.
      AddOnce(makers_[token.text], relative, currentFunction());
    } else if (IsAt(tokens, i + 1, "::") && i + 2 < tokens.count() && tokens[i + 2].isName) {
      // A `case` label or a comparison handles a kind that something else has given.
      const bool handles = IsAt(tokens, i - 1, "case") ||
                           (IsAt(tokens, i - 1, "=") && (IsAt(tokens, i - 2, "=") || IsAt(tokens, i - 2, "!"))) ||
                           ((IsAt(tokens, i + 3, "=") || IsAt(tokens, i + 3, "!")) && IsAt(tokens, i + 4, "="));
      const std::string* aliased = aliases.Find(token.text);
      // The file's alias is resolved first, so mentions under either name meet in one entry. `kind
      // = Kind::Attack` has a single `=` before it and gives the kind; `kind == Kind::Attack` has
      // two and only handles it.
      enumMentions_[(aliased ? *aliased : token.text) + "::" + tokens[i + 2].text].Add(
          {relative, currentFunction(), handles});
    } else if ((token.text == "GetValues" || token.text == "GetIds" ||
                // A loop over the whole dictionary, or the dictionary handed on whole.
                (token.text == "GetDict" && IsAt(tokens, i + 3, ")"))) &&
               IsAt(tokens, i + 1, "(") && IsAt(tokens, i + 2, ")") &&
               (IsAt(tokens, i - 1, ".") || IsAt(tokens, i - 1, "->")) && CountsForTableWalks(relative)) {
      // The table is a field, or what a function of no arguments answers.
      const int receiver = IsAt(tokens, i - 2, ")") && IsAt(tokens, i - 3, "(") ? i - 4 : i - 2;
      // `config.units.GetValues()` records `units`, and `Units().GetIds()` steps over the empty
      // parentheses and records `Units`.
      if (receiver >= 0 && tokens[receiver].isName) tableWalks_.Add({tokens[receiver].text, relative});
    } else if (token.text == "LazyGameConfig" && IsAt(tokens, i + 1, "<") && i + 5 < tokens.count() &&
               tokens[i + 2].isName && IsAt(tokens, i + 3, ">")) {
      // Takes a field, `LazyGameConfig<UnitRow> units;`, as well as a function that answers a
      // reference, `LazyGameConfig<UnitRow>& Units()`. Both kinds of name can be matched with the
      // receivers of table walks.
      const int name = IsAt(tokens, i + 4, "&") ? i + 5 : i + 4;
      if (name < tokens.count() && tokens[name].isName && (IsAt(tokens, name + 1, ";") || IsAt(tokens, name + 1, "(")))
        tableFields_[tokens[name].text].Add(tokens[i + 2].text);
    }
  }
}

List<CodeScan::Maker> CodeScan::MakersOf(const std::string& className) const {
  const List<Maker>* makers = makers_.Find(className);
  return makers ? *makers : List<Maker>{};
}

bool CodeScan::CalledFromOutside(const std::string& file, const std::string& function) const {
  // Code outside any function has no name to be called by, so it answers false.
  const List<std::string>* callers = function.empty() ? nullptr : calls_.Find(function);
  return callers && callers->Any([&](const std::string& caller) { return PairOf(caller) != PairOf(file); });
}

// Either file of a pair answers the classes reflected in both.
List<std::string> CodeScan::ClassesOf(const std::string& file) const {
  const List<std::string>* classes = reflectedIn_.Find(PairOf(file));
  return classes ? *classes : List<std::string>{};
}

bool CodeScan::FormatsTo(const std::string& id) const {
  return patterns_.Any([&](const List<std::string>& parts) {
    size_t at = 0;
    for (int i = 0; i < parts.count(); ++i) {
      const std::string& part = parts[i];
      if (i == 0) {
        if (!id.starts_with(part)) return false;
        at = part.size();
      } else if (i == parts.count() - 1) {
        // The rest must be longer than the last part, so the placeholder stands for at least one
        // character. With "cmd_activeskill{}", the id "cmd_activeskill3" leaves "3" and matches,
        // while "cmd_activeskill" leaves nothing and does not.
        return id.size() > at && id.substr(at).ends_with(part) && id.size() - at > part.size();
      } else {
        // Starting one further on leaves at least one character to the placeholder before this
        // part.
        const size_t found = id.find(part, at + 1);
        if (found == std::string::npos) return false;
        at = found + part.size();
      }
    }
    // Not reached for stored patterns, which have at least two parts: the last part decides above.
    return false;
  });
}

bool CodeScan::Gives(const std::string& enumName, const std::string& member, const List<std::string>& homes,
                     const std::function<bool(const std::string& file)>& runs) const {
  const auto atHome = [&](const std::string& file) {
    // The added slash keeps the folder "game/unit" from also covering "game/units".
    return homes.Any([&](const std::string& folder) { return file.starts_with(folder + "/"); });
  };
  const List<Mention>* mentions = enumMentions_.Find(enumName + "::" + member);
  return mentions && mentions->Any([&](const Mention& mention) {
    // Code that merely handles the value, or sits in a file that does not run, gives nothing.
    if (mention.handles || !runs(mention.file)) return false;
    if (!atHome(mention.file)) return true;
    // At home, a function that gives the kind, such as `IssueAttackCommand`, gives it if code elsewhere calls it.
    const List<std::string>* callers = mention.function.empty() ? nullptr : calls_.Find(mention.function);
    // The caller must itself be away from home and run, so home functions that call only each
    // other do not count.
    return callers && callers->Any([&](const std::string& file) { return !atHome(file) && runs(file); });
  });
}

}  // namespace tide
