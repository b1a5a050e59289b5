/*
 * Runs the cycle of feeding, cutting and dropping. `on_frame` starts a feed when `Ispush` is set;
 * the animation's end leads through `Afteranimation` and `CustomPush` to `p2`, which moves the box
 * and lets the knife down. The knife's trigger calls `Cut`, `MoveKatana` then deepens the curl,
 * and at the drop height `drop_slice` frees the slice and sets `Ispush` again. After the last
 * slice `NextBlock` drops the rest and brings in another block, unless choosing a kind stops it
 * first.
 */
#include "games/cuttoys/conveyor/game_manager_cut.hpp"

#include "engine/physics/sliceable.hpp"
#include "games/cuttoys/conveyor/swipe_detector.hpp"

namespace games::conveyor {
namespace {

constexpr float push_delay = 0.1f;
// Together 1.15 s pass between the last slice and the next block.
constexpr float pause_before_rest_drops = 0.15f, pause_before_next_block = 1;

}  // namespace

void GameManagercut::on_start() {
    instance = this;
    // Static, so it would otherwise keep its value from an earlier visit.
    ismeshslicereward = false;
    show_vibration_setting();
    Newcubeondisplay();
    locks.are_active() ? afterreward() : norewardedvideos();
}

void GameManagercut::on_frame() {
    // The feed waits until the finger is lifted, and a block with no slices left is not fed again.
    if (!Ispush || PushCounter == numberofpieces || SwipeDetector::instance->istouched) return;
    // A push left over from the last block would put this one out of step, with nothing under the knife.
    cancel_calls(&GameManagercut::p2);
    boxslider->set_value(boxslider->value() + feed_step);
    // `Afteranimation` switches the animator off, so it is switched on and rewound for every step.
    convoyeranimator->set_enabled(true);
    convoyeranimator->rebind();
    Ispush = false;
}

void GameManagercut::selectmeshofchoice(int a) {
    selectmeshofchoice_withoutad(a);
    myintfunc();
}

void GameManagercut::selectmeshofchoice_withoutad(int a) {
    if (finishing_ != RoutineId::None) {
        // The finished block still counts, but its routine must not take the chosen one away.
        stop(std::exchange(finishing_, RoutineId::None));
        CountPiecesandDisplay();
    }
    // The chosen block needs its own feed, even if the last one was already in place.
    Ispush = true;
    // `Newcubeondisplay` searches from the kind after this one: for 4 it is set to 3, and the
    // search starts at 4.
    PrefabCounter = a - 1;
    start_fresh_block();
    kind_buttons->highlight(a);
}

void GameManagercut::start_fresh_block() {
    // First the block, which also sets the slider's range for its kind, so that the value below is
    // set within the right range.
    Newcubeondisplay();
    PushCounter = 0;
    boxslider->set_value(first_feed_position);
}

// The reward flag is left alone: its video may still be playing.
void GameManagercut::Newcubeondisplay() {
    PrefabCounter = locks.first_available_from(PrefabCounter + 1);
    if (_box) _box->set_active(false);  // the knife must not meet it in this frame's steps
    destroy(_box);
    // From here `MoveKatana` leaves `_slice` and its curl alone; they belonged to the block just
    // removed.
    _inProgress = false;
    _materials.clear();

    _box = instantiate(CubePrefab.at(PrefabCounter), Prefabtransform->position(), Prefabtransform->rotation(),
                       parentransform.get());
    numberofpieces = totalpieces.at(PrefabCounter);
    boxslider->set_range(boxslider->min(), slidervalues.at(PrefabCounter));
    kind_buttons->highlight(PrefabCounter);
}

void GameManagercut::MoveBox(float x) {
    if (_box) _box->set_position({x, _box->position().y, _box->position().z});
}

// `p2` is called by its own name so that `on_frame` can cancel it while it waits.
void GameManagercut::CustomPush() {
    call_after(push_delay, &GameManagercut::p2);
}

void GameManagercut::p2() {
    _box->move_by(axis::right * feed_step);
    touch = true;
}

// Cuts at the world's x = 0. Things that cannot be sliced are ignored. If the plane misses,
// `about_to_cut` has been raised but no `slice_cut` follows, and the state stays as it was.
void GameManagercut::Cut(Object& target) {
    auto* sliceable = target.try_get<Sliceable>();
    if (!sliceable) return;
    about_to_cut.raise(target);
    Object* slice = sliceable->slice({axis::right, {}});
    if (!slice) return;

    auto& look = slice->get<MeshRenderer>();
    _slice = slice;
    // The highest value there is, so the first move of the knife counts as deeper.
    _pointY = std::numeric_limits<float>::max();
    _inProgress = true;
    _materials = {look.material};
    // The slice curls around its middle, measured in its own space like `_PointY`.
    for (const MaterialPtr& material : _materials) material->set("_PointX", look.mesh->bounds().centre().x);
    slice_cut.raise(*slice);
}

// Keeps the lowest height reached, so raising the knife does not uncurl the slice: heights of 0.6,
// 0.4 and 0.5 leave 0.6, 0.4 and 0.4, with a pulse for the first two. The drop is judged by the
// knife's height in the world instead.
void GameManagercut::MoveKatana(float y) {
    _katana->set_position({_katana->position().x, y, _katana->position().z});
    if (!_inProgress) return;
    const float height_in_slice = _slice->to_local(_katana->position()).y;
    if (height_in_slice < _pointY) {
        pulse(Haptic::Selection);
        _pointY = height_in_slice;
        cut_deepened.raise(y);
    }
    for (const MaterialPtr& material : _materials) material->set("_PointY", _pointY);
    if (y <= drop_height) drop_slice();
}

void GameManagercut::drop_slice() {
    _slice->get<Body>().is_kinematic = false;
    Ispush = true;
    _inProgress = false;
    slice_dropped.raise(*_slice);
    // Counted after `slice_dropped`, whose handlers still see the number without this slice.
    if (++PushCounter == numberofpieces) finishing_ = start(NextBlock());
}

Routine GameManagercut::NextBlock() {
    // The knife stays up until `p2` has fed the next block.
    touch = false;
    co_await real_seconds(pause_before_rest_drops);
    Object& rest = _box->child(0).child(0);
    rest.get<Body>().is_kinematic = false;
    rest_dropped.raise(rest);
    co_await real_seconds(pause_before_next_block);
    // Cleared before the count, so that a kind chosen from here on cannot count this block a
    // second time.
    finishing_ = RoutineId::None;
    CountPiecesandDisplay();
    start_fresh_block();
}

void GameManagercut::CountPiecesandDisplay() {
    PieceCountertext->set_number(++PieceCounterint);
    block_counted.raise();
}

void GameManagercut::meshslicerewardedbutton(int msnumber) {
    // Kept apart from `PrefabCounter`, which moves on if a block comes in during the video.
    kind_to_unlock_ = PrefabCounter = msnumber;
    ask_for_reward(ismeshslicereward);
}

void GameManagercut::givereward() {
    // Unlocking comes first, because choosing a kind that is still locked would move on to the
    // next available one.
    locks.unlock(kind_to_unlock_);
    afterreward();
    selectmeshofchoice_withoutad(kind_to_unlock_);
}

void Katana::on_trigger_enter(Object& other) {
    GameManagercut& manager = *GameManagercut::instance;
    // Once all slices are cut the heel remains near the knife, and it must not be cut as well.
    if (manager.PushCounter != manager.numberofpieces) manager.Cut(other);
}

void CustomEvent::Afteranimation() {
    object().get<Animator>().set_enabled(false);
    GameManagercut::instance->CustomPush();
}

}  // namespace games::conveyor
