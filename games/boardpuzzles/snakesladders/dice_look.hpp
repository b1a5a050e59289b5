#pragma once

#include "games/boardpuzzles/snakesladders/pieces.hpp"

namespace games::snakesladders {

/// How the dice is seen: it tumbles through the air while it is thrown, and while it waits for the
/// player's finger it bobs on a glowing spot with a call to throw.
class DiceLook : public Behaviour {
public:
    struct Parts {
        Object& body;
        Object& shadow;
        Object& glow;
        Object& call;
    };

    DiceLook(number_square& dice, const Parts& parts)
        : dice_(dice), body_(parts.body), shadow_(parts.shadow), glow_(parts.glow), call_(parts.call) {}

    /// Whether the player's finger is what the dice waits for.
    bool is_waiting() const;

    void on_late_frame() override;

private:
    void tumble(float progress);
    void wait_for_finger();

    Ref<number_square> dice_;
    Ref<Object> body_, shadow_, glow_, call_;
    bool could_throw_ = true;
    /// Seconds into the tumble, while there is one.
    std::optional<float> tumbling_;
};

}  // namespace games::snakesladders
