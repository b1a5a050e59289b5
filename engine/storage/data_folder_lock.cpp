#include "engine/storage/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr const char* lock_file = "serevo.lock";
constexpr mode_t lock_file_mode = 0644;

[[noreturn]] void fail(const Path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), why));
}

/// Never through a link, and never blocking on a pipe planted at the name.
FileDescriptor open_lock_file(const Path& file) {
    FileDescriptor opened(
        ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, lock_file_mode));
    if (!opened.is_open()) fail(file, errno == ELOOP ? "it is a link" : std::strerror(errno));
    struct stat facts {};
    if (::fstat(opened.get(), &facts) != 0) fail(file, std::strerror(errno));
    if (!S_ISREG(facts.st_mode)) fail(file, "it is not a regular file");
    return opened;
}

}  // namespace

DataFolderLock::DataFolderLock(const Path& folder) : file_(open_lock_file(folder / lock_file)) {
    if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK)
        throw DataFolderInUse(
            fmt::format("the data folder {} is in use by another running copy", folder.string()));
    // A file system without locks still serves; only a second copy would be unguarded.
    log_warning("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno));
}

}  // namespace engine
