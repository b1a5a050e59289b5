#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "sdk/http/http_api.hpp"
#include "sdk/sdk_test.hpp"
#include "sdk/web_addresses.hpp"

namespace Orvel {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::StartsWith;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* refusing_origin = "http://127.0.0.1:1";

/// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : port(server.bind_to_any_port(loopback)),
          server_(server),
          thread_([this] { server_.listen_after_bind(); }) {
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Listening() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

class Http : public SdkTest {
protected:
    Http() {
        ::setenv("no_proxy", loopback, 1);
        server.Get("/hang",
                   [gate = release_.get_future().share()](const Request&, Response&) { gate.wait(); });
        server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("{", 1);
                                              return false;
                                          });
        });
        server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.body + "|" + request.get_header_value("X-Mine") + "|" +
                            request.get_header_value("Content-Type");
        });
        server.Get(".*", [this](const Request& request, Response& response) {
            const std::scoped_lock lock(mutex_);
            asked_.push_back(request.target);
            const Page page = pages_.contains(request.path) ? pages_[request.path] : Page{"gone", 404};
            response.body = page.body;
            response.status = page.status;
            response.headers = page.headers;
        });
        origin = fmt::format("http://{}:{}", loopback, listening_.emplace(server).port);
        point_at_server();
    }
    ~Http() override { release_.set_value(); }

    struct Page {
        std::string body;
        int status = 200;
        httplib::Headers headers;
    };
    void serve(const std::string& path, Page page) {
        const std::scoped_lock lock(mutex_);
        pages_[path] = std::move(page);
    }
    Texts asked() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(asked_, {});
    }
    void point_at_server() {
        web_addresses() = {.mini_game_server = origin,
                           .app_server = origin,
                           .api_server = origin,
                           .geolocation_server = origin,
                           .public_time_sites = {refusing_origin, origin + "/one", origin + "/two"}};
    }

    /// Runs frames until a callback has spoken, and on for long enough to hear a second one.
    Texts outcome() {
        Texts all;
        for (const auto deadline = std::chrono::steady_clock::now() + 20s;
             all.empty() && std::chrono::steady_clock::now() < deadline; all = heard()) {
            std::this_thread::sleep_for(1ms);
            run_frames(1);
        }
        run_frames(10);
        for (std::string& more : heard()) all.push_back(std::move(more));
        return all;
    }
    void get(const std::string& url, int timeout = 0) {
        const auto success = [ok = note("ok")](const HttpGetSuccessResult& reply) {
            ok(reply.StatusCode, reply.Data);
        };
        sdk().HttpGet(url, success, note("fail"), {}, timeout);
    }

    httplib::Server server;
    std::string origin;

private:
    std::promise<void> release_;
    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    Texts asked_;
    std::optional<Listening> listening_;
};

constexpr const char* mini_game_path = "/api/game_content/server_info";
constexpr const char* app_path = "/inner/user/server_info";

TEST_F(Http, EveryRequestEndsInExactlyOneCallback) {
    serve("/empty", {});
    serve("/page", {"hello", 201});
    serve("/moved", {"", 302, {{"Location", "/page"}}});
    serve("/to-file", {"", 302, {{"Location", "file:///etc/passwd"}}});
    serve("/broken", {"oops", 500});
    const std::pair<std::string, const char*> cases[] = {
        {origin + "/empty", "ok:200:"},
        {origin + "/moved", "ok:201:hello"},
        {origin + "/broken", "fail:HTTP status 500"},
        {origin + "/missing", "fail:HTTP status 404"},
        {origin + "/cut", "fail:"},
        {origin + "/to-file", "fail:Unsupported protocol"},
        {refusing_origin, "fail:"},
        {origin.substr(origin.find(loopback)) + "/page", "fail:Not an absolute"},
        {"file:///etc/passwd", "fail:Not an absolute"},
    };
    for (const auto& [url, expected] : cases) {
        get(url);
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_THAT(outcome(), ElementsAre(StartsWith(expected))) << url;
    }
}

TEST_F(Http, AHangingServerHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
    serve("/page", {"hello"});
    get(origin + "/hang");
    get(origin + "/page");
    EXPECT_THAT(outcome(), ElementsAre("ok:200:hello"));
    get(origin + "/hang", 1);
    EXPECT_THAT(outcome(), ElementsAre(StartsWith("fail:Timeout")));
    restart();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Http, APostSendsItsBytesAndHeadersAndNothingElse) {
    start_without_channel();
    const auto success = [ok = note("ok")](const HttpPostSuccessResult& reply) { ok(reply.Data); };
    sdk().HttpPost(origin + "/echo", "a=b c", success, note("fail"), {{"X-Mine", "1"}});
    EXPECT_THAT(outcome(), ElementsAre("ok:a=b c|1|"));
    sdk().HttpPost(origin + "/echo", "{}", success, note("fail"), {{"Content-Type", "application/json"}});
    EXPECT_THAT(outcome(), ElementsAre("ok:{}||application/json"));
    sdk().HttpPost(origin + "/echo", "", success, note("fail"), {{"X-Other", "1\r\nX-Mine: 2"}});
    EXPECT_THAT(outcome(), ElementsAre(HasSubstr("line break")));
}

TEST_F(Http, ASelfSignedCertificateIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const Listening listening(impostor);
    get(fmt::format("https://{}:{}/", loopback, listening.port));
    EXPECT_THAT(outcome(), ElementsAre(HasSubstr("certificate")));
}

TEST_F(Http, OverseasTimeComesFromTheFirstUsableDateHeader) {
    use_config_asset(google_channel_config);
    serve("/one", {"", 200, {{"Date", "whenever"}}});
    serve("/two", {});
    sdk().GetNTP(note("time"), note("fail"));
    EXPECT_THAT(outcome(), ElementsAre("fail:header no  key:Date"));

    serve("/two", {"", 200, {{"date", "Thu, 01 Jan 1970 00:01:40 GMT"}}});
    sdk().GetNTP(note("time"), note("fail"));
    EXPECT_THAT(outcome(), ElementsAre("time:100"));

    sdk().GetIp(note("ip"), note("fail"));
    sdk().GetArea(note("area"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre("ip:127.0.0.1", StartsWith(R"(area:{"country":"海外")")));
}

TEST_F(Http, UnusableServerRepliesMoveOnToTheNextAddress) {
    serve(mini_game_path, {R"({"data":null})"});
    serve(app_path, {R"({"data":{"clientIp)"});
    for (const char* body : {"", "no bar", "1.2.3.4|soon", "1.2.3.4|1e300", "1.2.3.4|nan"}) {
        serve("/info", {body});
        sdk().GetNTP(note("time"), note("fail"));
        EXPECT_THAT(outcome(), ElementsAre(StartsWith("fail:"))) << body;
        EXPECT_THAT(asked(), ElementsAre(mini_game_path, app_path, "/info"));
    }

    serve("/info", {"1.2.3.4|100.75\n"});
    HttpApi::GetServerInfo(note("info"), note("fail"));
    EXPECT_THAT(
        outcome(),
        ElementsAre(R"(info:{"clientIp":"1.2.3.4","serverTimeMillis":100750,"serverTimeSeconds":100})"));
    sdk().GetIp(note("ip"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre("ip:1.2.3.4"));
}

TEST_F(Http, TheAreaIsLookedUpForTheLearnedAddressWithOrWithoutAChannel) {
    serve(mini_game_path, {R"({"data":{"clientIp":"1.2.3.4&x=#"}})"});
    for (const bool has_channel : {true, false}) {
        restart();
        point_at_server();
        if (!has_channel) start_without_channel();
        asked();

        serve("/json", {R"({"city":"Oslo","code":500})"});
        sdk().GetArea(note("area"), note("fail"));
        EXPECT_THAT(outcome(), ElementsAre(HasSubstr(R"("city":"Oslo")")));
        EXPECT_THAT(asked(), ElementsAre(mini_game_path, "/json?ip=1.2.3.4%26x%3D%23"));
        for (const Page& page : {Page{""}, Page{"<html>"}, Page{"{}", 500}}) {
            serve("/json", page);
            sdk().GetArea(note("area"), note("fail"));
            EXPECT_THAT(outcome(), ElementsAre(StartsWith("fail:"))) << page.body;
        }
    }
}

TEST_F(Http, ACdnConfigurationIsAlwaysAMap) {
    const std::string good = R"({"a":1,"b":{"c":true}})";
    for (const Page& page : {Page{good}, Page{good, 404}, Page{""}, Page{"[1]"}, Page{good.substr(0, 9)}}) {
        serve("/config", page);
        sdk().LoadCdnConfig(origin + "/config", note("map"));
        EXPECT_THAT(outcome(), ElementsAre("map:" + (page.body == good && page.status == 200 ? good : "{}")));
        EXPECT_THAT(asked(), ElementsAre(testing::MatchesRegex(R"(/config\?=[0-9]{10})")));
    }
}

}  // namespace
}  // namespace Orvel
