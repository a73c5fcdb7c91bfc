#include "game/data/bundles/web_request.h"

#include <curl/curl.h>

namespace tide {
namespace {

size_t OnBlock(char* block, size_t, size_t count, void* handler) {
  return static_cast<DownloadHandlerStream*>(handler)->ReceiveData({reinterpret_cast<uint8_t*>(block), count}) ? count
                                                                                                               : 0;
}

}  // namespace

struct WebRequest::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(driver, request);
    curl_easy_cleanup(request);
    curl_multi_cleanup(driver);
    curl_slist_free_all(headers);
  }

  CURL* request = curl_easy_init();
  CURLM* driver = curl_multi_init();
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
};

bool DownloadHandlerStream::ReceiveData(std::span<const uint8_t> block) {
  stream_.insert(stream_.end(), block.begin(), block.end());
  return !block.empty();
}

WebRequest::WebRequest(const std::string& url, const std::string& method, const Bytes& data, const Headers& headers,
                       int timeout)
    : request_(MakeRef<Transfer>()) {
  CURL* request = request_->request;
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  AddHeaders(headers);
  curl_easy_setopt(request, CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(request, CURLOPT_NOBODY, long{method == "HEAD"});
  curl_easy_setopt(request, CURLOPT_TIMEOUT, long{timeout});
  if (!data.empty()) {
    curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE, long{data.count()});
    curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, data.data());
  }
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_ERRORBUFFER, request_->error);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, OnBlock);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &downloadHandler_);
}

WebRequest::~WebRequest() = default;

void WebRequest::AddHeaders(const Headers& headers) {
  for (const auto& [name, value] : headers) {
    if (value.empty()) continue;
    const std::string line = name + ": " + value;
    if (line.find_first_of("\r\n") != line.npos) throw FormatError("A header holds a line break");
    request_->headers = curl_slist_append(request_->headers, line.c_str());
  }
  curl_easy_setopt(request_->request, CURLOPT_HTTPHEADER, request_->headers);
}

Task<> WebRequest::SendAsync(Action<float> progress) {
  curl_multi_add_handle(request_->driver, request_->request);
  for (int running = 1; running > 0;) {
    co_await NextFrame();
    if (const CURLMcode code = curl_multi_perform(request_->driver, &running)) throw Error(curl_multi_strerror(code));
    curl_off_t length = 0;
    curl_easy_getinfo(request_->request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    downloadHandler_.ReceiveContentLength(length);
    progress(downloadHandler_.Progress());
  }
  int remaining = 0;
  const CURLMsg* outcome = curl_multi_info_read(request_->driver, &remaining);
  if (!outcome || outcome->data.result != CURLE_OK) throw Error(request_->error);
}

void WebRequest::Dispose() {
  request_ = nullptr;
  downloadHandler_ = {};
}

}  // namespace tide
