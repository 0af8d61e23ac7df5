/*
 * Makes single HTTP exchanges through libcurl and blocks until they end. PostForm checks the
 * address, encodes the form and collects the reply, while TimeConnection only connects and reads
 * off the time. Both set up their handle with NewRequest and run it in Perform, which a stop token
 * can cut short.
 */
#include "backend/net/transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace Backend {
namespace {

constexpr int LONGEST_URL_ENCODED_VALUE = 256;
constexpr std::size_t LONGEST_BODY = 64 * 1024;
constexpr int POLL_MILLISECONDS = 1000;

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* handle) { RELEASE(handle); })>;
using Request = Owned<CURL, curl_easy_cleanup>;
using Text = Owned<char, curl_free>;

// Empty when the address does not parse.
std::string PartOf(const std::string& url, CURLUPart part) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  // The C string would end at a NUL byte, so the text parsed could differ from the whole address.
  if (url.find('\0') == url.npos && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    curl_url_get(parsed.get(), part, &text, 0);
  }
  // The temporary Text frees libcurl's copy once the returned string is built.
  return text ? Text(text).get() : "";
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  // The whole loopback network counts, by its top byte of 127. A host name that merely begins with
  // 127 does not parse here and is compared as text.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

Request NewRequest(const std::string& url, std::chrono::milliseconds limit) {
  Request request(curl_easy_init());
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
  // Otherwise libcurl may time out look-ups with a signal, which does not suit a process with
  // several threads.
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up would wait for a name look-up that hangs.
  curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
  // A proxy would carry plain text off this machine, and would answer a ping in the host's place.
  if (!IsHttps(url)) curl_easy_setopt(request.get(), CURLOPT_PROXY, "");
  return request;
}

CURLcode Perform(CURL* request, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> loop(curl_multi_init());
  // Ends the poll at once on a stop. Being declared after the loop handle, it is gone before that
  // is cleaned up.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
  curl_multi_add_handle(loop.get(), request);
  int count = 0;
  while (!stop.stop_requested() && curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0) {
    curl_multi_poll(loop.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
  }
  const CURLMsg* message = curl_multi_info_read(loop.get(), &count);
  // No message means that the transfer did not finish, as after a stop.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(loop.get(), request);
  return result;
}

bool NeedsMultipart(const Engine::FormField& field) {
  // Counts UTF-8 characters, not bytes, by skipping bytes of the form 10xxxxxx: 200 two-byte
  // letters count as 200 and stay URL-encoded.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  return std::ranges::count_if(field.value, startsCharacter) > LONGEST_URL_ENCODED_VALUE;
}

// The fields a = "x y" and b = "1&2" give a=x%20y&b=1%262.
std::string UrlEncoded(const Engine::Form& form) {
  const auto escaped = [](const std::string& text) -> std::string {
    return Text(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
  };
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
  return body;
}

// Takes less than it is offered once the body is long enough, which ends the transfer.
std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // The body never exceeds LONGEST_BODY, so the subtraction cannot wrap. With 65000 bytes held and
  // 1000 offered, 536 are taken.
  const std::size_t taken = std::min(count, LONGEST_BODY - body.size());
  body.append(bytes, taken);
  return taken;
}

}  // namespace

Engine::HttpReply PostForm(const std::string& url, const Engine::Form& form, std::chrono::milliseconds limit,
                           const std::stop_token& stop) {
  if (!IsHttps(url) &&
      !(PartOf(url, CURLUPART_SCHEME) == "http" && IsLoopback(PartOf(url, CURLUPART_HOST)))) {
    return {std::nullopt, "the address is neither HTTPS nor plain HTTP on loopback"};
  }

  const Request request = NewRequest(url, limit);
  const Owned<curl_mime, curl_mime_free> parts(curl_mime_init(request.get()));
  // One long value turns the whole form multipart.
  if (std::ranges::any_of(form, NeedsMultipart)) {
    for (const auto& [name, value] : form) {
      curl_mimepart* part = curl_mime_addpart(parts.get());
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(request.get(), CURLOPT_MIMEPOST, parts.get());
  } else {
    // libcurl has to copy the fields, as the encoded string is gone after this statement.
    curl_easy_setopt(request.get(), CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());
  }
  std::string body;
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

  const CURLcode result = Perform(request.get(), stop);
  // A failure with a full body is taken for the end that Receive forces, so the reply counts, cut
  // at the limit. An HTTP error status also arrives as a reply.
  if (result != CURLE_OK && body.size() < LONGEST_BODY) return {std::nullopt, curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  return {static_cast<int>(status), body};
}

// Gives the seconds until the connection stood, name look-up included, or -1 if it failed, ran out
// of time or was stopped.
float TimeConnection(const std::string& address, std::chrono::milliseconds limit,
                     const std::stop_token& stop) {
  const Request request = NewRequest("http://" + address, limit);
  curl_easy_setopt(request.get(), CURLOPT_CONNECT_ONLY, 1L);
  if (Perform(request.get(), stop) != CURLE_OK) return -1;
  double seconds = 0;
  curl_easy_getinfo(request.get(), CURLINFO_CONNECT_TIME, &seconds);
  return static_cast<float>(seconds);
}

bool IsHttps(const std::string& url) { return PartOf(url, CURLUPART_SCHEME) == "https"; }

}  // namespace Backend
