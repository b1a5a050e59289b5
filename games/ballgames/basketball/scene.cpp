/*
 * Puts the whole game together under one root. The manager and the thrower come first, because
 * later steps fill in their fields, bind buttons to them or subscribe to their events. The hoop
 * has to exist before the goal count, which reads its GoalArea. The HUD helpers create the marks,
 * the counter and the dialogs, then give the manager references to them, so it can drive the
 * display without building any of it.
 */
#include "games/ballgames/basketball/scene.hpp"

#include "games/ballgames/basketball/basketball_manager.hpp"
#include "games/ballgames/basketball/court.hpp"
#include "games/ballgames/basketball/hoop.hpp"
#include "games/ballgames/basketball/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/throwing.hpp"
#include "games/common/view.hpp"

namespace games::basketball {
namespace {

/// The cells of `art/marks.svg`.
enum Mark { ball_mark, goal_mark, miss_mark, five_balls_mark, mark_count };

// The enum's order must match the order of the cells in the picture. Its last entry is no picture
// but the number of cells, so a new mark goes before it.
Sprite mark(Mark which) {
    return load_sprite("basketball/marks").cell(which, mark_count);
}

// Pebbled leather with sunken seams.
constexpr std::string_view leather = R"(
void paint(inout Surface s) {
    vec3 p = normalize(v_local);
    float curve = abs(abs(p.x) - 0.56 - 0.34 * p.z * p.z * (1.0 - 0.1 * p.y * p.y)) * 0.8;
    float seam = min(min(abs(p.x), abs(p.y)), curve);
    float blur = length(fwidth(p)) * 0.6;
    float line = smoothstep(0.026 + blur, 0.026 - blur, seam);
    vec3 grain = sin(p * 70.0 + sin(p.yzx * 31.0));
    float pebble = grain.x * grain.y * grain.z * smoothstep(0.035, 0.01, blur);
    s.colour = mix(s.colour * (1.0 + 0.07 * pebble), vec3(0.33, 0.13, 0.24), line);
    s.occlusion *= mix(0.84, 1.0, smoothstep(0.02, 0.09, seam));
    s.roughness += 0.1 * pebble + 0.2 * line;
})";

// The mesh and the skin are made once and captured, so every ball from this template shares them.
// Only the body, the dressing and the shadow are added per ball.
Template ball_template() {
    const MaterialPtr skin = make_material(
        {.colour = rgb(0xFF9030), .roughness = 0.4f, .softness = 0.7f, .surface_code = leather});
    return {"Ball", [mesh = make_mesh(solids::sphere(ball_radius, 48)), skin](Object& ball) {
                // Continuous collision keeps a fast ball from passing through the thin beads and
                // cords between two physics steps.
                ball.add<Body>({.angular_drag = 0.3f, .is_continuous = true});
                throwing::dress_ball(ball, ball_radius, mesh, skin).object().set_local_euler({10, 24, 14});
                // The shadow's plane is raised 0.04 above the ground so that it does not fight
                // with the court's surface.
                ball.add<ContactShadow>(ball_radius * 1.5f, Plane{axis::up, {0, 0.04f, 0}});
            }};
}

// Lays out one grey slot per ball with an empty image over it. The images go into allimages from
// left to right, so an index there is also a place in the row.
void add_round_marks(Object& hud, basketballMaanger& manager) {
    constexpr float spacing = 74;
    Layout place = top_centre;
    place.size = {410, 108};
    Object& holder = kit::add_card(hud, "Marks", place, palette::white, place.size.y / 2);
    for (int i = 0; i < basketballMaanger::balls_in_a_round; ++i) {
        // The whole-number half puts the middle slot at 0 when the count is odd: five balls give
        // -148, -74, 0, 74 and 148.
        const Vec2 at{static_cast<float>(i - basketballMaanger::balls_in_a_round / 2) * spacing, 0};
        add_image(holder, "Slot", {.at = at, .size = Vec2{54}},
                  {.sprite = sprites::disc(), .colour = rgb(0xE6DDFB)});
        Image& image = add_image(holder, fmt::format("Mark{}", i), {.at = at, .size = Vec2{74}}, {});
        kit::pop_in_when_shown(image.object(), 0.2f);
        manager.allimages.emplace_back(image);
    }
    // Hidden at first, like the goal count below; the manager gets the holder so that it can be
    // shown again.
    holder.set_active(false);
    manager.spritesholder = holder;
    manager.goaled = mark(goal_mark);
    manager.notgoaled = mark(miss_mark);
}

void add_goal_count(Object& hud, basketballMaanger& manager, GoalArea& goal) {
    Object& holder = add_rect(hud, "GoalCount", Layout::fill());
    // The Score sits on the HUD and not on the holder, so hiding the holder does not switch off
    // the script.
    auto& score = hud.add<Score>();
    score.goalArea = goal;
    score.textScore = add_counter(holder, "Score", mark(ball_mark));
    // The button goes through Score, which clears both the GoalArea's count and the number on
    // show.
    kit::add_icon_button(holder, "Reset", {.anchor = anchor::bottom_right, .at = {-110, 110}},
                         kit::Icon::Restart, action(score, &Score::PushedResetButton));
    holder.set_active(false);
    manager.textcounter = holder;
}

// Makes one of the two choices, with the mode bound into the button's action. Any mode other than
// free_mode gets the look of the five-ball game.
void add_mode_button(Object& card, basketballMaanger& manager, int mode) {
    const bool is_free = mode == basketballMaanger::free_mode;
    // Centres at -200 and 200 with a width of 360 leave a gap of 40 between the cards.
    Object& button = kit::add_card(card, is_free ? "FreePlay" : "FiveBalls",
                                   {.at = {is_free ? -200 : 200, -60}, .size = {360, 420}},
                                   is_free ? palette::sky : palette::violet, 56);
    add_image(button, "Picture", {.at = {0, 50}, .size = Vec2{260}},
              {.sprite = mark(is_free ? ball_mark : five_balls_mark)});
    add_text(button, "Label", {.at = {0, -140}}, is_free ? "Free play" : "Five balls",
             {.size = 58, .colour = palette::white});
    kit::make_button(button, action(manager, &basketballMaanger::selectmode, mode));
}

// The name serves as the label's text and as the number's object name. Picture and number stand 70
// to either side of x, so Goals at -190 has them at -260 and -120. The returned text starts at 0
// and is the part to update.
Text& add_tally(Object& card, const std::string& name, Mark picture, float x) {
    add_image(card, "Picture", {.at = {x - 70, 70}, .size = Vec2{140}}, {.sprite = mark(picture)});
    add_text(card, "Label", {.at = {x, -50}}, name, {.size = 52, .colour = palette::ink.with_alpha(0.6f)});
    return add_text(card, name, {.at = {x + 70, 70}}, "0", {.size = 140});
}

void add_dialogs(Object& hud, basketballMaanger& manager) {
    const kit::Dialog modes = kit::add_dialog(hud, "ModeSelection", {900, 700}, "Basketball");
    add_mode_button(modes.card, manager, basketballMaanger::free_mode);
    add_mode_button(modes.card, manager, basketballMaanger::five_ball_mode);
    manager.modeselection = modes.panel;

    const ResultPanel results = add_result_panel(hud, "FinalScreen", "Round over", "Play again",
                                                 action(manager, &basketballMaanger::closefinalscreen));
    manager.finalscreen = results.panel;
    manager.gaolcountertext = add_tally(results.card, "Goals", goal_mark, -190);
    manager.misscountertext = add_tally(results.card, "Misses", miss_mark, 190);
    Object& confetti = add_confetti(hud);
    // A round without a single goal ends with no confetti.
    manager.round_finished.subscribe(confetti, [&confetti](int goals) {
        if (goals > 0) celebrate(confetti);
    });
}

}  // namespace

// The root must outlive nothing here by itself: manager, thrower, court, hoop and HUD are all
// added beneath it and refer to one another.
void build(Object& root) {
    auto& manager = root.add<basketballMaanger>();
    auto& thrower = root.add<Throwball>();
    // From here a brisk flick, let go anywhere about the middle of the screen, carries to the hoop.
    thrower.cameraForShooter = add_camera(root, {.target = {0, 4.3f, 10},
                                                 .distance = 16,
                                                 .keeps_in_view = {8.2f, 12.6f},
                                                 .top_margin = 0,
                                                 .bottom_margin = 190});
    add_light(
        root,
        {.towards = {-0.48f, 0.62f, -0.62f}, .intensity = 1.08f, .reach = 11, .shadow_softness = 0.018f},
        {0, 3, 7});
    add_court(root);
    // The shot point is at z 0, so the rim stands 10.1 ahead of it and 3.55 above it.
    GoalArea& goal = add_hoop(root, {0, 5.9f, 10.1f});

    throwing::add_shot_point(root, thrower, shot_point, ball_radius);
    // The thrower gets the recipe for a ball, not a ball.
    thrower.ballPrefab = ball_template();
    // The whoosh is synthesised once and kept by the handler, so a throw only has to play it.
    thrower.ball_thrown.subscribe([whoosh = throwing::whoosh_sound(520)](Object&) { audio().play(whoosh); });

    Object& hud = add_hud(root);
    add_round_marks(hud, manager);
    add_goal_count(hud, manager, goal);
    kit::add_icon_button(hud, "Modes", {.anchor = anchor::bottom_left, .at = {110, 110}}, kit::Icon::Menu,
                         action(manager, &basketballMaanger::restart));
    throwing::add_flick_hint(hud, thrower, "Flick up, quick and straight", 90);
    add_dialogs(hud, manager);
}

}  // namespace games::basketball
