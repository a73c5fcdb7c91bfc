#include "game/data/bundles/byte_extensions.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/base/workers.h"

namespace tide {
namespace {

constexpr std::string_view KEY = TIDECAMP_BUNDLE_KEY;
constexpr std::string_view IV = TIDECAMP_BUNDLE_IV;
static_assert(KEY.size() == 32 && IV.size() == 16, "The bundle key takes 32 characters, and its vector 16");

constexpr int kGzipWindowBits = MAX_WBITS + 16;

Bytes RunCipher(std::span<const uint8_t> input, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, ToBytes(KEY).data(), ToBytes(IV).data(), encrypt) ||
      !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
    throw FormatError("The cipher text has a wrong length or padding");
  }
  output.resize(body + tail);
  return output;
}

/// Feeds all of `input` through `step`, then closes the stream with `end`.
Bytes RunStream(z_stream& stream, std::span<const uint8_t> input, int (*step)(z_streamp, int), int flush,
                int (*end)(z_streamp)) {
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  Bytes output;
  std::array<uint8_t, 16384> block;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = step(&stream, flush);
    output.insert(output.end(), block.data(), stream.next_out);
  }
  end(&stream);
  if (status != Z_STREAM_END) throw FormatError("The data is not a whole gzip stream");
  return output;
}

}  // namespace

namespace Extensions {

Bytes GetEncrypted(std::span<const uint8_t> bytes) { return RunCipher(bytes, true); }
Bytes GetDecrypted(std::span<const uint8_t> bytes) { return RunCipher(bytes, false); }

std::string GetEncrypted(const std::string& text) { return ToBase64(GetEncrypted(ToBytes(text))); }

std::string GetDecrypted(const std::string& text) {
  try {
    return std::string(AsText(GetDecrypted(FromBase64(text))));
  } catch (const FormatError&) {
    return text;
  }
}

Bytes GetCompressed(std::span<const uint8_t> bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  return RunStream(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

Bytes GetDecompressed(std::span<const uint8_t> bytes) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  return RunStream(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

Future<Bytes> GetDecompressedAsync(Bytes bytes) {
  return RunOnWorker([bytes = std::move(bytes)] { return GetDecompressed(bytes); });
}

}  // namespace Extensions

}  // namespace tide
