/*
 * Turns touches into pushes on the sheet and keeps the two static values that tell slimeScreen
 * when its springs may act. A frame handles a press before a release, then pushes once for each
 * touch while a press that began on the slime is held. A preset button writes its settings into
 * the controller and the sheet, where they hold for the presses that follow.
 */
#include "games/presstoys/slime/main_controller.hpp"

namespace games::slime {
namespace {

// The same numbers as in the first row of presets in scene.cpp, which is highlighted at the start;
// change them together.
constexpr float first_press_time = 10, first_rest_factor = 0.95f, first_damping = 0.05f;
// AddScreenForce measures the way back to the last position, so a negative force pushes along the
// finger's movement and towards +z.
constexpr float force_factor = -0.5f;

}  // namespace

void mainController::on_start() {
    // Both values are static and outlive a scene, so a new start has to clear them.
    touchCheck = false;
    releaseTime = 0;
    show_vibration_setting();
    initializeSlime();
}

void mainController::initializeSlime() {
    startingColor = palette::clear;
    pressTime = first_press_time;
    slimeScreen& sheet = *slimeScreenInstance;
    sheet.ScalerQuatityforDistance = first_rest_factor;
    sheet.speedDamping = first_damping;
    sheet.Reset(palette::white);
    sheet.ChangeTexture(sheet.minetextures.at(0));
}

void mainController::on_frame() {
    myControllerWork();
    if (releaseTime > 0) releaseTime -= game_time().step;
}

void mainController::myControllerWork() {
    if (input().pointer_pressed()) begin_press();
    if (input().pointer_released()) end_press();
    if (!input().pointer_held() || !slimeActiveCheck) return;

    pulse(Haptic::Vibration);
    if (!soundCheck && !slimeSource->is_playing()) slimeSource->resume();
    for (std::size_t index = 0; const Touch& touch : input().touches()) push_with(index++, touch);
}

void mainController::begin_press() {
    slimeActiveCheck = !ui().is_pointer_over_ui();
    if (!slimeActiveCheck) return;
    // This one pulse is felt also with vibration switched off.
    device().play_haptic(Haptic::Selection);
    touchCheck = true;
    // With no old positions, the first push has no sideways part and only presses in.
    previousPositions.clear();
    pressed.raise();
}

void mainController::end_press() {
    // Paused, so that the next press carries the knead on.
    slimeSource->pause();
    touchCheck = false;
    releaseTime = pressTime;
    if (std::exchange(slimeActiveCheck, false)) released.raise();
}

void mainController::push_with(std::size_t index, const Touch& touch) {
    const Camera& camera = main_camera();
    const float depth = slimeScreenInstance->object().position().z;
    const Vec3 finger(Vec2(camera.ray_through(touch.position).at(depth - camera.object().position().z)),
                      depth);
    if (index == previousPositions.size()) previousPositions.push_back(finger);
    slimeScreenInstance->AddScreenForce(finger, std::exchange(previousPositions[index], finger),
                                        instantForce * force_factor, middleToCornerForce, startingColor,
                                        true);
}

// speedDamping is set before Reset, which copies it into every point, and the material before the
// texture, which is written to whichever material the renderer holds.
void slimeButton::ButtonFunction() {
    const Colour colour = parse_colour(jellyInfoInstance.startColor).value_or(palette::white);
    mainControllerInstance->startingColor = colour;
    mainControllerInstance->pressTime = jellyInfoInstance.waittime;

    slimeScreen& sheet = *mainControllerInstance->slimeScreenInstance;
    sheet.ScalerQuatityforDistance = jellyInfoInstance.scalarQuatity;
    sheet.speedDamping = jellyInfoInstance.speedDamping;
    sheet.ChangeMaterial();
    sheet.ChangeTexture(sheet.minetextures.at(number));
    sheet.GiveEffect(jellyInfoInstance.startEffect, true);
    sheet.Reset(colour);
    applied.raise();
}

}  // namespace games::slime
