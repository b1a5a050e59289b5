/*
 * Reads the command line, opens the window, boots the engine on a locked data folder and hands
 * control to the main loop. Errors travel as exceptions up to CommandLine::run, which turns them
 * into one line and an exit status.
 */
#include <random>

#include "app/catalogue.hpp"
#include "app/command_line.hpp"
#include "device/main_loop.hpp"

namespace {

int play(app::CommandLine& flags, std::optional<int> game) {
    // Refused before a window opens or the engine starts.
    if (game && !app::find_game(*game))
        throw std::invalid_argument(fmt::format("--game: there is no game {}", *game));
    const engine::IVec2 size = flags.size();
    const engine::Path assets = engine::locate_assets();

    desktop::Window window(desktop::Window::Kind::OnDisplay, size);
    const engine::Path data =
        flags.data_dir.empty() ? desktop::standard_data_folder() : engine::Path(flags.data_dir);
    // A folder named by the flag was already locked by CommandLine::run before this function
    // began, so only the standard one is locked here.
    if (flags.data_dir.empty()) flags.lock_data_folder(data);
    desktop::WindowPhone phone;
    engine::Runtime runtime({.assets = assets,
                             .data = data,
                             .display_pixels = window.pixels(),
                             .seed = std::random_device{}(),
                             .saved_names = app::is_saved_file});
    app::boot(runtime, flags.channel());
    if (game) {
        app::skip_to_menu(runtime);
        app::open_game(*game);
    }
    desktop::run_main_loop(window, phone, runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine flags("Serevo: small relaxing games and toys.", "serevo");
    std::optional<int> game;
    flags.add_option("--game", game, "Go straight to this game (1 to 65)")->type_name("N");
    flags.footer(
        "The mouse is a finger. Esc goes back, the arrow keys or a right-button drag tilt, S shakes.");
    // The lambda holds `game` by reference, because its value is filled in when run parses the
    // flags, just before calling it.
    return flags.run(argc, argv, [&] { return play(flags, game); });
}
