/*
 * Runs reads, saves and restarts against a data folder that holds links, pipes, folders and
 * leftovers beside the app's own files. Most checks go through a restart, because the sweep of
 * temporary files and the setting aside of damaged settings happen there. What must not be touched
 * is compared byte for byte or by kind afterwards, and the log tells which branch was taken.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "engine/storage/settings.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct FilesTest : support::EngineTest {
    const Path file = data.path() / "settings.json";
    // Links in the data folder point in here, so a write that went through one would show as a
    // change to `elsewhere`.
    const desktop::TemporaryFolder outside;
    const Path elsewhere = outside.path() / "elsewhere.json";

    std::vector<std::string> names_in_data() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data.path()))
            names.push_back(entry.path().filename());
        // A folder is listed in no particular order, so the names are sorted to compare them.
        std::ranges::sort(names);
        return names;
    }
};

/// Runs `read` apart, so that a read that blocks on `pipe` fails the test instead of hanging it.
bool finishes_soon(const Path& pipe, const std::function<void()>& read) {
    // The future of std::async waits for its task when destroyed, so after a timeout the reader
    // has to be released before this function can return.
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(5s) == std::future_status::ready) return true;
    // A writer lets the stuck reader go on, so that the test can end.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    // Opening a pipe for writing without blocking fails when nobody is reading, so this cannot
    // hang. Closing it gives the reader its end of file.
    if (writer >= 0) ::close(writer);
    return false;
}

TEST_F(FilesTest, AWriteReplacesALinkAtEitherNameAndNeverWritesThroughIt) {
    ASSERT_TRUE(write_file(elsewhere, "outside"));
    // A save that used this fixed name would meet the link. `open_temporary` puts the process and
    // a counter in the name, so it makes another file.
    fs::create_symlink(elsewhere, file.string() + ".tmp");
    fs::create_symlink(elsewhere, file);
    settings().set_int("level", 2);
    ASSERT_TRUE(settings().save());
    EXPECT_EQ(read_file(elsewhere), "outside");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(read_file(file), R"({"level":2})");
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndTheRestIsLogged) {
    ASSERT_TRUE(write_file(elsewhere, "outside"));
    const Path link = data.path() / "link", pipe = data.path() / "pipe", folder = data.path() / "folder";
    fs::create_symlink(elsewhere, link);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(folder);
    for (const Path& path : {link, pipe, folder}) {
        // Starts with a value, so that an empty result proves that the read ran and refused the
        // path.
        std::optional<std::string> content = "unread";
        ASSERT_TRUE(finishes_soon(pipe, [&] { content = read_file(path); })) << path;
        EXPECT_EQ(content, std::nullopt) << path;
    }
    // The link is refused by the open itself; the pipe and the folder do open, and are refused by
    // the check of their kind.
    EXPECT_TRUE(log.contains("is a link"));
    EXPECT_TRUE(log.contains("is not a regular file"));
    EXPECT_EQ(read_file(data.path() / "missing"), std::nullopt);
}

TEST_F(FilesTest, APipeOrALinkAtTheSettingsIsSetAsideAndPlayGoesOn) {
    ASSERT_TRUE(write_file(elsewhere, R"({"level":9})"));
    // The order matters for the names checked at the end: the pipe is set aside first and becomes
    // ".damaged", the link ".damaged2".
    for (const bool is_pipe : {true, false}) {
        runtime.reset();
        fs::remove(file);
        if (is_pipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            fs::create_symlink(elsewhere, file);
        }
        ASSERT_TRUE(finishes_soon(file, [&] { restart(); }));
        // A 9 here would mean that the link was followed.
        EXPECT_EQ(settings().get_int("level"), 0);
        settings().set_int("level", 1);
        ASSERT_TRUE(settings().save());
    }
    // Setting aside renames the entry itself, so a pipe stays a pipe and a link stays a link, and
    // neither is opened for its bytes.
    EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged"));
    EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged2"));
    EXPECT_EQ(read_file(elsewhere), R"({"level":9})");
    EXPECT_EQ(read_file(file), R"({"level":1})");
}

TEST_F(FilesTest, OnlyTemporaryFilesOfOurOwnCutShortSavesAreRemovedAtStart) {
    // "settings.json" is not named here, yet its leftovers are expected to go as well.
    saved_names = [](std::string_view name) { return name == "drawings.json" || name.starts_with("D_"); };
    const std::vector<std::string> ours = {"settings.json.4242-0.tmp", "settings.json.damaged2.17-3.tmp",
                                           "drawings.json.9-12.tmp", "D_01022024_101010.png.5-0.tmp"};
    // Each of these misses one condition of the sweep: the process and count are absent or not
    // digits, nothing stands before them, the target is no saved file, or the file is in a
    // sub-folder. "settings.json.damaged1" is no target either, since the first copy is called
    // plain ".damaged".
    const std::vector<std::string> others = {"notes.tmp",
                                             "holiday photo.tmp",
                                             "sub/other.tmp",
                                             "settings.json.tmp",
                                             "pad_assets/aa/catalog.tmp",
                                             "pad_assets/aa/catalog.json.4242-0.tmp",
                                             "sub/settings.json.4242-0.tmp",
                                             "notes.txt.4242-0.tmp",
                                             "settings.json.42x-0.tmp",
                                             "settings.json.4242.tmp",
                                             "settings.json.damaged1.3-4.tmp",
                                             ".4242-0.tmp"};
    fs::create_directories(data.path() / "sub");
    fs::create_directories(data.path() / "pad_assets/aa");
    for (const auto& name : ours) ASSERT_TRUE(write_file(data.path() / name, "half"));
    for (const auto& name : others) ASSERT_TRUE(write_file(data.path() / name, "someone else's"));
    ASSERT_TRUE(write_file(elsewhere, "outside"));
    // The names of these two have the right form, so only their kind keeps them from being
    // removed.
    fs::create_symlink(elsewhere, data.path() / "drawings.json.77-0.tmp");
    fs::create_directory(data.path() / "settings.json.5-5.tmp");

    restart();
    for (const auto& name : ours) {
        EXPECT_FALSE(fs::exists(data.path() / name)) << name;
        EXPECT_TRUE(log.contains(fmt::format("removed {}", (data.path() / name).string()))) << name;
    }
    for (const auto& name : others) EXPECT_EQ(read_file(data.path() / name), "someone else's") << name;
    EXPECT_TRUE(fs::is_symlink(data.path() / "drawings.json.77-0.tmp"));
    EXPECT_TRUE(fs::is_directory(data.path() / "settings.json.5-5.tmp"));
    EXPECT_EQ(read_file(elsewhere), "outside");
}

TEST_F(FilesTest, OnlyTheNewestCopiesAsideAreKeptAndNoneTwice) {
    // A folder is never a copy of ours, nor are names of another form.
    fs::create_directory(file.string() + ".damaged2");
    for (const char* name : {".damaged-old", ".damaged1", ".damaged02"})
        ASSERT_TRUE(write_file(file.string() + name, "the player's"));
    constexpr int starts = 5;
    // The missing brace makes each text unreadable, so each restart sets it aside. Levels 1 to 5
    // go to the numbers 1, 3, 4, 5 and 6, since the folder holds 2. The fourth copy pushes out
    // number 1 and the fifth number 3, which leaves 4, 5 and 6 with the levels 3, 4 and 5.
    for (int start = 1; start <= starts; ++start) {
        ASSERT_TRUE(write_file(file, fmt::format("{{\"level\":{}", start)));
        restart();
    }
    // The same bytes as in ".damaged6", so the file is removed and no seventh copy is made.
    ASSERT_TRUE(write_file(file, fmt::format("{{\"level\":{}", starts)));
    restart();
    EXPECT_FALSE(fs::exists(file)) << "its bytes are kept already";
    EXPECT_TRUE(log.contains("set aside before"));

    static_assert(kept_copies_aside == 3);
    EXPECT_THAT(names_in_data(), testing::ElementsAre("settings.json.damaged-old", "settings.json.damaged02",
                                                      "settings.json.damaged1", "settings.json.damaged2",
                                                      "settings.json.damaged4", "settings.json.damaged5",
                                                      "settings.json.damaged6"));
    for (int copy = 4; copy <= 6; ++copy)
        EXPECT_EQ(read_file(fmt::format("{}.damaged{}", file.string(), copy)),
                  fmt::format("{{\"level\":{}", copy - 1));
    for (const char* name : {".damaged-old", ".damaged1", ".damaged02"})
        EXPECT_EQ(read_file(file.string() + name), "the player's") << name;

    const std::string partly = R"({"flag":true,"level":1})";
    // The save writes over the file, so the second round puts the same text back. It is found in
    // ".damaged7" from the first round, and no ".damaged8" appears.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(write_file(file, partly));
        restart();
        ASSERT_TRUE(settings().save());
    }
    EXPECT_EQ(read_file(file.string() + ".damaged7"), partly);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged8"));
    EXPECT_TRUE(log.contains("kept before"));
}

}  // namespace
}  // namespace engine
