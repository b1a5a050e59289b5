#pragma once

#include "games/common/game.hpp"

namespace games::kaleidoscope {

/// Folds what its object's camera sees into wedges.
class Mirror : public Behaviour {
public:
    /// Degrees a second, added to `_offset` and `_roll`.
    float ChangeSpeedoffset = 0;
    float ChangeSpeedRotation = 0;
    /// The number of wedges.
    int _repeat = 1;
    /// The angles at which the wedge lies on the picture, and the pattern on the screen.
    float _offset = 0;
    float _roll = 0;
    bool _symmetry = false;
    /// An image effect that takes "_Divisor", "_Offset" and "_Roll" in radians, and "SYMMETRY_ON".
    std::string_view _shader;

    void on_frame() override;
    void on_late_frame() override;

private:
    MaterialPtr _material;
};

}  // namespace games::kaleidoscope
