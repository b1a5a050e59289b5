#pragma once

#include "engine/render/draw_queue.hpp"
#include "games/tubesort/layout.hpp"

namespace games::tubesort {

/// What the row of buttons takes of the screen's height.
inline constexpr float toolbar_height = 250;

/// A wooden shelf under each row of tubes.
class Shelves : public Drawable {
public:
    std::vector<Row> rows;

    void draw(DrawQueue& queue) override;

private:
    Sprite plank_ = load_sprite("tubesort/shelf").sliced({200, 1});
};

/// Centres the rows between the buttons above and below, at the width that the camera keeps in view.
class Framing : public Behaviour {
public:
    void frame(const TubeLayout& layout);
    void on_late_frame() override;

private:
    float bottom_ = 0, top_ = 1;
};

}  // namespace games::tubesort
