#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// Sends `on_press`, `on_hold` and `on_release` to the object whose collider, 3D or 2D, the pointer
/// went down on, and to the object of that collider's body. A press on the UI reaches neither.
class Presses {
public:
    void dispatch();

private:
    void capture();

    std::vector<Ref<Object>> pressed_;
};

}  // namespace engine
