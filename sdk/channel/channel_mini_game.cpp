/*
 * Answers every mini-game request as unsupported. Questions go through answer_false, which logs
 * and returns false; actions log a note and, where they have a failure callback, mostly run it so
 * that the caller is not left waiting. Success callbacks are left unnamed because none of them is
 * ever run here. Nothing is stored, so the methods can be called in any order.
 */
#include "sdk/channel/channel_mini_game.hpp"

#include "sdk/channel/default_notes.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

bool ChannelMiniGame::HasCustomerServiceConversation() {
    return answer_false(__func__);
}

// The pattern for actions with a plain failure callback: log first, then run fail, which carries
// no reason. run_if_set lets a caller leave the callback unset.
void ChannelMiniGame::OpenCustomerServiceConversation(Action, Action fail) {
    note(__func__, remark::fails);
    run_if_set(fail);
}

bool ChannelMiniGame::HasCustomerService() {
    return answer_false(__func__);
}

void ChannelMiniGame::OpenCustomerService(Action, Action fail) {
    note(__func__, remark::fails);
    run_if_set(fail);
}

bool ChannelMiniGame::IsSupportShortcut() {
    return answer_false(__func__);
}

void ChannelMiniGame::CreateShortcut(Action, Action fail) {
    note(__func__, remark::fails);
    run_if_set(fail);
}

bool ChannelMiniGame::IsSupportCommonUse() {
    return answer_false(__func__);
}

void ChannelMiniGame::AddCommonUse(Action, Action fail) {
    note(__func__, remark::fails);
    run_if_set(fail);
}

bool ChannelMiniGame::IsSupportSidebar() {
    return answer_false(__func__);
}

bool ChannelMiniGame::IsEnterFromSidebar() {
    return answer_false(__func__);
}

// Here the failure callback takes a text, and it receives "not support". Other methods in this
// class send "no support", so code that compares the text must accept both.
void ChannelMiniGame::NavigateToSidebar(Action, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, not_support);
}

bool ChannelMiniGame::CanGift() {
    return answer_false(__func__);
}

// The gift code is left unnamed and does not appear in the log line. There is no callback, so a
// caller should ask CanGift first.
void ChannelMiniGame::Gift(const std::string&) {
    note(__func__, remark::unsupported);
}

void ChannelMiniGame::PlayMiniGameBgm(const std::string& url) {
    note(__func__, remark::unsupported, {{"url", url}});
}

void ChannelMiniGame::StopMiniGameBgm() {
    note(__func__, remark::unsupported);
}

bool ChannelMiniGame::HasMoreGame() {
    return answer_false(__func__);
}

void ChannelMiniGame::OpenMoreGame() {
    note(__func__, remark::unsupported);
}

// Both arguments are only logged: a count of 5 adds " count：5" to the line. The request then fails
// with "no support".
void ChannelMiniGame::MPush_ReqItems(const std::string& planId, int count, Callback<MPushReqItemsData>,
                                     TextCallback fail) {
    note(__func__, remark::fails, {{"planId", planId}, {"count", count}});
    run_if_set(fail, no_support);
}

void ChannelMiniGame::MPush_ClickItem(const MPushContent&, Action, TextCallback fail) {
    note(__func__, remark::fails);
    run_if_set(fail, no_support);
}

// Logs the route but not the body, then fails without sending anything.
void ChannelMiniGame::RavelApi_User(const std::string& route, const Value&, Callback<const RavelApiResponse&>,
                                    TextCallback fail) {
    note(__func__, remark::fails, {{"route", route}});
    run_if_set(fail, no_support);
}

bool ChannelMiniGame::GetSpecialGameSwitch() {
    return answer_false(__func__);
}

// The callback is not run here, not even to report a failure, so a caller must not make its
// progress depend on an answer.
void ChannelMiniGame::GetGameJson(const std::string& matchVersion, TextCallback) {
    note(__func__, remark::empty, {{"matchVersion", matchVersion}});
}

void ChannelMiniGame::GetFeatureWhitelist(Callback<std::vector<std::string>>, Action fail) {
    note(__func__, remark::fails);
    run_if_set(fail);
}

bool ChannelMiniGame::CanShareVideoToRank() {
    return answer_false(__func__);
}

// Topics are turned into JSON text so that the list fits into one log argument. This happens
// before note is entered, so the conversion is done even when logging is off. Only fail is run;
// the cancel callback is not.
void ChannelMiniGame::ShareVideoToRank(const std::string& title, const std::string& desc,
                                       const std::string& tag, const std::vector<std::string>& topics,
                                       Callback<ShareAppSuccessResult>, TextCallback fail, Action) {
    note(__func__, remark::fails,
         {{"title", title}, {"desc", desc}, {"tag", tag}, {"topics", ToQJson(topics)}});
    run_if_set(fail, not_support);
}

// The rank type and the toast flag are ignored and are not logged either, so the log line alone
// does not show which ranking was asked for.
void ChannelMiniGame::RequestVideoLikeRank(const std::string& tag, Callback<VideoRankRsp>, TextCallback fail,
                                           int numOfTop, RankType, bool) {
    note(__func__, remark::fails, {{"tag", tag}, {"numOfTop", numOfTop}});
    run_if_set(fail, not_support);
}

void ChannelMiniGame::RequestVideoTimeRank(const std::string& tag, Callback<VideoRankRsp>, TextCallback fail,
                                           int numOfTop, bool) {
    note(__func__, remark::fails, {{"tag", tag}, {"numOfTop", numOfTop}});
    run_if_set(fail, not_support);
}

// Runs fail first and complete second, so complete can serve as the final step, such as closing a
// wait screen, after the failure has been handled.
void ChannelMiniGame::NavigateToVideoView(const std::string& videoId, Action, Action fail, Action complete) {
    note(__func__, remark::fails, {{"videoId", videoId}});
    run_if_set(fail);
    run_if_set(complete);
}

}  // namespace Orvel
