#pragma once

#include "engine/engine.h"

namespace tide {

/// The bundle cipher (AES-256-CBC with PKCS#7 padding, keyed by the build configuration) and gzip.
/// Usable from any thread. Data that cannot be decrypted or decompressed throws `FormatError`.
namespace Extensions {

Bytes GetEncrypted(std::span<const uint8_t> bytes);
Bytes GetDecrypted(std::span<const uint8_t> bytes);
/// To and from Base64. Text that was never encrypted comes back from `GetDecrypted` as it is.
std::string GetEncrypted(const std::string& text);
std::string GetDecrypted(const std::string& text);

Bytes GetCompressed(std::span<const uint8_t> bytes);
Bytes GetDecompressed(std::span<const uint8_t> bytes);
Future<Bytes> GetDecompressedAsync(Bytes bytes);

}  // namespace Extensions

}  // namespace tide
