#pragma once

#include "games/common/game.hpp"

namespace games {

/// Makes its object's collider, 3D or 2D, a button that acts as the finger goes down.
class Pressable : public Behaviour {
public:
    explicit Pressable(Action handler) : handler_(std::move(handler)) {}

    void on_press() override { handler_(); }

private:
    Action handler_;
};

}  // namespace games
