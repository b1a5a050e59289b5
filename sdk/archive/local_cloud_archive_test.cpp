/*
 * Checks the local cloud archive through the SDK's own calls: what reaches the settings and the
 * disk, what survives a restart, and what happens to stored text that cannot be read. The two
 * helpers turn the callback answers into return values, with start values that give away a
 * callback that never ran.
 */
#include "sdk/archive/local_cloud_archive.hpp"

#include "engine/storage/settings.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

constexpr const char* setting = LocalHostCloudArchiveServer::KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY;

class CloudArchive : public SdkTest {
protected:
    std::string keys() {
        std::string listed = "no answer";
        // The lambda writes to a local by reference, which works because the archive answers
        // before the call returns.
        sdk().CloudArchive_GetKeys([&](const auto& result) { listed = ToQJson(result.KeyVersion); }, {});
        return listed;
    }
    CloudArchiveGetDateResult entry(const std::string& key) {
        // A version of -1 means no answer came, while an unknown key answers with 0.
        CloudArchiveGetDateResult found{.Version = -1};
        sdk().CloudArchive_GetData(key, [&](const auto& result) { found = result; }, {});
        return found;
    }
};

TEST_F(CloudArchive, WritesReachTheDiskAtOnceAndKeepTheirOrder) {
    sdk().CloudArchive_SetData("level", 3, "abc");
    EXPECT_EQ(engine::settings().get_string(setting),
              R"({"level":{"Key":"level","Version":3,"Content":"abc"}})");
    EXPECT_THAT(engine::read_file(data.path() / "settings.json").value_or(""), HasSubstr("abc"));

    sdk().CloudArchive_SetData("coins", 9, std::nullopt);
    // A lower version on purpose: the write must still win, and "level" must stay ahead of "coins"
    // in the list.
    sdk().CloudArchive_SetData("level", 1, "older");
    restart();
    EXPECT_EQ(keys(), R"([{"key":"level","version":1},{"key":"coins","version":9}])");
    EXPECT_EQ(entry("level").Content, "older");
    EXPECT_EQ(entry("coins").Content, std::nullopt);
    EXPECT_EQ(entry("never").Version, 0);
    EXPECT_EQ(entry("never").Content, "");
}

TEST_F(CloudArchive, UnreadableTextStartsEmpty) {
    // Three ways to be unreadable: broken JSON, JSON that is no object, and an object whose entry
    // is a number instead of an item.
    for (const char* stored : {"{", "[1]", R"({"a":7})"}) {
        restart();
        engine::settings().set_string(setting, stored);
        EXPECT_EQ(keys(), "[]") << stored;
        // Reading alone must leave the damaged text where it is.
        EXPECT_EQ(engine::settings().get_string(setting), stored);
    }
}

TEST_F(CloudArchive, UnreadableStoredTextIsKeptAsideBeforeTheFirstWriteReplacesIt) {
    for (const char* stored : {"{", "[1]", R"({"a":7})", " "}) {
        engine::settings().set_string(setting, stored);
        // Saved before the restart, so that the damaged text is in the file and not just in
        // memory.
        ASSERT_TRUE(engine::settings().save());
        restart();
        sdk().CloudArchive_SetData("level", 3, "abc");
    }
    const engine::Path copy = data.path() / "settings.json.damaged";
    EXPECT_EQ(engine::read_file(copy.string()), fmt::format(R"({{"{}":"{{"}})", setting));
    // The third damaged text lands in the copy numbered 3, its quotes escaped because it is a
    // string inside the settings' JSON. The fourth text is blank and must make no copy.
    EXPECT_EQ(engine::read_file(copy.string() + "3"), fmt::format(R"({{"{}":"{{\"a\":7}}"}})", setting));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + "4")) << "blank text is no archive";
}

TEST_F(CloudArchive, AChannelWithItsOwnArchiveDoesNotUseTheLocalOne) {
    start_without_channel(AppChannel::WeChat);
    sdk().CloudArchive_SetData("level", 3, "abc");
    // Here the start value of `keys` is the expected result: no callback may run.
    EXPECT_EQ(keys(), "no answer");
    EXPECT_FALSE(engine::settings().has(setting));
}

}  // namespace
}  // namespace Orvel
