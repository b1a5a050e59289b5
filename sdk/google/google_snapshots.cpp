#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

using Reply = DruskSnapshotResult;

template <class Step>
void or_fail(const TextCallback& fail, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        write_to_console(failure);
        run_if_set(fail, failure.what());
    }
}

SnapshotPlayerInfo read_player(const std::string& json) {
    const auto fields = from_value<OrderedMap<std::string>>(QJson::Parse(json));
    return {fields.at("player_id"), fields.at("player_name")};
}

}  // namespace

// The Java side signs in by itself, so its one reply may come before or after this is asked.
void DruskGoogleSdk::StartSnapshot(Callback<SnapshotPlayerInfo> success, TextCallback fail) {
    Log("StartSnapshot");
    _successStartSnapshot = success;
    _failStartSnapshot = fail;
    if (!_isCbLoginSnapshot || std::exchange(_startSnapshot, true)) return;

    if (_snapshotPlayerInfo) {
        Log("快照存档已经登录成功");
        or_fail(fail, [&] { run_if_set(success, *_snapshotPlayerInfo); });
    } else {
        Log("快照存档已经登录失败，{}", _startSnapshotFailMsg);
        run_if_set(fail, _startSnapshotFailMsg);
    }
}

void DruskGoogleSdk::LoadSnapshot(TextCallback success, TextCallback fail) {
    Log("LoadSnapshot");
    _successLoadSnapshot = std::move(success);
    _failLoadSnapshot = fail;
    or_fail(fail, [&] { activity().Call("loadSnapshot"); });
}

void DruskGoogleSdk::SaveSnapshot(const std::string& data, Action success, TextCallback fail) {
    Log("SaveSnapshot {}", data);
    if (data.empty()) return run_if_set(fail, "SaveSnapshot data is empty");
    _successSaveSnapshot = std::move(success);
    _failSaveSnapshot = fail;
    or_fail(fail, [&] { activity().Call("saveSnapshot", {data}); });
}

void DruskGoogleSdk::OnSnapshotResult(const DruskSnapshotResult& result) {
    const auto& [type, code, data] = result;
    Log("OnSnapshotResult type:{},code:{},data:{}", type, code, result.loggable_data());
    if (type == Reply::TYPE_LOGIN) {
        on_snapshot_sign_in(result);
    } else if (type == Reply::TYPE_LOAD) {
        run_if_set(code == Reply::CODE_SNAPSHOT_LOAD_COMPLETED ? _successLoadSnapshot : _failLoadSnapshot,
                   data);
    } else if (type == Reply::TYPE_SAVE) {
        if (code == Reply::CODE_SNAPSHOT_SAVE_COMPLETED) return run_if_set(_successSaveSnapshot);
        run_if_set(_failSaveSnapshot, data);
    } else {
        Log("OnSnapshotResult 未知result.type");
    }
}

void DruskGoogleSdk::on_snapshot_sign_in(const DruskSnapshotResult& result) {
    _snapshotPlayerInfo.reset();
    if (result.code == Reply::CODE_LOGIN_PASS) {
        or_fail([this](const std::string& why) { _startSnapshotFailMsg = why; },
                [&] { _snapshotPlayerInfo = read_player(result.data); });
    } else {
        _startSnapshotFailMsg = result.data;
    }
    _isCbLoginSnapshot = true;
    if (_snapshotPlayerInfo) return run_if_set(_successStartSnapshot, *_snapshotPlayerInfo);
    run_if_set(_failStartSnapshot, _startSnapshotFailMsg);
}

}  // namespace Orvel
