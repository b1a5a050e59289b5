#pragma once

#include <filesystem>

namespace playtest {

/// A fresh, empty data folder for one run, removed when the run ends. A run that is killed cannot
/// remove its own, so each run's folder is locked while it lives, and the next run removes every
/// unlocked one that it finds in their common place.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace playtest
