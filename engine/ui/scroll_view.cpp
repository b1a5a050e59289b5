/*
 * Scrolls content along one axis and lays out grids. Drags change only `scrolled_`; the late frame
 * then takes the speed from it or coasts, and moves the content if `shown_` differs.
 */
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

// Per frame.
constexpr float momentum_kept = 0.95f;
constexpr float approach = 0.2f;
constexpr float overshoot_grip = 0.35f;
constexpr float rest = 0.2f;

}  // namespace

float ScrollView::limit() const {
    // Content 500 long in a view of 300 can scroll 200; content that fits gives 0.
    return std::max(glm::dot(content_->size() - rect().size(), glm::abs(onwards())), 0.0f);
}

void ScrollView::reveal(const Object& item) {
    const Vec2 off_centre = rect().area().centre() - Vec2(object().to_local(item.position()));
    destination_ = std::clamp(shown_ + glm::dot(off_centre, onwards()), 0.0f, limit());
}

void ScrollView::on_drag_begin(const PointerEvent&) {
    is_held_ = true;
    destination_.reset();
}

void ScrollView::on_drag(const PointerEvent& event) {
    // Past either end, 10 pixels of finger move the content only 3.5.
    const bool is_past_end = scrolled_ < 0 || scrolled_ > limit();
    scrolled_ += glm::dot(event.delta, onwards()) * (is_past_end ? overshoot_grip : 1);
}

void ScrollView::on_late_frame() {
    if (is_held_) {
        // Tracks the drag, so that the content keeps moving at about its pace on release.
        speed_ = blend(speed_, scrolled_ - shown_, 0.5f);
    } else {
        coast();
    }
    if (std::exchange(shown_, scrolled_) != scrolled_)
        content_->object().set_local_position(Vec3(onwards() * scrolled_, 0));
}

void ScrollView::coast() {
    const float target = destination_.value_or(std::clamp(scrolled_, 0.0f, limit()));
    // Within the ends and with nowhere to go, the target is the position itself, and momentum
    // carries on.
    if (target == scrolled_) {
        destination_.reset();
        speed_ = std::abs(speed_) < rest ? 0 : speed_ * momentum_kept;
        scrolled_ += speed_;
        return;
    }
    speed_ = 0;
    scrolled_ = std::abs(target - scrolled_) < rest ? target : blend(scrolled_, target, approach);
}

void Grid::arrange() {
    std::vector<Ref<Object>> members;
    for (Object* child : object().children()) {
        if (child->is_active() && child->try_get<UiRect>()) members.emplace_back(child);
    }
    // Runs each late frame, so an unchanged list of members ends the work here.
    if (members == arranged_) return;
    arranged_ = members;

    const int count = static_cast<int>(members.size());
    const int per_row = columns > 0 ? columns : std::max(count, 1);
    const Vec2 pitch = cell + spacing;
    // Rounds the rows up: 7 members in 3 columns take (7 + 2) / 3 = 3.
    const Vec2 cells{per_row, (count + per_row - 1) / per_row};
    object().get<UiRect>().set_size(glm::max(cells * pitch - spacing, 0.0f) + 2.0f * padding);
    for (int i = 0; i < count; ++i) {
        Object& member = *members[static_cast<std::size_t>(i)];
        auto& rect = member.get<UiRect>();
        rect.set_anchor(anchor::top_left);
        rect.set_size(cell);
        // With 3 columns, member 4 is in column 1 of row 1; cells of 100 without spacing or
        // padding centre it at 150, 150.
        const Vec2 from_top_left = padding + Vec2{i % per_row, i / per_row} * pitch + cell / 2.0f;
        member.set_local_position({from_top_left.x, -from_top_left.y, 0});
    }
}

}  // namespace engine
