#include "sdk/orvel_sdk.hpp"

#include "engine/platform/device.hpp"
#include "sdk/channel/demo_sdk.hpp"
#include "sdk/config/app_config.hpp"
#include "sdk/config/sdk_bindings.hpp"
#include "sdk/core/letter_case.hpp"

namespace Orvel {
namespace {

bool has_debug_marker(const engine::Path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / "orvelsdk_debug.bin", ignored);
}

/// On a phone this is the root of the shared storage, where a tester can put a file.
std::optional<engine::Path> four_levels_above(engine::Path folder) {
    if (!folder.has_filename()) folder = folder.parent_path();
    for (int level = 0; level < 4; ++level) {
        if (!folder.has_relative_path()) return std::nullopt;
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

OrvelSdk& OrvelSdk::Instance() {
    if (!_instance) {
        _instance = create_persistent<OrvelSdk>("OrvelSdk");  // first, since the channel may ask for it
        _instance->Init();
    }
    return *_instance;
}

void OrvelSdk::Init() {
    InitializeLocalHostCloudArchiveServer();
    if (!AppConfigAsset::Instance()) {
        return engine::log_error("[OrvelSdk] no configuration asset: running without a channel");
    }
    engine::log_info("[OrvelSdk] Channel:{}", name_of(Channel()));
    TryOpenDebugMode();
    BuildSdkInstance();
}

void OrvelSdk::TryOpenDebugMode() {
    if (!engine::device().is_android()) return;
    const engine::Path& data = engine::folders().data;
    const std::optional<engine::Path> shared_storage = four_levels_above(data);
    if (has_debug_marker(data) || (shared_storage && has_debug_marker(*shared_storage))) {
        engine::log_info("发现orvelsdk_debug.bin or orvelsdk_debug.txt 开启动态调试模式");
        *LOG_MODE = true;
    }
}

void OrvelSdk::BuildSdkInstance() {
    const SDKBindingItem* binding = find_binding(Channel());
    if (!binding) {
        engine::log_error("未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", name_of(Channel()));
        _sdk = std::make_unique<DemoSdk>();
    } else {
        engine::guarded("[OrvelSdk] running without a channel", [&] {
            _sdkListener = std::make_unique<BaskSdkListener>();
            _sdkListener->_giftResult = CreateInstance<IOnGiftResult>(GIFT_RESULT_CLASS_NAME);
            const CreatableClass* type = GetTypeByFullName(binding->ClassFullName);
            engine::log_info("[ORVEL_VANTOR_TOOL] 构建sdk实例 {}", type ? type->FullName : "");
            _sdk = CreateInstance<BaseSdk>(binding->ClassFullName);
        });
    }
    if (_sdk) _sdk->OnCreate(_sdkListener.get());
}

AppChannel OrvelSdk::Channel() const {
    return AppConfig::CHANNEL();
}

std::string OrvelSdk::GetVersionCode() const {
    const SDKBindingItem* binding = find_binding(Channel());
    const std::string build_type = lower_case(name_of(AppConfig::BUILD_TYPE()));
    std::string code = fmt::format("{}.{}_{}_{}", AppConfig::VERSION(), AppConfig::BUILD_DATE_TIME(),
                                   binding ? binding->Abbreviation : "unknown", build_type);
    debug_log("[SDK调用成功] GetVersionCode result：{}", code);
    return code;
}

void OrvelSdk::RequestRemoteConfig(TextCallback complete, float timeOut) {
    if (!_sdk) return run_if_set(complete, "");

    // Guarded, because a callback that threw would stay in the holder and be answered again.
    const auto holder = std::make_shared<ActionHandler<std::string>>([complete](const std::string& config) {
        engine::guarded("remote configuration", [&] { run_if_set(complete, config); });
    });
    try {
        _sdk->RequestRemoteConfig([holder](const std::string& config) { holder->Invoke(config); });
    } catch (const std::exception& failure) {
        engine::log_warning("the remote configuration cannot be requested: {}", failure.what());
        return holder->Invoke("");
    }
    WaitTo(timeOut, [holder] { holder->Invoke(""); });
}

void OrvelSdk::StartDelayedCallback(float delay, Action callback) {
    if (!callback) return Log("Callback is null. No action will be executed.");
    WaitTo(delay, std::move(callback));
}

engine::Routine OrvelSdk::IeWaitTo(float time, Action callback) {
    co_await engine::seconds(time);
    run_if_set(callback);
}

}  // namespace Orvel
