/*
 * Turns the pages of an open book by folding a corner after the pointer. A press on either half
 * dresses the page images, on_frame eases the point f towards the pointer, and layout_fold draws
 * the fold from it. A release compares the corner c with the two bottom corners and runs a short
 * tween that ends in Flip or finish_back. The measures taken in on_start must exist before a drag,
 * and mode_ picks the mirrored half of each calculation.
 */
#include "games/cuttoys/flipbook/book_script.hpp"

#include <numbers>

namespace games::flipbook {
namespace {

constexpr float release_seconds = 0.15f, tween_step = 0.025f, tween_wait = 0.016f;
constexpr float follow_rate = 10;

float degrees_of(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

void set_pivot(Object& target, Vec2 pivot) {
    target.get<UiRect>().set_pivot(pivot);
}

}  // namespace

void BookScript::on_start() {
    Left->object().set_active(false);
    Right->object().set_active(false);
    UpdateSprites();
    const Vec2 size = BookPanel->get<UiRect>().size();
    const float pw = (size.x - 1) / 2, hh = size.y / 2;
    const Vec2 p(BookPanel->position());
    sb = transformPoint(p + Vec2{0, -hh});
    ebr = transformPoint(p + Vec2{pw, -hh});
    ebl = transformPoint(p + Vec2{-pw, -hh});
    st = transformPoint(p + Vec2{0, hh});
    radius1 = glm::distance(sb, ebr);
    radius2 = std::sqrt(pw * pw + size.y * size.y);
    // The masks outsize a page so that they still cover it when tilted. For a page of 499.5 by
    // 700, NextPageClip is 499.5 by 999.7, and with its pivot at 0.12 it reaches about 880 above
    // the fold's foot, past the page's diagonal of 860.
    ClippingPlane->get<UiRect>().set_size({2 * pw, 2 * pw + size.y});
    for (Object* shade : {&Shadow->object(), &ShadowLTR->object(), &*NextPageClip})
        shade->get<UiRect>().set_size({pw, size.y + 0.6f * pw});
}

Vec2 BookScript::transformPoint(Vec2 global) const {
    return Vec2(BookPanel->to_local(Vec3(global, 0)));
}

const Sprite& BookScript::page_or_background(int page) const {
    return page >= 0 && page < TotalPageCount() ? bookPages[static_cast<std::size_t>(page)] : background;
}

void BookScript::UpdateSprites() {
    LeftNext->sprite =
        page_or_background(currentPage >= 1 && currentPage <= TotalPageCount() ? currentPage - 1 : -1);
    RightNext->sprite = page_or_background(currentPage);
}

void BookScript::put_under(Image& image, Object& parent, bool first) {
    image.object().set_parent(&parent);
    if (first) image.object().set_sibling_index(0);
}

void BookScript::place(Image& image, Vec2 point, float degrees) const {
    image.object().set_position(BookPanel->to_world(Vec3(point, 0)));
    image.object().set_rotation(BookPanel->rotation() * euler({0, 0, degrees}));
}

void BookScript::OnMouseDragRightPage() {
    // The flag goes up even when the press is refused, and blocks the other side until
    // OnMouseRelease clears both.
    isDraggingRight = true;
    if (isAnimating || isDraggingLeft || !interactable) return;
    DragRightPageToPoint(transformPoint(input().pointer()));
}

void BookScript::OnMouseDragLeftPage() {
    isDraggingLeft = true;
    if (isAnimating || isDraggingRight || !interactable) return;
    DragLeftPageToPoint(transformPoint(input().pointer()));
}

void BookScript::OnMouseRelease() {
    isDraggingLeft = isDraggingRight = false;
    if (interactable) ReleasePage();
}

// At page 0 the front Left shows 0, the back Right shows 1 and RightNext uncovers 2; at 100 of 102
// the uncovered side is the background.
void BookScript::DragRightPageToPoint(Vec2 point) {
    if (currentPage >= TotalPageCount()) return;
    mode_ = FlipMode::RightToLeft;
    // Opposite pivots lay the masks on either side of the fold: NextPageClip to its right,
    // ClippingPlane to its left.
    set_pivot(*NextPageClip, {0, 0.12f});
    set_pivot(*ClippingPlane, {1, 0.35f});
    const Vec2 resting(transformPoint(Vec2(RightNext->object().position())));

    Left->object().set_active(true);
    set_pivot(Left->object(), {0, 0});
    place(*Left, resting, 0);
    Left->sprite = page_or_background(currentPage);
    Left->object().set_sibling_index(0);

    Right->object().set_active(true);
    place(*Right, resting, 0);
    Right->sprite = page_or_background(currentPage < TotalPageCount() - 1 ? currentPage + 1 : -1);

    RightNext->sprite = page_or_background(currentPage < TotalPageCount() - 2 ? currentPage + 2 : -1);
    LeftNext->object().set_sibling_index(0);
    Shadow->object().set_active(enableShadowEffect);

    pageDragging_ = true;
    f = point;
    UpdateBookRTLToPoint(f);
}

void BookScript::DragLeftPageToPoint(Vec2 point) {
    if (currentPage <= 0) return;
    mode_ = FlipMode::LeftToRight;
    set_pivot(*NextPageClip, {1, 0.12f});
    set_pivot(*ClippingPlane, {0, 0.35f});
    const Vec2 resting(transformPoint(Vec2(LeftNext->object().position())));

    Right->object().set_active(true);
    place(*Right, resting, 0);
    Right->sprite = page_or_background(currentPage - 1);
    Right->object().set_sibling_index(0);

    Left->object().set_active(true);
    // Left is the back of the sheet here and hangs by its lower right corner; in the other
    // direction it is the front, so each drag sets its pivot anew.
    set_pivot(Left->object(), {1, 0});
    place(*Left, resting, 0);
    Left->sprite = page_or_background(currentPage >= 2 ? currentPage - 2 : -1);

    LeftNext->sprite = page_or_background(currentPage >= 3 ? currentPage - 3 : -1);
    RightNext->object().set_sibling_index(0);
    ShadowLTR->object().set_active(enableShadowEffect);

    pageDragging_ = true;
    f = point;
    UpdateBookLTRToPoint(f);
}

void BookScript::on_frame() {
    if (pageDragging_ != oldPageDragging) {
        oldPageDragging = pageDragging_;
        if (!pageDragging_) return;
        put_under(mode_ == FlipMode::RightToLeft ? *Right : *Left, *ClippingPlane);
    }
    if (!pageDragging_ || !interactable) return;
    // At 60 frames a second a sixth of the gap closes each frame; the cap keeps frames longer than
    // 0.1 s from overshooting.
    f += (transformPoint(input().pointer()) - f) * std::min(1.0f, follow_rate * game_time().delta());
    mode_ == FlipMode::RightToLeft ? UpdateBookRTLToPoint(f) : UpdateBookLTRToPoint(f);
}

// Keeps the paper from stretching: the corner stays within a page's width of the spine's foot and
// a page's diagonal of its top. The second pull cannot break the first limit, because the circles
// meet at the book's bottom corners and the arc between them lies inside the first.
Vec2 BookScript::Calc_C_Position(Vec2 followLocation) const {
    Vec2 corner = followLocation;
    if (glm::distance(sb, corner) >= radius1) corner = sb + radius1 * glm::normalize(corner - sb);
    if (glm::distance(st, corner) > radius2) corner = st + radius2 * glm::normalize(corner - st);
    return corner;
}

// Stops the fold's foot at the spine: for a page to the right of a spine at 0, -18 becomes 0.
float BookScript::normalizeT1X(float t1, Vec2 corner, Vec2 spineBottom) const {
    if (spineBottom.x < corner.x) return std::max(t1, spineBottom.x);
    if (spineBottom.x > corner.x) return std::min(t1, spineBottom.x);
    return t1;
}

// The fold is the perpendicular bisector between the corner and its resting place, and t1 is where
// it meets the bottom edge. With bookCorner (499.5, -350) and corner (299.5, -250), t0 is (399.5,
// -300) and t1.x is 399.5 - 25 = 374.5, 125 away from both corners.
float BookScript::Calc_T0_T1_Angle(Vec2 corner, Vec2 bookCorner, Vec2& t1) const {
    const Vec2 t0 = (corner + bookCorner) / 2.0f;
    const Vec2 d = bookCorner - t0;
    t1 = {t0.x - d.y * std::tan(std::atan2(d.y, d.x)), sb.y};
    t1.x = normalizeT1X(t1.x, bookCorner, sb);
    return degrees_of(t1 - t0);
}

void BookScript::layout_fold(Vec2 followLocation, bool is_right_to_left) {
    mode_ = is_right_to_left ? FlipMode::RightToLeft : FlipMode::LeftToRight;
    f = followLocation;
    Image& shadow = is_right_to_left ? *Shadow : *ShadowLTR;
    Image& front = is_right_to_left ? *Left : *Right;
    Image& back = is_right_to_left ? *Right : *Left;
    Image& uncovered = is_right_to_left ? *RightNext : *LeftNext;
    put_under(shadow, *ClippingPlane);
    shadow.object().set_local_position({}).set_local_rotation(no_rotation);
    // These pages leave the masks before the masks move and return afterwards, or the fold would
    // carry them along.
    put_under(front, *BookPanel);
    put_under(uncovered, *BookPanel);

    c = Calc_C_Position(f);
    Vec2 t1;
    const float a = Calc_T0_T1_Angle(c, is_right_to_left ? ebr : ebl, t1);
    if (is_right_to_left) set_pivot(*ClippingPlane, {1, 0.35f});
    // Makes the angle a lean from upright: in a right-to-left turn -116.6 gives -26.6, and 116.6,
    // from a corner below the bottom edge, gives 26.6.
    const float k = is_right_to_left ? (a >= -90 ? a - 90 : a + 90) : (a < 0 ? a + 90 : a - 90);
    const Quat turn = BookPanel->rotation() * euler({0, 0, k});
    const Vec3 fold = BookPanel->to_world(Vec3(t1, 0));
    ClippingPlane->set_position(fold).set_rotation(turn);
    // Comes after the move of ClippingPlane, which carries this page as its child. The bottom edge
    // runs through t1; Left hangs by its right corner, hence the half turn.
    place(back, c, degrees_of(t1 - c) - (is_right_to_left ? 0 : 180));
    NextPageClip->set_position(fold).set_rotation(turn);
    put_under(uncovered, *NextPageClip, true);
    put_under(front, *ClippingPlane, true);
    put_under(shadow, back.object());
}

void BookScript::UpdateBookRTLToPoint(Vec2 followLocation) {
    layout_fold(followLocation, true);
}

void BookScript::UpdateBookLTRToPoint(Vec2 followLocation) {
    layout_fold(followLocation, false);
}

void BookScript::ReleasePage() {
    if (!pageDragging_) return;
    pageDragging_ = false;
    const float dl = glm::distance(c, ebl), dr = glm::distance(c, ebr);
    // Both comparisons are strict, so a tie completes the turn.
    const bool falls_back = mode_ == FlipMode::RightToLeft ? dr < dl : dr > dl;
    falls_back ? TweenBack() : TweenForward();
}

void BookScript::TweenForward() {
    start(TweenTo(mode_ == FlipMode::RightToLeft ? ebl : ebr, release_seconds, true));
}

void BookScript::TweenBack() {
    start(TweenTo(mode_ == FlipMode::RightToLeft ? ebr : ebl, release_seconds, false));
}

// A duration of 0.15 gives six steps, of which five are drawn; Flip or finish_back replaces the
// last by laying the pages flat. Each update stores its point in f, so f + step keeps advancing.
Routine BookScript::TweenTo(Vec2 to, float duration, bool completes) {
    isAnimating = true;
    const int steps = static_cast<int>(duration / tween_step);
    const Vec2 step = (to - f) / static_cast<float>(steps);
    for (int i = 0; i < steps - 1; ++i) {
        mode_ == FlipMode::RightToLeft ? UpdateBookRTLToPoint(f + step) : UpdateBookLTRToPoint(f + step);
        co_await seconds(tween_wait);
    }
    isAnimating = false;
    completes ? Flip() : finish_back();
}

void BookScript::finish_back() {
    UpdateSprites();
    const bool is_right_to_left = mode_ == FlipMode::RightToLeft;
    put_under(is_right_to_left ? *RightNext : *LeftNext, *BookPanel);
    put_under(is_right_to_left ? *Right : *Left, *BookPanel);
    Left->object().set_active(false);
    Right->object().set_active(false);
    pageDragging_ = false;
}

void BookScript::Flip() {
    currentPage += mode_ == FlipMode::RightToLeft ? 2 : -2;
    for (Image* page : {&*LeftNext, &*Left, &*Right, &*RightNext}) put_under(*page, *BookPanel);
    Left->object().set_active(false);
    Right->object().set_active(false);
    UpdateSprites();
    Shadow->object().set_active(false);
    ShadowLTR->object().set_active(false);
    // Raised last, so that listeners find the new currentPage and sprites in place.
    OnFlip.raise();
}

}  // namespace games::flipbook
