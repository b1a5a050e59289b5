#pragma once

#include "engine/scene/behaviour.hpp"
#include "sdk/core/callback.hpp"
#include "sdk/google/drusk_records.hpp"
#include "sdk/json/value.hpp"

namespace Orvel {

/// Takes the messages of the publisher's Java side, reads them, and hands them to the channel.
class DruskGoogleCallback : public engine::Behaviour {
public:
    static constexpr const char* object_name = "(brsdk_callback)";

    void Initialize(Callback<std::optional<DruskLoginResult>> loginResult, Callback<DruskAdResult> adResult,
                    Callback<DruskSnapshotResult> snapshotResult, TextCallback remoteConfigResult,
                    Callback<std::string, std::string> reqAssetDeliveryResult);

    void on_message(const std::string& method, const std::string& text) override;

    /// An unreadable text is a failed login.
    void OnLoginSuc(const std::string& text);
    void OnRemoteResult(const std::string& text);
    /// These three drop a message that cannot be read or handled.
    void OnAdResult(const std::string& text);
    void OnSnapshotResult(const std::string& text);
    void OnPadResult(const std::string& text);

    /// An absent key gives none, false or 0. A key that holds null throws.
    static std::optional<std::string> ParseToString(const ValueMap& map, std::string_view key);
    static bool ParseToBool(const ValueMap& map, std::string_view key);
    static int ParseToInt(const ValueMap& map, std::string_view key);

private:
    Callback<std::optional<DruskLoginResult>> _loginResult;
    Callback<DruskAdResult> _adResult;
    Callback<DruskSnapshotResult> _snapshotResult;
    TextCallback _remoteConfigResult;
    Callback<std::string, std::string> _requestAssetDeliveryResult;
};

}  // namespace Orvel
