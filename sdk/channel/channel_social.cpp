/*
 * Provides the default behaviour for recording, sharing, club and ranking calls, none of which
 * does real work. Questions return false, and actions log their arguments and run a failure
 * callback where they have one. Failure takes several shapes: a text, a code with a text, or a
 * false flag with a text, depending on the callback's signature. Some sharing calls run no
 * callback at all, so callers cannot rely on being answered.
 */
#include "sdk/channel/channel_social.hpp"

#include "sdk/channel/default_notes.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

bool ChannelSocial::CanRecord() {
    return answer_false(__func__);
}

// False means that no recording was started, so the result has to be checked before the game shows
// a recording state.
bool ChannelSocial::StartRecord() {
    return answer_false(__func__);
}

bool ChannelSocial::StopRecord() {
    return answer_false(__func__);
}

// Zero stands for no recording, since StartRecord does not start one by default.
float ChannelSocial::GetRecordDuration() {
    note(__func__, remark::unsupported);
    return 0;
}

bool ChannelSocial::CanShareRecord() {
    return answer_false(__func__);
}

// Of the three callbacks only fail is run. Cancel stays silent, because an unsupported share is
// not a choice of the player's.
void ChannelSocial::ShareRecord(Action, TextCallback fail, Action, const std::string& title,
                                const std::vector<std::string>& topics) {
    note(__func__, remark::fails, {{"title", title}, {"topics", ToQJson(topics)}});
    run_if_set(fail, no_support);
}

void ChannelSocial::ClearRecord() {
    note(__func__, remark::unsupported);
}

// The failure callback takes a code and a text, and gets -1 with a Chinese message saying that
// sharing is not supported. The whole dictionary is turned into JSON text for the log line.
void ChannelSocial::Share(const ValueMap& dictionary, Action, Callback<int, std::string> fail) {
    note(__func__, remark::unsupported, {{"dictionary", ToQJson(dictionary)}});
    run_if_set(fail, -1, "不支持分享");
}

// The result callback is not run, so callers must not wait for it. ShareAppWithQuery and
// ShareAppWithTask treat their success callbacks in the same way.
void ChannelSocial::ShareApp(const std::string& title, const std::string& imageUrl,
                             const std::string& imageUrlId, Action) {
    note(__func__, remark::unsupported,
         {{"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}});
}

void ChannelSocial::SetShareStyle(const std::string& title, const std::string& imageUrl,
                                  const std::string& imageUrlId) {
    note(__func__, remark::unsupported,
         {{"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}});
}

void ChannelSocial::ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                                      const std::string& imageUrlId, const std::string& query, Action) {
    note(__func__, remark::unsupported,
         {{"title", title}, {"imageUrl", imageUrl}, {"imageUrlId", imageUrlId}, {"query", query}});
}

void ChannelSocial::ShareAppWithTask(const std::string& title, const std::string& imageUrl,
                                     const std::string& imageUrlId, const std::string& taskId,
                                     const std::string& ext, Action) {
    note(__func__, remark::unsupported,
         {{"title", title},
          {"imageUrl", imageUrl},
          {"imageUrlId", imageUrlId},
          {"taskId", taskId},
          {"ext", ext}});
}

// Fails with "not support", as GetShareTaskDetail does, whereas the ranking and club calls below
// send "no support".
void ChannelSocial::UploadShareTask(const std::string& taskId, const std::string& fromUid,
                                    const std::string& ext, Action, TextCallback fail) {
    note(__func__, remark::fails, {{"taskId", taskId}, {"fromUid", fromUid}, {"ext", ext}});
    run_if_set(fail, not_support);
}

void ChannelSocial::GetShareTaskDetail(const std::string& taskId, Callback<std::vector<ShareTaskDetailInfo>>,
                                       TextCallback fail) {
    note(__func__, remark::fails, {{"taskId", taskId}});
    run_if_set(fail, not_support);
}

std::unique_ptr<IWeChatClubBtn> ChannelSocial::CreateWeChatClubButton(int left, int top, int width,
                                                                      int height,
                                                                      const std::string& imageUrl) {
    debug_log("[BaseSdk] {}  不支持！返回模拟按钮 left：{} top：{} width:{} height：{} imageUrl：{}",
              __func__, left, top, width, height, imageUrl);
    return std::make_unique<SimpleWeChatClubBtn>();
}

void ChannelSocial::GetWeChatClubData(const GameClubRequest&, Callback<GameClubAnswer>, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, no_support);
}

// The request is neither inspected nor logged; whatever ranking is asked for, the call ends in
// fail.
void ChannelSocial::GetRankData(const RankData&, Callback<std::vector<RankResponseInfo>>, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, no_support);
}

void ChannelSocial::UploadUserRankData(const UpScore&, Action, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, no_support);
}

// There is one callback for both outcomes, so failure is told by the false flag, with a text
// naming the method. ShowImRankList follows the same pattern.
void ChannelSocial::SetImRankData(const ImRankData&, Callback<bool, std::string> action) {
    note(__func__, remark::empty);
    run_if_set(action, false, "SetImRankData 空实现!");
}

void ChannelSocial::ShowImRankList(const ImRankListInfo&, Callback<bool, std::string> action) {
    note(__func__, remark::empty);
    run_if_set(action, false, "ShowImRankList 空实现!");
}

}  // namespace Orvel
