/*
 * Requests asset packs from Java and copies the files of a downloaded pack into the game's runtime
 * folder. Replies arrive in OnFetchPadResult; the finished code makes it read the pack's name, ask
 * Java for the folder and copy what differs. The requester's callback runs after the copy, so on
 * hearing of the finished download it can already use the files. If a step of the copy throws, the
 * callback is not run for that reply.
 */
#include <sstream>

#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/google/play_asset_delivery_paths.hpp"

namespace Orvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* download_finished = "4";

/// From "{packName=level_pack, status=4}".
std::string pack_name_in(std::string description) {
    // The example becomes "packName=level_pack,status=4", is cut at the comma, and its first piece
    // yields "level_pack". The entries may come in another order.
    constexpr std::string_view key = "packName=";
    // Spaces must go as well: an entry after ", " would otherwise not start with its key.
    std::erase_if(description, [](char c) { return c == '{' || c == '}' || c == ' '; });
    std::istringstream pieces(description);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        if (piece.starts_with(key)) return piece.substr(key.size());
    }
    throw std::runtime_error("the reply names no pack");
}

std::string read_whole(const fs::path& file) {
    std::optional<std::string> content = engine::read_file(file);
    // An unreadable file must not pass for an empty one, which would match another empty file.
    if (!content) throw std::runtime_error("cannot read " + file.string());
    return std::move(*content);
}

bool is_link(const fs::path& path) {
    std::error_code ignored;
    // Looks at the path itself and not at what it points to. A path that does not exist counts as
    // no link.
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

// Digests would need both files read whole as well, so the bytes themselves are compared. A link
// at the target is no match: the copy replaces it.
bool PadFileIsMatch(const fs::path& filePath1, const fs::path& filePath2) {
    std::error_code ignored;
    // The type is tested first because reading a missing target would throw; a missing target
    // simply does not match.
    return fs::is_regular_file(fs::symlink_status(filePath2, ignored)) &&
           read_whole(filePath1) == read_whole(filePath2);
}

/// The first link on the way from `root` down to `path`, root included.
std::optional<fs::path> link_on_the_way(const fs::path& root, const fs::path& path) {
    // `path` must lie under `root`. For root /r and path /r/a/b the steps tested are /r, /r/a and
    // /r/a/b.
    fs::path step = root;
    if (is_link(step)) return step;
    for (const fs::path& part : path.lexically_relative(root)) {
        if (is_link(step /= part)) return step;
    }
    return std::nullopt;
}

/// A link in a pack could read any file of the phone, and a link among the copies could write
/// anywhere on it, so only the pack's regular files are copied, and only through real folders.
bool may_copy(const fs::directory_entry& entry, const fs::path& to, const fs::path& target) {
    std::error_code ignored;
    // Has to come before the test for a regular file, which follows links and would accept a link
    // to a file.
    if (entry.is_symlink(ignored)) {
        engine::log_warning("{} in an asset pack is a link and is not copied", entry.path().string());
        return false;
    }
    // Folders end here without a warning; they are created when a file inside them is copied.
    if (!entry.is_regular_file(ignored)) return false;
    if (const std::optional<fs::path> link = link_on_the_way(to, target.parent_path())) {
        engine::log_warning("{} is not copied from its asset pack: {} is a link", entry.path().string(),
                            link->string());
        return false;
    }
    return true;
}

// Adds and replaces files but deletes none: a file that the pack no longer holds stays in `to`.
void CopyFolderIfNoExistsOrMD5NoMatch(const fs::path& from, const fs::path& to) {
    DruskGoogleSdk::Log("[PAD][CopyFolderIfNoExistsOrMD5NoMatch]{} {}", from.string(), to.string());
    const fs::path assets = from / "assets";
    // A pack without an "assets" folder has nothing to copy and is no error, so the requester
    // still gets its reply.
    if (!fs::is_directory(from) || !fs::is_directory(assets)) return;
    // The folder test above follows links, so a linked "assets" would pass it.
    if (is_link(assets)) {
        engine::log_warning("{} in an asset pack is a link and is not copied", assets.string());
        return;
    }

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path& source = entry.path();
        // The "assets" folder itself is left out of the target: assets/a/b.txt lands in a/b.txt
        // under `to`.
        const fs::path target = to / source.lexically_relative(assets);
        // Decided before the comparison and the creation of folders, since both already touch the
        // target path.
        if (!may_copy(entry, to, target)) continue;
        if (PadFileIsMatch(source, target)) {
            DruskGoogleSdk::Log("[PAD][文件一致，跳过复制]from：{} to:{}", source.string(), target.string());
            continue;
        }
        fs::create_directories(target.parent_path());
        DruskGoogleSdk::Log("[PAD][复制文件]从 {} 到 {}", source.string(), target.string());
        if (!engine::write_file(target, read_whole(source)))
            throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace

void DruskGoogleSdk::RequestAssetDelivery(const std::string& packName,
                                          Callback<std::string, std::string> action) {
    // Kept after use, because one request can bring several replies and each is passed on.
    _requestAssetDeliveryResult = std::move(action);
    Log("RequestAssetDelivery packName={}", packName);
    activity().Call("requestAssetDelivery", {packName});
}

std::string DruskGoogleSdk::GetAssetPath(const std::string& packName) {
    Log("GetAssetPath packName={}", packName);
    return activity().call_for_text("getAssetPath", {packName});
}

void DruskGoogleSdk::RemovePack(const std::string& packName) {
    Log("RemovePack packName={}", packName);
    activity().Call("removePack", {packName});
}

void DruskGoogleSdk::CancelPack(const std::string& packName) {
    Log("CancelPack packName={}", packName);
    activity().Call("cancelPack", {packName});
}

void DruskGoogleSdk::OnFetchPadResult(const std::string& code, const std::string& data) {
    Log("OnFetchPadResult code={}, data={}", code, data);
    if (code == download_finished) {
        Log("[PAD][data]{}", data);
        const std::string pack_name = pack_name_in(data);
        Log("[PAD][packName]{}", pack_name);
        CopyFolderIfNoExistsOrMD5NoMatch(GetAssetPath(pack_name), PlayAssetDeliveryPaths::RuntimePathRoot());
    }
    // Runs for whatever code arrives, finished or not, with the reply's text unchanged.
    run_if_set(_requestAssetDeliveryResult, code, data);
}

}  // namespace Orvel
