/*
 * Turns a grid of heights into bytes and back, and joins two grids cell by cell. The bytes are a
 * plain header and one zlib stream of tile records, copied just as they lie in memory, so writing
 * and reading share the layout of the two structs below. Damaged bytes give no ground at all
 * rather than a part of it, while a failure to compress throws.
 */
#include "engine/nav/nav_ground.h"

#include <zlib.h>

#include <bit>
#include <cstring>

namespace tide {
namespace {

static_assert(std::endian::native == std::endian::little);

/// Stored bytes are this header and the deflated tiles, whose checksum covers every one of them.
struct StoredHeader {
  std::array<char, 4> magic{'T', 'N', 'V', '1'};
  uint32_t tileCount = 0;
};

// Every member is made of 16-bit values, so a record has no padding: 4 bytes for its place and
// 2048 for the heights of 32 by 32 cells.
struct StoredTile {
  int16_t x, z;
  NavGround::Cells<int16_t> heights;
};

}  // namespace

NavGround::Cells<int16_t>& NavGround::TileAt(Vec2Int tile) {
  if (Cells<int16_t>* heights = tiles.Find(tile)) return *heights;
  // A new tile must be filled, since a height of 0 is real ground at level 0.
  tiles[tile].fill(kNoGround);
  return tiles[tile];
}

void NavGround::Merge(const NavGround& other) {
  for (const auto& [tile, added] : other.tiles) {
    Cells<int16_t>& heights = TileAt(tile);
    for (size_t i = 0; i < heights.size(); ++i) {
      if (heights[i] == kNoGround) heights[i] = added[i];
    }
  }
}

Bytes NavGround::Serialize() const {
  List<StoredTile> stored;
  for (const auto& [tile, heights] : tiles) stored.Add({int16_t(tile.x), int16_t(tile.y), heights});
  const StoredHeader header{.tileCount = static_cast<uint32_t>(stored.size())};
  const uLong plainSize = stored.size() * sizeof(StoredTile);
  // The bound is zlib's worst case, so the buffer suffices; the resize below cuts it to what was
  // used.
  uLongf packedSize = compressBound(plainSize);
  Bytes bytes(sizeof(header) + packedSize);
  std::memcpy(bytes.data(), &header, sizeof(header));
  if (compress(bytes.data() + sizeof(header), &packedSize, reinterpret_cast<const Bytef*>(stored.data()), plainSize) !=
      Z_OK) {
    throw Error("Could not compress the navigation mesh");
  }
  bytes.resize(sizeof(header) + packedSize);
  return bytes;
}

std::optional<NavGround> NavGround::Parse(std::span<const uint8_t> bytes) {
  StoredHeader header;
  if (bytes.size() < sizeof(header)) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof(header));
  // The count is checked before it sizes the list, so no header can ask for more than 8193
  // records.
  if (header.magic != StoredHeader().magic || header.tileCount > kMaxTiles) return std::nullopt;

  // The spare tile shows up a count that is too low.
  List<StoredTile> stored(header.tileCount + 1);
  uLongf plainSize = stored.size() * sizeof(StoredTile);
  const std::span packed = bytes.subspan(sizeof(header));
  const int status = uncompress(reinterpret_cast<Bytef*>(stored.data()), &plainSize, packed.data(), packed.size());
  stored.pop_back();
  if (status != Z_OK || plainSize != stored.size() * sizeof(StoredTile)) return std::nullopt;

  NavGround ground;
  for (const StoredTile& tile : stored) {
    // A second tile at the same place marks the bytes as damaged.
    if (!ground.tiles.TryAdd({tile.x, tile.z}, tile.heights)) return std::nullopt;
  }
  return ground;
}

}  // namespace tide
