/*
 * Declares the platform services a channel may replace one by one. Longer operations take
 * callbacks, while simple questions return their answer directly, with an empty string or list
 * standing for nothing. The class has no data members, so an override that needs state must keep
 * it itself.
 */
#pragma once

#include "sdk/core/callback.hpp"
#include "sdk/records/archive_records.hpp"
#include "sdk/records/service_records.hpp"

namespace Orvel {

/// Saved games, the cloud archive, asset packs, notifications, cross-promotion and updates.
class ChannelServices {
public:
    virtual ~ChannelServices() = default;

    virtual void StartSnapshot(Callback<SnapshotPlayerInfo> success, TextCallback fail);
    virtual void LoadSnapshot(TextCallback success, TextCallback fail);
    virtual void SaveSnapshot(const std::string& data, Action success, TextCallback fail);

    // Success here says only that initialization finished; each later archive call still has to
    // handle its own failure.
    virtual void CloudArchive_Initialize(Action success, TextCallback fail);
    virtual void CloudArchive_GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback fail);
    virtual void CloudArchive_GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                                      TextCallback fail);
    // There is no result callback. The content is optional, so an override must also handle the
    // case where none is given.
    virtual void CloudArchive_SetData(const std::string& key, std::int64_t version,
                                      const std::optional<std::string>& content);
    virtual void CloudArchive_UploadSync();

    /// `action` gets the delivery service's status code and its description of the pack.
    virtual void RequestAssetDelivery(const std::string& packName, Callback<std::string, std::string> action);
    // Callers must be ready for an empty string, which the default returns.
    virtual std::string GetAssetPath(const std::string& packName);
    virtual void RemovePack(const std::string& packName);
    virtual void CancelPack(const std::string& packName);

    virtual bool IsRequirePushPermission();
    virtual void OpenPush();
    // The default returns an empty string, so a caller should read a reward only from a message
    // that is not empty.
    virtual std::string GetPushRewardMessage(const std::string& key);

    // The result may hold fewer entries than count, and by default holds none.
    virtual std::vector<CrossInfo> GetCrossList(const std::string& type, int count);
    virtual void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId);
    virtual std::string GetCrossRewardMessage(const std::string& key);

    virtual bool IsAvailableNewVersion();
    virtual void StartUpdateNewVersion();
};

}  // namespace Orvel
