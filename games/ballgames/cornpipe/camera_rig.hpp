#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

/// Keeps its distance from the target while a round runs.
class CameraFollow : public Behaviour {
public:
    Ref<Object> target;
    Vec3 offset{};

private:
    void on_create() override;
    void on_late_frame() override;
};

/// Shakes the camera for a while, less and less.
class CameraShake : public Behaviour {
public:
    static inline Ref<CameraShake> instance;

    Ref<Object> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos{};

    void Shake(float duration) { shakeDuration = duration; }

private:
    void on_create() override;
    void on_enable() override;
    void on_frame() override;
};

/// The cutter bursting into pieces, with a long shake.
class BreakEffect : public Behaviour {
public:
    float explosionForce = 100;
    std::vector<Ref<Body>> cutterPieces;

private:
    void on_create() override;
};

}  // namespace games::cornpipe
