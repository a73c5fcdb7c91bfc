/*
 * Makes HTTPS requests with libcurl on a worker thread and encodes values for queries. `Get`
 * passes copies of its arguments to `Fetch`, which blocks its worker until the answer is complete
 * and then returns it or throws a `NetworkError`. An HTTP error such as 404 is still a response,
 * so callers must look at `status`.
 */
#include "platform/network.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/workers.h"

namespace tide {

namespace {

constexpr size_t kMaxBodyBytes = 1 << 20;

size_t AppendToBody(char* data, size_t, size_t length, std::string* body) {
  // Returning less than `length` makes curl abort the transfer, so a body over the limit ends in a
  // `NetworkError`, not in a cut-off text. A body of exactly 1048576 bytes still passes.
  if (body->size() + length > kMaxBodyBytes) return 0;
  body->append(data, length);
  return length;
}

Network::Response Fetch(const std::string& address, const std::string& trustedCertificates, double timeoutSeconds) {
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* request = owner.get();
  if (!request) throw NetworkError("Cannot start a request");

  Network::Response response;
  curl_easy_setopt(request, CURLOPT_URL, address.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedCertificates.empty()) curl_easy_setopt(request, CURLOPT_CAINFO, trustedCertificates.c_str());
  // Curl takes 0 as no limit at all, so a timeout of 0.0004 seconds, which would become 0, is
  // raised to 1 millisecond.
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(ToInt64(timeoutSeconds * 1000), int64_t{1}));
  // Keeps curl from using signals for timeouts, which is unfit for a program with several threads.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &response.body);
  if (const CURLcode code = curl_easy_perform(request); code != CURLE_OK) throw NetworkError(curl_easy_strerror(code));

  long status = 0;
  curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

bool StartsWithEscape(std::string_view text) {
  const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}

}  // namespace

Ref<Network> Network::MakeLocal() { return MakeRef<LocalNetwork>(); }

std::string Network::EncodeQueryValue(std::string_view text) {
  // "&" and "#" are left out because they would end the value: "a&b" becomes "a%26b". "%" is
  // handled apart, by `StartsWithEscape`.
  constexpr std::string_view kAllowedMarks = "-._~!$'()*+,;=:@/?";
  std::string encoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool plain = (c < 128 && std::isalnum(c)) || kAllowedMarks.find(text[i]) != std::string_view::npos;
    // A "%" stays only in front of two hex digits: "%20" is kept, while "50%" becomes "50%25".
    // Bytes from 128 up are escaped one by one, so a two-byte UTF-8 letter yields two escapes.
    encoded += plain || StartsWithEscape(text.substr(i)) ? std::string(1, text[i]) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

Future<Network::Response> LocalNetwork::Get(const std::string& address, const std::string& trustedCertificates,
                                            double timeoutSeconds) {
  return RunOnWorker(
      [address, trustedCertificates, timeoutSeconds] { return Fetch(address, trustedCertificates, timeoutSeconds); });
}

}  // namespace tide
