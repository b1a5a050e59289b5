/*
 * Checks the lock on a data folder against a second holder in the same process, a holder in
 * another process that is killed, and a lock name that is already taken by something else. The
 * tests work in temporary folders and tell the outcomes apart by the type of the exception.
 */
#include "engine/storage/data_folder_lock.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "device/temporary_folder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DataFolderLock, OneHolderAtATimeAndAKilledOneBlocksNothing) {
    const desktop::TemporaryFolder data;
    {
        const DataFolderLock first(data.path());
        EXPECT_THROW(DataFolderLock{data.path()}, DataFolderInUse);
    }
    EXPECT_NO_THROW(DataFolderLock{data.path()});

    // The child sends one byte through this pipe once it holds the lock. Without that signal the
    // parent could try first and take the lock itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const DataFolderLock held(data.path());
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_THROW(DataFolderLock{data.path()}, DataFolderInUse);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // waitpid returns once the child has ended, and the kernel has closed its descriptors by then,
    // so no retry is needed here.
    EXPECT_NO_THROW(DataFolderLock{data.path()});
}

TEST(DataFolderLock, ALinkAPipeOrAFolderAtTheLockIsRefusedAndLeftAsItIs) {
    const desktop::TemporaryFolder data, outside;
    const Path lock = data.path() / "serevo.lock", elsewhere = outside.path() / "elsewhere";
    // Nothing exists at `elsewhere`, so an open that followed the link while creating the lock
    // file would make it there.
    for (const char* kind : {"link", "pipe", "folder"}) {
        fs::remove_all(lock);
        if (kind == std::string_view("link")) fs::create_symlink(elsewhere, lock);
        if (kind == std::string_view("pipe")) {
            ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
        }
        if (kind == std::string_view("folder")) fs::create_directory(lock);
        auto taken = std::async(std::launch::async, [&] { DataFolderLock{data.path()}; });
        ASSERT_EQ(taken.wait_for(5s), std::future_status::ready) << kind;
        try {
            taken.get();
            ADD_FAILURE() << kind << " was taken as the lock";
        } catch (const DataFolderInUse&) {
            // DataFolderInUse derives from std::runtime_error, so it has to be caught first.
            ADD_FAILURE() << kind << " was taken for a running copy";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(lock.string())) << kind;
        }
        EXPECT_FALSE(fs::exists(elsewhere)) << kind;
    }
}

}  // namespace
}  // namespace engine
