#include "sdk/http/qhttp_client.hpp"

#include "engine/net/web_request.hpp"
#include "sdk/core/per_run.hpp"

namespace Orvel {
namespace {

HeaderMap merge_repeats(const engine::WebHeaders& headers) {
    HeaderMap merged;
    for (const auto& [name, value] : headers) {
        std::string& values = merged[name];
        values += values.empty() ? value : "," + value;
    }
    return merged;
}

template <class Result>
engine::Routine send(engine::WebRequestDef def, Callback<Result> success, TextCallback fail) {
    engine::WebRequest request(std::move(def));
    std::optional<engine::WebReply> reply;
    while (!reply) {
        co_await engine::next_frame();
        reply = request.take_reply();
    }
    if (reply->error.empty()) {
        run_if_set(success, Result{std::move(reply->body), merge_repeats(reply->headers), reply->status});
    } else {
        run_if_set(fail, reply->error);
    }
}

}  // namespace

QHttpClient& QHttpClient::CreateInstance() {
    return create_persistent<QHttpClient>("QHttpClient");
}

void QHttpClient::Get(const std::string& url, Callback<HttpGetSuccessResult> success, TextCallback fail,
                      const HeaderMap& header, int timeOut) {
    start(
        send({url, std::nullopt, engine::WebHeaders(header.begin(), header.end()), timeOut}, success, fail));
}

void QHttpClient::Post(const std::string& url, const std::string& postData,
                       Callback<HttpPostSuccessResult> success, TextCallback fail, const HeaderMap& header,
                       int timeOut) {
    start(send({url, postData, engine::WebHeaders(header.begin(), header.end()), timeOut}, success, fail));
}

}  // namespace Orvel
