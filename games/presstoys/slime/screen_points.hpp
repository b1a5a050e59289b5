#pragma once

#include "games/common/game.hpp"

namespace games::slime {

struct screenPoints;

/// Pulls when it is stretched, and never pushes.
struct screenSpring {
    /// `OriginalPosition` ties a point to its own place of rest.
    enum screenSpringType { Right, Up, OriginalPosition, Max };

    screenPoints* Point1 = nullptr;
    screenPoints* Point2 = nullptr;
    screenSpringType SpringType = Right;
    float Stiffness = 0;
    float Damping = 0;
    float RestDistance = 0;

    void Init(screenPoints& point1, screenPoints& point2, screenSpringType springType, float stiffness,
              float damping, float restDistanceScalar);
    bool IsValid() const { return Point1 != nullptr; }
    void Reset() { Point1 = Point2 = nullptr; }
    void apply_force() const;

    /// Within 0.2% of the square root.
    static float SqrtFast(float z);
};

/// A mass point of the sheet. It has no time step: speeds are in units a frame.
struct screenPoints {
    /// The squared speed below which a point stops.
    static constexpr float s_MinVelocity = 0.000001f;

    std::array<screenSpring, screenSpring::Max> m_GridSpring;
    Vec3 Position, OriginalPosition, Velocity, Acceleration;
    /// `Color` follows `TargetColor`, which may fade back to `InitialColor`.
    Colour Color, InitialColor, TargetColor;
    float InverseMass = 0;
    /// The share of its speed that is left after the next step, and after each later one.
    float Damping = 0, DefaultDamping = 0;
    float LastForceTime = 0;
    bool Clamped = false;
    /// The decoration that rides on it, if any.
    Ref<Object> m_objEffect;

    screenPoints(Vec3 position, float mass, float velocityDamping, Colour color) {
        Initialization(position, mass, velocityDamping, color);
    }

    /// Leaves its springs, its clamp and its decoration as they are.
    void Initialization(Vec3 position, float mass, float velocityDamping, Colour color);
    void ConnectTo(screenPoints& other, screenSpring::screenSpringType springType, float stiffness,
                   float damping, float restDistanceScalar) {
        m_GridSpring[springType].Init(*this, other, springType, stiffness, damping, restDistanceScalar);
    }
    void ApplyForce(Vec3 force) { Acceleration += force * InverseMass; }
    void UpdateSprings();
    void UpdatePositionAndColor(bool colorRevertEnabled, float colorRevertDelay, float colorRevertSpeed);
    void AdjustPosition(Vec3 amount) {
        Position += amount;
        OriginalPosition += amount;
    }
};

}  // namespace games::slime
