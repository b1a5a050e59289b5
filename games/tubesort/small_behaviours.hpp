#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// Keeps a world width in view on every shape of screen.
class CameraManager : public Behaviour {
public:
    float widthofscene = 10;

    void on_start() override { _camera = object().get<Camera>(); }
    void on_frame() override { _camera->size = widthofscene / screen().width() * 0.5f * screen().height(); }

private:
    Ref<Camera> _camera;
};

/// Hides its object a moment after each time that it is shown.
class disableauto : public Behaviour {
public:
    static constexpr float shown_seconds = 1.5f;

    void disableafterprocess() { object().set_active(false); }

private:
    void on_enable() override { call_after(shown_seconds, &disableauto::disableafterprocess); }
};

}  // namespace games::tubesort
