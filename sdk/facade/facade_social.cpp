/*
 * Holds the share-task and WeChat club calls that need more than a plain forward. The task and
 * club data requests report a missing channel through fail. The three club figures go through
 * get_club_figure, which asks GetWeChatClubData for one data type and picks its value out of the
 * answer.
 */
#include "sdk/facade/facade_social.hpp"

#include "sdk/channel/default_notes.hpp"

namespace Orvel {
namespace {

// These numbers are sent in the request and then compared with dataType in the answer, so one
// constant serves both steps.
constexpr std::int64_t club_join_time = 1;
constexpr std::int64_t club_post_likes = 4;
constexpr std::int64_t club_posts_published = 6;

}  // namespace

void FacadeSocial::UploadShareTask(const std::string& taskId, const std::string& fromUid,
                                   const std::string& ext, Action success, TextCallback fail) {
    if (!_sdk) return run_if_set(fail, not_support);
    _sdk->UploadShareTask(taskId, fromUid, ext, success, fail);
}

void FacadeSocial::GetShareTaskDetail(const std::string& taskId,
                                      Callback<std::vector<ShareTaskDetailInfo>> success, TextCallback fail) {
    if (!_sdk) return run_if_set(fail, not_support);
    _sdk->GetShareTaskDetail(taskId, success, fail);
}

std::unique_ptr<IWeChatClubBtn> FacadeSocial::CreateWeChatClubButton(int left, int top, int width, int height,
                                                                     const std::string& imageUrl) {
    auto button = forward(&BaseSdk::CreateWeChatClubButton, left, top, width, height, imageUrl);
    // Replaces a null button with a simple one, which is what lets callers use the result
    // unchecked.
    if (!button) button = std::make_unique<SimpleWeChatClubBtn>();
    return button;
}

void FacadeSocial::GetWeChatClubData(const GameClubRequest& dataTypeList, Callback<GameClubAnswer> success,
                                     TextCallback fail) {
    if (!_sdk) return run_if_set(fail, no_support);
    _sdk->GetWeChatClubData(dataTypeList, success, fail);
}

void FacadeSocial::GetWeChatClubDataJoinTime(Callback<std::int64_t> success, TextCallback fail) {
    get_club_figure(club_join_time, success, fail);
}

void FacadeSocial::GetWeChatClubDataPostLikeNumber(Callback<std::int64_t> success, TextCallback fail) {
    get_club_figure(club_post_likes, success, fail);
}

void FacadeSocial::GetWeChatClubDataPostPublishNumber(Callback<std::int64_t> success, TextCallback fail) {
    get_club_figure(club_posts_published, success, fail);
}

void FacadeSocial::get_club_figure(std::int64_t data_type, Callback<std::int64_t> success,
                                   TextCallback fail) {
    // Copies data_type and both callbacks, because the answer may come after this method has
    // returned.
    const auto pick = [=](const GameClubAnswer& figures) {
        if (!figures) return run_if_set(fail, "返回数据为null");
        // With data_type 4, an entry of dataType 4 and value 12 passes 12 to success. The first
        // match wins, and an empty list or one without type 4 goes to fail.
        const auto figure = std::ranges::find(*figures, data_type, &GameClubDataByType::dataType);
        if (figure == figures->end()) return run_if_set(fail, "找不到匹配数据");
        run_if_set(success, figure->value);
    };
    GetWeChatClubData({{data_type, ""}}, pick, fail);
}

}  // namespace Orvel
