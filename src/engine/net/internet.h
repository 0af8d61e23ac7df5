#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct FormField {
  std::string name;
  std::string value;

  bool operator==(const FormField&) const = default;
};
using Form = std::vector<FormField>;

struct HttpReply {
  std::optional<int> status;  // None when no answer came.
  std::string text;           // The start of the body, or why no answer came.
};

enum class Reachability { None, CarrierData, LocalArea };

// The network. No call waits: work goes on in the background and its result is collected with Arrived, on the
// main thread. Dropping the future drops the result, and so a reply never finds its receiver gone.
class Internet {
 public:
  virtual ~Internet() = default;

  virtual Reachability Reach() = 0;
  // The seconds it takes to connect to "host:port"; negative when that fails.
  virtual std::future<float> Ping(const std::string& address) = 0;
  // URL-encoded, or as multipart form data when a value is longer than 256 characters. The address must be
  // HTTPS with a trusted certificate, or plain HTTP on loopback. Redirects are not followed.
  virtual std::future<HttpReply> Post(const std::string& url, const Form& form) = 0;
  // Shows an HTTPS page in the system's browser. Says whether it was handed over.
  virtual bool OpenAddress(const std::string& url) = 0;
};

// Whether a result is there for `get` to take without waiting.
template <class T>
bool Arrived(const std::future<T>& result) {
  return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace Engine
