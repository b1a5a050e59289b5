/*
 * Passes calls for snapshots, asset packs, push, cross lists and updates to the channel through
 * forward, with their arguments unchanged. It keeps no state and checks nothing:
 * StartUpdateNewVersion does not ask IsAvailableNewVersion, nor OpenPush IsRequirePushPermission.
 * A caller that needs such a check makes it first.
 */
#pragma once

#include "sdk/facade/channel_link.hpp"

namespace Orvel {

class FacadeServices : protected virtual ChannelLink {
public:
    void StartSnapshot(Callback<SnapshotPlayerInfo> success, TextCallback fail) {
        forward(&BaseSdk::StartSnapshot, success, fail);
    }
    // success and fail have the same type, so swapping them compiles and would deliver an error
    // text as saved data.
    void LoadSnapshot(TextCallback success, TextCallback fail) {
        forward(&BaseSdk::LoadSnapshot, success, fail);
    }
    void SaveSnapshot(const std::string& data, Action success, TextCallback fail) {
        forward(&BaseSdk::SaveSnapshot, data, success, fail);
    }

    // One callback with two strings carries the whole answer; there is no separate fail.
    // GetAssetPath, RemovePack and CancelPack take a packName as well.
    void RequestAssetDelivery(const std::string& packName, Callback<std::string, std::string> action) {
        forward(&BaseSdk::RequestAssetDelivery, packName, action);
    }
    std::string GetAssetPath(const std::string& packName) {
        return forward(&BaseSdk::GetAssetPath, packName);
    }
    void RemovePack(const std::string& packName) { forward(&BaseSdk::RemovePack, packName); }
    void CancelPack(const std::string& packName) { forward(&BaseSdk::CancelPack, packName); }

    bool IsRequirePushPermission() { return forward(&BaseSdk::IsRequirePushPermission); }
    void OpenPush() { forward(&BaseSdk::OpenPush); }
    std::string GetPushRewardMessage(const std::string& key) {
        return forward(&BaseSdk::GetPushRewardMessage, key);
    }

    std::vector<CrossInfo> GetCrossList(const std::string& type, int count) {
        return forward(&BaseSdk::GetCrossList, type, count);
    }
    void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
        forward(&BaseSdk::CrossAction, action, crossInfo, sceneId);
    }
    std::string GetCrossRewardMessage(const std::string& key) {
        return forward(&BaseSdk::GetCrossRewardMessage, key);
    }

    bool IsAvailableNewVersion() { return forward(&BaseSdk::IsAvailableNewVersion); }
    void StartUpdateNewVersion() { forward(&BaseSdk::StartUpdateNewVersion); }
};

}  // namespace Orvel
