/*
 * Moves the page strip with the finger, glides it to a page on release, and reorders the icons.
 * panelLocation is the resting place of the current page, from which both drags and glides are
 * worked out.
 */
#include "shell/page_swiper.hpp"

namespace shell {

void PageSwiper::on_drag(const PointerEvent& event) {
    stop_routines();  // the pages are the finger's again
    // Measured from the resting place and the press point, so repeated drag events do not add up.
    object().set_local_position(panelLocation + axis::right * (event.position.x - event.press_position.x));
}

void PageSwiper::on_drag_end(const PointerEvent& event) {
    // Positive for a swipe to the left, which means the next page. On a screen 1000 wide, moving
    // from 800 to 500 gives 0.3, past the threshold of 0.2, and the strip's target moves 1000 to
    // the left.
    const float swiped = (event.press_position.x - event.position.x) / screen().width();
    if (std::abs(swiped) >= percentThreshold) {
        // At the first or last page the clamp keeps the page, so the strip glides back to where it
        // was.
        const int page = std::clamp(currentPage + (swiped > 0 ? 1 : -1), 1, totalPages);
        panelLocation.x -= static_cast<float>(page - currentPage) * screen().width();
        currentPage = page;
        updatescrollbarpoint();
    }
    start(SmoothMove(object().local_position(), panelLocation, easing));
}

void PageSwiper::updatescrollbarpoint() {
    for (int page = 0; const Ref<Object>& dot : scrollbartik) dot->set_active(++page == currentPage);
    swipesource->play_once(swipeclip);
}

Routine PageSwiper::SmoothMove(Vec3 from, Vec3 to, float duration) {
    for (float t = 0; t <= 1;) {
        t += game_time().delta() / duration;
        // Ends on the exact target, so rounding leaves no offset.
        object().set_local_position(t >= 1 ? to : blend(from, to, smooth_step(0, 1, t)));
        co_await next_frame();
    }
}

void ReorderChildrenLocal::ReorderChildren(const std::vector<int>& newOrder) {
    // A copy taken before any move, since the numbers in newOrder refer to the old order. With {2,
    // 0, 1}, the third child goes first. A number out of range is skipped, yet its position is
    // still counted.
    const std::vector<Object*> children = content->children();
    for (int position = 0; const int old_position : newOrder) {
        if (old_position >= 0 && old_position < std::ssize(children))
            children[old_position]->set_sibling_index(position);
        ++position;
    }
}

}  // namespace shell
