#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// While the finished picture is celebrated, the camera glides in until its frame fills the screen
/// above a band kept for the praise, and glides back out when the next picture comes.
class ShowOff : public Behaviour {
public:
    static constexpr float glide_seconds = 0.45f;

    /// The part of the table that the camera keeps in view at rest.
    Vec2 table_view{1};
    /// The frame's centre and its outer size, on the table.
    Vec2 frame_centre{}, frame_size{1};
    /// Screen pixels kept free below the frame, and at its sides.
    float band_below = 260, side_margin = 40;
    /// The camera is close while this shows.
    Ref<Object> while_shown;
    /// Follows the frame across the screen, at the size that it has at rest.
    Ref<Object> spotlight;

    /// 0 at rest, 1 close up.
    float closeness() const { return ease(Ease::InOutCubic, progress_); }

    void on_start() override;
    /// After the camera has been fitted to the table.
    void on_late_frame() override;

private:
    Vec3 home_{};
    float progress_ = 0;
    Vec2 spotlight_size_{};
};

}  // namespace games::jigsaw
