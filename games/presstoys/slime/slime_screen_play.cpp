// What the player does to the sheet: pushing it, decorating it and unlocking its presets.
#include "games/presstoys/slime/main_controller.hpp"
#include "games/presstoys/slime/slime_screen.hpp"

namespace games::slime {
namespace {

/// A finger pushes no point deeper than this.
constexpr float deepest_push = 2;
constexpr float damping_under_finger = 0.6f, tint_strength = 7;
constexpr float least_direction = 0.00001f;

constexpr int effect_draws = 30;
constexpr float effect_lift = 0.2f;
constexpr std::array effect_colors{"#1E92E55A", "#898A5E5A", "#8910575A"};

/// A strong tint overshoots its colour, but stays a colour.
Colour tinted(Colour from, Colour to, float amount) {
    // At a weight of 0.42 the amount is 2.94, so a channel going from 0.2 to 0.9 would reach 2.26
    // and is held at 1. Alpha stays that of the old colour.
    const Vec4 mixed = glm::clamp(glm::mix(from.vector(), to.vector(), amount), 0.0f, 1.0f);
    return {mixed.r, mixed.g, mixed.b, from.a};
}

}  // namespace

// Pushes the points whose squared distance from the finger is below radius, measured in the
// sheet's own space. The weight equals radius right under the finger and fades to 0 at its reach:
// a radius of 0.42 reaches about 0.65, and a gap of 0.5 leaves 0.42 - 0.25 = 0.17.
void slimeScreen::AddScreenForce(Vec3 curPosition, Vec3 prePosition, float force, float radius, Colour color,
                                 bool hasColor) {
    const Vec2 finger(object().to_local(curPosition));
    const Vec2 way_back = Vec2(object().to_local(prePosition)) - finger;
    for (screenPoints& each : screenPointsInstance) {
        const Vec2 gap = finger - Vec2(each.Position);
        const float weight = radius - glm::dot(gap, gap);
        if (weight <= 0) continue;

        // Only the direction counts, since it is normalised below: the faster the finger, the more
        // the push goes sideways and the less it goes deep. The controller's negative force turns
        // both parts round.
        const Vec3 way(way_back, std::abs(each.Position.z) > deepest_push ? 0 : -weight);
        const float length = glm::length(way);
        // A still finger over a point that is already too deep leaves no direction, and the length
        // to divide by would be 0.
        if (length > least_direction) each.ApplyForce(way / length * weight * force);
        each.Damping *= damping_under_finger;
        each.LastForceTime = game_time().now();
        if (hasColor) each.TargetColor = tinted(each.TargetColor, color, weight * tint_strength);
    }
}

void slimeScreen::GiveEffect(int nIndex, bool fFull) {
    destroy(effect_holder_);
    for (screenPoints& each : screenPointsInstance) each.m_objEffect = nullptr;
    if (nIndex < 0) return;

    effect_holder_ = object().top().add_child("Effect");
    const int first_row = fFull ? 0 : built_size_.y / 3;
    // Decorations of one tint share a material, and so a draw call.
    std::array<MaterialPtr, effect_colors.size()> looks;
    std::size_t tint = 0;
    for (int i = 0; i < effect_draws; ++i) {
        const int column = rng().below(built_size_.x);
        screenPoints& bearer = point(column, rng().integer(first_row, built_size_.y));
        // Draws that hit a taken point are lost, so there can be fewer than 30 decorations.
        if (bearer.m_objEffect) continue;

        bearer.m_objEffect = instantiate(effect, effect_holder_.get());
        MaterialPtr& material = bearer.m_objEffect->get<MeshRenderer>().material;
        tint = (tint + 1) % looks.size();
        if (!looks[tint]) {
            looks[tint] = make_material(*material);
            looks[tint]->texture = textureswitheffects.at(nIndex);
            looks[tint]->set("_TintColor", parse_colour(effect_colors[tint])->vector());
        }
        material = looks[tint];
    }
}

// Runs after the mesh update, because it reads the vertices. Their positions are used as they
// stand, relative to the holder, so the sheet's own depth and flattening do not apply.
void slimeScreen::place_effects() {
    for (std::size_t i = 0; i < screenPointsInstance.size(); ++i) {
        Object* rider = screenPointsInstance[i].m_objEffect.get();
        if (!rider) continue;
        const Vertex& vertex = meshToChange->data().vertices[i];
        rider->set_local_position(vertex.position - axis::forward * effect_lift);
        rider->set_rotation(look_rotation(-vertex.normal));
    }
}

void slimeScreen::slimerewardedbutton(int slimeno) {
    slimenumber = slimeno;
    ask_for_reward(isslimereward);
}

void slimeScreen::givereward() {
    locks.unlock(slimenumber);
    afterreward();
    // The list begins with the first locked preset: if first_locked is 4, preset 6 has the lock at
    // index 2. The lock's parent is the object that carries the slimeButton.
    const Object& lock = *preset_buttons->rewardedbuttons.at(slimenumber - locks.first_locked);
    lock.parent()->get<slimeButton>().ButtonFunction();
}

}  // namespace games::slime
