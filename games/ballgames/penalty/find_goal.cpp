/*
 * Samples the ball once a frame while a shot is live and ends it with one EventFinishShoot: a goal
 * with its area, or a miss with Area::None. `_goalCheck` gates the judging: eventShoot opens it
 * and the verdict closes it. NetPole writes a touch of the frame into the shared findgoal, where
 * it takes precedence over the target boxes. The flashing methods handle the highlight meshes
 * apart from the judging.
 */
#include "games/ballgames/penalty/find_goal.hpp"

#include "games/ballgames/penalty/keeper.hpp"
#include "games/ballgames/penalty/kick.hpp"
#include "games/ballgames/penalty/rounds.hpp"

namespace games::penalty {
namespace {

constexpr float decision_seconds = 1;
constexpr float highlight_alpha = 50.0f / 255;

}  // namespace

void findgoal::on_start() {
    _ball = Kick::share->_ball->object();
    Kick::EventShoot.subscribe(*this, [this] { eventShoot(); });
}

void findgoal::eventShoot() {
    _count1 = _count2 = _count3 = 0;
    _goalCheck = true;
    _poleArea = Area::None;
    // Both start at the kick spot, so the first frame does not measure progress from where the
    // last shot ended.
    _posCur = _posPrev = _ball->position();
}

void findgoal::hitPole(Area poleArea, Vec3 contactPoint) {
    if (!_goalCheck) return;
    _poleArea = poleArea;
    _contactPointWithPole = contactPoint;
}

Area findgoal::area_of(Vec3 position) const {
    // The first box that holds the ball wins, so a point in both Top and CornerLeft counts as Top.
    // Unset boxes are skipped.
    const std::pair<Area, const Ref<MeshRenderer>*> boxes[] = {{Area::Top, &_areaTop},
                                                               {Area::Left, &_areaLeft},
                                                               {Area::Right, &_areaRight},
                                                               {Area::CornerLeft, &_areaCornerLeft},
                                                               {Area::CornerRight, &_areaCornerRight}};
    for (const auto& [area, box] : boxes) {
        if (*box && (*box)->bounds().contains(position)) return area;
    }
    return Area::Normal;
}

void findgoal::on_frame() {
    if (!_goalCheck) return;
    _posPrev = _posCur;
    _posCur = _ball->position();
    const Vec3 at = _posCur;
    float* grown = nullptr;
    if (at.z >= _pointDown->position().z) {
        const bool inside = at.z <= _pointBack->position().z && _pointLeft->position().x < at.x &&
                            at.x < _pointRight->position().x && 0 < at.y && at.y < _pointUp->position().y;
        if (inside) {
            // Closed before the event goes out, so a handler that starts a new shot does not have
            // its gate shut again afterwards.
            _goalCheck = false;
            _count1 = 0;
            // After a touch of the frame the part touched is in `_poleArea`; the boxes are not asked.
            EventFinishShoot.raise(true, _poleArea == Area::None ? area_of(at) : _poleArea);
            return;
        }
        // This timer is not cleared if the ball bounces back over the line, so separate spells
        // behind it add up.
        _count1 += game_time().delta();
        grown = &_count1;
    } else if (at.z > _posPrev.z) {
        _distance = 10;
        _count2 = 0;
        // The slower the ball, the narrower the corridor: at x 5 with a squared speed of 1.5 the
        // limit is 4, so moving further out counts as drifting.
        const float speed_squared = squared_length(Kick::share->_ball->velocity);
        if (speed_squared < 0.3f)
            _distance = 0;
        else if (speed_squared < 2)
            _distance = 4;
        const bool drifting =
            std::abs(at.x) > _distance && (std::abs(at.x) > std::abs(_posPrev.x) || speed_squared < 0.3f);
        if (!drifting) {
            _count3 = 0;
            return;
        }
        _count3 += game_time().delta();
        grown = &_count3;
    } else {
        _count2 += game_time().delta();
        grown = &_count2;
    }
    // Each path that gets here has set `grown`; the others have returned.
    if (*grown > decision_seconds) {
        _goalCheck = false;
        EventFinishShoot.raise(false, Area::None);
    }
}

void findgoal::flashingHighScoreAreas() {
    for (const Ref<MeshRenderer>& effect : effects()) {
        if (effect) effect->object().set_active(true);
    }
    for (const Ref<MeshRenderer>* effect : {&_effectTop, &_effectCornerLeft}) {
        if (*effect) (*effect)->own_material().colour.a = highlight_alpha;
    }
}

void findgoal::onUpdateFlashing(float val) {
    if (_effectTop) _effectTop->own_material().colour.a = val;
    if (_effectCornerLeft) _effectCornerLeft->own_material().colour.a = highlight_alpha;
}

void findgoal::completeFlashing() {
    for (const Ref<MeshRenderer>& effect : effects()) {
        if (effect) effect->object().set_active(false);
    }
}

void NetPole::on_contact(const Contact& contact) {
    if (contact.other.tag != "Ball") return;
    // The last part touched during a shot replaces earlier ones.
    if (findgoal::share && findgoal::share->_goalCheck) {
        findgoal::share->_poleArea = _myPole;
        findgoal::share->_contactPointWithPole = contact.point();
    }
    if (SoccerBall_Manager::instance && polesound) polesound->play();
    // Zero cancels the hand reach in GetHitWeight, so he stops stretching for a ball that has
    // changed course.
    if (KeeperController::share) KeeperController::share->_isTouchedTheBall = 0;
}

}  // namespace games::penalty
