/*
 * Gives the social records their lookups and hands video navigation to the SDK facade.
 */
#include "sdk/records/social_records.hpp"

#include "sdk/orvel_sdk.hpp"

std::string Orvel::ShareAppSuccessResult::GetVideoId() const {
    const Value* id = Data.find("videoId");
    // A missing key gives the same empty string as an empty id.
    return id ? id->text() : "";
}

namespace OrvelHttpModel {

void VideoRankItem::NavigateToVideoView(Orvel::Action success, Orvel::Action fail,
                                        Orvel::Action complete) const {
    Orvel::OrvelSdk::Instance().NavigateToVideoView(videoId, success, fail, complete);
}

std::vector<VideoRankItem> VideoRankRsp::GetRankData() const {
    // A reply without a list reads as no videos; code is not consulted.
    return data.value_or(std::vector<VideoRankItem>{});
}

}  // namespace OrvelHttpModel
