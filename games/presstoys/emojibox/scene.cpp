/*
 * Builds the emoji box scene: a walled tank of floating balls above a shelf of boxes, with a
 * camera, a hint and confetti. The templates made here give balls and boxes their looks, colliders
 * and sounds, and SmiliesManager later instantiates them. The two sides meet through events: the
 * rules in the behaviours raise called_home, pressed, collected and box_completed, and the
 * handlers subscribed here answer with collision layers, sounds and movement. A kind's place in
 * `kinds` ties together its face, colour, sprite and box layer.
 */
#include "games/presstoys/emojibox/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/emojibox/smilies.hpp"
#include "games/presstoys/emojibox/sounds.hpp"

namespace games::emojibox {
namespace {

// In the order of `kinds`, as are the colours below; an index from index_of_kind reads them all.
constexpr std::array<const char*, kinds.size()> faces{"😊", "😉", "😛", "😍", "😙",    "😘",
                                                      "😎", "😆", "😂", "😇", "🤫", "🤗"};
/// The faces are all yellow, so each kind also has a colour, on its box and round its balls.
constexpr std::array<Colour, kinds.size()> kind_colours{
    palette::coral, palette::sky,  palette::mint, palette::violet, palette::orange, rgb(0xFF8FC8),
    rgb(0x2F5FE0),  rgb(0x14C4BC), rgb(0xA8D830), rgb(0xFFFFFF),   rgb(0x9A5A3C),   rgb(0xC828B4)};

// Four boxes and a spare slot, which gives a new box somewhere to go while a finished one is still
// leaving.
constexpr int slot_count = 5;
// Boxes are 0.96 wide to the touch, so a pitch of 1.02 leaves 0.06 between them. Their tops reach
// -3.78 + 0.6 = -3.18, just under the tank's floor at -3.05, so balls kept in the tank do not
// touch them.
constexpr float ball_radius = 0.245f, slot_pitch = 1.02f, shelf_height = -3.78f;
const Rect tank{{-2.45f, -3.05f}, {2.45f, 4.3f}};
/// Each kind's box has a layer of its own from here on, and a homing ball meets nothing else.
constexpr int first_box_layer = 10;
// Balls take their kind's index, 0 to 11, as their order, which puts them above the rims and below
// the cabinet. The cabinet thus covers balls that slide in from the sides, and the boxes, from 21
// up, stand in front of it.
enum Order { tank_order = -10, rim_order = -2, cabinet_order = 20, box_order };

Template ball_template() {
    // The order of the children matters: SmiliesBox::on_press lights child 0, the glow, and
    // TakeKindColour tints child 1, the rim. The sprites are loaded once, and the balls share
    // them.
    return {
        "Ball", [rim = load_sprite("emojibox/ball"), glow = sprites::glow()](Object& ball) {
            ball.add<SpriteRenderer>({.size = {ball_radius * 1.74f, 0}});
            add_sprite(ball, "Glow",
                       {.sprite = glow, .size = Vec2{ball_radius * 4.5f}, .order = rim_order - 1})
                .object()
                .set_active(false);
            add_sprite(ball, "Rim", {.sprite = rim, .size = Vec2{ball_radius * 2.08f}, .order = rim_order});
            // Without gravity the balls float, and with rotation locked their faces stay upright
            // whatever they hit.
            ball.add<Body2D>({.gravity_scale = 0, .drag = 0.4f, .locks_rotation = true});
            auto& collider =
                ball.add<Collider2D>({.shape = shape::Circle{ball_radius}, .friction = 0, .bounce = 0.5f});
            // Once called, a ball passes through the walls and the other balls, which would
            // otherwise keep it from the shelf. The tag is read when the event is raised, since a
            // ball has none yet while the template builds it. A "pre-wink" ball, index 1, then
            // meets layer 11 alone.
            ball.add<Smilies>().called_home.subscribe([&collider, &ball] {
                collider.set_collides_with(layer_bit(first_box_layer + index_of_kind(ball.tag)));
            });

            // genBalls sets the tag after instantiate returns, so the colour has to wait for
            // on_start. An unknown tag gives index 12, which `at` rejects with an exception.
            struct TakeKindColour : Behaviour {
                void on_start() override {
                    object().child(1).get<SpriteRenderer>().colour =
                        kind_colours.at(index_of_kind(object().tag));
                }
            };
            ball.add<TakeKindColour>();
        }};
}

// The template is named by its kind, which GenNewButton compares with the boxes on show and copies
// to the new box.
Template box_template(int kind, const Sprite& face, const Sound& call, const Sound& plop) {
    return {std::string(kinds[kind]), [=, carton = load_sprite("emojibox/box")](Object& box) {
                box.layer = first_box_layer + kind;
                box.add<Collider2D>({.shape = shape::Rectangle{{0.96f, 1.2f}}});
                // The looks hang on a child, so that popping in and punching scale them and leave
                // the collider on the box itself alone.
                Object& look = box.add_child("Look");
                kit::pop_in_when_shown(look, 0.1f);
                add_sprite(
                    look, "Carton",
                    {.sprite = carton, .size = {1.04f, 0}, .order = box_order, .colour = kind_colours[kind]});
                add_sprite(look, "Face", {.sprite = face, .size = {0.56f, 0}, .order = box_order + 2},
                           {0, 0.06f, 0});
                add_sprite(look, "Tag",
                           {.sprite = sprites::rounded(),
                            .size = {0.72f, 0.3f},
                            .order = box_order + 1,
                            .border = 0.15f},
                           {0, -0.39f, 0});

                auto& rules = box.add<SmiliesBox>();
                // SmiliesBox::on_frame writes to this text without a check, so it must be set
                // here.
                rules.valueText =
                    look.add_child("Wanted", {0, -0.39f, 0}).add<Text>("", TextStyle{.size = 0.26f});
                rules.valueText->order = box_order + 3;
                rules.pressed.subscribe([&look, call] {
                    audio().play(call);
                    punch_scale(look, {0.15f, -0.2f, 0});
                });
                rules.collected.subscribe([&look, plop, last_frame = std::int64_t{}]() mutable {
                    constexpr int frames_between_plops = 2;
                    // After a plop on frame 10, frame 11 is silent and frame 12 may plop again.
                    // Skipped balls do not move last_frame, so a steady stream keeps plopping on
                    // every other frame. The count is unaffected, as enter_if_home raises it
                    // before this event.
                    if (game_time().frame() < last_frame + frames_between_plops) return;
                    last_frame = game_time().frame();
                    audio().play(plop);
                    punch_scale(look, {0.05f, 0.03f, 0}, 0.2f);
                });
            }};
}

/// The walls are thick, so that a ball which drifted out while sliding in is pressed back.
void add_tank(Object& root) {
    constexpr float thickness = 12;
    add_sprite(root, "Tank",
               {.sprite = load_sprite("emojibox/tank"), .size = tank.size() + 0.1f, .order = tank_order},
               Vec3(tank.centre(), 0));
    add_sprite(root, "Cabinet",
               {.sprite = load_sprite("emojibox/cabinet"), .size = {9, 15}, .order = cabinet_order});
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // Half the tank plus half the wall puts the wall's inner face on the tank's side: on the
        // right the centre is (4.9 + 12) / 2 = 8.45, and the wall runs from 2.45 to 14.45.
        root.add_child("Wall", Vec3(tank.centre() + side * (tank.size() + thickness) / 2.0f, 0))
            .add<Collider2D>({.shape = shape::Rectangle{Vec2{thickness}}});
    }
}

}  // namespace

void build(Object& root) {
    // A height of 9.3 about -0.08 spans -4.73 to 4.57, which takes in the foot of the boxes at
    // -4.38 and the top of the tank at 4.3.
    add_camera(root, {.target = {0, -0.08f, 0},
                      .orthographic = true,
                      .keeps_in_view = {5.5f, 9.3f},
                      .backdrop_bottom = palette::mist});
    add_tank(root);

    // The fields below must be filled before on_enable runs, since it clears BallParent, fills the
    // slots and sends in balls.
    auto& manager = root.add<SmiliesManager>();
    manager.MaximumSmilies = slot_count - 1;
    manager.SmileyObject = ball_template();
    manager.BallParent = root.add_child("Balls");
    const Sound call = call_sound(), plop = plop_sound();
    // Sprites and templates are stored by kind index; genBalls looks up its sprite by the same
    // number.
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        manager.SmiliesSprites[kind] = emoji(faces[kind]);
        manager.SmiliesCollectors.push_back(box_template(kind, manager.SmiliesSprites[kind], call, plop));
    }
    for (int slot = 0; slot < slot_count; ++slot) {
        // The integer division gives 2, so slots 0 to 4 stand at -2.04, -1.02, 0, 1.02 and 2.04.
        // An even slot_count would sit off centre.
        manager.ButtonsPos.emplace_back(
            root.add_child(fmt::format("Slot{}", slot),
                           {static_cast<float>(slot - slot_count / 2) * slot_pitch, shelf_height, 0}));
    }

    Object& hud = add_hud(root);
    add_hint(hud, {.caption = "Tap a box to call its faces",
                   .shows_hand = false,
                   .caption_height = screen().height() * 0.24f});
    Object& confetti = add_confetti(hud);
    manager.box_completed.subscribe([&confetti](Object&) { celebrate(confetti); });
}

}  // namespace games::emojibox
