/*
 * Produces pseudo-random integers by subtracting two table entries whose indexes move round a
 * circle of 55, and saves that state as a binary record stream. The constructor spreads the seed
 * over the table, Next() writes each result back into it, and ranged draws are scaled from Next().
 * Equal seeds or a restored state therefore give equal sequences. Serialize and Deserialize must
 * keep the same order of records and values.
 */
#include "game/core/subtractive_random.h"

#include "game/core/files/binary_record_stream.h"

namespace tide {
namespace {

constexpr int kRootId = 1, kLibraryId = 2, kArrayId = 3;
constexpr uint8_t kPrimitiveMember = 0, kPrimitiveArrayMember = 7, kInt32Type = 8;
constexpr std::array kMemberNames{"inext", "inextp", "SeedArray"};
/// The kind of each member, then the number type of each.
constexpr std::array kMemberTypes{kPrimitiveMember, kPrimitiveMember, kPrimitiveArrayMember,
                                  kInt32Type,       kInt32Type,       kInt32Type};

/// Wraps in 32 bits.
int Subtract(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

// Adds MBIG to a negative difference, so -1 becomes 2147483646.
int NotNegative(int value) { return value < 0 ? value + SubtractiveRandom::MBIG : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  // The absolute value of the smallest int does not fit an int, so the largest stands in for it.
  // Seeds 5 and -5 give the same table.
  int mj = MSEED - (seed == kMinInt ? kMaxInt : std::abs(seed));
  int mk = 1;
  SeedArray[55] = mj;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each entry from 1 to 54
    // exactly once.
    const int ii = 21 * i % 55;
    SeedArray[ii] = mk;
    mk = NotNegative(Subtract(mj, mk));
    mj = SeedArray[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    // The partner index stays within 1 to 55: entry 1 uses 32, entry 25 uses 1. From entry 25 on
    // the partner has already changed in this pass, so the order of the loop is part of the
    // result.
    for (int i = 1; i <= 55; ++i) SeedArray[i] = NotNegative(Subtract(SeedArray[i], SeedArray[1 + (i + 30) % 55]));
  }
}

int SubtractiveRandom::Next() {
  // Both indexes run from 1 to 55 and then return to 1, which keeps them off entry 0.
  inext = inext % 55 + 1;
  inextp = inextp % 55 + 1;
  const int value = Subtract(SeedArray[inext], SeedArray[inextp]);
  // A difference of exactly MBIG is lowered by one, which keeps the result below MBIG and
  // NextDouble() below 1.
  return SeedArray[inext] = NotNegative(value == MBIG ? value - 1 : value);
}

int SubtractiveRandom::Next(int min, int max) {
  if (min > max) throw Error(fmt::format("The minimum {} exceeds the maximum {}", min, max));
  // The width is taken in 64 bits because the span of two ints may not fit one. For 10 and 20, a
  // draw of 0.5 gives 15.
  return static_cast<int>(min + ToInt64(NextDouble() * static_cast<double>(int64_t{max} - min)));
}

Bytes SubtractiveRandom::Serialize() const {
  BinaryRecordWriter writer;
  writer.WriteRecord(BinaryRecord::Library, kLibraryId);
  writer.WriteText("Tidecamp");
  writer.WriteRecord(BinaryRecord::ClassWithMembersAndTypes, kRootId);
  writer.WriteText("SubtractiveRandom");
  writer.WriteInt(kMemberNames.size());
  for (const char* name : kMemberNames) writer.WriteText(name);
  for (uint8_t type : kMemberTypes) writer.WriteByte(type);
  writer.WriteInt(kLibraryId);

  writer.WriteInt(inext);
  writer.WriteInt(inextp);
  // The class record holds only a reference to the table; the table follows as a record of its own
  // under the same id.
  writer.WriteRecord(BinaryRecord::Reference, kArrayId);
  writer.WriteRecord(BinaryRecord::PrimitiveArray, kArrayId);
  writer.WriteInt(kTableSize);
  writer.WriteByte(kInt32Type);
  for (int entry : SeedArray) writer.WriteInt(entry);
  return ToBytes(writer.Finish());
}

SubtractiveRandom SubtractiveRandom::Deserialize(const Bytes& data) {
  BinaryRecordReader reader(AsText(data));
  reader.ReadRecord(BinaryRecord::Library);
  reader.ReadText();
  reader.ReadRecord(BinaryRecord::ClassWithMembersAndTypes);
  reader.ReadText();
  reader.Require(reader.ReadInt() == kMemberNames.size());
  for (const char* name : kMemberNames) reader.Require(reader.ReadText() == name);
  for (uint8_t type : kMemberTypes) reader.Require(reader.ReadByte() == type);
  reader.ReadInt();

  // The seed does not matter, since both indexes and the whole table are overwritten below.
  SubtractiveRandom generator(0);
  for (int* index : {&generator.inext, &generator.inextp}) {
    *index = reader.ReadInt();
    // Next() turns an index from 0 to 55 into one from 1 to 55, so this check keeps its table
    // accesses in bounds.
    reader.Require(*index >= 0 && *index < kTableSize);
  }
  reader.ReadRecord(BinaryRecord::Reference);
  reader.ReadRecord(BinaryRecord::PrimitiveArray);
  reader.Require(reader.ReadInt() == kTableSize && reader.ReadByte() == kInt32Type);
  for (int& entry : generator.SeedArray) entry = reader.ReadInt();
  reader.Finish();
  return generator;
}

}  // namespace tide
