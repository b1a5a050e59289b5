/*
 * Builds the how-to-play dialog, whose stage loops a small animation of a hand pouring one tube
 * into another. One clip moves the hand and the source tube and, through a callback, sets the
 * liquid amounts and the stream, so they all follow one clock. The dialog is built whatever the
 * level, but starts out active at level index 0 only.
 */
#include "games/tubesort/glass.hpp"
#include "games/tubesort/panels.hpp"
#include "games/tubesort/progress.hpp"
#include "games/tubesort/widgets.hpp"

namespace games::tubesort {
namespace {

/// A hand lifts one tube and pours it into the other, over and over.
void add_demonstration(Object& stage) {
    constexpr float height = 340, period = 4.6f;
    // Moments within one loop, in rising order: the hand presses the source at 0.7 and the target
    // at 1.5, liquid runs from 1.9 to 2.7, and the tube is home at 3.1, which leaves a rest of 1.5
    // before the loop ends at 4.6.
    constexpr float lift = 0.7f, tap = 1.5f, flow = 1.9f, drained = 2.7f, back = 3.1f;
    Object& target = add_glass_picture(stage, {130, -70}, height, {1, 1, 1, 1});
    Object& source = add_glass_picture(stage, {-130, -70}, height, {3, 5, 1});
    const Vec3 rest = source.local_position(), lifted = rest + axis::up * 50.0f;
    const Vec3 over = target.local_position() + Vec3{-126, 186, 0};
    Object& hand = add_image(stage, "Hand", {.size = {150, 180}, .pivot = {0.33f, 0.9f}},
                             {.sprite = load_sprite("common/hand")})
                       .object();
    // Fixed places in the stage. Unlike `over`, they do not follow a tube that is moved.
    const Vec3 on_source{-120, -110, 0}, on_target{140, -110, 0}, aside{260, -120, 0};

    // The callback below keeps these references after this function returns, so both glasses must
    // live as long as it runs.
    auto &from = source.get<Glass>(), &into = target.get<Glass>();
    into.inflow_colour = into.liquids.back().colour;
    stage.add<Animator>(
        Clip::looping(period)
            .position(hand, {{0, aside},
                             {lift - 0.2f, on_source},
                             {lift + 0.1f, on_source},
                             {tap - 0.2f, on_target},
                             {tap + 0.1f, on_target},
                             {flow, aside}})
            .scale(hand, {{lift - 0.15f, Vec3{1}},
                          {lift, Vec3{0.8f}},
                          {lift + 0.15f, Vec3{1}},
                          {tap - 0.15f, Vec3{1}},
                          {tap, Vec3{0.8f}},
                          {tap + 0.15f, Vec3{1}}})
            .position(source, {{lift, rest},
                               {lift + 0.2f, lifted},
                               {tap, lifted},
                               {flow, over},
                               {drained, over},
                               {back, rest}})
            .rotation(source, {{tap, {}}, {flow, {0, 0, -70}}, {drained, {0, 0, -76}}, {back, {}}})
            .drive([&from, &into](float time) {
                // The target's fourth liquid grows as the source's third shrinks, and the two
                // always add up to 1: halfway, at 2.3, each is 0.5. The indices depend on the
                // lists the tubes were built from.
                into.liquids[3].amount = fraction_between(flow, drained, time);
                from.liquids[2].amount = 1 - into.liquids[3].amount;
                // The second step has its edges reversed, so it falls: the stream fades in from
                // 1.85 to 1.9 and out from 2.7 to 2.75.
                from.spill = into.inflow =
                    smooth_step(flow - 0.05f, flow, time) * smooth_step(drained + 0.05f, drained, time);
            }));
}

}  // namespace

Object& add_tutorial(Object& hud, ColorSortGameManager& game) {
    const kit::Dialog dialog = kit::add_dialog(hud, "Tutorial", {900, 1160}, "How to play");
    dialog.card.set_local_position({0, -40, 0});
    Image& stage = add_image(
        dialog.card, "Stage", {.at = {0, 115}, .size = {780, 560}},
        {.sprite = sprites::rounded(), .colour = rgb(0x7E78DC), .bottom_shade = rgb(0xB4B8E8), .border = 48});
    add_demonstration(stage.object());
    add_text(dialog.card, "Rule", {.at = {0, -272}, .size = {800, 170}},
             "Tap a tube, then another, to pour.\nPour onto the same colour or an empty\ntube until each "
             "holds just one colour.",
             {.size = 40});
    on_click(
        kit::add_text_button(dialog.card, "GotIt", {.anchor = anchor::bottom, .at = {0, 120}}, "Got it", {}),
        action(game, &ColorSortGameManager::toturialftn));
    dialog.panel.set_active(level_index() == 0);
    return dialog.panel;
}

}  // namespace games::tubesort
