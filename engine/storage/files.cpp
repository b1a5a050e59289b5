/*
 * Reads and writes whole files, and finds the folders that hold them. A save goes to a new
 * temporary file beside the target, is flushed to disk and then renamed over the target, so a
 * reader finds either the old bytes or the new ones. The names given to temporary files are parsed
 * back when `Folders` is set up, to remove leftovers, so the two forms must change together. Reads
 * of saved files and of shipped ones share one path and differ in whether a link is followed.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/storage/file_descriptor.hpp"
#include "engine/storage/set_aside.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporary_suffix = ".tmp";
constexpr int temporary_name_attempts = 100;
// Passed to every open, but the kernel uses it only when a file is created, and narrows it by the
// umask.
constexpr mode_t saved_file_mode = 0644;

/// A file opened by path, with what saving and reading need of it.
class Descriptor {
public:
    Descriptor(const Path& path, int flags)
        : file_(::open(path.c_str(), flags | O_CLOEXEC, saved_file_mode)) {}

    bool is_open() const { return file_.is_open(); }
    int number() const { return file_.get(); }

    // One call may take only part of the bytes, so the part taken is dropped and the loop goes on
    // with the rest; an interrupted call is tried again. On failure errno is left for `write_file`
    // to report. Empty content succeeds if the file is open.
    bool write(std::string_view content) const {
        while (is_open() && !content.empty()) {
            const ssize_t written = ::write(number(), content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
        }
        return is_open();
    }
    bool sync() const { return is_open() && ::fsync(number()) == 0; }

    // Reads until the end of the file instead of relying on a size, which may change meanwhile. An
    // empty file gives an empty string, not an empty optional.
    std::optional<std::string> read_all() const {
        std::string content;
        std::array<char, 64 * 1024> block;
        for (;;) {
            const ssize_t count = ::read(number(), block.data(), block.size());
            if (count == 0) return content;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
        }
    }

private:
    FileDescriptor file_;
};

// The path outlives the descriptor, so that the file can be closed first and then renamed or
// removed.
struct Temporary {
    Path path;
    std::optional<Descriptor> file;
};

/// A new file of its own beside `path`, made here and now: never an existing file or a link that
/// someone planted under the name.
void open_temporary(const Path& path, Temporary& temporary) {
    // Atomic, so that two threads saving at once draw different numbers; the process number keeps
    // two processes apart.
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
        temporary.path = fmt::format("{}.{}-{}{}", path.string(), ::getpid(), counter++, temporary_suffix);
        temporary.file.emplace(temporary.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        // Only a taken name is worth another try, with the next number. Any other error returns
        // with the file not open and errno set, which `write_file` logs.
        if (temporary.file->is_open() || errno != EEXIST) return;
    }
}

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The name of the file that a temporary file of `open_temporary`'s form was made for:
/// "settings.json" for "settings.json.4242-7.tmp".
std::optional<std::string_view> target_of_temporary(std::string_view name) {
    // "settings.json.4242-7.tmp" loses its suffix, then splits at the last dot (13) and the last
    // dash (18) into "4242" and "7", which leaves "settings.json". "settings.json.tmp" has no dash
    // and is refused; ".4242-0.tmp" has nothing before the dot.
    if (!name.ends_with(temporary_suffix)) return std::nullopt;
    name.remove_suffix(temporary_suffix.size());
    const std::size_t dot = name.rfind('.');
    const std::size_t dash = name.rfind('-');
    if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot) {
        return std::nullopt;
    }
    const std::string_view process = name.substr(dot + 1, dash - dot - 1), count = name.substr(dash + 1);
    if (!is_digits(process) || !is_digits(count)) return std::nullopt;
    return name.substr(0, dot);
}

// Copies set aside count too, since `keep_copy_aside` writes them through `write_file` and can be
// cut short as well. With an empty `saved` nothing is ours, so nothing is removed.
bool is_ours(std::string_view name, const SavedNames& saved) {
    const std::optional<std::string_view> original = original_of_copy_aside(name);
    return saved && (saved(name) || (original && saved(*original)));
}

/// Leftovers of our own saves that were cut short. Our saves make regular files only, so a link or a
/// folder at such a name is someone else's.
void sweep_temporary_files(const Path& folder, const SavedNames& saved) {
    std::error_code failure;
    fs::directory_iterator entry(folder, failure), end;
    for (; !failure && entry != end; entry.increment(failure)) {
        const Path& path = entry->path();
        const std::string name = path.filename().string();
        const std::optional<std::string_view> target = target_of_temporary(name);
        std::error_code ignored;
        // symlink_status looks at the entry itself; a plain status would take a link to a regular
        // file for a regular file.
        if (!target || !is_ours(*target, saved) || !fs::is_regular_file(entry->symlink_status(ignored)))
            continue;
        if (::unlink(path.c_str()) == 0)
            log_info("removed {}, left over from a cut-short save", path.string());
    }
}

enum class Links { Refused, Followed };

std::optional<std::string> read_regular_file(const Path& path, Links links) {
    // Not blocking, so that a pipe planted at the name cannot hang the open.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | (links == Links::Refused ? O_NOFOLLOW : 0));
    if (!file.is_open()) {
        // With O_NOFOLLOW, opening a link fails with ELOOP. A missing file is an ordinary case and
        // is not logged.
        if (errno == ELOOP) log_warning("{} is a link, which is not followed", path.string());
        return std::nullopt;
    }
    struct stat facts {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read, even if the name is given to another meanwhile.
    if (::fstat(file.number(), &facts) != 0) return std::nullopt;
    if (!S_ISREG(facts.st_mode)) {
        log_warning("{} is not a regular file, which is not read", path.string());
        return std::nullopt;
    }
    // Not blocking was needed for the open alone. It is cleared here because `read_all` takes
    // EAGAIN for a failure.
    const int flags = ::fcntl(file.number(), F_GETFL);
    if (flags < 0 || ::fcntl(file.number(), F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;
    return file.read_all();
}

}  // namespace

Folders::Folders(Path assets_folder, Path data_folder, const SavedNames& saved)
    : assets(std::move(assets_folder)), data(std::move(data_folder)) {
    std::error_code failure;
    // The folder has to be there before the sweep lists it. A failure is logged and not thrown; a
    // sweep that cannot list the folder just ends.
    fs::create_directories(data, failure);
    if (failure) log_warning("cannot make the data folder {}: {}", data.string(), failure.message());
    sweep_temporary_files(data, saved);
}

std::optional<std::string> read_file(const Path& path) {
    return read_regular_file(path, Links::Refused);
}

bool write_file(const Path& path, std::string_view content) {
    Temporary temporary;
    open_temporary(path, temporary);
    const bool made = temporary.file && temporary.file->is_open();
    // The rename replaces whatever is at the name, a link included, and never writes through it.
    const bool written = made && temporary.file->write(content) && temporary.file->sync();
    // Kept now, because the close below may change errno. If the bytes were written, it is the
    // rename that failed, and the later errno is used instead.
    const int write_error = errno;
    temporary.file.reset();
    if (written && ::rename(temporary.path.c_str(), path.c_str()) == 0) {
        // Flushes the folder, so that the rename itself survives a power cut. The new file is in
        // place already, so the outcome does not change the result.
        Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
        return true;
    }
    log_warning("cannot write {}: {}", path.string(), std::strerror(written ? errno : write_error));
    // When none was made, the path may name a file that was there before, which must stay.
    if (made) ::unlink(temporary.path.c_str());
    return false;
}

std::optional<std::string> read_resource(std::string_view name) {
    // Shipped files are no outside input; an installed copy may link them.
    return read_regular_file(folders().assets / name, Links::Followed);
}

Path required_asset(std::string_view name) {
    Path path = folders().assets / name;
    if (!fs::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

Path locate_assets() {
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory. A program in /usr/bin with no "assets" beside it gets /usr/share/serevo/assets.
    const Path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/serevo/assets"}) {
        if (fs::is_directory(program_folder / place)) return (program_folder / place).lexically_normal();
    }
    throw std::runtime_error("missing assets: no \"assets\" folder beside " + program_folder.string());
}

}  // namespace engine
