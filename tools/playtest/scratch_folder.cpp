#include "tools/playtest/scratch_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/storage/file_descriptor.hpp"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr mode_t owner_only = 0700;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot make a temporary data folder: " + what + ": " + std::strerror(errno));
}

int open_folder(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// The place of all runs' folders: one of this user's own, so that sweeping it can touch nothing else.
fs::path common_place() {
    const fs::path place = fs::temp_directory_path() / ("serevo-playtest-" + std::to_string(::geteuid()));
    if (::mkdir(place.c_str(), owner_only) != 0 && errno != EEXIST) fail(place.string());
    struct stat status {};
    if (::lstat(place.c_str(), &status) != 0) fail(place.string());
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        errno = EPERM;
        fail(place.string() + " is not this user's own folder");
    }
    return place;
}

/// A folder whose lock can be taken belongs to no living run.
void sweep(const fs::path& place) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(place, ignored)) {
        const engine::FileDescriptor folder(open_folder(entry.path()));
        if (!folder.is_open() || ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;
        fs::remove_all(entry.path(), ignored);
    }
}

}  // namespace

ScratchFolder::ScratchFolder() {
    const fs::path place = common_place();
    // Runs that start together take turns, so that none sweeps a folder made but not yet locked.
    const engine::FileDescriptor place_lock(open_folder(place));
    if (!place_lock.is_open() || ::flock(place_lock.get(), LOCK_EX) != 0) fail(place.string());
    sweep(place);

    std::string pattern = (place / "run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail(pattern);
    path_ = pattern;
    engine::FileDescriptor own(open_folder(path_));
    if (!own.is_open() || ::flock(own.get(), LOCK_EX) != 0) fail(path_.string());
    lock_ = std::move(own);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace playtest
