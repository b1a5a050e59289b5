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
    const desktop::TemporaryFolder outside;
    const Path elsewhere = outside.path() / "elsewhere.json";

    std::vector<std::string> names_in_data() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data.path()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
};

/// Runs `read` apart, so that a read that blocks on `pipe` fails the test instead of hanging it.
bool finishes_soon(const Path& pipe, const std::function<void()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(5s) == std::future_status::ready) return true;
    // A writer lets the stuck reader go on, so that the test can end.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    return false;
}

TEST_F(FilesTest, AWriteReplacesALinkAtEitherNameAndNeverWritesThroughIt) {
    ASSERT_TRUE(write_file(elsewhere, "outside"));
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
        std::optional<std::string> content = "unread";
        ASSERT_TRUE(finishes_soon(pipe, [&] { content = read_file(path); })) << path;
        EXPECT_EQ(content, std::nullopt) << path;
    }
    EXPECT_TRUE(log.contains("is a link"));
    EXPECT_TRUE(log.contains("is not a regular file"));
    EXPECT_EQ(read_file(data.path() / "missing"), std::nullopt);
}

TEST_F(FilesTest, APipeOrALinkAtTheSettingsIsSetAsideAndPlayGoesOn) {
    ASSERT_TRUE(write_file(elsewhere, R"({"level":9})"));
    for (const bool is_pipe : {true, false}) {
        runtime.reset();
        fs::remove(file);
        if (is_pipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            fs::create_symlink(elsewhere, file);
        }
        ASSERT_TRUE(finishes_soon(file, [&] { restart(); }));
        EXPECT_EQ(settings().get_int("level"), 0);
        settings().set_int("level", 1);
        ASSERT_TRUE(settings().save());
    }
    EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged"));
    EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged2"));
    EXPECT_EQ(read_file(elsewhere), R"({"level":9})");
    EXPECT_EQ(read_file(file), R"({"level":1})");
}

TEST_F(FilesTest, TemporaryFilesLeftByACutShortSaveAreRemovedAtStart) {
    ASSERT_TRUE(write_file(elsewhere, "outside"));
    fs::create_directory(data.path() / "pack");
    ASSERT_TRUE(write_file(data.path() / "pack/catalog.json.tmp", "half"));
    ASSERT_TRUE(write_file(file.string() + ".tmp", "half"));
    fs::create_symlink(elsewhere, data.path() / "drawings.json.77-0.tmp");
    ASSERT_TRUE(write_file(file, "{}"));
    restart();
    EXPECT_THAT(names_in_data(), testing::ElementsAre("pack", "settings.json"));
    EXPECT_TRUE(fs::is_empty(data.path() / "pack"));
    EXPECT_EQ(read_file(elsewhere), "outside");
}

}  // namespace
}  // namespace engine
