/*
 * Declares the social features of a channel as virtual methods with default bodies. Recording is a
 * sequence of separate calls, while sharing, tasks and rankings are single requests that report
 * through callbacks. Callback signatures differ between methods, so an override must keep the
 * meaning of each flag, code and text that callers already handle.
 */
#pragma once

#include "sdk/records/social_records.hpp"

namespace Orvel {

/// Screen recording, sharing, the club and rankings. By default none is supported.
class ChannelSocial {
public:
    virtual ~ChannelSocial() = default;

    virtual bool CanRecord();
    virtual bool StartRecord();
    virtual bool StopRecord();
    virtual float GetRecordDuration();
    // Asked separately from CanRecord, so a channel can answer the two differently.
    virtual bool CanShareRecord();
    // The callbacks come first, in the order success, fail, cancel. Success and cancel have the
    // same type, so the compiler will not notice if they are swapped.
    virtual void ShareRecord(Action success, TextCallback fail, Action cancel, const std::string& title,
                             const std::vector<std::string>& topics);
    virtual void ClearRecord();

    // The failure callback receives a code and then a message; the default sends -1 as the code.
    virtual void Share(const ValueMap& dictionary, Action success, Callback<int, std::string> fail);
    // One callback takes the result and carries no value, so it cannot tell a caller why a share
    // did not happen.
    virtual void ShareApp(const std::string& title, const std::string& imageUrl,
                          const std::string& imageUrlId, Action result);
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl,
                               const std::string& imageUrlId);
    virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                                   const std::string& imageUrlId, const std::string& query, Action success);
    virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl,
                                  const std::string& imageUrlId, const std::string& taskId,
                                  const std::string& ext, Action success);
    virtual void UploadShareTask(const std::string& taskId, const std::string& fromUid,
                                 const std::string& ext, Action success, TextCallback fail);
    virtual void GetShareTaskDetail(const std::string& taskId,
                                    Callback<std::vector<ShareTaskDetailInfo>> success, TextCallback fail);

    // Ownership passes to the caller, and the button lives only as long as the returned pointer is
    // kept. An override should not return null, since the default never does.
    virtual std::unique_ptr<IWeChatClubBtn> CreateWeChatClubButton(int left, int top, int width, int height,
                                                                   const std::string& imageUrl);
    virtual void GetWeChatClubData(const GameClubRequest& dataTypeList, Callback<GameClubAnswer> success,
                                   TextCallback fail);

    virtual void GetRankData(const RankData& rankData, Callback<std::vector<RankResponseInfo>> success,
                             TextCallback fail);
    virtual void UploadUserRankData(const UpScore& upScore, Action success, TextCallback fail);
    // The bool is true for success and false for failure, with the text as explanation; the
    // default always passes false.
    virtual void SetImRankData(const ImRankData& imRankData, Callback<bool, std::string> action);
    virtual void ShowImRankList(const ImRankListInfo& imRankListInfo, Callback<bool, std::string> action);
};

}  // namespace Orvel
