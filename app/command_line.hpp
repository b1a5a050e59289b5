#pragma once

// Slow to compile: for the programs' main files only.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/app.hpp"

namespace app {

/// The flags that the game and playtest share.
class CommandLine : public CLI::App {
public:
    CommandLine(std::string description, std::string program)
        : CLI::App(std::move(description), std::move(program)) {
        add_option("--size", size_, "The screen's size in pixels (default 540x960)")->type_name("WxH");
        add_option("--data-dir", data_dir, "The folder for settings and saved drawings")->type_name("DIR");
        add_option("--channel", channel_, "The publisher channel (default test)")
            ->check(CLI::IsMember({"test", "google"}));
    }

    std::string data_dir;
    /// For a program that chooses its own data folder when none is given: held until `run` returns.
    void lock_data_folder(const engine::Path& folder) { data_folder_lock_.emplace(folder); }
    engine::IVec2 size() const { return parse_size(size_); }
    Channel channel() const { return channel_ == "google" ? Channel::Google : Channel::Test; }

    /// Parses the flags and runs the program. Whatever goes wrong becomes one line and an exit status.
    template <class Program>
    int run(int argc, char** argv, Program program) {
        constexpr int failed = 1, bad_usage = 2;
        try {
            parse(argc, argv);
            if (!data_dir.empty()) data_folder_lock_.emplace(prepare_data_folder(data_dir));
            return program();
        } catch (const CLI::CallForHelp& help) {
            return exit(help);
        } catch (const CLI::ParseError& failure) {
            return complain(failure, bad_usage);
        } catch (const std::invalid_argument& failure) {
            return complain(failure, bad_usage);
        } catch (const engine::DataFolderInUse& failure) {
            return complain(failure, bad_usage);
        } catch (const std::exception& failure) {
            return complain(failure, failed);
        }
    }

private:
    int complain(const std::exception& failure, int status) const {
        std::cerr << get_name() << ": " << failure.what() << '\n';
        return status;
    }

    std::optional<engine::DataFolderLock> data_folder_lock_;
    std::string size_ = "540x960";
    std::string channel_ = "test";
};

}  // namespace app
