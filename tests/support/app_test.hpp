#pragma once

#include <gmock/gmock.h>

#include <iostream>

#include "device/temporary_folder.hpp"
#include "shell/ad_hub.hpp"
#include "shell/menu_hub.hpp"
#include "tests/support/log_watch.hpp"
#include "tools/playtest/script.hpp"

namespace support {

/// The whole app at its menu, on a fresh data folder.
class AppTest : public testing::Test {
protected:
    explicit AppTest(playtest::DriverDef def = {}) { restart(std::move(def)); }

    /// Quits and starts again on the same data folder.
    void restart(playtest::DriverDef def = {}) {
        def.data = data.path();
        app.emplace(def);
    }
    /// Lines of a playtest script; a failed `expect` fails the test.
    void play(std::string_view script) { playtest::run_script(*app, script, std::cout); }

    static shell::TavelSVManager& hub() { return *shell::TavelSVManager::instance; }
    static shell::GoogleAdMobController& ads() { return *shell::GoogleAdMobController::Instance; }

    LogWatch log;
    desktop::TemporaryFolder data;
    std::optional<playtest::Driver> app;
};

}  // namespace support
