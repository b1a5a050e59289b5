#include "games/ballgames/penalty/keeper_moves.hpp"

#include "games/ballgames/penalty/find_goal.hpp"

namespace games::penalty {
namespace {

constexpr float dive_seconds = 0.9f, centre_save_seconds = 1.2f, landing_seconds = 2.1f;
constexpr float idle_seconds = 2.4f, step_seconds = 0.36f;
/// How quickly he sinks into his crouch, and rises from it, a second.
constexpr float setting_rate = 7;

// ----- Poses -----

/// Every bone's local angles, and where the hips are.
struct Pose {
    Vec3 hips_at{0, keeper_hip_height, 0};
    Vec3 hips{}, spine{}, chest{}, head{};
    Vec3 arm_left{}, elbow_left{}, hand_left{}, arm_right{}, elbow_right{}, hand_right{};
    Vec3 thigh_left{}, shin_left{}, foot_left{}, thigh_right{}, shin_right{}, foot_right{};

    /// The leg on his own side `side` (+1 along his x), and the other one.
    Vec3& thigh(float side) { return side > 0 ? thigh_right : thigh_left; }
    Vec3& shin(float side) { return side > 0 ? shin_right : shin_left; }
    Vec3& foot(float side) { return side > 0 ? foot_right : foot_left; }
    Vec3& arm(float side) { return side > 0 ? arm_right : arm_left; }
    Vec3& elbow(float side) { return side > 0 ? elbow_right : elbow_left; }
};

/// Feet wide, knees soft, gloves low in front: waiting for the kicker, his weight on the side
/// `lean` (-1..1), and `bob` (0..1) down on his knees.
Pose waiting(float lean, float bob) {
    Pose pose;
    // The pelvis tips as it moves over, which keeps both boots where they stand.
    pose.hips_at = {lean * 0.04f, keeper_hip_height - 0.08f - bob * 0.025f, 0};
    pose.hips = {0, lean * 5, -lean * 3};
    pose.spine = {13 + bob * 3, -lean * 4, lean * 4};
    pose.chest = {3, 0, 0};
    pose.head = {-12 - bob * 2, lean * 2, -lean * 2};
    pose.arm_left = {-26 - bob * 4, 0, -22 - lean * 3};
    pose.arm_right = {-26 - bob * 4, 0, 22 - lean * 3};
    pose.elbow_left = pose.elbow_right = {-50 - bob * 6, 0, 0};
    pose.hand_left = pose.hand_right = {-10, 0, 0};
    pose.thigh_left = {-24 - bob * 4 - std::max(0.0f, -lean) * 5, 0, -10};
    pose.thigh_right = {-24 - bob * 4 - std::max(0.0f, lean) * 5, 0, 10};
    pose.shin_left = {38 + bob * 7 + std::max(0.0f, -lean) * 9, 0, 0};
    pose.shin_right = {38 + bob * 7 + std::max(0.0f, lean) * 9, 0, 0};
    pose.foot_left = {-pose.thigh_left.x - pose.shin_left.x, 0, 0};
    pose.foot_right = {-pose.thigh_right.x - pose.shin_right.x, 0, 0};
    return pose;
}

/// Low in his crouch, on the balls of his feet, gloves open and forward: the kick is coming.
Pose braced(float bob = 0) {
    Pose pose;
    pose.hips_at = {0, 0.72f - bob * 0.025f, -0.04f};
    pose.spine = {26 + bob * 2, 0, 0};
    pose.chest = {6, 0, 0};
    pose.head = {-30, 0, 0};
    pose.arm_left = {-48, 0, -36 - bob * 4};
    pose.arm_right = {-48, 0, 36 + bob * 4};
    pose.elbow_left = pose.elbow_right = {-34, 0, 0};
    pose.hand_left = pose.hand_right = {-18, 0, 0};
    pose.thigh_left = {-46 - bob * 3, 0, -17};
    pose.thigh_right = {-46 - bob * 3, 0, 17};
    pose.shin_left = pose.shin_right = {80 + bob * 5, 0, 0};
    pose.foot_left = pose.foot_right = {-34 - bob * 2, 0, 0};
    return pose;
}

/// Both arms from low in front to over his head towards the side `side`, by `amount`.
void lift_arms(Pose& pose, float side, float high, float amount) {
    const float lift = 150 + 20 * high;
    pose.arm_left = {-20 * (1 - amount), 0,
                     -lift * amount - 25 * (1 - amount) + (side < 0 ? -10 : 12) * amount};
    pose.arm_right = {-20 * (1 - amount), 0,
                      lift * amount + 25 * (1 - amount) + (side > 0 ? 10 : -12) * amount};
    pose.elbow_left = pose.elbow_right = {-50 * (1 - amount) - 8, 0, 0};
    pose.hand_left = pose.hand_right = {};
}

/// How far over he rolls at the height of a dive.
float dive_roll(float side, float far, float high) {
    return -side * (40 + 35 * far - 10 * high);
}

float dive_reach(float far) {
    return 0.3f + 0.75f * far;
}

// The dive towards the keeper's own side `side`, `far` and `high` each 0..1, in its moments.

/// He drops his weight onto the foot on that side,
Pose loading(float side, float far, float high) {
    Pose pose = braced();
    pose.hips_at = {side * 0.14f, 0.66f + 0.05f * high, -0.02f};
    pose.hips = {0, side * 6, dive_roll(side, far, high) * 0.15f};
    pose.spine = {20, side * 4, -side * 5};
    pose.head = {-24, 0, side * 4};
    // Over the planted foot, the near leg stands straighter under him and the far one spreads.
    pose.thigh(side) = {-52, 0, side * 12};
    pose.shin(side) = {92, 0, 0};
    pose.foot(side) = {-40, 0, 0};
    pose.thigh(-side) = {-30, 0, -side * 18};
    pose.shin(-side) = {58, 0, 0};
    pose.foot(-side) = {-28, 0, 0};
    // The gloves drop as he winds up to throw them at the ball.
    lift_arms(pose, side, high, 0.2f);
    pose.arm_left.x = pose.arm_right.x = -45;
    return pose;
}

/// drives off it with the far knee swinging up and his arms thrown towards the ball,
Pose pushing_off(float side, float far, float high) {
    Pose pose = braced();
    const float roll = dive_roll(side, far, high);
    pose.hips_at = {side * dive_reach(far) * 0.5f, 0.72f + 0.4f * high, 0};
    pose.hips = {-4, side * 4, roll * 0.6f};
    pose.spine = {8, 0, roll * 0.14f};
    pose.chest = {2, 0, 0};
    pose.head = {-10, 0, roll * 0.16f};
    pose.thigh(side) = {-6, 0, side * 12};
    pose.shin(side) = {10, 0, 0};
    pose.foot(side) = {32, 0, 0};
    // The far knee drives up across him, towards the ball.
    pose.thigh(-side) = {-34, 0, side * 48};
    pose.shin(-side) = {72, 0, 0};
    pose.foot(-side) = {10, 0, 0};
    lift_arms(pose, side, high, 0.8f);
    return pose;
}

/// flies at full stretch, its reach the one the clone measures,
Pose stretched(float side, float far, float high) {
    Pose pose = braced();
    const float roll = dive_roll(side, far, high);
    pose.hips_at = {side * dive_reach(far), 0.5f + 0.75f * high, 0};
    pose.hips = {-8, 0, roll};
    pose.spine = {4, 0, roll * 0.18f};
    pose.chest = {};
    pose.head = {-6, 0, roll * 0.2f};
    pose.thigh_left = {-10, 0, -14 + side * 10};
    pose.thigh_right = {-10, 0, 14 + side * 10};
    pose.shin_left = {25 + (side < 0 ? 20 : 0), 0, 0};
    pose.shin_right = {25 + (side > 0 ? 20 : 0), 0, 0};
    pose.foot_left = pose.foot_right = {20, 0, 0};
    lift_arms(pose, side, high, 1);
    return pose;
}

/// and comes down on his side, `settle` from the landing to lying still.
Pose landed(float side, float far, float high, float settle) {
    Pose pose = braced();
    pose.hips_at = {side * (dive_reach(far) + 0.12f + 0.06f * settle), 0.34f - 0.1f * settle, 0};
    pose.hips = {-6, 0, -side * 84};
    pose.spine = {6, 0, -side * 6};
    pose.chest = {};
    pose.head = {-12, 0, -side * (4 + 8 * settle)};
    pose.thigh_left = {-18 - 12 * settle, 0, -10};
    pose.thigh_right = {-18 - 12 * settle, 0, 10};
    pose.shin_left = pose.shin_right = {30 + 25 * settle, 0, 0};
    pose.foot_left = pose.foot_right = {10, 0, 0};
    lift_arms(pose, side, high, 1);
    // Lying still, both gloves stay stretched out along the grass past his head, where the ball went.
    pose.arm(-side) = blend(pose.arm(-side), Vec3{-24, 0, -side * 178}, settle);
    pose.arm(side) = blend(pose.arm(side), Vec3{-8, 0, side * 166}, settle);
    return pose;
}

/// A save straight at the keeper: a scoop low down, a catch at his chest, or a leap with both
/// gloves high; `phase` 0 is the crouch before it, 1 the save, 2 the ball gathered in.
Pose centre_save(float high, int phase) {
    Pose pose = braced();
    if (phase == 2 || (phase == 1 && high > 0.25f && high < 0.75f)) {
        pose.hips_at.y = keeper_hip_height - 0.12f;
        pose.spine = {phase == 2 ? 24.0f : 16.0f, 0, 0};
        pose.head = {-8, 0, 0};
        // Gloves together in front of his chest, then the ball pulled in to it.
        pose.arm_left = {phase == 2 ? -22.0f : -40.0f, 0, -8};
        pose.arm_right = {phase == 2 ? -22.0f : -40.0f, 0, 8};
        pose.elbow_left = pose.elbow_right = {phase == 2 ? -108.0f : -62.0f, 0, 0};
        pose.hand_left = {-20, 0, 12};
        pose.hand_right = {-20, 0, -12};
        return pose;
    }
    if (phase == 0) {
        pose.hips_at.y = keeper_hip_height - 0.24f;
        pose.spine.x = 28;
        pose.thigh_left = {-48, 0, -12};
        pose.thigh_right = {-48, 0, 12};
        pose.shin_left = pose.shin_right = {80, 0, 0};
        pose.foot_left = pose.foot_right = {-32, 0, 0};
        return pose;
    }
    if (high > 0.5f) {
        pose.hips_at.y = keeper_hip_height + 0.3f;
        pose.spine = {-4, 0, 0};
        pose.head = {-22, 0, 0};
        pose.arm_left = {-15, 0, -168};
        pose.arm_right = {-15, 0, 168};
        pose.elbow_left = pose.elbow_right = {-10, 0, 0};
        pose.thigh_left = {-12, 0, -5};
        pose.thigh_right = {-30, 0, 5};
        pose.shin_left = {20, 0, 0};
        pose.shin_right = {60, 0, 0};
        pose.foot_left = pose.foot_right = {30, 0, 0};
        return pose;
    }
    pose.hips_at.y = keeper_hip_height - 0.32f;
    pose.spine = {38, 0, 0};
    pose.head = {-25, 0, 0};
    pose.arm_left = {-80, 0, -12};
    pose.arm_right = {-80, 0, 12};
    pose.elbow_left = pose.elbow_right = {-10, 0, 0};
    pose.thigh_left = {-62, 0, -18};
    pose.thigh_right = {-62, 0, 18};
    pose.shin_left = pose.shin_right = {105, 0, 0};
    pose.foot_left = pose.foot_right = {-40, 0, 0};
    return pose;
}

// ----- Getting up -----

/// On his elbow, lifting his head to see where the ball went.
Pose looking_up(float side, float far) {
    Pose pose = landed(side, far, 0, 1);
    pose.head = {-30, 0, side * 20};
    pose.spine = {10, 0, side * 14};
    pose.arm(side) = {-60, 0, side * 70};
    pose.elbow(side) = {-70, 0, 0};
    // The upper glove comes down in front of him, not up through the sky.
    pose.arm(-side) = {-75, 0, -side * 150};
    pose.elbow(-side) = {-40, 0, 0};
    return pose;
}

/// Pushing himself up off the grass with his knees drawn in.
Pose pushing_up(float side, float far) {
    Pose pose = braced();
    pose.hips_at = {side * (dive_reach(far) + 0.16f), 0.44f, 0};
    pose.hips = {-12, 0, -side * 48};
    pose.spine = {34, 0, side * 14};
    pose.head = {-30, 0, side * 12};
    pose.arm(side) = {-70, 0, side * 30};
    pose.elbow(side) = {-12, 0, 0};
    pose.arm(-side) = {-55, 0, -side * 25};
    pose.elbow(-side) = {-40, 0, 0};
    pose.thigh_left = {-80, 0, -14};
    pose.thigh_right = {-80, 0, 14};
    pose.shin_left = pose.shin_right = {118, 0, 0};
    pose.foot_left = pose.foot_right = {-20, 0, 0};
    return pose;
}

Pose kneeling(float side, float far) {
    Pose pose = braced();
    pose.hips_at = {side * (0.45f + 0.75f * far), 0.56f, 0};
    pose.hips = {0, 0, -side * 14};
    pose.spine = {26, 0, side * 6};
    pose.head = {-20, 0, 0};
    pose.thigh(side) = {-16, 0, side * 10};
    pose.shin(side) = {100, 0, 0};
    pose.thigh(-side) = {-78, 0, -side * 10};
    pose.shin(-side) = {82, 0, 0};
    pose.foot(-side) = {-4, 0, 0};
    pose.arm(-side) = {-40, 0, -side * 20};
    pose.elbow(-side) = {-70, 0, 0};
    pose.arm(side) = {-30, 0, side * 30};
    pose.elbow(side) = {-30, 0, 0};
    return pose;
}

/// On his feet again, where the dive took him, and showing what he thinks of it: a fist in the
/// air for a save, his gloves on his head for a goal, a shrug of relief for a miss. `beat` is the
/// second half of the gesture.
Pose reaction(float side, float far, float outcome, bool beat) {
    Pose pose = waiting(0, beat ? 0.3f : 0);
    pose.hips_at.x = side * (0.3f + 0.6f * far);
    if (outcome > 0.5f) {
        pose.spine = {-4, 0, -side * 4};
        pose.head = {-24, 0, 0};
        pose.arm(-side) = {-12, 0, -side * (beat ? 150 : 168)};
        pose.elbow(-side) = {beat ? -40.0f : -14.0f, 0, 0};
        pose.arm(side) = {-30, 0, side * 12};
        pose.elbow(side) = {-110, 0, 0};
        pose.thigh(-side).x -= 8;
    } else if (outcome < -0.5f) {
        pose.spine = {beat ? 24.0f : 14.0f, 0, 0};
        pose.head = {beat ? 22.0f : 8.0f, 0, 0};
        pose.arm_left = {-30, 0, -138};
        pose.arm_right = {-30, 0, 138};
        pose.elbow_left = pose.elbow_right = {-128, 0, 0};
    } else {
        pose.spine = {6, 0, 0};
        pose.head = {-16, beat ? side * 18 : 0.0f, 0};
        pose.arm_left = {8, 0, -34};
        pose.arm_right = {8, 0, 34};
        pose.elbow_left = pose.elbow_right = {-86, 0, 0};
    }
    return pose;
}

// ----- Clips from poses -----

struct Key {
    float time;
    Pose pose;
    Ease ease = Ease::InOutSine;
};

Clip clip_of(const Skeleton& bones, float seconds, bool loops, const std::vector<Key>& keys) {
    Clip clip(seconds, loops);
    const auto track = [&](Object* bone, Vec3 Pose::*angles) {
        Keyframes<Vec3> frames;
        for (const Key& key : keys) frames.push_back({key.time * seconds, key.pose.*angles, key.ease});
        clip.rotation(*bone, std::move(frames));
    };
    Keyframes<Vec3> hips;
    for (const Key& key : keys) hips.push_back({key.time * seconds, key.pose.hips_at, key.ease});
    clip.position(*bones.hips, std::move(hips));
    track(bones.hips, &Pose::hips);
    track(bones.spine, &Pose::spine);
    track(bones.chest, &Pose::chest);
    track(bones.head, &Pose::head);
    track(&*bones.arm_left.bone1, &Pose::arm_left);
    track(&*bones.arm_left.bone2, &Pose::elbow_left);
    track(&*bones.arm_left.bone3, &Pose::hand_left);
    track(&*bones.arm_right.bone1, &Pose::arm_right);
    track(&*bones.arm_right.bone2, &Pose::elbow_right);
    track(&*bones.arm_right.bone3, &Pose::hand_right);
    track(bones.thigh_left, &Pose::thigh_left);
    track(bones.shin_left, &Pose::shin_left);
    track(bones.foot_left, &Pose::foot_left);
    track(bones.thigh_right, &Pose::thigh_right);
    track(bones.shin_right, &Pose::shin_right);
    track(bones.foot_right, &Pose::foot_right);
    return clip;
}

/// "direction" 1 is a ball to the world's +x, which is the keeper's own -x as he faces the kicker.
float side_of(float direction) {
    return direction > 0.5f ? -1.0f : 1.0f;
}

using DiveMaker = std::function<Clip(float side, float far, float high)>;

BlendTree dive_tree(const DiveMaker& make) {
    BlendTree tree{{"direction", "distance", "height"}, {}};
    for (const float direction : {0.0f, 1.0f})
        for (const float far : {0.0f, 1.0f})
            for (const float high : {0.0f, 1.0f})
                tree.motions.push_back({make(side_of(direction), far, high), {direction, far, high}});
    return tree;
}

Clip dive_clip(const Skeleton& bones, float side, float far, float high) {
    return clip_of(bones, dive_seconds, false,
                   {{0, braced()},
                    {0.1f, loading(side, far, high), Ease::OutQuad},
                    {0.28f, pushing_off(side, far, high), Ease::InOutQuad},
                    {0.46f, stretched(side, far, high), Ease::OutQuad},
                    {0.72f, landed(side, far, high, 0), Ease::InQuad},
                    {1, landed(side, far, high, 1), Ease::OutCubic}});
}

/// Gets up from a dive and shows the outcome. Lying down, a high dive and a low one end alike, so
/// the height has no part in it.
BlendTree landing_tree(const Skeleton& bones) {
    BlendTree tree{{"direction", "distance", "outcome"}, {}};
    for (const float direction : {0.0f, 1.0f}) {
        for (const float far : {0.0f, 1.0f}) {
            const float side = side_of(direction);
            for (const float outcome : {-1.0f, 0.0f, 1.0f}) {
                Clip clip = clip_of(bones, landing_seconds, false,
                                    {{0, landed(side, far, 0, 1)},
                                     {0.16f, looking_up(side, far)},
                                     {0.34f, pushing_up(side, far)},
                                     {0.5f, kneeling(side, far)},
                                     {0.66f, reaction(side, far, 0, false), Ease::OutQuad},
                                     {0.8f, reaction(side, far, outcome, false), Ease::OutBack},
                                     {1, reaction(side, far, outcome, true)}});
                tree.motions.push_back({std::move(clip), {direction, far, outcome}});
            }
        }
    }
    return tree;
}

/// His weight rocks from foot to foot; with "set" he sinks into his crouch and bounces in it.
BlendTree idle_tree(const Skeleton& bones) {
    Clip waits = clip_of(bones, idle_seconds, true,
                         {{0, waiting(0, 0.5f)},
                          {0.25f, waiting(1, 0)},
                          {0.5f, waiting(0, 0.6f)},
                          {0.75f, waiting(-1, 0)},
                          {1, waiting(0, 0.5f)}});
    Clip sets = clip_of(bones, idle_seconds, true,
                        {{0, braced(0)},
                         {0.125f, braced(1)},
                         {0.25f, braced(0)},
                         {0.375f, braced(1)},
                         {0.5f, braced(0)},
                         {0.625f, braced(1)},
                         {0.75f, braced(0)},
                         {0.875f, braced(1)},
                         {1, braced(0)}});
    return {{"set"}, {{std::move(waits), {0}}, {std::move(sets), {1}}}};
}

Clip side_step(const Skeleton& bones, Object& root, float towards, float speed) {
    // A shuffle in his crouch: the leading foot reaches out, the other one follows it.
    Pose wide = braced(), narrow = braced(0.6f);
    wide.thigh_left.z -= 10;
    wide.thigh_right.z += 10;
    wide.hips_at.y -= 0.03f;
    wide.hips.z = towards * 3;
    narrow.thigh_left.z += 4;
    narrow.thigh_right.z -= 4;
    narrow.hips_at.y += 0.02f;
    Clip clip = clip_of(bones, step_seconds, true, {{0, wide}, {0.5f, narrow}, {1, wide}});
    // The feet carry him: the step moves the keeper himself along the world's x.
    clip.drive([&root, towards, speed, last = std::make_shared<float>(0)](float time) {
        float passed = time - *last;
        if (passed < 0) passed += step_seconds;
        *last = time;
        if (passed > step_seconds * 0.5f) return;
        root.move_by({towards * speed * passed, 0, 0});
    });
    return clip;
}

Clip centre_clip(const Skeleton& bones, float high) {
    return clip_of(bones, centre_save_seconds, false,
                   {{0, braced()},
                    {0.17f, centre_save(high, 0)},
                    {0.37f, centre_save(high, 1), Ease::OutQuad},
                    {0.6f, centre_save(high, 1)},
                    {0.8f, centre_save(high, 2)},
                    {1, centre_save(high, 2)}});
}

}  // namespace

AnimationSet keeper_moves(const Skeleton& bones, Object& root, float side_step_speed) {
    return [bones, &root, side_step_speed](Animator& animator) {
        animator.add_state("idle", idle_tree(bones))
            .add_state("move left", side_step(bones, root, 1, side_step_speed))
            .add_state("move right", side_step(bones, root, -1, side_step_speed))
            .add_state("save", dive_tree([&](float side, float far, float high) {
                           return dive_clip(bones, side, far, high);
                       }))
            .add_state("save center", BlendTree{{"height"},
                                                {{centre_clip(bones, 0), {0}},
                                                 {centre_clip(bones, 0.5f), {0.5f}},
                                                 {centre_clip(bones, 1), {1}}}})
            .add_state("landing", landing_tree(bones))
            .add_transition({.from = "idle",
                             .to = "move left",
                             .conditions = {when::equals("move", -1)},
                             .blend_seconds = 0.12f})
            .add_transition({.from = "idle",
                             .to = "move right",
                             .conditions = {when::equals("move", 1)},
                             .blend_seconds = 0.12f})
            .add_transition({.from = "move left",
                             .to = "idle",
                             .conditions = {when::equals("move", 0)},
                             .blend_seconds = 0.15f})
            .add_transition({.from = "move right",
                             .to = "idle",
                             .conditions = {when::equals("move", 0)},
                             .blend_seconds = 0.15f})
            .add_transition({.from = "move left",
                             .to = "move right",
                             .conditions = {when::equals("move", 1)},
                             .blend_seconds = 0.12f})
            .add_transition({.from = "move right",
                             .to = "move left",
                             .conditions = {when::equals("move", -1)},
                             .blend_seconds = 0.12f})
            .add_transition({.from = "save", .to = "landing", .after_clip = true})
            .add_transition({.from = "save center", .to = "idle", .after_clip = true, .blend_seconds = 0.5f})
            .add_transition({.from = "landing", .to = "idle", .after_clip = true, .blend_seconds = 0.4f});
    };
}

AnimationSet reach_moves(const Skeleton& bones) {
    return [bones](Animator& animator) {
        animator.add_state("save", dive_tree([&](float side, float far, float high) {
                               const Pose pose = stretched(side, far, high);
                               return clip_of(bones, dive_seconds, true, {{0, pose}, {1, pose}});
                           }));
    };
}

void KeeperPoise::on_start() {
    animator_ = object().get<Animator>();
    Kick::EventShoot.subscribe(*this, [this] { outcome_ = 0; });
    KeeperController::EventBallHitGK.subscribe(*this, [this] {
        if (outcome_ == 0) outcome_ = 1;
    });
    findgoal::EventFinishShoot.subscribe(*this, [this](bool is_goal, Area) {
        if (is_goal) outcome_ = -1;
    });
}

void KeeperPoise::on_frame() {
    const Kick* kick = Kick::share.get();
    const bool is_turn_ready = kick && kick->_isShooting && !kick->_isShoot;
    const bool is_set = kick && (kick->_isShoot || (is_turn_ready && !input().touches().empty()));
    set_ = blend(set_, is_set ? 1.0f : 0.0f, clamp01(game_time().delta() * setting_rate));
    animator_->set_float("set", set_);
    animator_->set_float("outcome", outcome_);
}

}  // namespace games::penalty
