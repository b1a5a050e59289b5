/*
 * Builds the playing scene and wires its parts together through the manager. The manager is
 * created first; the study, shot point, ball template, basket and controls are then attached to it
 * or fill in its references. During play its events and the trigger's lead back here: pressing and
 * throwing a ball play sounds, a goal makes the basket bounce and sparkle, and an emptied basket
 * sets off sparkles and confetti. Positions rest on the desk and rug heights that the study
 * shares.
 */
#include "games/ballgames/papertoss/scene.hpp"

#include "games/ballgames/papertoss/sounds.hpp"
#include "games/ballgames/papertoss/study.hpp"
#include "games/ballgames/papertoss/toss_manager.hpp"
#include "games/common/hud.hpp"
#include "games/common/throwing.hpp"
#include "games/common/view.hpp"

namespace games::papertoss {
namespace {

// Sizes the mesh, the body, the shadow and the height of the shot point alike, so the ball still
// sits on the desk if it changes.
constexpr float ball_radius = 0.28f;
/// Where a brisk flick comes down.
const Vec3 basket_place{0, 0, 6.9f};
constexpr float basket_height = 2.5f, base_radius = 0.98f, mouth_radius = 1.28f;

// Dents a unit sphere with noise and then scales it to ball_radius. The variant moves the noise
// field, so the same number gives the same ball again.
MeshData crumpled_ball(int variant) {
    const Vec2 seed{static_cast<float>(variant) * 17.3f, 5.1f};
    MeshData ball = solids::sphere(1, 18).deform([seed](Vec3 point) {
        // Folds z into x and y so that flat noise can cover a solid shape; a different shift gives
        // a pattern unrelated to the others.
        const auto crease = [&](float scale, float shift) {
            return noise(Vec2{point.x + point.z * 0.7f, point.y - point.z * 0.6f} * scale + seed + shift);
        };
        const Vec3 slip{crease(3.1f, 40), crease(3.1f, 60), crease(3.1f, 80)};
        // The absolute value makes sharp ridges where the noise crosses zero: there the factor is
        // 1.2, and at 0.4 on either side it drops to 1.0. Finer noise and a sideways slip break up
        // the roundness.
        return (point * (1.2f - 0.5f * std::abs(crease(1.7f, 0)) + 0.13f * crease(4.6f, 20)) + slip * 0.13f) *
               ball_radius;
    });
    for (Vertex& vertex : ball.vertices) {
        // The texture repeats once per 0.125 units of height plus distance from the centre, so the
        // ruled lines bend wherever the paper is dented.
        vertex.uv = Vec2{0, vertex.position.y + glm::length(vertex.position)} * 8.0f;
        vertex.occlusion =
            blend(0.78f, 1.0f, smooth_step(0.85f, 1.1f, glm::length(vertex.position) / ball_radius));
    }
    // Paper passes light, so its folds show as a pale lilac rather than as dark shade.
    ball.facet();
    // Indices are taken six at a time, so two successive triangles share one shade. Squaring keeps
    // the faces mostly pale: a depth of 0.5 gives only a quarter of the lilac.
    for (std::size_t i = 0; i < ball.indices.size(); ++i) {
        const float depth = hash01(static_cast<int>(i / 6), variant);
        ball.vertices[ball.indices[i]].colour = blend(palette::white, rgb(0xDDD8F4), depth * depth);
    }
    return ball;
}

TexturePtr ruled_paper() {
    const auto colour_at = [](Vec2 uv) { return uv.y < 0.07f ? rgb(0xC4DDF8) : palette::white; };
    return std::make_shared<Texture>(Bitmap::painted({4, 32}, colour_at), TextureDef{.repeats = true});
}

// The meshes, paper and sound are made once and captured, so a new ball only picks among them
// instead of building its own.
Template ball_template() {
    constexpr int variants = 4;
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < variants; ++i) meshes.push_back(make_mesh(crumpled_ball(i)));
    const MaterialPtr paper = make_material({.roughness = 0.75f, .softness = 0.5f, .texture = ruled_paper()});
    return {"Ball", [meshes, paper, rustle = rustle_sound()](Object& ball) {
                // White fills three of the five places, which makes the tinted balls the rarer
                // ones.
                constexpr Colour tints[] = {palette::white, palette::white, palette::white, rgb(0xD6ECFF),
                                            rgb(0xFFDCE6)};
                // Continuous collision keeps a fast ball from passing through the thin staves
                // between two physics steps.
                ball.add<Body>({.mass = 0.7f, .drag = 0.85f, .angular_drag = 1.2f, .is_continuous = true});
                MeshRenderer& model =
                    throwing::dress_ball(ball, ball_radius, decoration_rng().pick(meshes), paper);
                model.tint = decoration_rng().pick(tints);
                model.glow = 0.1f;
                model.object().set_local_rotation(decoration_rng().rotation());
                ball.add<throwing::KnockSound>(rustle, 6);
                // The shadow first falls on the desk; build() lowers its plane to the rug when the
                // ball is thrown.
                ball.add<ContactShadow>(ball_radius * 1.4f, Plane{axis::up, {0, desk_height, 0}});
            }};
}

// A point on the sloping side, used by both the weave and the colliders so that they agree.
// Halfway up, at 1.25, the radius is 1.13.
Vec3 basket_side(float degrees, float height) {
    const Vec2 around = direction_at(degrees) * blend(base_radius, mouth_radius, height / basket_height);
    return {around.x, height, around.y};
}

/// An open weave, so that the paper shows as it piles up.
MeshData basket_mesh() {
    constexpr float strands = 18, twist = 60, steps = 6;
    MeshData basket = solids::torus(mouth_radius, 0.11f, 48, 12).move({0, basket_height, 0});
    basket.append(solids::lathe({{0, 0},
                                 {base_radius, 0},
                                 {base_radius + 0.07f, 0.08f},
                                 {base_radius + 0.11f, 0.4f},
                                 {base_radius + 0.05f, 0.47f},
                                 {base_radius - 0.02f, 0.4f},
                                 {base_radius - 0.06f, 0.12f},
                                 {0, 0.12f}},
                                40));
    // Strands start 20 degrees apart, and each is drawn twice, twisting 60 degrees one way and
    // then the other, so 36 tubes cross into a lattice.
    for (float strand = 0; strand < strands; ++strand) {
        for (const float turn : {-twist, twist}) {
            std::vector<Vec3> path;
            for (float step = 0; step <= steps; ++step)
                path.push_back(basket_side(strand * 360 / strands + turn * step / steps,
                                           blend(0.4f, basket_height, step / steps)));
            basket.append(solids::tube(path, 0.045f, 6));
        }
    }
    return basket.occlude_base(0.3f);
}

// A ring of 14 flat boxes stands in for the hollow side, leaving the mouth open. At the top they
// are about 0.58 apart and 0.6 wide, so neighbours overlap and leave no gap for a ball.
void add_basket_walls(Object& basket) {
    constexpr float staves = 14, thickness = 0.12f;
    basket.add<Collider>({.shape = shape::Cylinder{base_radius, 0.24f}});
    for (float stave = 0; stave < staves; ++stave) {
        const Vec3 foot = basket_side(stave * 360 / staves, 0),
                   top = basket_side(stave * 360 / staves, basket_height + 0.08f);
        const Vec3 along = unit(top - foot);
        // Taking away the part of the foot that runs along the stave leaves the outward direction
        // square to it. The box therefore has its thickness across the wall and its length up the
        // slope.
        basket.add_child("Stave", (foot + top) / 2.0f)
            .set_local_rotation(look_rotation(unit(foot - along * glm::dot(foot, along)), along))
            .add<Collider>({.shape = shape::Box{{0.6f, glm::distance(foot, top), thickness}},
                            .friction = 0.2f,
                            .bounce = 0.15f});
    }
}

/// It crouches and whirls, and springs up empty a second in.
Clip emptying(Object& whirl, const Sound& whirr) {
    Clip clip(2);
    // Three whole turns in all, so the basket ends facing as it began. The manager starts the clip
    // 0.5 seconds after the filling goal and removes the paper at 1.5, which is the top speed of
    // the spin and the start of the hop.
    clip.rotation(whirl, {{0, {}}, {1, {0, 540, 0}, Ease::InCubic}, {1.9f, {0, 1080, 0}, Ease::OutCubic}})
        .scale(whirl, {{0, Vec3{1}},
                       {0.9f, {1.16f, 0.86f, 1.16f}},
                       {1.1f, {0.88f, 1.16f, 0.88f}},
                       {1.45f, Vec3{1}},
                       {1.58f, {1.1f, 0.9f, 1.1f}},
                       {1.95f, Vec3{1}, Ease::OutBack}})
        .position(whirl, {{1, {}}, {1.25f, {0, 0.9f, 0}, Ease::OutQuad}, {1.5f, {}, Ease::InQuad}})
        .event(0.02f, [whirr] { audio().play(whirr); });
    return clip;
}

TossTrigger& add_basket(Object& root, TossManager& manager) {
    Object& basket = root.add_child("Basket", basket_place);
    add_basket_walls(basket);
    basket.add<ContactShadow>(1.7f, Plane{axis::up, {0, rug_height, 0}});
    // The collected balls hang from the basket itself and not from the whirling part, so the
    // animation does not spin or stretch them.
    manager.papercontainer = basket.add_child("Collected");
    for (std::size_t i = 0; i < manager.BasketMaterials.size(); ++i)
        manager.BasketMaterials[i] =
            make_material({.colour = palette::rainbow[i], .roughness = 0.2f, .softness = 1});
    // The clip moves this node while a goal's punch scales the body below it, so the two do not
    // overwrite each other's scale. The colliders and the trigger stay still outside it.
    Object& whirl = basket.add_child("Whirl");
    Object& body = add_model(whirl, "BasketBody", basket_mesh(), manager.BasketMaterials[0]);
    manager.BasketBody = body.get<MeshRenderer>();
    manager.basket = whirl.add<Animator>(emptying(whirl, whirr_sound()));
    // Stays off until playAnim enables it, or the basket would whirl at the start.
    manager.basket->set_enabled(false);

    // Out of reach of a ball on the rim or against the outside, but not of one on top of the pile.
    Object& inside = basket.add_child("Inside", {0, basket_height / 2, 0});
    // Reaches from 0.25 to 2.25 above the floor, a quarter below the rim, and stays 0.28 inside
    // the base radius.
    inside.add<Collider>({.shape = shape::Cylinder{0.7f, basket_height - 0.5f}, .is_trigger = true});
    auto& trigger = inside.add<TossTrigger>();
    auto& sparkle = basket.add_child("Sparkle", {0, basket_height + 0.2f, 0}).add<Particles>(twinkles(0.55f));
    trigger.scored.subscribe(body, [&body, &sparkle, chime = chime_sound()] {
        punch_scale(body, {0.04f, -0.05f, 0.04f});
        sparkle.emit(12);
        audio().play(chime);
    });
    manager.emptied.subscribe(sparkle, [&sparkle] { sparkle.emit(50); });
    return trigger;
}

void add_controls(Object& root, TossManager& manager, TossTrigger& trigger) {
    Object& hud = add_hud(root);
    auto& score = hud.add<ScoreToss>();
    score.TossTriggerPoint = trigger;
    score.textScore = add_counter(hud, "Score", portrait(basket_mesh, {.tint = palette::coral}));
    kit::add_icon_button(hud, "Reset", {.anchor = anchor::bottom_right, .at = {-110, 110}},
                         kit::Icon::Restart, action(score, &ScoreToss::PushedResetButton));
    throwing::add_flick_hint(hud, manager, "Flick it into the basket", 90);
    Object& confetti = add_confetti(hud);
    manager.emptied.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    auto& manager = root.add<TossManager>();
    manager.cameraForShooter = add_camera(root, {.target = {0, 2.1f, 6.6f},
                                                 .pitch = 22,
                                                 .distance = 12,
                                                 .keeps_in_view = {6.4f, 10.4f},
                                                 .top_margin = 60});
    add_light(
        root,
        {.towards = {-0.46f, 0.74f, -0.5f}, .intensity = 1.05f, .reach = 8.5f, .shadow_softness = 0.016f},
        {0, 2, 4.5f});
    add_study(root, basket_place);
    throwing::add_shot_point(root, manager, {0, desk_height + ball_radius, 0}, ball_radius);
    manager.ballPrefab = ball_template();
    manager.ball_pressed.subscribe([scrunch = scrunch_sound()](Object&) { audio().play(scrunch); });
    manager.ball_thrown.subscribe([whoosh = throwing::whoosh_sound(1300)](Object& ball) {
        audio().play(whoosh);
        // Once thrown, the ball has left the desk, so its shadow belongs at rug height.
        ball.get<ContactShadow>().floor.point.y = rug_height;
    });
    // The basket is built while the arguments are worked out, so its trigger and the manager's
    // references exist before the controls use them.
    add_controls(root, manager, add_basket(root, manager));
}

}  // namespace games::papertoss
