/*
 * Sends each cloud archive call to one of two places: the channel's SDK through forward, or a
 * local server when the channel has no archive support. UseLocalHostCloudArchiveServer makes that
 * choice afresh on every call. InitializeLocalHostCloudArchiveServer has to run before the first
 * read, write or sync, because the local branches go straight through the server reference it
 * sets.
 */
#include "sdk/facade/facade_archive.hpp"

#include "sdk/archive/local_cloud_archive.hpp"
#include "sdk/config/app_config.hpp"
#include "sdk/config/sdk_bindings.hpp"
#include "sdk/core/sdk_log.hpp"

namespace Orvel {

// A channel with no binding counts as unsupported, so it gets the local server too. Only a binding
// whose IsSupportCloudArchive is true gives false here.
bool FacadeArchive::UseLocalHostCloudArchiveServer() {
    const SDKBindingItem* binding = find_binding(AppConfig::CHANNEL());
    return !binding || !binding->IsSupportCloudArchive;
}

void FacadeArchive::InitializeLocalHostCloudArchiveServer() {
    constexpr int auto_sync_seconds = 30;
    if (!UseLocalHostCloudArchiveServer()) return;
    debug_log("[OrvelSdk] 渠道：{} 不支持云存档功能改用本地云存档服务器", name_of(AppConfig::CHANNEL()));
    _localHostCloudArchiveServer = LocalHostCloudArchiveServer::Instance();
    _localHostCloudArchiveServer->StartServer(auto_sync_seconds);
}

void FacadeArchive::CloudArchive_Initialize(Action success, TextCallback fail) {
    // Reports success before returning and starts nothing, as the server is started by
    // InitializeLocalHostCloudArchiveServer. fail is not used on this branch.
    if (UseLocalHostCloudArchiveServer()) return run_if_set(success);
    forward(&BaseSdk::CloudArchive_Initialize, success, fail);
}

void FacadeArchive::CloudArchive_GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback fail) {
    if (UseLocalHostCloudArchiveServer()) return _localHostCloudArchiveServer->GetKeys(success, fail);
    forward(&BaseSdk::CloudArchive_GetKeys, success, fail);
}

void FacadeArchive::CloudArchive_GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                                         TextCallback fail) {
    if (UseLocalHostCloudArchiveServer()) return _localHostCloudArchiveServer->GetData(key, success, fail);
    forward(&BaseSdk::CloudArchive_GetData, key, success, fail);
}

void FacadeArchive::CloudArchive_SetData(const std::string& key, std::int64_t version,
                                         const std::optional<std::string>& content) {
    if (UseLocalHostCloudArchiveServer()) return _localHostCloudArchiveServer->SetData(key, version, content);
    forward(&BaseSdk::CloudArchive_SetData, key, version, content);
}

void FacadeArchive::CloudArchive_UploadSync() {
    if (UseLocalHostCloudArchiveServer()) return _localHostCloudArchiveServer->UploadSync();
    forward(&BaseSdk::CloudArchive_UploadSync);
}

}  // namespace Orvel
