/*
 * Moves the mass points by one step a frame. Springs first add their forces to the Acceleration of
 * the points they tie; then each point that is not clamped turns that sum into speed and position
 * and clears it. The springs have to act before any point moves, or later ones would measure a
 * half-moved sheet.
 */
#include "games/presstoys/slime/screen_points.hpp"

#include <bit>

namespace games::slime {
namespace {

constexpr float colour_speed = 0.1f;

}  // namespace

// Measured between places of rest, so springs rebuilt on a dented sheet get the same length.
// Neighbours 0.1 apart with a scalar of 0.8 rest at 0.08 and so pull even in a flat sheet; an
// anchor ties a point to itself and rests at 0.
void screenSpring::Init(screenPoints& point1, screenPoints& point2, screenSpringType springType,
                        float stiffness, float damping, float restDistanceScalar) {
    const float distance = glm::distance(point1.OriginalPosition, point2.OriginalPosition);
    *this = {&point1, &point2, springType, stiffness, damping, distance * restDistanceScalar};
}

void screenSpring::apply_force() const {
    const bool is_anchor = SpringType == OriginalPosition;
    const Vec3 span = (is_anchor ? Point1->OriginalPosition : Point1->Position) - Point2->Position;
    const float squared = squared_length(span);
    if (squared <= RestDistance * RestDistance) return;

    const float length = SqrtFast(squared);
    const Vec3 pull = length > 0 ? span * ((length - RestDistance) / length * Stiffness) : Vec3{};
    const Vec3 force = pull - (Point2->Velocity - (is_anchor ? Vec3{} : Point1->Velocity)) * Damping;
    Point2->ApplyForce(force);
    if (!is_anchor) Point1->ApplyForce(-force);
}

// The shifted bits give a rough 1 / sqrt(z), one Newton step sharpens it, and multiplied by z it
// is the root. z must not be negative.
float screenSpring::SqrtFast(float z) {
    constexpr std::int32_t first_guess = 0x5F375A86;
    const auto inverse = std::bit_cast<float>(first_guess - (std::bit_cast<std::int32_t>(z) >> 1));
    return z == 0 ? 0 : z * (inverse * (1.5f - 0.5f * z * inverse * inverse));
}

void screenPoints::Initialization(Vec3 position, float mass, float velocityDamping, Colour color) {
    Position = OriginalPosition = position;
    Color = InitialColor = TargetColor = color;
    // Without a mass InverseMass keeps its value, which is 0 in a new point, so forces cannot move
    // it.
    if (mass > 0) InverseMass = 1 / mass;
    Damping = DefaultDamping = velocityDamping;
    Velocity = Acceleration = {};
}

void screenPoints::UpdateSprings() {
    for (const screenSpring& spring : m_GridSpring) {
        if (spring.IsValid()) spring.apply_force();
    }
}

void screenPoints::UpdatePositionAndColor(bool colorRevertEnabled, float colorRevertDelay,
                                          float colorRevertSpeed) {
    if (!Clamped) {
        Velocity += std::exchange(Acceleration, {});
        Position += Velocity;
        if (squared_length(Velocity) < s_MinVelocity) Velocity = {};
        // A finger lowers Damping for one step only; the exchange brings the default back.
        Velocity *= std::exchange(Damping, DefaultDamping);
    }
    if (colorRevertEnabled && game_time().now() - LastForceTime > colorRevertDelay)
        TargetColor = blend(TargetColor, InitialColor, colorRevertSpeed);
    if (Color != TargetColor) Color = blend(Color, TargetColor, colour_speed);
}

}  // namespace games::slime
