/*
 * Moves or copies unreadable files to numbered names beside them, and keeps the number of such
 * copies small. Both entry points first list the copies that exist and look for one with the same
 * bytes; only when there is none do they take a new number, store the copy and then remove the
 * oldest. The numbers are the only record of age, so the naming, the sorting and the removal all
 * rest on `copy_number` and `copy_path` agreeing.
 */
#include "engine/storage/set_aside.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view copy_mark = ".damaged";

/// 1 for "<name>.damaged", N for "<name>.damagedN" from 2 on; empty for any other name.
std::optional<int> copy_number(std::string_view copy, std::string_view name) {
    if (!copy.starts_with(name) || !copy.substr(name.size()).starts_with(copy_mark)) return std::nullopt;
    const std::string_view digits = copy.substr(name.size() + copy_mark.size());
    if (digits.empty()) return 1;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars would take a minus sign or leading zeros, so the first digit is checked apart.
    // With that, ".damaged02" and ".damaged1" are refused and each number has exactly one name. A
    // number too large for an int comes back as an error, and "2x" stops short of the end.
    const bool is_plain = digits.front() >= '1' && digits.front() <= '9';
    if (!is_plain || error != std::errc{} || end != digits.data() + digits.size() || number < 2)
        return std::nullopt;
    return number;
}

struct Copy {
    int number;
    Path path;
};

Path folder_of(const Path& path) {
    // A bare file name has an empty parent path, which cannot be listed.
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

/// The copies set aside of `path`, oldest first. A folder at such a name is no copy of ours.
std::vector<Copy> copies_of(const Path& path) {
    const std::string name = path.filename().string();
    std::vector<Copy> copies;
    std::error_code failure;
    fs::directory_iterator entry(folder_of(path), failure), end;
    for (; !failure && entry != end; entry.increment(failure)) {
        const std::optional<int> number = copy_number(entry->path().filename().native(), name);
        std::error_code ignored;
        // Links and pipes do count, because `set_aside` moves them here as they are.
        if (number && !fs::is_directory(entry->symlink_status(ignored)))
            copies.push_back({*number, entry->path()});
    }
    // Sorted by number, not by name, so that 10 comes after 9.
    std::ranges::sort(copies, {}, &Copy::number);
    return copies;
}

Path copy_path(const Path& path, int number) {
    return number == 1 ? fmt::format("{}{}", path.string(), copy_mark)
                       : fmt::format("{}{}{}", path.string(), copy_mark, number);
}

/// After the newest copy, so that the copies keep telling their age by their numbers.
Path new_copy_path(const Path& path, const std::vector<Copy>& copies) {
    std::error_code ignored;
    // With the copies 1, 3 and 4 the search starts at 5, not at the gap. A new copy with the
    // number 2 would pass for one of the oldest and be removed too early.
    for (int number = copies.empty() ? 1 : copies.back().number + 1;; ++number) {
        Path copy = copy_path(path, number);
        // Something that is no copy, such as a folder, may hold the name. The status is that of
        // the entry itself, so a link to nothing counts as taken too.
        if (!fs::exists(fs::symlink_status(copy, ignored))) return copy;
    }
}

std::optional<std::uintmax_t> regular_file_size(const Path& path) {
    std::error_code failure;
    if (!fs::is_regular_file(fs::symlink_status(path, failure))) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, failure);
    return failure ? std::nullopt : std::make_optional(size);
}

/// The copy that holds these bytes. `content` is only read when a copy of its size is there, so that
/// a huge damaged file is not read for nothing.
std::optional<Path> copy_holding(const std::vector<Copy>& copies, std::uintmax_t size,
                                 const std::function<std::optional<std::string>()>& content) {
    std::optional<std::string> bytes;
    for (const Copy& copy : copies) {
        // An empty size, for a link, a pipe or a folder, equals no number, so such copies are
        // passed over.
        if (regular_file_size(copy.path) != size) continue;
        // Read at the first copy of the same size and kept for the later ones. If the read fails
        // there is nothing to compare.
        if (!bytes && !(bytes = content())) return std::nullopt;
        if (read_file(copy.path) == bytes) return copy.path;
    }
    return std::nullopt;
}

/// Only copies of our own naming are removed, and never a folder.
void remove_oldest_copies(const Path& path) {
    const std::vector<Copy> copies = copies_of(path);
    // The smaller of the two is subtracted, so the unsigned result cannot wrap: 2 copies give 0, 5
    // give 2. The list is oldest first, so the surplus is at its front.
    const std::size_t surplus = copies.size() - std::min<std::size_t>(copies.size(), kept_copies_aside);
    for (std::size_t i = 0; i < surplus; ++i) {
        if (::unlink(copies[i].path.c_str()) == 0)
            log_info("removed {}, the oldest of the copies set aside of {}", copies[i].path.string(),
                     path.filename().string());
    }
}

}  // namespace

std::optional<std::string_view> original_of_copy_aside(std::string_view name) {
    // The last mark counts: "a.damaged.damaged2" is a copy of "a.damaged". A name that begins with
    // its only mark has no original.
    const std::size_t mark = name.rfind(copy_mark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view original = name.substr(0, mark);
    if (!copy_number(name, original)) return std::nullopt;
    return original;
}

bool set_aside(const Path& path) {
    const std::vector<Copy> copies = copies_of(path);
    const std::optional<std::uintmax_t> size = regular_file_size(path);
    const std::optional<Path> kept =
        size ? copy_holding(copies, *size, [&] { return read_file(path); }) : std::nullopt;
    // If the file cannot be removed, the code goes on and tries to rename it as if no copy were
    // there.
    if (kept && ::unlink(path.c_str()) == 0) {
        log_warning("{} is unreadable; the same bytes were set aside before, as {}", path.string(),
                    kept->filename().string());
        return true;
    }

    std::error_code failure;
    const Path copy = new_copy_path(path, copies);
    fs::rename(path, copy, failure);
    if (failure) {
        log_warning("{} is unreadable and cannot be set aside: {}", path.string(), failure.message());
        return false;
    }
    log_warning("{} is unreadable; it was set aside as {}", path.string(), copy.filename().string());
    // Comes after the rename, so that the new copy counts among those kept and an old one is given
    // up only once the new one is in place.
    remove_oldest_copies(path);
    return true;
}

bool keep_copy_aside(const Path& path, std::string_view content) {
    const std::vector<Copy> copies = copies_of(path);
    if (const std::optional<Path> kept =
            copy_holding(copies, content.size(), [&] { return std::string(content); })) {
        log_warning("{} is partly unreadable; a copy of it was kept before, as {}", path.string(),
                    kept->filename().string());
        return true;
    }
    const Path copy = new_copy_path(path, copies);
    // On failure the older copies are all still there, and the caller learns that these bytes were
    // not kept.
    if (!write_file(copy, content)) return false;
    log_warning("{} is partly unreadable; a copy was kept as {}", path.string(), copy.filename().string());
    remove_oldest_copies(path);
    return true;
}

}  // namespace engine
