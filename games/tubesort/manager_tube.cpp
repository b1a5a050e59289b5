/*
 * Carries out a pour between two tubes, layer by layer. The pouring tube drives it: tilt() hands
 * its top layer to the other's AddColor(), drains its own copy while the other fills, then removes
 * it and goes on as long as the run lasts. `Colors_Curr` counts the shown slots from the bottom,
 * and top() needs it to be above zero. The game's counts of empty and full tubes change when a
 * tube starts, gains a layer or ends a pour.
 */
#include "games/tubesort/manager_tube.hpp"

#include "games/tubesort/game_manager.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/readerjsons.hpp"

namespace games::tubesort {
namespace {

constexpr float layers_per_second = 2;
constexpr float confetti_delay = 1, cap_delay = 0.75f;

ColorSortGameManager& game() {
    return *ColorSortGameManager::instance;
}

}  // namespace

std::span<const Colour> ManagerTube::layers() const {
    return std::span(tubecolors)
        .first(static_cast<std::size_t>(std::ranges::count_if(liquids, &Slot::is_shown)));
}

void ManagerTube::on_start() {
    position = object().position();
    Colors_Curr = static_cast<int>(layers().size());
    game().join(*this);
    count_if_empty();
    if (is_complete(layers())) {
        boolisfulling = true;
        game().AddFull();
    }
}

void ManagerTube::on_press() {
    if (!boolisfulling) game().TubeClicked(*this);
}

void ManagerTube::on_frame() {
    if (boolisAddingColor) fill();
    if (boolisrotating) tilt();
}

void ManagerTube::rest_at(Vec3 place) {
    position = place;
    if (!boolisrotating) object().set_position(place);
}

void ManagerTube::switch_sounds(bool on) {
    for (const Ref<AudioSource>& source : sounds) source->set_enabled(on);
}

void ManagerTube::PourColor(ManagerTube& OtherTube) {
    Tubenext = OtherTube;
    // The test for zero comes first because top() of an empty tube would wrap round to a huge
    // index. The whole top run is put to the other tube at once, not layer by layer.
    if (Colors_Curr == 0 || !OtherTube.CheckCapacity(top_run(layers()), tubecolors[top()])) {
        object().set_position(position);
        return;
    }
    tap_target->set_enabled(false);
    OtherTube.tap_target->set_enabled(false);
    OtherTube.boolnotincremented = Colors_Curr == tube_capacity && OtherTube.boolisEmpty;
    game().poursound->play();
    RotateTube();
    hold_over_target(RotStart);
}

void ManagerTube::RotateTube() {
    rotationLerp = 0;
    boolIsAddColor = true;
    // Each layer's end angle is the start angle of the layer beneath, so a run pours in one sweep:
    // two layers from a full tube tilt it from 55 to 65 and on to 75 degrees.
    RotStart = DataRotation::SAngle4.at(top());
    RotEnd = DataRotation::EAngle4.at(top());
    Spritepour = tubecolors[top()];
    boolisrotating = true;
    Readerjsons::instance->activetubes->interactable = false;
}

void ManagerTube::fill() {
    ColorLerp += layers_per_second * game_time().delta();
    if (ColorLerp > 1) boolisAddingColor = false;
    liquids.at(top()).fullness = clamp01(ColorLerp);
}

void ManagerTube::tilt() {
    if (std::exchange(boolIsAddColor, false)) Tubenext->AddColor(tubecolors[top()]);
    rotationLerp = clamp01(rotationLerp + layers_per_second * game_time().delta());
    hold_over_target(blend(RotStart, RotEnd, rotationLerp));
    liquids[top()].fullness = 1 - rotationLerp;
    if (rotationLerp < 1) return;

    // Read before RemoveColor(), while the leaving layer still counts, so more than 1 means that
    // another of its colour comes next.
    const bool run_goes_on = top_run(layers()) > 1;
    RemoveColor();
    run_goes_on ? RotateTube() : end_pour();
}

void ManagerTube::hold_over_target(float angle) {
    // Mirrored on the right, so that the tube's foot swings towards the middle of the screen.
    const Vec3 target = Tubenext->object().position();
    object().set_position(target + pour_offset).set_euler({0, target.x < 0 ? 0 : 180, angle});
}

void ManagerTube::end_pour() {
    boolisrotating = false;
    Spritepour.reset();
    Readerjsons::instance->activetubes->interactable = true;
    Tubenext->tap_target->set_enabled(true);
    tap_target->set_enabled(true);
    sorting->order = 1;
    object().set_position(position).set_rotation(no_rotation);
    game().poursound->stop();
    count_if_empty();
}

void ManagerTube::count_if_empty() {
    if (Colors_Curr > 0) return;
    boolisEmpty = true;
    game().AddEmpty();
}

void ManagerTube::AddColor(Colour colr) {
    // The previous layer may be just short of full when the next one arrives, and fill() touches
    // only the top slot, so it is completed here.
    for (Slot& slot : liquids) slot.fullness = 1;
    ++Colors_Curr;
    liquids.at(top()) = {.is_shown = true, .fullness = 0};
    tubecolors[top()] = colr;
    boolisAddingColor = true;
    ColorLerp = 0;
    if (std::exchange(boolisEmpty, false)) game().RemoveEmpty();

    if (!is_complete(layers())) return;
    if (!boolnotincremented) {
        boolisfulling = true;
        game().AddFull();
    }
    start(delay_confetti_particles());
}

void ManagerTube::RemoveColor() {
    // The colour itself stays in `tubecolors`, but layers() no longer reaches it.
    liquids.at(top()).is_shown = false;
    --Colors_Curr;
    if (is_surprise_level(level_index())) Readerjsons::instance->surpriseLevel();
}

Routine ManagerTube::delay_confetti_particles() {
    // Counted from the arrival of the last layer, which needs half a second to fill: the confetti
    // comes at 1 second and the cap at 1.75.
    co_await seconds(confetti_delay);
    if (settings().get_int("vib") == 1) device().play_haptic(Haptic::Vibration);
    confetti->set_active(true);
    co_await seconds(cap_delay);
    cap->set_active(true);
}

}  // namespace games::tubesort
