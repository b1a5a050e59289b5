/*
 * Gives the SDK tests their fixtures: a config asset, the facade started from it, and callbacks
 * that record what they hear. A test picks its channel through configure or the Google fixture
 * before the first call to sdk(), since the facade takes its channel from the config when it
 * starts. Notes gather in heard_, and heard() hands them over and empties the list.
 */
#pragma once

#include "device/java/java_stand_in.hpp"
#include "sdk/config/app_config.hpp"
#include "sdk/json/qjson.hpp"
#include "sdk/orvel_sdk.hpp"
#include "tests/support/engine_test.hpp"

namespace Orvel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class SdkTest : public support::EngineTest {
protected:
    static OrvelSdk& sdk() { return OrvelSdk::Instance(); }
    desktop::JavaStandIn& java() { return phone->java_stand_in(); }

    void write(const engine::Path& file, std::string_view content) {
        std::filesystem::create_directories(file.parent_path());
        // ASSERT_TRUE leaves only this function, so configure still goes on after a failed write.
        ASSERT_TRUE(engine::write_file(file, content));
    }
    void configure(AppChannel channel) {
        const engine::Path asset = data.path() / "config.json";
        write(asset, QJson::ToJson(AppConfigAsset{.CHANNEL = channel}));
        use_config_asset(asset);
    }
    /// Starts the facade for a channel whose class this build does not hold.
    void start_without_channel(AppChannel channel = AppChannel::Oppo_ASC) {
        configure(channel);
        sdk();
        EXPECT_THAT(log.take_errors(), ElementsAre(HasSubstr("without a channel")));
    }

    /// A callback that notes its label, and any plain arguments, as "label:a:b".
    struct Note {
        Texts& heard;
        std::string label;

        template <class... Args>
        void operator()(const Args&... args) const {
            // The fold starts from the label, so a call without arguments notes the label alone.
            heard.push_back((label + ... + (":" + to_value(args).text())));
        }
    };
    // The note refers to heard_, so it must not be called after the fixture is gone.
    Note note(std::string label) { return {heard_, std::move(label)}; }
    /// What the callbacks noted since this was last asked.
    Texts heard() { return std::exchange(heard_, {}); }

private:
    Texts heard_;
};

class GoogleChannelTest : public SdkTest {
protected:
    GoogleChannelTest() {
        use_config_asset(google_channel_config);
        sdk();
    }

    void deliver(const std::string& message, const std::string& text) {
        java().send(message, text);
        run_frames(1);
    }
    Texts last_call() {
        // Needs at least one recorded call, since it reads the last entry.
        Texts call = java().calls().back().arguments;
        call.insert(call.begin(), java().calls().back().method);
        return call;
    }
};

}  // namespace Orvel
