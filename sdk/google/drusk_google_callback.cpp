/*
 * Turns named text messages into typed results and hands them to callbacks. on_message picks a
 * handler by method name, the handler reads the text, and the result goes to the callback stored
 * by Initialize, which should therefore run before the first message. A failed login is still
 * reported, as an empty result, whereas unreadable ad, snapshot and OnPadResult messages are
 * logged and dropped.
 */
#include "sdk/google/drusk_google_callback.hpp"

#include "sdk/core/letter_case.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

// An absent key becomes an empty text, but a null value still throws out of ParseToString.
std::string text_at(const Value& message, std::string_view key) {
    return DruskGoogleCallback::ParseToString(message.map(), key).value_or("");
}

std::optional<DruskLoginResult> read_login(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        // For example, {"userId":"7","token":"t"} gives userId 7, no username and token t. A null
        // in one of the three fields throws and fails the whole login.
        const Value message = QJson::Parse(text);
        return DruskLoginResult{text_at(message, "userId"),
                                DruskGoogleCallback::ParseToString(message.map(), "username"),
                                text_at(message, "token")};
    } catch (const JsonError& failure) {
        write_to_console(failure);
        return std::nullopt;
    }
}

}  // namespace

void DruskGoogleCallback::Initialize(Callback<std::optional<DruskLoginResult>> loginResult,
                                     Callback<DruskAdResult> adResult,
                                     Callback<DruskSnapshotResult> snapshotResult,
                                     TextCallback remoteConfigResult,
                                     Callback<std::string, std::string> reqAssetDeliveryResult) {
    _loginResult = std::move(loginResult);
    _adResult = std::move(adResult);
    _snapshotResult = std::move(snapshotResult);
    _remoteConfigResult = std::move(remoteConfigResult);
    _requestAssetDeliveryResult = std::move(reqAssetDeliveryResult);
}

void DruskGoogleCallback::on_message(const std::string& method, const std::string& text) {
    if (method == "OnLoginSuc") return OnLoginSuc(text);
    if (method == "OnAdResult") return OnAdResult(text);
    if (method == "OnSnapshotResult") return OnSnapshotResult(text);
    if (method == "OnRemoteResult") return OnRemoteResult(text);
    if (method == "OnPadResult") return OnPadResult(text);
    // Names must match exactly, case included. An unknown one is logged by name, without its text.
    engine::log_warning("{} takes no message {}", object_name, method);
}

void DruskGoogleCallback::OnLoginSuc(const std::string& text) {
    const std::optional<DruskLoginResult> result = read_login(text);
    // Never the text itself nor its fields, which name the player and hold the token, whether or not
    // the reply could be read.
    debug_log("OnLoginSuc {}", text.empty() ? "" : "(sign-in reply, not shown)");
    // Runs for an empty result too, so the channel learns of a failed login. No try surrounds it,
    // so an exception from the callback leaves this method.
    run_if_set(_loginResult, result);
}

void DruskGoogleCallback::OnRemoteResult(const std::string& text) {
    debug_log("OnRemoteResult {}", text);
    // Passed on unparsed, so the receiver has to deal with empty or malformed text.
    run_if_set(_remoteConfigResult, text);
}

void DruskGoogleCallback::OnAdResult(const std::string& text) {
    debug_log("OnAdResult {}", text);
    // Reading and the callback share one try, so an exception from the receiver is logged here as
    // well and goes no further.
    try {
        const Value message = QJson::Parse(text);
        run_if_set(_adResult, DruskAdResult{text_at(message, "adType"), text_at(message, "eventType"),
                                            text_at(message, "adId")});
    } catch (const std::exception& failure) {
        debug_log("OnAdResult  error :{}", failure.what());
    }
}

// The text is logged only once it is read: a sign-in reply must not show its player.
void DruskGoogleCallback::OnSnapshotResult(const std::string& text) {
    try {
        const auto result = QJson::FromJson<DruskSnapshotResult>(text);
        // Throwing sends a missing result to the same catch as a parse error, and keeps the lines
        // below from dereferencing it.
        if (!result) throw JsonError("the saved-game reply is empty");
        debug_log("OnSnapshotResult type:{},code:{},data:{}", result->type, result->code,
                  result->loggable_data());
        run_if_set(_snapshotResult, *result);
    } catch (const std::exception& failure) {
        write_to_console(failure);
        debug_log("OnSnapshotResult error: {}", failure.what());
    }
}

void DruskGoogleCallback::OnPadResult(const std::string& text) {
    debug_log("OnPadResult json: {}", text);
    try {
        const Value message = QJson::Parse(text);
        // code goes first, then data. Both are strings, so the compiler would not notice an
        // exchange.
        run_if_set(_requestAssetDeliveryResult, text_at(message, "code"), text_at(message, "data"));
    } catch (const std::exception& failure) {
        debug_log("OnPadResult error: {}", failure.what());
    }
}

std::optional<std::string> DruskGoogleCallback::ParseToString(const ValueMap& map, std::string_view key) {
    const Value* value = map.find(key);
    if (!value) return std::nullopt;
    // Null is kept apart from absent: an absent key lets the caller choose a default, while a null
    // one makes the message unreadable.
    if (value->is_none()) throw JsonError(fmt::format("\"{}\" is null", key));
    return value->text();
}

bool DruskGoogleCallback::ParseToBool(const ValueMap& map, std::string_view key) {
    // "True" and "TRUE" count as true; other texts, such as "1" or "yes", give false.
    return lower_case(ParseToString(map, key).value_or("")) == "true";
}

int DruskGoogleCallback::ParseToInt(const ValueMap& map, std::string_view key) {
    // The default is a text as well, so absent and present keys both pass through ToQInt.
    return ToQInt(ParseToString(map, key).value_or("0"));
}

}  // namespace Orvel
