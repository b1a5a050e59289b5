#include "sdk/archive/local_cloud_archive.hpp"

#include "engine/storage/settings.hpp"
#include "sdk/core/per_run.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

std::string LocalHostCloudArchive::ToJson() const {
    return QJson::ToJson(Data);
}

void LocalHostCloudArchive::FromJson(std::string_view content) {
    try {
        Data = from_value<OrderedMap<DataItem>>(QJson::Parse(content));
    } catch (const JsonError&) {
        Data = {};
    }
}

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
    if (!_instance) _instance = create_persistent<LocalHostCloudArchiveServer>("本地云存档模拟");
    return *_instance;
}

void LocalHostCloudArchiveServer::StartServer(int) {
    Cloud.FromJson(engine::settings().get_string(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY));
}

void LocalHostCloudArchiveServer::GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback) const {
    CloudArchiveGetKeysResult result;
    for (const auto& [name, item] : Cloud.Data) result.KeyVersion.push_back({item.Key, item.Version});
    run_if_set(success, result);
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                                          TextCallback) const {
    const LocalHostCloudArchive::DataItem* item = Cloud.Data.find(key);
    run_if_set(success, item ? CloudArchiveGetDateResult{item->Key, item->Version, item->Content}
                             : CloudArchiveGetDateResult{key, 0, ""});
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version,
                                          const std::optional<std::string>& content) {
    Cloud.Data[key] = {key, version, content};
    UploadSync();
}

void LocalHostCloudArchiveServer::UploadSync() const {
    engine::settings().set_string(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY, Cloud.ToJson());
    engine::settings().save();
}

}  // namespace Orvel
