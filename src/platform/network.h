#pragma once

#include "platform/provider.h"

namespace tide {

/// A request got no response: there was no connection, or the server could not prove who it is.
class NetworkError : public Error {
 public:
  using Error::Error;
};

/// The way to servers.
class Network : public Provider<Network> {
 public:
  struct Response {
    int status = 0;
    std::string body;
  };

  static Ref<Network> MakeLocal();

  /// Fit for a value in an address's query. Escapes that are there already are kept.
  static std::string EncodeQueryValue(std::string_view text);

  virtual bool isReachable() const = 0;
  /// HTTPS only, off the main thread. Fails with a `NetworkError`, which does not repeat the address, also when the
  /// whole answer takes longer than `timeoutSeconds`. `trustedCertificates` names a file to trust in place of the
  /// system's.
  virtual Future<Response> Get(const std::string& address, const std::string& trustedCertificates,
                               double timeoutSeconds) = 0;
};

/// Always reachable, since every other local provider works offline.
class LocalNetwork : public Network {
 public:
  bool isReachable() const override { return true; }
  Future<Response> Get(const std::string& address, const std::string& trustedCertificates,
                       double timeoutSeconds) override;
};

}  // namespace tide
