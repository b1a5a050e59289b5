/*
 * Runs the carving. A touch moves the needle, and MaskCollision passes what its trigger meets to
 * carve() or break_on(). A full carve or a break sets iscompleted, which freezes the needle and
 * shuts out further contacts, and schedules the next set-up. That set-up looks for an available
 * cookie in AfterFail() or takes the current number as it stands in AfterFailfornonvid(). Both end
 * in finish_set_up(), which lifts the freeze.
 */
#include "games/cuttoys/cookieneedle/touch_needle.hpp"

namespace games::cookieneedle {
namespace {

// Counted from 0, so there are nine cookies. AfterFail() indexes the shapes up to this number, so
// it must stay below their count.
constexpr int last_cookie = 8;

/// Shows an effect afresh.
void restart(Object& effect) {
    // Switching on an effect that is already on would change nothing, so it goes off first.
    effect.set_active(false);
    effect.set_active(true);
}

}  // namespace

void CutOut::on_enable() {
    Object& picture = *picture_;
    // A tween left from an earlier switch would pull against the new ones.
    cancel_tweens(picture);
    const Vec3 lifted = picture.local_position() + Vec3{0, -0.4f, -0.6f};
    move_local_to(picture, lifted, {.seconds = 0.3f, .ease = Ease::OutQuad});
    scale_to(picture, Vec3{0.2f},
             {.seconds = 0.3f, .ease = Ease::InBack, .then = [link = Ref<Object>(picture)] {
                  // The picture may be gone by the time the tween ends, hence the checked Ref.
                  if (link) link->set_active(false);
              }});
}

// Puts the picture back as it was before the cut. The tweens are cancelled first, or one still
// running would shrink and hide it again.
void CutOut::on_disable() {
    if (!picture_) return;
    cancel_tweens(*picture_);
    picture_->set_local_position({}).set_local_scale(Vec3{1}).set_active(true);
}

void TouchNeedle::on_start() {
    instance = this;
    show_vibration_setting();
    cookienumber = 0;
    numberofunlocked = 3;
    counter = 0;
    cutcounter = 0;
    currentshapeint = 0;
    iscompleted = false;
    iscookiereward = false;
    selectors->highlight(0);
    // Either branch ends by setting up cookie 0, so the fields above must be reset before it.
    locks.are_active() ? afterreward() : norewardedvideos();
}

void TouchNeedle::afterreward() {
    selectors->afterreward();
    numberofunlocked = 3;
    // Three plus one for each lockable cookie that is unlocked: two of them give 5.
    for (int n = locks.first_locked; n <= last_cookie; ++n) numberofunlocked += locks.is_unlocked(n) ? 1 : 0;
    cutcounter = 0;
    // After a reward, cookienumber is the cookie just unlocked, so that one comes up next.
    currentshapeint = cookienumber;
    AfterFail();
}

void TouchNeedle::norewardedvideos() {
    selectors->norewardedvideos();
    currentshapeint = cookienumber;
    numberofunlocked = last_cookie;
    AfterFailfornonvid();
}

void TouchNeedle::cookierewardedbutton(int cookieno) {
    // Kept for givereward(), which takes no number of its own.
    cookienumber = cookieno;
    ask_for_reward(iscookiereward);
}

void TouchNeedle::givereward() {
    // Unlocked first, because afterreward() skips cookies that are not available.
    locks.unlock(cookienumber);
    afterreward();
}

// Sets up the current cookie, or the next available one above it. With 4 locked and 5 available, 4
// becomes 5; with 4 to 8 all locked, it becomes 0, which is taken without a check.
void TouchNeedle::AfterFail() {
    // An empty Ref marks a cookie that is not available.
    unlockedcookies.assign(shapes.size(), {});
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        // While rewards are off every cookie is free, so a break never skips one.
        if (locks.is_available(static_cast<int>(n))) unlockedcookies[n] = shapes[n];
    }
    show_only(shapes, -1);
    int chosen = currentshapeint;
    while (chosen <= last_cookie && !unlockedcookies.at(static_cast<std::size_t>(chosen))) ++chosen;
    currentshapeint = chosen > last_cookie ? 0 : chosen;
    shapes.at(static_cast<std::size_t>(currentshapeint))->set_active(true);
    finish_set_up();
}

void TouchNeedle::AfterFailfornonvid() {
    show_only(shapes, currentshapeint);
    finish_set_up();
}

void TouchNeedle::finish_set_up() {
    reset_pieces();
    cookie_set_up.raise(currentshapeint);
    Needle->set_position(needlepos->position());
    completecookie->set_active(true);
    TouchCube->set_active(true);
    selectors->highlight(currentshapeint);
    // Cleared last, so a contact reported during the set-up is still ignored.
    iscompleted = false;
}

void TouchNeedle::CookieButtons(int number) {
    currentshapeint = number;
    show_only(shapes, number);
    reset_pieces();
    cookie_set_up.raise(number);
    selectors->highlight(number);
    Needle->set_position(needlepos->position());
    completecookie->set_active(true);
    TouchCube->set_active(true);
    // The pieces are all back, so the old count must go too, or the new cookie would complete
    // early.
    cutcounter = 0;
}

void TouchNeedle::reset_pieces() {
    for (Object* piece : maskobj->children()) {
        piece->get<Collider2D>().set_enabled(true);
        // Switching the cut-out off restores its picture through on_disable().
        piece->get<CutOut>().set_enabled(false);
    }
}

void TouchNeedle::Completed() {
    restart(*victorypts);
    // Moves on at once, from 7 to 8 or from 8 to 0, but nothing is shown until the delayed set-up
    // reads it.
    currentshapeint = currentshapeint < last_cookie ? currentshapeint + 1 : 0;
    call_after(gate_delay, &TouchNeedle::myintfunc);
    if (locks.are_active())
        call_after(next_cookie_delay, &TouchNeedle::AfterFail);
    else
        call_after(next_cookie_delay, &TouchNeedle::AfterFailfornonvid);
}

void TouchNeedle::carve(Object& piece) {
    pulse(Haptic::Success);
    // With its collider off, a piece cannot be counted twice.
    piece.get<Collider2D>().set_enabled(false);
    piece.get<CutOut>().set_enabled(true);
    piece_carved.raise(piece);
    // The first 30 pieces return here; the 31st completes the cookie.
    if (++cutcounter < pieces_to_complete) return;
    Completed();
    TouchCube->set_active(false);
    cutcounter = 0;
    ++counter;
    DisplayScore();
    iscompleted = true;
}

// Leaves currentshapeint alone, so the retry starts from the same cookie.
void TouchNeedle::break_on(Object& shape) {
    pulse(Haptic::Failure);
    completecookie->set_active(false);
    shape.set_active(false);
    // Raised while the needle is still at the break; the set-up later moves it back to rest.
    cookie_broken.raise(Needle->position());
    Afterfaiuler();
    cutcounter = 0;
    TouchCube->set_active(false);
    iscompleted = true;
}

// Callers take only x and y from this and keep the needle's own z, so it stays in front of the
// cookie.
Vec3 TouchNeedle::world_point(Vec2 screen_point) const {
    return main_camera().screen_to_world(screen_point, 0);
}

void TouchNeedle::on_frame() {
    const auto& touches = input().touches();
    if (touches.empty()) return;
    const Touch& first = touches.front();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                worldpos = world_point(first.position);
                if (hits_cookie(touch.position) && !iscompleted) {
                    touchpts->set_active(true);
                    handobj->set_active(false);
                    Needle->set_position({worldpos.x, worldpos.y, Needle->position().z});
                }
                break;
            case TouchPhase::Moved:
                if (hits_cookie(first.position) && !iscompleted) {
                    const Vec3 at = world_point(touch.position);
                    Needle->set_position({at.x, at.y, Needle->position().z});
                }
                break;
            case TouchPhase::Ended:
                worldpos = world_point(touch.position);
                touchpts->set_active(false);
                break;
            default: break;
        }
    }
}

void MaskCollision::on_trigger_enter(Object& other) {
    TouchNeedle& game = *TouchNeedle::instance;
    // A finished or broken cookie takes no more touches until the next one is set up.
    if (TouchNeedle::iscompleted) return;
    if (other.tag == "mask") {
        game.carve(other);
        // Follows carve(), whose event has by now moved the burst to the piece.
        restart(*pts);
    } else if (other.tag == "shape") {
        game.break_on(other);
        restart(*pts2);
    }
}

}  // namespace games::cookieneedle
