#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

using GoogleStart = GoogleChannelTest;

TEST_F(GoogleStart, LogsInLaterAndReportsEachStep) {
    sdk().InitSdk(note("init"));
    sdk().Login(note("login"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre("init"));
    run_seconds(1);
    EXPECT_THAT(heard(), ElementsAre("login"));

    Texts steps;
    for (const auto& event : java().tracked_events()) {
        steps.push_back(event.name);
        EXPECT_EQ(event.level, 10);
        EXPECT_TRUE(event.data.contains("time_stamp_ms"));
    }
    EXPECT_THAT(steps, ElementsAre("orvel_sdk_on_create_done", "orvel_sdk_init_sdk", "orvel_sdk_login",
                                   "orvel_sdk_on_login_result", "orvel_sdk_on_login_success",
                                   "orvel_sdk_on_login_done"));
}

TEST_F(GoogleStart, OneReplySettlesBothLoginsAndItsTokenIsNeverLogged) {
    const std::pair<const char*, Texts> cases[] = {
        {R"({"userId":"abc","username":"Ann","token":"s3cret"})", {"google:abc:Ann", "plain"}},
        {R"({"userId":"abc"})", {"google:abc:abc", "plain"}},
        {R"({"userId":42,"username":""})", {"google:42:", "plain"}},
        {R"({"userId":"null"})", {"no google", "plain"}},
        {R"({"userId":"test"})", {"no google", "plain"}},
        {"{}", {"no google", "plain"}},
        {R"({"userId":"abc","username":null,"token":"s3cret"})", {"no google", "no plain"}},
        {R"({"userId":"abc","token":"s3cret)", {"no google", "no plain"}},
        {"[]", {"no google", "no plain"}},
        {"", {"no google", "no plain"}},
    };
    *OrvelSdk::LOG_MODE = true;
    java().switches.silent = true;
    testing::internal::CaptureStdout();
    for (const auto& [reply, expected] : cases) {
        sdk().LoginGoogle(note("google"), note("no google"));
        sdk().Login(note("plain"), note("no plain"));
        deliver("OnLoginSuc", reply);
        deliver("OnLoginSuc", reply);
        EXPECT_EQ(heard(), expected) << reply;
    }
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("s3cret")));
    EXPECT_TRUE(log.contains("OnLoginSuc"));
    EXPECT_FALSE(log.contains("s3cret"));
}

TEST_F(GoogleStart, TheRemoteConfigurationIsAnsweredExactlyOnce) {
    const std::pair<desktop::JavaStandIn::Switches, const char*> cases[] = {
        {{.remote_config = "not even JSON"}, "config:not even JSON"},
        {{.silent = true}, "config:"},
        {{.reply_delay = 9}, "config:"},
        {{.throwing = true}, "config:"},
    };
    for (const auto& [switches, expected] : cases) {
        java().switches = switches;
        sdk().RequestRemoteConfig(note("config"), 8);
        run_seconds(10);
        deliver("OnRemoteResult", "again");
        EXPECT_THAT(heard(), ElementsAre(expected));
    }
}

TEST_F(GoogleStart, AConfigurationCallbackThatThrowsIsNotRunAgain) {
    sdk().RequestRemoteConfig([](const std::string&) { throw std::runtime_error("bad menu"); });
    run_seconds(10);
    EXPECT_THAT(log.take_errors(), ElementsAre(HasSubstr("bad menu")));
}

TEST_F(GoogleStart, AnalyticsCarriesOnlyNumbersAndTexts) {
    sdk().Track("game", KVItems{{"time", 12.5f},
                                {"name", "pop"},
                                {"flag", true},
                                {"extra", Value()},
                                {"wide", std::uint16_t{7}},
                                {"short", std::int16_t{7}},
                                {"at", BannerType::Top}});
    EXPECT_THAT(
        last_call(),
        ElementsAre("track", R"({"eventName":"game","data":{"time":12.5,"name":"pop",)"
                             R"("flag":"True","extra":1,"wide":7,"short":"7","at":"Top"},"level":0})"));
    sdk().Track("empty", KVItems{});
    EXPECT_THAT(last_call()[1], HasSubstr(R"("data":{})"));
    sdk().TrackUserProperty("paid", false);
    EXPECT_THAT(last_call(), ElementsAre("trackUserSet", R"({"paid":"False"})"));
}

TEST_F(GoogleStart, MalformedMessagesAndMessagesForAGoneChannelAreDropped) {
    const auto send_all = [&] {
        for (const char* message :
             {"OnAdResult", "OnSnapshotResult", "OnPadResult", "OnRemoteResult", "Other"}) {
            for (const char* text :
                 {"", "null", "[1]", "{", "{}", R"({"adType":null,"code":"4","type":[]})"}) {
                deliver(message, text);
            }
        }
    };
    sdk().ShowVideo("Serevo", note("reward"), note("fail"));
    java().switches.silent = true;
    send_all();
    engine::destroy(sdk().object());
    run_seconds(3);
    send_all();
    EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace Orvel
