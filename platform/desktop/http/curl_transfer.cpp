#include "platform/desktop/http/curl_transfer.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/services/url.hpp"

namespace Vusk {

namespace {

constexpr long IdleConnectionSeconds = 20;

}  // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& library, HttpRequest sent, const std::string& trustedCertificates,
                           bool plainHttp)
    : curl(library), request(std::move(sent)) {
  Set(CURLOPT_URL, request.url.c_str());
  Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  Set(CURLOPT_PROTOCOLS_STR, plainHttp ? "http,https" : "https");
  Set(CURLOPT_FOLLOWLOCATION, 0L);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
  Set(CURLOPT_PREREQDATA, this);
  // Without a resend, a request on a connection that the server closes just then fails; so a connection is not reused
  // once it has been idle for nearly as long as the local server keeps one open.
  Set(CURLOPT_MAXAGE_CONN, IdleConnectionSeconds);
  if (!trustedCertificates.empty()) {
    Set(CURLOPT_CAINFO, trustedCertificates.c_str());
  }
  if (const auto url = Url::Parse(request.url); url && url->IsLoopback()) {
    Set(CURLOPT_PROXY, "");  // Plain HTTP is allowed here only because it never leaves the machine.
  }
  if (request.body || request.method == "POST") {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
    Set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
  }
  SetHeaders();
}

CurlTransfer::~CurlTransfer() {
  curl.easyCleanup(handle);
  curl.listFree(headers);
}

void CurlTransfer::SetHeaders() {
  for (const auto& [name, value] : request.headers) {
    AddHeader(value.empty() ? name + ";" : name + ": " + value);
  }
  // A name with nothing after it keeps the library from adding that header by itself.
  AddHeader("Expect:");
  if (request.Header("Content-Type").empty()) {
    AddHeader("Content-Type:");
  }
  Set(CURLOPT_HTTPHEADER, headers);
}

void CurlTransfer::AddHeader(const std::string& line) {
  curl_slist* longer = curl.listAppend(headers, line.c_str());
  if (!longer) {
    setUp = CURLE_OUT_OF_MEMORY;
    return;
  }
  headers = longer;
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  std::string& received = static_cast<CurlTransfer*>(transfer)->received;
  const std::size_t length = size * count;
  if (length > Http::MaxReplyBytes - received.size()) {
    return CURL_WRITEFUNC_ERROR;
  }
  received.append(bytes, length);
  return length;
}

int CurlTransfer::BeforeSending(void* transfer, char* /*serverAddress*/, char* /*localAddress*/, int /*serverPort*/,
                                int /*localPort*/) {
  return ++static_cast<CurlTransfer*>(transfer)->sendings == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
  if (sendings > 1) {
    return {.failure = "The connection closed before the reply, and the request is not sent again"};
  }
  if (result != CURLE_OK) {
    return {.failure = fmt::format("Curl error {}: {}", static_cast<int>(result), curl.easyError(result))};
  }
  long status = 0;
  curl.easyGetInfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(received)};
}

}  // namespace Vusk
