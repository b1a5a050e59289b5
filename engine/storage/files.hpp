#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"

namespace engine {

using Path = std::filesystem::path;

/// Tells whether a name at the top of the data folder is that of a file that the app saves there.
using SavedNames = std::function<bool(std::string_view name)>;

/// Where the app's files are. When it is set up, the temporary files that a cut-short save left at
/// the top of the data folder are removed: only those of `write_file`'s own form, made for a file of
/// `saved` or a copy set aside of one. Sub-folders, such as the asset packs' copies, are left alone.
struct Folders : Service<Folders> {
    Folders(Path assets_folder, Path data_folder, const SavedNames& saved);

    const Path assets;  // read only, shipped with the program
    const Path data;    // the player's own
};

inline const Folders& folders() {
    return Folders::current();
}

/// Empty when the file is missing or is not a regular file: a link, a pipe or a folder there is
/// logged and never opened through.
std::optional<std::string> read_file(const Path& path);

/// Replaces the file whole or not at all, even if the process is killed. A link at the name is
/// replaced, never written through. A failure is logged.
[[nodiscard]] bool write_file(const Path& path, std::string_view content);

/// The copies set aside of each file, "<name>.damaged", "<name>.damaged2" and on: the newest ones are
/// kept, so that a file that is damaged at every start cannot fill the folder.
constexpr int kept_copies_aside = 3;

/// Renames an unreadable file to a new name beside it, and logs that. When a copy set aside before
/// holds the same bytes, the file is removed instead, since it is kept already.
bool set_aside(const Path& path);

/// Writes `content`, read from a file that is only partly understood, to a new name beside it before
/// the file is written over, and logs that; nothing when a copy set aside before holds these bytes.
bool keep_copy_aside(const Path& path, std::string_view content);

/// A shipped file by its name, such as "tubesort/levels/1.json" for `data/levels/1.json` in the
/// folder `tubesort`.
std::optional<std::string> read_resource(std::string_view name);

/// The path of a shipped file that must exist. Throws when it does not.
Path required_asset(std::string_view name);

/// The assets beside the running program, in a build or an installed copy. Throws when missing.
Path locate_assets();

}  // namespace engine
