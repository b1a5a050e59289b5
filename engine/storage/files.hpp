#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"

namespace engine {

using Path = std::filesystem::path;

/// Where the app's files are. Temporary files that a cut-short save left in the data folder are
/// removed when it is set up.
struct Folders : Service<Folders> {
    Folders(Path assets_folder, Path data_folder);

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

/// Renames an unreadable file to a free name beside it, and logs that.
bool set_aside(const Path& path);

/// Writes `content`, read from a file that is only partly understood, to a free name beside it
/// before the file is written over, and logs that.
bool keep_copy_aside(const Path& path, std::string_view content);

/// A shipped file by its name, such as "tubesort/levels/1.json" for `data/levels/1.json` in the
/// folder `tubesort`.
std::optional<std::string> read_resource(std::string_view name);

/// The path of a shipped file that must exist. Throws when it does not.
Path required_asset(std::string_view name);

/// The assets beside the running program, in a build or an installed copy. Throws when missing.
Path locate_assets();

}  // namespace engine
