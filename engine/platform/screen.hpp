#pragma once

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

/// Screen positions are logical pixels from the bottom left. The screen is always 1080 wide, and as
/// high as the display's shape makes it.
class Screen : public Service<Screen> {
public:
    static constexpr float logical_width = 1080;
    static constexpr float min_height = 1440;
    static constexpr float max_height = 2520;
    /// The system's toasts are one line, centred this high above the bottom edge. Nothing that is
    /// `toast_clearance` or more above or below that line is ever covered by one.
    static constexpr float toast_line = 340, toast_clearance = 70;

    explicit Screen(IVec2 display_pixels) { resize(display_pixels); }

    float width() const { return logical_width; }
    float height() const { return height_; }
    Vec2 size() const { return {logical_width, height_}; }
    float aspect() const { return logical_width / height_; }

    /// The real pixels that the picture takes. A display of an extreme shape gets bars around it.
    IVec2 pixels() const { return pixels_; }
    IVec2 margin() const { return (display_ - pixels_) / 2; }
    float pixels_per_unit() const { return static_cast<float>(pixels_.x) / logical_width; }

    /// From fractions of the display, counted from its top left. In double precision, so that the
    /// fraction of a whole pixel lands exactly on that pixel, and a test against a line of the screen
    /// sees the pixel that was touched.
    Vec2 from_display_fraction(glm::dvec2 fraction) const {
        const glm::dvec2 real =
            glm::dvec2{fraction.x, 1 - fraction.y} * glm::dvec2(display_) - glm::dvec2(margin());
        return Vec2(real * glm::dvec2(size()) / glm::dvec2(pixels_));
    }

    void resize(IVec2 display_pixels) {
        display_ = glm::max(display_pixels, 1);
        const Vec2 display(display_);
        height_ = std::round(std::clamp(logical_width * display.y / display.x, min_height, max_height));
        const float scale = std::min(display.x / logical_width, display.y / height_);
        pixels_ = glm::clamp(IVec2(glm::round(size() * scale)), IVec2{1}, display_);
    }

private:
    IVec2 display_{};
    IVec2 pixels_{};
    float height_ = 0;
};

inline Screen& screen() {
    return Screen::current();
}

}  // namespace engine
