#pragma once

#include "games/common/game.hpp"

namespace games::cashgun {

inline const Vec2 bill_size{2.4f, 1.2f};

/// A bill lies in its xz plane, long side along x. Its material ripples it as it moves.
MeshPtr bill_mesh();
MaterialPtr bill_material();

/// Flings bills along its object's x axis for as long as that is active. Those in the air flutter on
/// down to the floor at y = 0, lie there a while, and shrink away.
class BillStream : public Behaviour {
public:
    MeshPtr mesh;
    MaterialPtr material;
    /// The parent of the bills.
    Ref<Object> air;
    float launch_speed = 1;

    void on_frame() override;

private:
    void on_enable() override { until_next_ = 0; }
    void fling();

    float until_next_ = 0;
};

}  // namespace games::cashgun
