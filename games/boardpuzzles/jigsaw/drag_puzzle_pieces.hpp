#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// Picks up a loose body under one finger, pulls it along, and throws it on the lift.
class DragPuzzlePieces : public Behaviour {
public:
    bool follow = false;
    float lerpSpeed = 0.3f, throwForce = 8, maxThrowForce = 20;
    bool downInput = false, upInput = false, giveInput = false;
    /// On the screen, with z 0.
    Vec3 inputPosition{};
    Ref<Camera> shatterPuzzleCamera;
    LayerMask layerMask = all_layers, layerMaskCancel = 0;
    /// A finger that strays over something of `layerMaskCancel` throws what it holds.
    bool canCancel = false;
    Vec3 dragPosition{};
    Ref<Body> myRigid;

    void on_frame() override;
    void on_step() override;

private:
    std::optional<RayHit> ray(LayerMask layers) const;
    void throw_body();
};

}  // namespace games::jigsaw
