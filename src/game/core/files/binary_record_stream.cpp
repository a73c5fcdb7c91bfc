/*
 * Writes and reads the byte stream of a save container. The writer's constructor emits the header,
 * the caller adds the records and `Finish` closes the stream. The reader must be called in that
 * same order; its reads all go through `ReadRaw`, which checks the remaining length and moves
 * forward.
 */
#include "game/core/files/binary_record_stream.h"

namespace tide {

BinaryRecordWriter::BinaryRecordWriter() {
  WriteRecord(BinaryRecord::Header, 1);
  WriteInt(-1);  // No header object.
  WriteInt(1);   // Version 1.0.
  WriteInt(0);
}

void BinaryRecordWriter::WriteRecord(BinaryRecord record, int id) {
  WriteByte(static_cast<uint8_t>(record));
  WriteInt(id);
}

void BinaryRecordWriter::WriteInt(int value) {
  for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
}

void BinaryRecordWriter::WriteText(std::string_view text) {
  size_t size = text.size();
  // Low groups go first, and the high bit says that another byte follows. A size of 300 is written
  // as 0xAC 0x02.
  for (; size >= 0x80; size >>= 7) WriteByte(static_cast<uint8_t>(size | 0x80));
  WriteByte(static_cast<uint8_t>(size));
  data_.reserve(data_.size() + text.size() + 1);
  WriteRaw(text);
}

std::string BinaryRecordWriter::Finish() {
  WriteByte(static_cast<uint8_t>(BinaryRecord::MessageEnd));
  // The buffer is moved out, so the writer is spent after this call.
  return std::move(data_);
}

BinaryRecordReader::BinaryRecordReader(std::string_view data) : rest_(data) {
  ReadRecord(BinaryRecord::Header);
  ReadInt();
  // The operator && fixes the order of the two reads: the major version, then the minor.
  Require(ReadInt() == 1 && ReadInt() == 0);
}

BinaryRecord BinaryRecordReader::PeekRecord() const {
  Require(!rest_.empty());
  // A byte that matches no enumerator is kept as it is, and fails the later comparison with the
  // expected record.
  return static_cast<BinaryRecord>(rest_.front());
}

int BinaryRecordReader::ReadRecord(BinaryRecord expected) {
  Require(static_cast<BinaryRecord>(ReadByte()) == expected);
  return ReadInt();
}

int BinaryRecordReader::ReadInt() {
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{ReadByte()} << shift;
  return static_cast<int>(value);
}

std::string_view BinaryRecordReader::ReadText() {
  int64_t size = 0;
  for (int shift = 0;; shift += 7) {
    // Five groups at most. A sixth would have a shift of 35 and is refused as damage.
    Require(shift <= 28);
    const uint8_t group = ReadByte();
    size |= int64_t{group & 0x7F} << shift;
    if (group < 0x80) return ReadRaw(size);
  }
}

std::string_view BinaryRecordReader::ReadRaw(int64_t size) {
  // A stored array length can be negative, so both ends are checked. The returned view points into
  // the caller's data and must not outlive it.
  Require(size >= 0 && size <= std::ssize(rest_));
  const std::string_view bytes = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return bytes;
}

void BinaryRecordReader::Finish() { Require(PeekRecord() == BinaryRecord::MessageEnd); }

void BinaryRecordReader::Require(bool condition) {
  if (!condition) throw FormatError("The record stream is damaged");
}

}  // namespace tide
