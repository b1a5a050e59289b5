#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/storage/files.hpp"

namespace engine {

struct RuntimeDef {
    Path assets;
    Path data;
    IVec2 display_pixels{540, 960};
    std::uint64_t seed = 1;
    /// The files that the app saves at the top of the data folder, besides the settings.
    SavedNames saved_names;
};

/// Owns the engine's services and runs its frames. A `Device` must exist for as long as it does.
class Runtime {
public:
    explicit Runtime(const RuntimeDef& def);
    ~Runtime();

    /// One logic frame of 1/60 s. Drawing is apart: see `Renderer`.
    void run_frame();

private:
    struct Services;

    std::unique_ptr<Services> services_;
};

}  // namespace engine
