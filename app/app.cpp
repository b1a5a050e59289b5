/*
 * Sets the app up from its flags: it checks and locks the data folder, registers the scenes, and
 * can drive the engine past the start panel into one game. Each catalogue row becomes one menu
 * entry. The calls build on one another: boot has to create the menu's hub before skip_to_menu can
 * wait for the menu, and open_game relies on that hub being there. Failures leave as exceptions,
 * for the caller to report.
 */
#include "app/app.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/catalogue.hpp"
#include "device/phone.hpp"
#include "games/ballgames/dice/game_manager.hpp"
#include "games/cuttoys/drawingboard/drawing_files.hpp"
#include "sdk/config/app_config.hpp"
#include "shell/game_starter.hpp"
#include "shell/scene/main_scene.hpp"

namespace app {
namespace {

using namespace engine;

shell::ShellDef describe_games() {
    shell::ShellDef def{.reward_places = reward_places(),
                        .remove_dice = [] { games::dice::GameManager::instance->destroydices(); }};
    for (const CatalogueEntry& entry : catalogue()) {
        def.games.push_back({entry.number, entry.name, entry.icon(), {entry.template_name(), entry.build}});
    }
    return def;
}

}  // namespace

void boot(Runtime& runtime, Channel channel) {
    Orvel::use_config_asset(channel == Channel::Google ? Orvel::google_channel_config
                                                       : Orvel::test_channel_config);
    world().add_scene("Boot", [] { create_object("Boot").add<shell::firstsceneload>(); });
    world().add_scene("Main", [] { shell::build_main_scene(describe_games()); });
    world().load_scene(0);

    constexpr int scene_count = 2;  // each takes a frame to load
    for (int i = 0; i < scene_count; ++i) runtime.run_frame();
    // Scenes are built inside the frames above, so a failed build shows here, as a hub that was
    // never set.
    if (!shell::TavelSVManager::instance) throw std::runtime_error("the menu could not be built");
}

void skip_to_menu(Runtime& runtime) {
    // Measured in real time, so a start panel that never finishes ends in an error and not in an
    // endless loop.
    const float give_up = game_time().real_now() + 2 * shell::GameStarter::loading_seconds;
    while (!shell::is_menu_ready()) {
        if (game_time().real_now() > give_up) throw std::runtime_error("the start panel never handed over");
        runtime.run_frame();
    }
}

void open_game(int number) {
    // Checked before anything is closed: an unused number such as 18 throws and leaves the running
    // game as it was.
    if (!find_game(number)) throw std::invalid_argument(fmt::format("there is no game {}", number));
    shell::TavelSVManager& hub = *shell::TavelSVManager::instance;
    hub.BackFunction();
    hub.ReviewPanel->set_active(false);  // it belongs to the menu, which is being skipped
    hub.LauchGameNow(number);
}

engine::DataFolderLock prepare_data_folder(const std::string& folder) {
    // It always throws, so the code after a call may rely on the check having passed.
    const auto refuse = [&](std::string_view why) {
        throw std::invalid_argument(fmt::format("--data-dir: {} {}", folder, why));
    };
    std::error_code failure;
    if (!std::filesystem::exists(folder, failure)) {
        std::filesystem::create_directories(folder, failure);
        if (failure) refuse("cannot be made: " + failure.message());
    }
    if (!std::filesystem::is_directory(folder, failure)) refuse("is not a folder");
    // Before anything in it is read or written, so that a second copy changes nothing there.
    std::optional<engine::DataFolderLock> lock;
    try {
        lock.emplace(folder);
    } catch (const engine::DataFolderInUse&) {
        // Passed on unchanged, and caught ahead of the general case, so that the caller can tell a
        // busy folder from an unusable one.
        throw;
    } catch (const std::runtime_error& failure) {
        refuse(fmt::format("cannot be used: {}", failure.what()));
    }

    // Only making a file shows it: the permission bits tell nothing of a read-only mount, and an
    // administrator passes them.
    std::string probe = (Path(folder) / ".probe-XXXXXX").string();
    // mkstemp writes the name it chose over the six X's, so no existing file is touched and unlink
    // removes the right one.
    const int file = ::mkstemp(probe.data());
    if (file < 0) refuse(fmt::format("cannot be written in: {}", std::strerror(errno)));
    ::close(file);
    ::unlink(probe.c_str());
    return std::move(*lock);
}

bool is_saved_file(std::string_view name) {
    namespace drawings = games::drawingboard;
    return name == desktop::device_id_file || name == desktop::saved_game_file ||
           name == drawings::index_file_name || drawings::is_drawing_name(name);
}

IVec2 parse_size(const std::string& text) {
    constexpr int smallest = 90, largest = 8192;
    IVec2 size{};
    char extra = 0;
    // The %c catches trailing text: "540x960" gives 2, "540x960p" gives 3 and "540" gives 1.
    // Reading at most five characters keeps each number within an int.
    const bool is_read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!is_read || glm::clamp(size, smallest, largest) != size) {
        throw std::invalid_argument(
            fmt::format("--size: expected WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
    }
    return size;
}

}  // namespace app
