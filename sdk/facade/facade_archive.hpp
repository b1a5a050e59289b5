/*
 * Declares the facade through which the game reads, writes and syncs its cloud archive, together
 * with two sync events and the functions that raise them.
 */
#pragma once

#include "engine/core/event.hpp"
#include "sdk/facade/channel_link.hpp"

namespace Orvel {

class LocalHostCloudArchiveServer;

/// The cloud archive: the channel's own if it has one, else the local server.
class FacadeArchive : protected virtual ChannelLink {
public:
    // Static, so listeners and raisers share one event whichever facade object they hold, or none.
    static inline engine::Event<> OnCloudArchiveSyncBeginEvent;
    static inline engine::Event<> OnCloudArchiveSyncEndEvent;
    static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.raise(); }
    static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.raise(); }

    static bool UseLocalHostCloudArchiveServer();

    void CloudArchive_Initialize(Action success, TextCallback fail);
    void CloudArchive_GetKeys(Callback<CloudArchiveGetKeysResult> success, TextCallback fail);
    void CloudArchive_GetData(const std::string& key, Callback<CloudArchiveGetDateResult> success,
                              TextCallback fail);
    void CloudArchive_SetData(const std::string& key, std::int64_t version,
                              const std::optional<std::string>& content);
    void CloudArchive_UploadSync();

protected:
    void InitializeLocalHostCloudArchiveServer();

private:
    // Set only by InitializeLocalHostCloudArchiveServer, and only when the channel lacks its own
    // archive. Otherwise it stays unset and the calls go through forward.
    engine::Ref<LocalHostCloudArchiveServer> _localHostCloudArchiveServer;
};

}  // namespace Orvel
