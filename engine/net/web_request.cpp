/*
 * Runs one HTTP transfer through libcurl on a worker thread and hands the result back through a
 * future. The constructor moves the definition into a task, which checks the address and headers,
 * sets up an easy handle and drives it with a multi handle until the transfer ends or a stop is
 * requested. Failed checks, curl errors and statuses from 400 up come back as text in the reply's
 * error. The caller polls for the reply without blocking.
 */
#include "engine/net/web_request.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

constexpr long first_error_status = 400;
constexpr long max_redirects = 32;
constexpr int poll_milliseconds = 1000;
constexpr const char* allowed_protocols = "http,https";

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

bool is_absolute(std::string_view url) {
    const std::size_t scheme_end = url.find("://");
    if (scheme_end == url.npos || url.find('\0') != url.npos) return false;
    const std::string_view scheme = url.substr(0, scheme_end);
    return same_header_name(scheme, "http") || same_header_name(scheme, "https");
}

bool has_line_break(const WebHeaders& headers) {
    // A line break inside a name or value would end that header and start another one in the
    // request.
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

HeaderList make_header_list(const WebHeaders& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        // In curl's syntax "Name;" sends a header with an empty value, while "Name:" sends none at
        // all.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // A bare name keeps curl from adding a header of its own.
    list = curl_slist_append(list, "Content-Type:");
    return HeaderList(curl_slist_append(list, "Expect:"));
}

// Curl may deliver the body in many pieces. Its element size is always 1, so the count is in
// bytes, and returning another number would abort the transfer.
std::size_t append_to_body(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

// Curl keeps plain pointers to the header list, the posted bytes and the body string, so all three
// must outlive the transfer.
void configure(CURL* easy, const WebRequestDef& def, curl_slist* headers, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, def.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(def.timeout_seconds, 0)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_to_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, max_redirects);
    // The same list holds for redirects, so a reply cannot lead the transfer to another scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowed_protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowed_protocols);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a name look-up
    if (def.body) {
        // With an explicit size, zero bytes in the body are sent like others and an empty body
        // still makes a POST.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(def.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, def.body->data());
    }
}

CURLcode run_until_done(CURL* easy, const std::stop_token& stop) {
    const MultiHandle multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after the multi handle, so it is unregistered before that handle is freed. A
    // wake-up sent between the stop check and the poll is remembered, and the poll then returns at
    // once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, poll_milliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // No message means that the loop ended early, by a stop or a multi error. The result is copied
    // now because the message does not survive removing the handle.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

WebHeaders reply_headers(CURL* easy) {
    constexpr int last_request = -1;
    WebHeaders headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy, CURLH_HEADER, last_request, header))) {
        headers.emplace_back(header->name, header->value);
    }
    return headers;
}

WebReply transfer(const WebRequestDef& def, const std::stop_token& stop) {
    if (!is_absolute(def.url)) return {.error = "Not an absolute http or https address: " + def.url};
    if (has_line_break(def.headers)) return {.error = "A request header holds a line break"};

    // A function-local static is initialised once, even when several workers arrive here together.
    static const CURLcode library_state = curl_global_init(CURL_GLOBAL_DEFAULT);
    const HeaderList headers = make_header_list(def.headers);
    const EasyHandle easy(library_state == CURLE_OK ? curl_easy_init() : nullptr);
    if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    WebReply reply;
    configure(easy.get(), def, headers.get(), reply.body);
    const CURLcode code = run_until_done(easy.get(), stop);
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};

    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.headers = reply_headers(easy.get());
    // A 404 gives "HTTP status 404" but keeps its headers and body; a curl error above drops
    // whatever had arrived.
    if (reply.status >= first_error_status) reply.error = fmt::format("HTTP status {}", reply.status);
    return reply;
}

}  // namespace

WebRequest::WebRequest(WebRequestDef def) {
    std::packaged_task<WebReply(std::stop_token)> task(
        [def = std::move(def)](const std::stop_token& stop) { return transfer(def, stop); });
    reply_ = task.get_future();
    // The jthread passes its own stop token to the task. Its destructor requests a stop and then
    // joins.
    worker_ = std::jthread(std::move(task));
}

std::optional<WebReply> WebRequest::take_reply() {
    // Taking the result leaves the future invalid, so later calls return empty.
    if (!reply_.valid() || reply_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    return reply_.get();
}

bool same_header_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::int64_t> parse_http_date(const std::string& text) {
    const std::time_t seconds = curl_getdate(text.c_str(), nullptr);
    return seconds == -1 ? std::nullopt : std::optional<std::int64_t>(seconds);
}

std::string escape_query_value(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "a b&c" becomes "a%20b%26c"; bytes outside ASCII are escaped one by one.
        const bool is_plain = std::isalnum(byte) || std::string_view("-._~:").find(c) != text.npos;
        escaped += is_plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace engine
