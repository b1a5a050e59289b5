#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/storage/files.hpp"

struct SDL_Window;

namespace desktop {

/// A window with a current OpenGL ES 3.0 context. Throws when there is none to be had.
class Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    Window(Kind kind, engine::IVec2 size);
    ~Window();

    engine::IVec2 pixels() const;
    void swap();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

/// The user's standard place for this app's data.
engine::Path standard_data_folder();

}  // namespace desktop
