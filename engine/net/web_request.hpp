#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestDef {
    /// Absolute, http or https.
    std::string url;
    /// Makes it a POST of exactly these bytes.
    std::optional<std::string> body;
    WebHeaders headers;
    /// For the whole transfer; 0 or less waits for ever.
    int timeout_seconds = 0;
};

struct WebReply {
    /// Empty on success. A status of 400 or above is an error too.
    std::string error;
    long status = 0;
    /// Those of the last reply, after any redirects.
    WebHeaders headers;
    std::string body;
};

/// One HTTP transfer. Name look-up and handshakes can block, so it runs on a thread of its own:
/// ask `take_reply` once a frame. Destroying it cancels the transfer.
class WebRequest {
public:
    explicit WebRequest(WebRequestDef def);

    /// Empty until the transfer has ended; gives the reply once.
    std::optional<WebReply> take_reply();

private:
    std::future<WebReply> reply_;
    std::jthread worker_;
};

/// Header names are compared without regard to case.
bool same_header_name(std::string_view a, std::string_view b);

/// Unix seconds of a date as HTTP writes it.
std::optional<std::int64_t> parse_http_date(const std::string& text);

/// Makes a text safe as one value of a query.
std::string escape_query_value(std::string_view text);

}  // namespace engine
