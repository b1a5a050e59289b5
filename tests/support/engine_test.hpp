#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "device/phone.hpp"
#include "device/temporary_folder.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/log_watch.hpp"

namespace support {

/// A running engine with an empty world and a fresh data folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() { restart(); }

    /// Quits and starts again on the same data folder.
    void restart() {
        runtime.reset();
        phone.emplace();
        runtime.emplace(engine::RuntimeDef{
            .assets = engine::locate_assets(), .data = data.path(), .saved_names = saved_names});
    }
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) runtime->run_frame();
    }
    void run_seconds(float seconds) { run_frames(engine::round_to_int(seconds / engine::frame_seconds)); }

    LogWatch log;
    desktop::TemporaryFolder data;
    /// The app's own files beside the settings, for the next start.
    engine::SavedNames saved_names;
    std::optional<desktop::Phone> phone;
    std::optional<engine::Runtime> runtime;
};

}  // namespace support
