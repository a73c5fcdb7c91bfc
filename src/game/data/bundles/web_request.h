#pragma once

#include "engine/engine.h"

namespace tide {

/// Collects the body of a response as it arrives.
class DownloadHandlerStream {
 public:
  /// False, which ends the transfer, for an empty block.
  bool ReceiveData(std::span<const uint8_t> block);
  void ReceiveContentLength(int64_t length) { length_ = length; }
  /// 0 until a length has been announced.
  float Progress() const { return length_ <= 0 ? 0 : static_cast<float>(stream_.size()) / length_; }
  const Bytes& Stream() const { return stream_; }

 private:
  Bytes stream_;
  int64_t length_ = 0;
};

/// One download into memory.
class WebRequest : public Object {
 public:
  using Headers = Map<std::string, std::string>;

  /// `timeout` is in seconds; 0 waits for ever.
  WebRequest(const std::string& url, const std::string& method, const Bytes& data = {}, const Headers& headers = {},
             int timeout = 0);
  ~WebRequest() override;

  /// Skips headers without a value. Throws for one that would break out of its line.
  void AddHeaders(const Headers& headers);
  /// Reports once a frame. Throws for a network error and for an HTTP error status.
  Task<> SendAsync(Action<float> progress = nullptr);
  const Bytes& Data() const { return downloadHandler_.Stream(); }
  void Dispose();

 private:
  struct Transfer;

  Ref<Transfer> request_;
  DownloadHandlerStream downloadHandler_;
};

}  // namespace tide
