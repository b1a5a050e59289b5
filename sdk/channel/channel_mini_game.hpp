/*
 * Declares the optional features of mini-game platforms as virtual methods with default bodies.
 * Many features come as a pair, a question that returns bool and an action that reports through
 * callbacks. The two are not linked in code, so a subclass that implements an action must override
 * its question as well, or callers that ask first will go on hearing false.
 */
#pragma once

#include "sdk/records/social_records.hpp"

namespace Orvel {

using OrvelHttpModel::RankType;
using OrvelHttpModel::VideoRankRsp;
// A forward declaration is enough because the type is used here only by reference inside a
// callback signature. Code that reads the response's fields needs the full definition.
struct RavelApiResponse;

/// What mini-game platforms offer. By default none of it is supported.
class ChannelMiniGame {
public:
    virtual ~ChannelMiniGame() = default;

    // Customer service has two separate question and action pairs, and overriding one leaves the
    // other at its default.
    virtual bool HasCustomerServiceConversation();
    virtual void OpenCustomerServiceConversation(Action success, Action fail);
    virtual bool HasCustomerService();
    virtual void OpenCustomerService(Action success, Action fail);

    virtual bool IsSupportShortcut();
    virtual void CreateShortcut(Action success, Action fail);
    virtual bool IsSupportCommonUse();
    virtual void AddCommonUse(Action success, Action fail);
    virtual bool IsSupportSidebar();
    virtual bool IsEnterFromSidebar();
    // Unlike the shortcut and common-use actions, this one passes a text to fail.
    virtual void NavigateToSidebar(Action success, TextCallback fail);

    virtual bool CanGift();
    virtual void Gift(const std::string& giftCode);

    virtual void PlayMiniGameBgm(const std::string& url);
    virtual void StopMiniGameBgm();

    virtual bool HasMoreGame();
    virtual void OpenMoreGame();
    // The plan id and count select what is requested; items reach the caller through success, not
    // as a return value.
    virtual void MPush_ReqItems(const std::string& planId, int count, Callback<MPushReqItemsData> success,
                                TextCallback fail);
    virtual void MPush_ClickItem(const MPushContent& content, Action success, TextCallback fail);

    virtual void RavelApi_User(const std::string& route, const Value& body,
                               Callback<const RavelApiResponse&> response, TextCallback fail);
    virtual bool GetSpecialGameSwitch();
    // There is no failure callback, so an override has just the one channel through which to
    // report any outcome.
    virtual void GetGameJson(const std::string& matchVersion, TextCallback onDataReceived);
    virtual void GetFeatureWhitelist(Callback<std::vector<std::string>> success, Action fail);

    virtual bool CanShareVideoToRank();
    virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                  const std::vector<std::string>& topics,
                                  Callback<ShareAppSuccessResult> success, TextCallback fail, Action cancel);
    virtual void RequestVideoLikeRank(const std::string& tag, Callback<VideoRankRsp> success,
                                      TextCallback fail, int numOfTop, RankType rankType, bool showToast);
    virtual void RequestVideoTimeRank(const std::string& tag, Callback<VideoRankRsp> success,
                                      TextCallback fail, int numOfTop, bool showToast);
    // An override should keep the order of the default, which runs complete after the outcome
    // callback.
    virtual void NavigateToVideoView(const std::string& videoId, Action success, Action fail,
                                     Action complete);
};

}  // namespace Orvel
