#pragma once

#include "games/ballgames/penalty/shot.hpp"

namespace games::penalty {

/// Judges every shot from the kick on: a goal as soon as the ball is inside the goal box, or a
/// miss once it has been past the line outside the box, stopped advancing or drifted wide for a second.
class findgoal : public Behaviour {
public:
    static inline Ref<findgoal> share;
    static inline GoalEvent EventFinishShoot;

    /// A shot is being judged.
    bool _goalCheck = false;
    Ref<Object> _ball;
    /// Their x bound the box sideways, `_pointUp` its top, `_pointDown` the goal line, `_pointBack` its back.
    Ref<Object> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    Ref<MeshRenderer> _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
    Ref<MeshRenderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight;
    Ref<Object> _poleLeft, _poleRight;

    Area _poleArea = Area::None;
    Vec3 _contactPointWithPole{};
    Vec3 _posPrev{}, _posCur{};
    float _count1 = 0, _count2 = 0, _count3 = 0;
    float _distance = 10;

    void eventShoot();
    void hitPole(Area poleArea, Vec3 contactPoint);
    void reset() { _goalCheck = false; }
    void flashingHighScoreAreas();
    void onUpdateFlashing(float val);
    void completeFlashing();

    void on_create() override { share = this; }
    void on_start() override;
    void on_frame() override;

private:
    Area area_of(Vec3 position) const;
    std::vector<Ref<MeshRenderer>> effects() const {
        return {_effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight};
    }
};

/// On a post or the bar: tells the judge that the ball touched the frame.
class NetPole : public Behaviour {
public:
    Area _myPole = Area::None;
    Ref<AudioSource> polesound;

    void on_contact(const Contact& contact) override;
};

}  // namespace games::penalty
