/*
 * Writes reflected values as JSON text, at once or by way of a `JsonTape` that holds the steps in
 * binary form until `Play` repeats them on a writer. `Write` walks a value by its type's kind, and
 * the printing methods append to `text_`. Commas, line breaks and indents all follow from
 * `first_`, `afterKey_` and `depth_`, so anything that prints a value has to pass through
 * `BeginValue` exactly once.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/text.h"
#include "engine/reflect/members.h"
#include "engine/reflect/reflect.h"

namespace tide {
namespace {

// The reader's `NamedClass` drops everything from the comma on.
constexpr std::string_view kModuleSuffix = ", Tidecamp";

// The same `assign` with which the reader sets an enum from an int, here with the int as its
// target.
int EnumValue(const TypeInfo& type, const void* value) {
  int number = 0;
  type.assign(&number, value);
  return number;
}

const char* NonFiniteName(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

/// The shortest text that reads back as the same value, and never as an integer.
template <class T>
void AppendReal(std::string& text, T value) {
  // The shortest form of a double takes at most 24 characters, so `to_chars` can't run out of
  // room.
  char digits[32];
  const std::string_view written(digits, std::to_chars(digits, std::end(digits), value).ptr);
  text += written;
  // 5 is written as "5.0", so that parsing gives a real again; "1e+20" already can't be taken for
  // an integer.
  if (written.find_first_of(".e") == written.npos) text += ".0";
}

}  // namespace

void JsonTape::AddBlock(size_t size) {
  // `room_` counts the free bytes of the last block only, so the fill of the block being left must
  // be noted before `room_` is overwritten.
  if (!blocks_.empty()) blocks_.back().used = blocks_.back().size - room_;
  // An entry larger than the usual block gets a block of its own size, since `Play` reads each
  // entry from one unbroken stretch.
  room_ = std::max(kBlockBytes, size);
  blocks_.push_back({.bytes = std::make_unique_for_overwrite<char[]>(room_), .size = room_});
  free_ = blocks_.back().bytes.get();
}

void JsonTape::AddText(Step step, std::string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw Error("A text too long to be written");
  const auto size = static_cast<uint32_t>(text.size());
  // The layout is one byte for the step, four for the size, then the letters: "ab" takes 7 bytes.
  // The size is copied with `memcpy` because it may lie at an unaligned address.
  char* at = Reserve(1 + sizeof(size) + size);
  *at = static_cast<char>(step);
  std::memcpy(at + 1, &size, sizeof(size));
  std::copy(text.begin(), text.end(), at + 1 + sizeof(size));
}

// A value right after its key continues the line. Any other value, and any key, takes a comma
// unless it is the first in its container.
void JsonWriter::BeginValue() {
  if (std::exchange(afterKey_, false)) return;
  if (!std::exchange(first_, false)) text_ += ',';
  if (settings_.indented && depth_ > 0) text_.append(1, '\n').append(2 * depth_, ' ');
}

void JsonWriter::PrintOpen(char bracket) {
  // Objects that refer to each other in a circle would otherwise recurse until the stack ran out.
  if (depth_ >= kMaxDepth) throw Error("The value refers to itself, or is nested too deeply for JSON");
  BeginValue();
  text_ += bracket;
  // Set only after `BeginValue`, which clears the flag on behalf of the outer container.
  first_ = true;
  ++depth_;
}

void JsonWriter::PrintClose(char bracket) {
  --depth_;
  // If `first_` is still true the container is empty and closes on the same line, as "[]".
  // Clearing it makes the next value beside the container take its comma.
  if (!std::exchange(first_, false) && settings_.indented) text_.append(1, '\n').append(2 * depth_, ' ');
  text_ += bracket;
}

void JsonWriter::Quote(std::string_view text) {
  text_ += '"';
  // Start of the run not yet copied. For a"b the run "a" is copied at the quote, then the escaped
  // quote, and "b" after the loop. Bytes from 0x80 up pass unchanged, so UTF-8 stays as it is.
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto letter = static_cast<unsigned char>(text[i]);
    if (letter >= 0x20 && letter != '"' && letter != '\\') continue;
    text_ += text.substr(plain, i - plain);
    text_ += letter == '\n' ? "\\n" : letter < 0x20 ? fmt::format("\\u{:04x}", letter) : std::string{'\\', text[i]};
    plain = i + 1;
  }
  text_ += text.substr(plain);
  text_ += '"';
}

void JsonWriter::PrintKey(std::string_view key) {
  PrintText(key);
  text_ += ':';
  EndKey();
}

void JsonWriter::EndKey() {
  if (settings_.indented) text_ += ' ';
  afterKey_ = true;
}

// The tape keeps the address, not the letters, so `key` must outlive the tape's last `Play`. In
// print only a space may be added, so `key` must already contain its quotes and colon.
void JsonWriter::FieldKey(const std::string& key) {
  if (tape_) {
    tape_->Add(JsonTape::Step::FieldKey, &key);
    return;
  }
  BeginValue();
  text_ += key;
  EndKey();
}

void JsonWriter::TypeName(const std::string& name) {
  if (tape_) {
    tape_->Add(JsonTape::Step::TypeName, &name);
    return;
  }
  BeginValue();
  // The name is not escaped, unlike one that goes through `Quote`.
  text_.append(1, '"').append(name).append(kModuleSuffix).append(1, '"');
}

void JsonWriter::PrintNull() {
  BeginValue();
  text_ += "null";
}

void JsonWriter::PrintBool(bool value) {
  BeginValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::PrintInteger(int64_t value) {
  BeginValue();
  const fmt::format_int digits(value);
  text_.append(digits.data(), digits.size());
}

void JsonWriter::PrintReal(float value) {
  if (!std::isfinite(value)) return Text(NonFiniteName(value));
  BeginValue();
  AppendReal(text_, value);
}

void JsonWriter::PrintReal(double value) {
  if (!std::isfinite(value)) return Text(NonFiniteName(value));
  BeginValue();
  AppendReal(text_, value);
}

void JsonWriter::PrintText(std::string_view value) {
  BeginValue();
  Quote(value);
}

void JsonWriter::Write(const TypeInfo& type, const void* value) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Leaf: return type.write(value, *this);
    case Enum: return Integer(EnumValue(type, value));
    case Class: return WriteClass(type, value, false);
    // Reached for handles in lists, maps and the like; `WriteFields` leaves out fields that are
    // handles.
    case Handle: return Null();
    case List:
      BeginArray();
      type.visit(value, [&](const void*, const void* element) { Write(type.element(), element); });
      return EndArray();
    case Map:
      BeginObject();
      type.visit(value, [&](const void* key, const void* element) {
        WriteKey(type.key(), key);
        Write(type.element(), element);
      });
      return EndObject();
    case Ref:
      if (type.getObject) {
        const Object* object = type.getObject(value);
        return object ? WriteObject(*object, type.element()) : Null();
      }
      [[fallthrough]];
    case Optional: {
      const void* target = type.target(value);
      return target ? Write(type.element(), target) : Null();
    }
  }
}

void JsonWriter::WriteObject(const Object& object, const TypeInfo& declared) {
  // The class is named only where it differs from the declared one, which is what the reader makes
  // when no name is given.
  WriteClass(object.GetType(), detail::ValueOf(object), settings_.typeNames && &object.GetType() != &declared);
}

void JsonWriter::WriteClass(const TypeInfo& type, const void* value, bool named) {
  // The hook may change the value, so it has to run before anything is written. A type with its
  // own `write` then produces the whole value, and `named` plays no part.
  if (type.beforeWrite) type.beforeWrite(const_cast<void*>(value));
  if (type.write) return type.write(value, *this);
  BeginObject();
  if (named) {
    Key("$type");
    TypeName(type.name);
  }
  WriteFields(type, value);
  EndObject();
}

void JsonWriter::WriteFields(const TypeInfo& type, const void* value) {
  for (const FieldInfo& field : type.fields) {
    const TypeInfo& fieldType = field.type();
    if (!field.saved || fieldType.kind == TypeInfo::Kind::Handle) continue;
    // In line: a stage has tens of thousands of fields.
    tape_ ? tape_->Add(JsonTape::Step::FieldKey, &field.key) : FieldKey(field.key);
    Write(fieldType, detail::FieldValue(field, value).get());
  }
  // Base fields follow the class's own in the same JSON object, with `value` moved to the base
  // part.
  if (type.base) WriteFields(*type.base, detail::Offset(value, type.baseOffset));
}

void JsonWriter::Play(const JsonTape& tape) {
  using Step = JsonTape::Step;
  for (const JsonTape::Block& block : tape.blocks_) {
    const char* at = block.bytes.get();
    // The last block's `used` was never noted, so its fill is its size less the room left: 1000
    // bytes with 900 free end at 100.
    const char* const end = at + (&block == &tape.blocks_.back() ? block.size - tape.room_ : block.used);
    const auto take = [&at]<class T>(T& value) {
      // Values are packed without padding, so they are copied out instead of being read in place.
      std::memcpy(&value, at, sizeof(T));
      at += sizeof(T);
      return value;
    };
    while (at < end) {
      const auto step = static_cast<Step>(*at++);
      switch (step) {
        case Step::Null: Null(); break;
        case Step::False: Bool(false); break;
        case Step::True: Bool(true); break;
        case Step::Integer: {
          int64_t value;
          Integer(take(value));
          break;
        }
        case Step::Real32: {
          float value;
          Real(take(value));
          break;
        }
        case Step::Real64: {
          double value;
          Real(take(value));
          break;
        }
        case Step::Text:
        case Step::Key: {
          uint32_t size;
          take(size);
          const std::string_view text(at, size);
          at += size;
          step == Step::Text ? Text(text) : Key(text);
          break;
        }
        case Step::FieldKey:
        case Step::TypeName: {
          const std::string* name;
          step == Step::FieldKey ? FieldKey(*take(name)) : TypeName(*take(name));
          break;
        }
        case Step::OpenArray: Open('['); break;
        case Step::OpenObject: Open('{'); break;
        case Step::CloseArray: Close(']'); break;
        case Step::CloseObject: Close('}'); break;
      }
    }
  }
}

void JsonWriter::WriteKey(const TypeInfo& type, const void* key) {
  if (&type == &TypeOf<std::string>()) return Key(*static_cast<const std::string*>(key));
  if (type.enumInfo) {
    // A value without a name, such as a combination of flags, falls through to its number.
    const std::string& name = type.enumInfo->NameOf(EnumValue(type, key));
    if (!name.empty()) return Key(name);
  }
  // JSON keys must be texts, so a separate writer prints the key and its output becomes the name:
  // 7 gives "7".
  JsonWriter number;
  number.Write(type, key);
  Key(number.TakeText());
}

}  // namespace tide
