/*
 * Provides the default behaviour for snapshots, the cloud archive, asset packs, push messages,
 * cross-promotion and updates. Each method logs its call and then ends it in the way its signature
 * allows: by running a callback, by returning an empty value or false, or by simply returning. The
 * one success reported is the initialization of the cloud archive. Nothing is saved or remembered
 * between calls.
 */
#include "sdk/channel/channel_services.hpp"

#include "sdk/channel/default_notes.hpp"

namespace Orvel {

// For the three snapshot methods the signal is that fail runs at all; callers should not look to
// its text for a reason.
void ChannelServices::StartSnapshot(Callback<SnapshotPlayerInfo>, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, "");
}

void ChannelServices::LoadSnapshot(TextCallback, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, "");
}

// The snapshot data is left unnamed and does not appear in the log line.
void ChannelServices::SaveSnapshot(const std::string&, Action, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, "");
}

// Reports success so that a startup sequence waiting for the archive can go on. It does not
// promise a working archive: GetKeys and GetData still fail with "no support" by default.
void ChannelServices::CloudArchive_Initialize(Action success, TextCallback) {
    note(__func__, "  默认初始化成功！");
    run_if_set(success);
}

void ChannelServices::CloudArchive_GetKeys(Callback<CloudArchiveGetKeysResult>, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, no_support);
}

void ChannelServices::CloudArchive_GetData(const std::string& key, Callback<CloudArchiveGetDateResult>,
                                           TextCallback fail) {
    note(__func__, remark::fails, {{"key", key}});
    run_if_set(fail, no_support);
}

// Only key and version are logged, not the content. No callback exists, so the caller gets no sign
// that nothing was stored.
void ChannelServices::CloudArchive_SetData(const std::string& key, std::int64_t version,
                                           const std::optional<std::string>&) {
    note(__func__, remark::unsupported, {{"key", key}, {"version", version}});
}

void ChannelServices::CloudArchive_UploadSync() {
    note(__func__, remark::unsupported);
}

// Runs action even though no pack is delivered, so that a caller waiting for the status still gets
// its answer.
void ChannelServices::RequestAssetDelivery(const std::string& packName,
                                           Callback<std::string, std::string> action) {
    note(__func__, remark::empty, {{"packName", packName}});
    run_if_set(action, "", "");
}

// An empty path means that the pack has no location, so callers must check for it before building
// a file name.
std::string ChannelServices::GetAssetPath(const std::string& packName) {
    note(__func__, remark::returns_nothing, {{"packName", packName}});
    return {};
}

void ChannelServices::RemovePack(const std::string& packName) {
    note(__func__, remark::empty, {{"packName", packName}});
}

void ChannelServices::CancelPack(const std::string& packName) {
    note(__func__, remark::empty, {{"packName", packName}});
}

bool ChannelServices::IsRequirePushPermission() {
    return answer_false(__func__);
}

void ChannelServices::OpenPush() {
    note(__func__, remark::empty);
}

std::string ChannelServices::GetPushRewardMessage(const std::string& key) {
    note(__func__, remark::returns_nothing, {{"key", key}});
    return {};
}

// Returns an empty list, never more than count entries, so a loop over the result simply does
// nothing.
std::vector<CrossInfo> ChannelServices::GetCrossList(const std::string& type, int count) {
    note(__func__, remark::returns_nothing, {{"type", type}, {"count", count}});
    return {};
}

void ChannelServices::CrossAction(CrossActionType action, const CrossInfo&, const std::string& sceneId) {
    note(__func__, remark::empty, {{"action", action}, {"sceneId", sceneId}});
}

std::string ChannelServices::GetCrossRewardMessage(const std::string& key) {
    note(__func__, remark::returns_nothing, {{"key", key}});
    return {};
}

bool ChannelServices::IsAvailableNewVersion() {
    return answer_false(__func__);
}

void ChannelServices::StartUpdateNewVersion() {
    note(__func__, remark::empty);
}

}  // namespace Orvel
