#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// Makes `sceneWidth` world units span the screen's width, every frame, whatever its shape.
class WidthFit : public Behaviour {
public:
    float sceneWidth = 10;
    Ref<Camera> _camera;

protected:
    float fitted() const { return sceneWidth / screen().width() * 0.5f * screen().height(); }

private:
    void on_create() override {
        _camera = object().get<Camera>();
        on_frame();
    }
};

/// The labyrinth's orthographic camera.
class labyrinthPuzzleCamera : public WidthFit {
    void on_frame() override { _camera->size = fitted(); }
};

/// The maze's perspective camera takes the same number as its field of view, in degrees: a very
/// long lens, placed far enough off for the board to fill the width.
class labyrinthMazeCamera : public WidthFit {
    void on_frame() override { _camera->field_of_view = fitted(); }
};

}  // namespace games::labyrinth
