/*
 * Offers recording, sharing, share tasks, the WeChat club and ranks to the game. Most inline
 * methods forward their arguments to the BaseSdk method of the same name, and outcomes reach the
 * caller through callbacks. The short forms of Share and ShareApp fill in the missing argument and
 * call the long form, so each kind has one place that forwards. ConvertToRankData is the one
 * method that needs no facade object.
 */
#pragma once

#include "sdk/facade/channel_link.hpp"

namespace Orvel {

class FacadeSocial : protected virtual ChannelLink {
public:
    bool CanRecord() { return forward(&BaseSdk::CanRecord); }
    bool StartRecord() { return forward(&BaseSdk::StartRecord); }
    // Without a channel the answer is true, so stopping counts as done. The short-circuit also
    // keeps the call from going through an unset _sdk.
    bool StopRecord() { return !_sdk || _sdk->StopRecord(); }
    float GetRecordDuration() { return forward(&BaseSdk::GetRecordDuration); }
    bool CanShareRecord() { return forward(&BaseSdk::CanShareRecord); }
    // The callbacks come before title and topics here, unlike in ShareAppWithQuery and
    // ShareAppWithTask, where success comes last.
    void ShareRecord(Action success, TextCallback fail, Action cancel, const std::string& title,
                     const std::vector<std::string>& topics) {
        forward(&BaseSdk::ShareRecord, success, fail, cancel, title, topics);
    }
    void ClearRecord() { forward(&BaseSdk::ClearRecord); }

    // The braces stand for an empty ValueMap, and the three arguments select the overload below.
    void Share(Action success, Callback<int, std::string> fail) { Share({}, success, fail); }
    void Share(const ValueMap& dictionary, Action success, Callback<int, std::string> fail) {
        forward(&BaseSdk::Share, dictionary, success, fail);
    }
    // The two overloads are told apart by argument count: three arguments land here, four in the
    // one that forwards.
    void ShareApp(const std::string& title, const std::string& imageUrl, Action success) {
        ShareApp(title, imageUrl, "", success);
    }
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  Action result) {
        forward(&BaseSdk::ShareApp, title, imageUrl, imageUrlId, result);
    }
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
        forward(&BaseSdk::SetShareStyle, title, imageUrl, imageUrlId);
    }
    // Four strings stand in a row, so exchanging imageUrlId and query would still compile. Keep
    // the order that BaseSdk uses.
    void ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                           const std::string& imageUrlId, const std::string& query, Action success) {
        forward(&BaseSdk::ShareAppWithQuery, title, imageUrl, imageUrlId, query, success);
    }
    void ShareAppWithTask(const std::string& title, const std::string& imageUrl,
                          const std::string& imageUrlId, const std::string& taskId, const std::string& ext,
                          Action success) {
        forward(&BaseSdk::ShareAppWithTask, title, imageUrl, imageUrlId, taskId, ext, success);
    }
    void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                         Action success, TextCallback fail);
    void GetShareTaskDetail(const std::string& taskId, Callback<std::vector<ShareTaskDetailInfo>> success,
                            TextCallback fail);

    /// Never null.
    std::unique_ptr<IWeChatClubBtn> CreateWeChatClubButton(
        int left, int top, int width, int height, const std::string& imageUrl = "images/game_club_btn.png");
    void GetWeChatClubData(const GameClubRequest& dataTypeList, Callback<GameClubAnswer> success,
                           TextCallback fail);
    void GetWeChatClubDataJoinTime(Callback<std::int64_t> success, TextCallback fail);
    void GetWeChatClubDataPostLikeNumber(Callback<std::int64_t> success, TextCallback fail);
    void GetWeChatClubDataPostPublishNumber(Callback<std::int64_t> success, TextCallback fail);

    void GetRankData(const RankData& rankData, Callback<std::vector<RankResponseInfo>> success,
                     TextCallback fail) {
        forward(&BaseSdk::GetRankData, rankData, success, fail);
    }
    void UploadUserRankData(const UpScore& upScore, Action success, TextCallback fail) {
        forward(&BaseSdk::UploadUserRankData, upScore, success, fail);
    }
    // Returns a copy with the same entries in the same order, so changes to the result leave
    // responseInfos alone.
    static std::vector<RankResponseInfo> ConvertToRankData(
        const std::vector<RankResponseInfo>& responseInfos) {
        return responseInfos;
    }
    // The single callback takes a bool and a string; there is no separate fail.
    void SetImRankData(const ImRankData& imRankData, Callback<bool, std::string> action) {
        forward(&BaseSdk::SetImRankData, imRankData, action);
    }
    void ShowImRankList(const ImRankListInfo& imRankListInfo, Callback<bool, std::string> action) {
        forward(&BaseSdk::ShowImRankList, imRankListInfo, action);
    }

private:
    // Common path of the three club figure methods, which differ only in the data_type they pass.
    // A new figure needs just another number and a one-line method.
    void get_club_figure(std::int64_t data_type, Callback<std::int64_t> success, TextCallback fail);
};

}  // namespace Orvel
