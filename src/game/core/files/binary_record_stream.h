#pragma once

#include "engine/engine.h"

namespace tide {

/// The records of the binary record format [MS-NRBF] that saves use.
enum class BinaryRecord : uint8_t {
  Header = 0x00,
  ClassWithMembersAndTypes = 0x05,
  Text = 0x06,
  Reference = 0x09,
  MessageEnd = 0x0B,
  Library = 0x0C,
  PrimitiveArray = 0x0F,
};

/// Writes one stream, whose root object has the id 1. Integers are little-endian.
class BinaryRecordWriter {
 public:
  BinaryRecordWriter();

  void WriteRecord(BinaryRecord record, int id);
  void WriteByte(uint8_t value) { data_ += static_cast<char>(value); }
  void WriteInt(int value);
  /// Led by its length, seven bits to a byte.
  void WriteText(std::string_view text);
  void WriteRaw(std::string_view bytes) { data_ += bytes; }
  std::string Finish();

 private:
  std::string data_;
};

/// Reads such a stream. Throws `FormatError` wherever it is damaged or cut short.
class BinaryRecordReader {
 public:
  explicit BinaryRecordReader(std::string_view data);

  BinaryRecord PeekRecord() const;
  /// Answers the record's id.
  int ReadRecord(BinaryRecord expected);
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadRaw(1)[0]); }
  int ReadInt();
  std::string_view ReadText();
  std::string_view ReadRaw(int64_t size);
  void Finish();

  static void Require(bool condition);

 private:
  std::string_view rest_;
};

}  // namespace tide
