/*
 * Command line entry that plays one script against a fresh Driver, or lists the games. Flags fill
 * a DriverDef, the script is read whole before the app boots, and its output goes to standard
 * output. The exit code reports errors that the engine logged, even when the script ran to its
 * end.
 */
#include "app/command_line.hpp"
#include "tools/playtest/recorder.hpp"
#include "tools/playtest/reports.hpp"
#include "tools/playtest/script.hpp"

namespace {

// A failure midway through reading becomes an error that names the source.
std::string read_all(std::istream& stream, const std::string& name) {
    try {
        return {std::istreambuf_iterator<char>(stream), {}};
    } catch (const std::exception&) {
        throw std::invalid_argument("cannot read " + name);
    }
}

/// A file, a pipe or standard input; a folder is named as such rather than failing mid-read.
std::string read_script(const std::string& file) {
    if (file.empty()) return read_all(std::cin, "standard input");
    // With an error code, a missing file does not throw here but goes on to the check on the
    // opened stream below.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        throw std::invalid_argument(file + " is a folder, not a script");
    std::ifstream stream(file);
    if (!stream) throw std::invalid_argument("cannot read " + file);
    return read_all(stream, file);
}

int play(const playtest::DriverDef& def, const std::string& script) {
    {
        // The inner block destroys the driver before the errors are counted, so any logged while
        // the app shuts down still make the exit code 1.
        playtest::Driver driver(def);
        playtest::run_script(driver, script, std::cout, def.seed);
        if (!def.wav.empty()) driver.recorder().save_wav();
        if (def.is_timed) std::cout << driver.recorder().timing_json() << '\n';
    }
    return engine::logged_error_count() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine flags("Plays a script against the app, with no display.", "playtest");
    playtest::DriverDef def;
    std::string script_file;
    bool lists_games = false;
    flags.add_option("--seed", def.seed, "The seed of all randomness (default 1)");
    flags.add_option("--film", def.film, "Save a picture every half second into this folder")
        ->type_name("DIR");
    flags.add_option("--wav", def.wav, "Save all that is heard")->type_name("FILE");
    flags.add_flag("--timing", def.is_timed, "Draw every frame, and print timings last");
    flags.add_flag("--list", lists_games, "List the games and their demos");
    flags.add_option("script", script_file, "The script (default: standard input)");

    return flags.run(argc, argv, [&] {
        // Comes before read_script, which would otherwise wait on standard input.
        if (lists_games) {
            std::cout << playtest::games_report();
            return 0;
        }
        // These come from the flags that CommandLine itself holds, so they are copied only once it
        // has parsed the arguments.
        def.size = flags.size();
        def.data = flags.data_dir;
        def.channel = flags.channel();
        return play(def, read_script(script_file));
    });
}
