/*
 * Passes mini-game features to the channel, among them customer service, shortcuts, the sidebar,
 * gifts, music and video ranks. Each method hands its arguments on in the order it got them, and
 * results come back as a return value or through the caller's callbacks. Nothing is stored here.
 * The Has, Is and Can queries are not consulted by the matching actions, so a caller that needs
 * the answer asks first.
 */
#pragma once

#include "sdk/facade/channel_link.hpp"

namespace Orvel {

class FacadeMiniGame : protected virtual ChannelLink {
public:
    // Used by both video rank requests when the caller gives no length.
    static constexpr int default_rank_length = 100;

    bool HasCustomerServiceConversation() { return forward(&BaseSdk::HasCustomerServiceConversation); }
    void OpenCustomerServiceConversation(Action success = {}, Action fail = {}) {
        // Tests _sdk here instead of using forward, so that a missing channel is reported through
        // fail. OpenCustomerService does the same.
        _sdk ? _sdk->OpenCustomerServiceConversation(success, fail) : run_if_set(fail);
    }
    bool HasCustomerService() { return forward(&BaseSdk::HasCustomerService); }
    void OpenCustomerService(Action success, Action fail) {
        _sdk ? _sdk->OpenCustomerService(success, fail) : run_if_set(fail);
    }

    bool IsSupportShortcut() { return forward(&BaseSdk::IsSupportShortcut); }
    void CreateShortcut(Action success, Action fail = {}) {
        forward(&BaseSdk::CreateShortcut, success, fail);
    }
    bool IsSupportCommonUse() { return forward(&BaseSdk::IsSupportCommonUse); }
    void AddCommonUse(Action success, Action fail = {}) { forward(&BaseSdk::AddCommonUse, success, fail); }
    bool IsSupportSidebar() { return forward(&BaseSdk::IsSupportSidebar); }
    bool IsEnterFromSidebar() { return forward(&BaseSdk::IsEnterFromSidebar); }
    void NavigateToSidebar(Action success, TextCallback fail) {
        forward(&BaseSdk::NavigateToSidebar, success, fail);
    }

    bool CanGift() { return forward(&BaseSdk::CanGift); }
    void Gift(const std::string& giftCode) { forward(&BaseSdk::Gift, giftCode); }

    void PlayMiniGameBgm(const std::string& url) { forward(&BaseSdk::PlayMiniGameBgm, url); }
    void StopMiniGameBgm() { forward(&BaseSdk::StopMiniGameBgm); }

    bool HasMoreGame() { return forward(&BaseSdk::HasMoreGame); }
    void OpenMoreGame() { forward(&BaseSdk::OpenMoreGame); }
    void MPush_ReqItems(const std::string& planId, int count, Callback<MPushReqItemsData> success,
                        TextCallback fail) {
        forward(&BaseSdk::MPush_ReqItems, planId, count, success, fail);
    }
    void MPush_ClickItem(const MPushContent& content, Action success, TextCallback fail) {
        forward(&BaseSdk::MPush_ClickItem, content, success, fail);
    }

    // response receives a reference, so a handler that keeps the reply for later should copy it.
    void RavelApi_User(const std::string& route, const Value& body,
                       Callback<const RavelApiResponse&> response, TextCallback fail) {
        forward(&BaseSdk::RavelApi_User, route, body, response, fail);
    }
    bool GetSpecialGameSwitch() { return forward(&BaseSdk::GetSpecialGameSwitch); }
    // There is no fail callback, so the text given to onDataReceived is the whole answer.
    void GetGameJson(const std::string& matchVersion, TextCallback onDataReceived) {
        forward(&BaseSdk::GetGameJson, matchVersion, onDataReceived);
    }
    void GetFeatureWhitelist(Callback<std::vector<std::string>> success, Action fail) {
        forward(&BaseSdk::GetFeatureWhitelist, success, fail);
    }

    bool CanShareVideoToRank() { return forward(&BaseSdk::CanShareVideoToRank); }
    // title, desc and tag share a type, so a swapped pair would still compile. Keep their order
    // equal to that of BaseSdk::ShareVideoToRank.
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const std::vector<std::string>& topics, Callback<ShareAppSuccessResult> success,
                          TextCallback fail, Action cancel) {
        forward(&BaseSdk::ShareVideoToRank, title, desc, tag, topics, success, fail, cancel);
    }
    // A call giving only tag, success and fail forwards 100, RankType::Month and true. showToast
    // is the sixth argument here but the fifth in RequestVideoTimeRank, which takes no rank type.
    void RequestVideoLikeRank(const std::string& tag, Callback<VideoRankRsp> success, TextCallback fail,
                              int numOfTop = default_rank_length, RankType rankType = RankType::Month,
                              bool showToast = true) {
        forward(&BaseSdk::RequestVideoLikeRank, tag, success, fail, numOfTop, rankType, showToast);
    }
    void RequestVideoTimeRank(const std::string& tag, Callback<VideoRankRsp> success, TextCallback fail,
                              int numOfTop = default_rank_length, bool showToast = true) {
        forward(&BaseSdk::RequestVideoTimeRank, tag, success, fail, numOfTop, showToast);
    }
    // All three callbacks are of type Action, so only their position tells success, fail and
    // complete apart.
    void NavigateToVideoView(const std::string& videoId, Action success, Action fail, Action complete) {
        forward(&BaseSdk::NavigateToVideoView, videoId, success, fail, complete);
    }
};

}  // namespace Orvel
