/*
 * Defines the records for rankings, pushes, club figures, shares and video lists, and the
 * interface of the club button. A record names its members in ORVEL_JSON_FIELDS, so a member added
 * later must also be listed there to be part of the JSON form. Optional lists keep an absent list
 * apart from an empty one. Small accessors on the share and video records do the lookups that
 * callers would otherwise repeat.
 */
#pragma once

#include <optional>

#include "sdk/core/callback.hpp"
#include "sdk/json/json_fields.hpp"
#include "sdk/json/value.hpp"

namespace Orvel {

struct RankData {
    std::string rankId;
    std::string rankCategory;
    std::string groupId;
    int maxRank = 0;
    ORVEL_JSON_FIELDS(rankId, rankCategory, groupId, maxRank);
};

using RankingInfo = RankData;

struct RankResponseInfo {
    std::string userId;
    // Text here, while UpScore::score is an int, so convert it before comparing: as strings, "10"
    // sorts before "9".
    std::string score;
    std::string rankId;
    std::string extra;
    ORVEL_JSON_FIELDS(userId, score, rankId, extra);
};

struct UpScore {
    std::string rankId;
    std::string rankCategory;
    std::string groupId;
    int score = 0;
    std::string extra;
    ORVEL_JSON_FIELDS(rankId, rankCategory, groupId, score, extra);
};

struct ImRankData {
    int dataType = 0;
    std::string value;
    int priority = 0;
    std::string zoneId;
    std::string extra;
    ORVEL_JSON_FIELDS(dataType, value, priority, zoneId, extra);
};

struct ImRankListInfo {
    std::string rankType;
    int dataType = 0;
    std::string relationType;
    std::string suffix;
    std::string rankTitle;
    std::string zoneId;
    ORVEL_JSON_FIELDS(rankType, dataType, relationType, suffix, rankTitle, zoneId);
};

struct MPushContent {
    std::string name;
    std::string icon;
    std::int64_t content_id = 0;
    ORVEL_JSON_FIELDS(name, icon, content_id);
};

struct MPushReqItemsData {
    // The wrapper makes the JSON an object with a contents list, not a bare array.
    std::vector<MPushContent> contents;
    ORVEL_JSON_FIELDS(contents);
};

struct GameClubDataByType {
    std::int64_t dataType = 0;
    std::int64_t value = 0;
    ORVEL_JSON_FIELDS(dataType, value);
};

/// Each pair asks for one kind of club figure.
using GameClubRequest = std::vector<std::pair<std::int64_t, std::string>>;
using GameClubAnswer = std::optional<std::vector<GameClubDataByType>>;

struct ShareTaskDetailInfo {
    std::string uid;
    std::string ext;
    ORVEL_JSON_FIELDS(uid, ext);
};

struct ShareAppSuccessResult {
    ValueMap Data;
    ORVEL_JSON_FIELDS(Data);

    std::string GetVideoId() const;
};

struct IWeChatClubBtn {
    // Virtual, so that a button can be deleted through a pointer to this interface.
    virtual ~IWeChatClubBtn() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

/// What a channel without a club hands out, so that callers need no special case.
struct SimpleWeChatClubBtn final : IWeChatClubBtn {
    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    // Not part of the interface, so it can be called only on this concrete type.
    void SetShareStyle(const std::string& /*title*/, const std::string& /*imageUrl*/,
                       const std::string& /*imageUrlId*/) {}
};

}  // namespace Orvel

namespace OrvelHttpModel {

enum class RankType { Month, Week };

struct VideoRankItem {
    std::string videoId;
    std::string diggCount;
    std::string coverUrl;
    std::string source;
    std::string userName;
    int rank = 0;
    std::string videoTag;
    ORVEL_JSON_FIELDS(videoId, diggCount, coverUrl, source, userName, rank, videoTag);

    void NavigateToVideoView(Orvel::Action success, Orvel::Action fail, Orvel::Action complete) const;
};

struct VideoRankRsp {
    int code = 0;
    std::string codeMsg;
    // Empty when the reply carried no list; GetRankData turns that case into an empty vector.
    std::optional<std::vector<VideoRankItem>> data;
    ORVEL_JSON_FIELDS(code, codeMsg, data);

    std::vector<VideoRankItem> GetRankData() const;
};

}  // namespace OrvelHttpModel
