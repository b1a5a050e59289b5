#pragma once

#include <filesystem>

#include "engine/storage/file_descriptor.hpp"

namespace playtest {

/// A fresh, empty data folder for one run, removed when the run ends. A run that is killed cannot
/// remove its own, so each run's folder is locked while it lives, and the next run removes every
/// unlocked one that it finds in their common place.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    /// Held for the run's life: it tells later runs that this folder is in use.
    engine::FileDescriptor lock_;
};

}  // namespace playtest
