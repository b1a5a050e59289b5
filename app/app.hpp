#pragma once

#include <string>

#include "engine/runtime.hpp"
#include "engine/storage/data_folder_lock.hpp"

namespace app {

enum class Channel { Test, Google };

/// Sets a fresh engine up with the boot and main scenes, and runs it until the start panel shows.
/// Throws when the main scene cannot be built.
void boot(engine::Runtime& runtime, Channel channel);

/// Runs frames until the start panel has handed over to the menu.
void skip_to_menu(engine::Runtime& runtime);

/// Leaves the running game, if any, and starts another, locked or not. Throws for an unknown number.
void open_game(int number);

/// Makes the folder where needed, locks it, and then proves that a file can be made in it: a folder
/// that takes no saves would lose all that is played. Throws `engine::DataFolderInUse` while another
/// copy runs on it, and otherwise, naming the flag, when it cannot serve.
engine::DataFolderLock prepare_data_folder(const std::string& folder);

/// The files that the app saves at the top of its data folder, besides the settings.
bool is_saved_file(std::string_view name);

/// Reads "540x960". Throws on anything else.
engine::IVec2 parse_size(const std::string& text);

}  // namespace app
