/*
 * Turns touches into firing and aiming, and runs the reload that interrupts them. While the gun
 * fires, cashMachineScript adds to the timer of animationControlScript, which starts a reload once
 * the load is used up and blocks firing until animation_event ends it. Picking bills also forces a
 * reload, while picking a colour only repaints. A locked item's number is stored before the reward
 * is asked for, and the matching give method reads it back.
 */
#include "games/presstoys/cashgun/cash_machine.hpp"

#include "games/common/view.hpp"

namespace games::cashgun {
namespace {

constexpr float aim_limit = 60;
constexpr Colour first_colour{1, 0, 0, 1};
const Vec3 light_gravity{0, -4, 0};

/// The middle half of the screen, both ways.
Rect firing_area() {
    const Vec2 quarter = glm::floor(screen().size() / 4.0f);
    return {quarter, screen().size() - quarter};
}

}  // namespace

void cashMachineScript::on_start() {
    instance = this;
    fit_camera_to_width(sr->bounds().size().x);
    physics().gravity = light_gravity;
    // Not done through currency_withoutad, which needs the other script's instance and would start
    // a reload.
    show_design(0);
    gun_materail->colour = first_colour;
    colour_buttons->highlight(0);
    iscashguncolorreward = iscashguncashreward = false;
    colour_locks.are_active() ? afterrewardcolor() : norewardedvideoscolor();
    cash_locks.are_active() ? afterrewardcash() : norewardedvideoscash();
}

void cashMachineScript::on_frame() {
    animationControlScript& reload = *animationControlScript::instance;
    if (input().touches().empty() || reload.animation_playing) return set_firing(false);

    const Touch& touch = input().touches().front();
    // Leaves the firing state as it was. A touch that begins outside doesn't start the stream, and
    // one that slides out keeps it running, but without aiming or using up the load.
    if (!firing_area().contains(touch.position)) return;
    set_firing(true);
    reload.timer += game_time().delta();
    if (touch.phase == TouchPhase::Moved) aim(touch.delta);
}

void cashMachineScript::set_firing(bool is_firing) {
    moneysource->object().set_active(is_firing);
    cash->set_active(is_firing);
}

void cashMachineScript::aim(Vec2 movement) {
    // The angles are in degrees, and to_radians serves only as a scale: a movement of 100 with a
    // speedModifier of 1 adds about 1.75.
    RotX = std::clamp(RotX + to_radians(movement.y * speedModifier), -aim_limit, aim_limit);
    RotY = std::clamp(RotY + to_radians(movement.x * speedModifier), -aim_limit, aim_limit);
    object().set_euler({RotX, -RotY, 0});
}

void cashMachineScript::select_color(int a) {
    select_color_withoutad(a);
    myintfunc();
}

void cashMachineScript::select_color_withoutad(int a) {
    cashguncolornumber = a;
    gun_materail->colour = gun_colors.at(a);
    colour_buttons->highlight(a);
    repainted.raise();
}

void cashMachineScript::currency(int a) {
    currency_withoutad(a);
    myintfunc();
}

void cashMachineScript::currency_withoutad(int a) {
    cashguncashnumber = a;
    show_design(a);
    animationControlScript::instance->resetcurrency();
}

void cashMachineScript::show_design(int number) {
    const Sprite& design = cur_mats.at(number);
    // The design may be one cell of a larger texture, so its offset and scale are set along with
    // it.
    currency_mat->texture = design.texture;
    currency_mat->texture_offset = design.uv.min;
    currency_mat->texture_scale = design.uv.size();
    cash_buttons->highlight(number);
}

void cashMachineScript::colorrewardedbutton(int n) {
    cashguncolornumber = n;
    ask_for_reward(iscashguncolorreward);
}

void cashMachineScript::cashrewardedbutton(int n) {
    cashguncashnumber = n;
    ask_for_reward(iscashguncashreward);
}

void cashMachineScript::giverewardcolor() {
    // Unlocked first, so that the row is refreshed with the new state before the item is selected.
    colour_locks.unlock(cashguncolornumber);
    afterrewardcolor();
    select_color_withoutad(cashguncolornumber);
}

void cashMachineScript::giverewardcash() {
    cash_locks.unlock(cashguncashnumber);
    afterrewardcash();
    currency_withoutad(cashguncashnumber);
}

void animationControlScript::on_start() {
    instance = this;
    timer = maxvalueofcurrency;  // so the toy opens with a reload
}

void animationControlScript::on_frame() {
    // With a load of 8 seconds, 2 seconds of firing leave the gauge at 0.75. The load must not be
    // zero.
    progressImage->fill = clamp01(1 - timer / maxvalueofcurrency);
    if (timer >= maxvalueofcurrency && !stop_timer) resetcurrency();
    object().get<Animator>().set_enabled(animation_playing);
    // The controls are away for the whole reload, so nothing can be picked from them until it
    // ends.
    canvas_items->set_active(!animation_playing);
}

void animationControlScript::resetcurrency() {
    // Both flags are set here and cleared together in animation_event, so a reload that never
    // reaches that call would leave the gun blocked.
    stop_timer = animation_playing = true;
    timer = 0;
}

}  // namespace games::cashgun
