#pragma once

#include "games/common/game.hpp"

namespace games::sparklers {

/// Burning stars that fly out from their object, slow down and sink, each with a curved tail.
class Starburst : public Drawable {
public:
    struct Star {
        /// Where the air stops it, but for its fall.
        Vec2 reach;
        Colour colour;
    };
    struct Style {
        float seconds;
        float tail_seconds;
        /// The speed that they settle to, downwards.
        float fall;
    };

    Starburst(std::vector<Star> stars, Style style) : stars_(std::move(stars)), style_(style) {}

    void draw(DrawQueue& queue) override;

private:
    Vec2 place_at(const Star& star, float age) const;
    void draw_tail(DrawQueue& queue, const Star& star, float age, float brightness) const;

    std::vector<Star> stars_;
    Style style_;
    double born_ = game_time().precise_now();
    Sprite glow_ = sprites::glow();
};

}  // namespace games::sparklers
