/*
 * Stands in for a cloud archive by keeping all items in memory and storing them as one JSON text
 * in the settings. `StartServer` has to come before the first write, because each write stores the
 * whole in-memory archive over the old text. Reads are answered from memory, inside the call.
 */
#include "sdk/archive/local_cloud_archive.hpp"

#include "engine/storage/settings.hpp"
#include "sdk/core/per_run.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

std::string LocalHostCloudArchive::ToJson() const {
    return QJson::ToJson(Data);
}

bool LocalHostCloudArchive::FromJson(std::string_view content) {
    // Cleared first, because a parse that throws never reaches the assignment below and would
    // leave the old items in place.
    Data = {};
    // Blank text counts as success, so `StartServer` does not keep it aside.
    if (content.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
    try {
        Data = from_value<OrderedMap<DataItem>>(QJson::Parse(content));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
    if (!_instance) _instance = create_persistent<LocalHostCloudArchiveServer>("本地云存档模拟");
    return *_instance;
}

void LocalHostCloudArchiveServer::StartServer(int) {
    // The first write replaces the stored text, so what cannot be read is kept aside first.
    if (!Cloud.FromJson(engine::settings().get_string(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY)))
        engine::settings().keep_aside(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY);
}

void LocalHostCloudArchiveServer::GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback) const {
    CloudArchiveGetKeysResult result;
    for (const auto& [name, item] : Cloud.Data) result.KeyVersion.push_back({item.Key, item.Version});
    run_if_set(success, result);
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                                          TextCallback) const {
    const LocalHostCloudArchive::DataItem* item = Cloud.Data.find(key);
    // A missing key still goes to `success`. An item stored without content hands on its empty
    // optional, which differs from the empty text given for a missing key.
    run_if_set(success, item ? CloudArchiveGetDateResult{item->Key, item->Version, item->Content}
                             : CloudArchiveGetDateResult{key, 0, ""});
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version,
                                          const std::optional<std::string>& content) {
    // Replaces the whole item. A key that already exists keeps its place in the order.
    Cloud.Data[key] = {key, version, content};
    UploadSync();
}

void LocalHostCloudArchiveServer::UploadSync() const {
    // Changes the setting first and then saves, so the file gets the new text.
    engine::settings().set_string(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY, Cloud.ToJson());
    engine::settings().save();
}

}  // namespace Orvel
