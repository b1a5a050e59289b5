/*
 * Runs the tile puzzle from the gesture to the win and the next picture. Detector changes a tile's
 * target angle and raises its check flag; the tile eases towards the target and, after a delay,
 * sets its marker and calls the manager's finalcheck(). That compares the markers with the number
 * of tiles and, on a win, schedules the cover, the removal and the rebuild. Tiles and detector
 * reach the manager through its static instance, so its on_start must have run before the first
 * gesture.
 */
#include "games/gridpuzzles/infinityloop/infinity_loop.hpp"

#include "games/common/utilities.hpp"

namespace games::infinityloop {
namespace {

constexpr float loading_delay = 0.5f, gate_delay = 0.5f, destroy_delay = 1, rebuild_delay = 3.5f;
/// Within this a tile counts as near upright when turned, and as upright when checked.
constexpr float near_upright = 40, upright = 10;

// Measures closeness to upright across the wrap, for angles from 0 to 360: with margin 10, both
// 9.5 and 350.5 pass, while 340 fails.
bool within(float angle, float margin) {
    return angle <= margin || angle >= 360 - margin;
}

std::vector<Ref<Object>> tagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* each : find_all_tagged(tag)) found.emplace_back(*each);
    return found;
}

Quat nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void GridScript::on_start() {
    hasrotate = true;
    randroatation();
}

void GridScript::randroatation() {
    // Never the upright angle.
    constexpr std::array start_angles{90.0f, 90.0f, 180.0f, 270.0f};
    // 90 is listed twice, so it comes up half the time and 180 and 270 a quarter each.
    rotate = start_angles[static_cast<std::size_t>(rng().below(4))];
}

float GridScript::angle() const {
    return Utilities::Mixed::Mod(object().local_euler().z, 360);
}

bool GridScript::is_upright() const {
    // Judges the target, not the angle on screen. Targets are multiples of 90, so the exact
    // comparison holds: 270 + 90 = 360 gives 0.
    return Utilities::Mixed::Mod(rotate, 360) == 0;
}

void GridScript::on_frame() {
    // Covers a fifth of what is left each frame, so after ten frames about a tenth of a quarter
    // turn remains.
    if (hasrotate)
        object().set_local_rotation(nlerp(object().local_rotation(), euler({0, 0, rotate}), rotationSpeed));
    if (!check) return;
    const float a = angle();
    log_info("{}", a);
    // A tile that was turned away from upright is not near it, whatever angle it is passing.
    if (within(a, near_upright) && is_upright()) {
        // The marker, the tile's only child in picture_template().
        object().child(0).set_active(true);
        InfinityLoop_Manager& manager = *InfinityLoop_Manager::instance;
        manager.winobj = tagged("empty");
        log_info("{} and {}", manager.winobj.size(), manager.numofGrid);
        // Freezes the last tile upright and stops further gestures. The detector is switched on
        // again when a picture is next made.
        if (std::ssize(manager.winobj) == manager.numofGrid) {
            hasrotate = false;
            object().set_local_euler({});
            object().get<Collider2D>().set_enabled(false);
            Detector::instance->set_enabled(false);
        }
    }
    check = false;
    // The wait lets the turn play out before myfunction() measures the angle.
    call_after(invokespeed, &GridScript::myfunction);
}

void GridScript::myfunction() {
    // Needs both tests: a tile swinging past upright towards another target passes the first and
    // fails the second.
    empty->set_active(within(angle(), upright) && is_upright());
    InfinityLoop_Manager::instance->finalcheck();
}

void Detector::on_late_frame() {
    if (input().pointer_pressed()) touchStartPos = input().pointer();
    if (!input().pointer_released()) return;
    touchEndPos = input().pointer();
    CheckSwipe();
}

void Detector::CheckSwipe() {
    // The start of the gesture picks the tile, wherever it ends.
    Object* hit = physics2d().overlap_point(main_camera().screen_to_plane(touchStartPos));
    if (!hit) return;
    float turn = 90;
    if (glm::distance(touchStartPos, touchEndPos) >= minSwipeDistance) {
        const float x = glm::normalize(touchEndPos - touchStartPos).x;
        // A perfectly vertical swipe has no direction to turn, so it leaves before the sound
        // plays.
        if (x == 0) return;
        turn = x > 0 ? 90 : -90;
    }
    if (hit->tag != "img") return;
    InfinityLoop_Manager::instance->swipesound->play();
    auto& tile = hit->get<GridScript>();
    tile.check = true;
    tile.rotate += turn;
}

void InfinityLoop_Manager::on_start() {
    check = false;
    instance = this;
    allbuttons->set_active(true);
    detector_behaviour().set_enabled(true);
    numofobj = 0;
    // Must come before the tiles are gathered by tag below.
    obj = instantiate(Objprefabs[0], parentobj.get());
    selectedimage();
    score = 0;
    scoretxt->set_number(score);
    img = tagged("img");
    infinityLoopPicNumber = 0;
    // Static, so it would otherwise keep its value when the scene is opened again.
    isinfinityloopreward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void InfinityLoop_Manager::finalcheck() {
    winobj = tagged("empty");
    img = tagged("img");
    // `check` stays set from a win until the next picture, so delayed calls from other tiles can't
    // score it twice.
    if (std::ssize(winobj) != numofGrid || check) return;
    // Every marker counts only if its tile is really upright.
    if (!std::ranges::all_of(img,
                             [](const Ref<Object>& tile) { return tile->get<GridScript>().is_upright(); }))
        return;
    check = true;
    for (const Ref<Object>& tile :
         std::span(img).first(std::min(img.size(), static_cast<std::size_t>(numofGrid))))
        tile->get<Collider2D>().set_enabled(false);
    allbuttons->set_active(false);
    // Off and then on, so that the sparkles start afresh even if they are still active from the
    // last win.
    winparts->set_active(false);
    winparts->set_active(true);
    // All four delays count from the win: cover and gate at 0.5 s, removal at 1 s, the new picture
    // at 3.5 s.
    call_after(loading_delay, &InfinityLoop_Manager::callloading);
    call_after(gate_delay, &InfinityLoop_Manager::run_gate);
    call_after(destroy_delay, &InfinityLoop_Manager::objdstry);
    call_after(rebuild_delay, &InfinityLoop_Manager::objinstantiate);
    scoretxt->set_number(++score);
    won.raise();
}

void InfinityLoop_Manager::objdstry() {
    destroy(obj);
    winobj.clear();
    myintfunc();
}

void InfinityLoop_Manager::objinstantiate() {
    loading->set_active(false);
    // numofobj has not changed, so the same picture returns with new starting angles.
    obj = instantiate(Objprefabs[static_cast<std::size_t>(numofobj)], parentobj.get());
    check = false;
    detector_behaviour().set_enabled(true);
    selectedimage();
    allbuttons->set_active(true);
}

void InfinityLoop_Manager::show_picture(int indx) {
    objdstry();
    // The index must lie within Objprefabs. Storing it here makes the rebuild after a win repeat
    // this picture.
    numofobj = infinityLoopPicNumber = indx;
    obj = instantiate(Objprefabs[static_cast<std::size_t>(indx)], parentobj.get());
    check = false;
    detector_behaviour().set_enabled(true);
    selectedimage();
}

void InfinityLoop_Manager::selectedbutton(int indx) {
    show_picture(indx);
    myintfunc();
}

void InfinityLoop_Manager::selectedbuttonwithoutad(int indx) {
    show_picture(indx);
}

void InfinityLoop_Manager::ilrewardedbutton(int ilpic) {
    // Remembers the picture, because givereward() takes no argument and unlocks whichever one is
    // stored here.
    infinityLoopPicNumber = ilpic;
    ask_for_reward(isinfinityloopreward);
}

void InfinityLoop_Manager::givereward() {
    locks.unlock(infinityLoopPicNumber);
    afterreward();
    selectedbuttonwithoutad(infinityLoopPicNumber);
}

}  // namespace games::infinityloop
