#pragma once

#include "engine/scene/behaviour.hpp"
#include "sdk/core/callback.hpp"
#include "sdk/json/ordered_map.hpp"
#include "sdk/records/archive_records.hpp"

namespace Orvel {

struct LocalHostCloudArchive {
    struct DataItem {
        std::string Key;
        std::int64_t Version = 0;
        std::optional<std::string> Content;
        ORVEL_JSON_FIELDS(Key, Version, Content);
    };

    OrderedMap<DataItem> Data;

    std::string ToJson() const;
    /// What cannot be read gives an empty archive, and false; blank text is an empty archive.
    bool FromJson(std::string_view content);
};

/// The cloud archive of channels that bring none: one stored setting, which never leaves the device.
/// It answers at once and never fails.
class LocalHostCloudArchiveServer : public engine::Behaviour {
public:
    static constexpr const char* KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY =
        "ORVEL_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STOW_BOX_KEY";

    static LocalHostCloudArchiveServer& Instance();

    /// Loads the archive. Every write is saved at once, so the sync interval plays no part.
    void StartServer(int autoSyncTime);
    void GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback fail) const;
    /// A key that was never stored reads as version 0 with an empty text.
    void GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                 TextCallback fail) const;
    /// The last write wins, whatever its version.
    void SetData(const std::string& key, std::int64_t version, const std::optional<std::string>& content);
    void UploadSync() const;

private:
    static inline engine::Ref<LocalHostCloudArchiveServer> _instance;

    LocalHostCloudArchive Cloud;
};

}  // namespace Orvel
