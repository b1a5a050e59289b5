/*
 * Implements the advertisement calls that do more than forward: they remember callbacks for
 * channels that report back later, turn a named pivot into fractions, and keep the old flag names
 * working.
 */
#include "sdk/facade/facade_ads.hpp"

namespace Orvel {

void FacadeAds::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    // Stored before the channel is called, since it may report back while ShowVideo is still
    // running.
    _videoSuccess = success;
    _videoFail = fail;
    forward(&BaseSdk::ShowVideo, sceneName, success, fail);
}

void FacadeAds::ShowInters(const std::string& sceneName, Action onClose) {
    _intersClose = onClose;
    forward(&BaseSdk::ShowInters, sceneName, onClose);
}

void FacadeAds::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    // Shares its slot with ShowInters, so the later request of either kind replaces the close
    // callback. onShow is not kept.
    _intersClose = onClose;
    forward(&BaseSdk::ShowInterstitial, sceneName, onShow, onClose);
}

void FacadeAds::ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y) {
    constexpr int columns = 3;
    const int index = static_cast<int>(pivot);
    if (pivot < PivotType::UpperLeft || pivot > PivotType::BottomRight) {
        throw std::invalid_argument(fmt::format("未处理的类型:{}", index));
    }
    // The enumeration runs row by row through a 3 by 3 grid. MiddleRight is 5, so column 2 and row
    // 1 become the pivot (1, 0.5).
    const int column = index % columns;
    const int row = index / columns;
    ShowCustomAdPos(sceneId, static_cast<float>(column) / 2, static_cast<float>(row) / 2, x, y);
}

bool FacadeAds::HasVideo() {
    engine::log_info("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
    return GetVideoFlag();
}

bool FacadeAds::HasInters() {
    engine::log_info("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
    return GetIntersFlag();
}

bool FacadeAds::HasBigNative() {
    engine::log_info("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
    return GetBigNativeFlag();
}

void FacadeAds::InvokeVideoSuccess() {
    run_if_set(_videoSuccess);
    // Raised after the request's own callback, and also when no callback was given.
    OnVideoRewardSuccessEvent.raise();
}

void FacadeAds::InvokeVideoFail() {
    run_if_set(_videoFail);
}

void FacadeAds::OnExtraCallBack(CallBackCode code, const std::string&) {
    // The data text is ignored.
    if (code == CallBackCode::IntersOnClose) run_if_set(_intersClose);
}

}  // namespace Orvel
