#pragma once

#include "games/common/game.hpp"

namespace games::breathe {

/// Starts the guide's picture and sound together, a moment after it opens.
class breathgame : public Behaviour {
public:
    Ref<Object> audioanim, animbreathe;

    void gamestart() { show_guide(true); }
    void on_start() override {
        show_guide(false);
        call_after(start_delay, &breathgame::gamestart);
    }

private:
    static constexpr float start_delay = 0.1f;

    void show_guide(bool shown) {
        audioanim->set_active(shown);
        animbreathe->set_active(shown);
    }
};

}  // namespace games::breathe
