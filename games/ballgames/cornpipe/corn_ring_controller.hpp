#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

/// The cutter ring: it climbs the pipe, closes while the screen is held, and cuts the kernel rings
/// that it passes while closed.
class CornRingController : public Behaviour {
public:
    static inline Ref<CornRingController> instance;
    static constexpr float climbing_speed = 6;

    /// Units a second.
    float speed = climbing_speed;
    Ref<Animator> cutterAnim;
    Ref<Object> cutter;
    Template breakEffectPrefab;
    Ref<Particles> cutParticles;
    /// Segment triggers to pass after the game opens before the ring starts extending the track.
    int ignorePipes = 2;
    int mySize = 0;
    /// The finger is down.
    bool isCutting = false;
    bool isBroken = false;
    bool lastPipeComplete = false;
    Ref<Body> myRB;

    void SpeedUp() { speed *= 5; }
    static bool IsPointerOverUIObject();

private:
    void on_create() override;
    void on_frame() override;
    void on_trigger_enter(Object& other) override;

    void pass_segment(Object& trigger);
};

}  // namespace games::cornpipe
