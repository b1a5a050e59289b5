#pragma once

#include "engine/render/blend_shapes.hpp"
#include "games/common/item_row.hpp"

namespace games::squishyball {

/// Turns the ball slowly while it is enabled.
class squeezeRotate : public Behaviour {
public:
    void on_frame() override;
};

/// A ball of soft parts: the one under the finger dents, and the others bulge.
class squishyManager : public Behaviour {
public:
    static inline const ItemLocks locks{"squishycolor", 4, 10, &TavelSVManager::myboolforsquishyreward};
    static inline Ref<squishyManager> instance;
    static inline bool iscolorreward = false;

    /// Blend shape 0 of each is its squeeze shape.
    std::vector<Ref<BlendShapeRenderer>> squishyParts;
    /// Each plays while it is shown.
    std::vector<Ref<Object>> squeeshysound;
    Ref<Object> squishyBall;
    MaterialPtr squishyBallMaterial;
    std::vector<Colour> matcolors;
    /// Its width fills the screen.
    Ref<SpriteRenderer> sr;
    Ref<ItemRow> colour_buttons;
    /// In every frame of a squeeze, with the point that is pressed.
    Event<Vec3> squeezed;
    Event<> released;
    Event<int> colour_chosen;

    void firstcolor(int n);
    void firstcolorwithoutad(int n) { firstcolor(n); }
    /// Switches the ball's own turning on or off.
    void rotate();

    void picturerewardedbutton(int n);
    void givereward();
    void afterreward() { colour_buttons->afterreward(); }
    void norewardedvideos() { colour_buttons->norewardedvideos(); }

    void on_start() override;
    void on_frame() override;

private:
    void press(const Touch& touch);
    void squeeze(const RayHit& hit);
    void release();

    bool backtonormal = false;
    int colornumber = 0;
};

}  // namespace games::squishyball
