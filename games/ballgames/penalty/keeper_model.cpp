#include "games/ballgames/penalty/keeper_model.hpp"

namespace games::penalty {
namespace {

constexpr float hip_height = 0.92f;
constexpr float dive_seconds = 0.9f, centre_save_seconds = 0.8f, landing_seconds = 1.3f;
constexpr float step_seconds = 0.36f;

// ----- Poses -----

/// Every bone's local angles, and where the hips are.
struct Pose {
    Vec3 hips_at{0, hip_height, 0};
    Vec3 hips{}, spine{}, chest{}, head{};
    Vec3 arm_left{}, elbow_left{}, hand_left{}, arm_right{}, elbow_right{}, hand_right{};
    Vec3 thigh_left{}, shin_left{}, foot_left{}, thigh_right{}, shin_right{}, foot_right{};
};

/// Feet apart, knees bent, gloves up in front: ready.
Pose ready(float breath = 0) {
    Pose pose;
    pose.hips_at.y = hip_height - 0.06f - breath * 0.015f;
    pose.spine = {12 + breath * 2, 0, 0};
    pose.head = {-10, 0, 0};
    pose.arm_left = {-35, 0, -32};
    pose.arm_right = {-35, 0, 32};
    pose.elbow_left = pose.elbow_right = {-55 - breath * 4, 0, 0};
    pose.thigh_left = {-22, 0, -9};
    pose.thigh_right = {-22, 0, 9};
    pose.shin_left = pose.shin_right = {34, 0, 0};
    pose.foot_left = pose.foot_right = {-12, 0, 0};
    return pose;
}

/// A dive towards the keeper's own side `side` (+1 along his x), `far` and `high` each 0..1.
/// `phase`: 0 loading, 1 in the air fully stretched, 2 landing, 3 lying.
Pose dive(float side, float far, float high, int phase) {
    Pose pose = ready();
    const float reach = 0.3f + 0.75f * far;
    const float roll = -side * (40 + 35 * far - 10 * high);
    const float arm_lift = 150 + 20 * high;
    const auto lift_arms = [&](Pose& p, float amount) {
        p.arm_left = {-20 * (1 - amount), 0,
                      -arm_lift * amount - 25 * (1 - amount) + (side < 0 ? -10 : 12) * amount};
        p.arm_right = {-20 * (1 - amount), 0,
                       arm_lift * amount + 25 * (1 - amount) + (side > 0 ? 10 : -12) * amount};
        p.elbow_left = p.elbow_right = {-50 * (1 - amount) - 8, 0, 0};
    };
    switch (phase) {
        case 0:
            pose.hips_at = {side * 0.12f, hip_height - 0.2f + 0.06f * high, 0};
            pose.hips = {0, 0, roll * 0.2f};
            pose.thigh_left = {-40, 0, -12 + side * 8};
            pose.thigh_right = {-40, 0, 12 + side * 8};
            pose.shin_left = pose.shin_right = {62, 0, 0};
            lift_arms(pose, 0.35f);
            break;
        case 1:
            pose.hips_at = {side * reach, 0.5f + 0.75f * high, 0};
            pose.hips = {-8, 0, roll};
            pose.spine = {4, 0, roll * 0.18f};
            pose.head = {-6, 0, roll * 0.2f};
            pose.thigh_left = {-10, 0, -14 + side * 10};
            pose.thigh_right = {-10, 0, 14 + side * 10};
            pose.shin_left = {25 + (side < 0 ? 20 : 0), 0, 0};
            pose.shin_right = {25 + (side > 0 ? 20 : 0), 0, 0};
            lift_arms(pose, 1);
            break;
        case 2:
        case 3: {
            const float settle = phase == 3 ? 1.0f : 0.0f;
            pose.hips_at = {side * (reach + 0.12f + 0.06f * settle), 0.34f - 0.1f * settle, 0};
            pose.hips = {-6, 0, -side * 84};
            pose.spine = {6, 0, -side * 6};
            pose.head = {-12, 0, -side * (4 + 8 * settle)};
            pose.thigh_left = {-18 - 12 * settle, 0, -10};
            pose.thigh_right = {-18 - 12 * settle, 0, 10};
            pose.shin_left = pose.shin_right = {30 + 25 * settle, 0, 0};
            lift_arms(pose, 1 - 0.25f * settle);
            break;
        }
        default: break;
    }
    return pose;
}

/// A save straight at the keeper: a scoop low down or a leap with both gloves high.
Pose centre_save(float high, int phase) {
    Pose pose = ready();
    if (phase == 0) {
        pose.hips_at.y = hip_height - 0.22f;
        pose.thigh_left = {-45, 0, -10};
        pose.thigh_right = {-45, 0, 10};
        pose.shin_left = pose.shin_right = {70, 0, 0};
        return pose;
    }
    if (high > 0.5f) {
        pose.hips_at.y = hip_height + 0.3f;
        pose.arm_left = {-15, 0, -168};
        pose.arm_right = {-15, 0, 168};
        pose.elbow_left = pose.elbow_right = {-10, 0, 0};
        pose.thigh_left = {-12, 0, -5};
        pose.thigh_right = {-30, 0, 5};
        pose.shin_left = {20, 0, 0};
        pose.shin_right = {60, 0, 0};
        return pose;
    }
    pose.hips_at.y = hip_height - 0.32f;
    pose.spine = {38, 0, 0};
    pose.head = {-25, 0, 0};
    pose.arm_left = {-80, 0, -12};
    pose.arm_right = {-80, 0, 12};
    pose.elbow_left = pose.elbow_right = {-10, 0, 0};
    pose.thigh_left = {-62, 0, -18};
    pose.thigh_right = {-62, 0, 18};
    pose.shin_left = pose.shin_right = {105, 0, 0};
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

BlendTree dive_tree(const Skeleton& bones,
                    const std::function<Clip(float side, float far, float high)>& make) {
    BlendTree tree{{"direction", "distance", "height"}, {}};
    for (const float direction : {0.0f, 1.0f})
        for (const float far : {0.0f, 1.0f})
            for (const float high : {0.0f, 1.0f})
                tree.motions.push_back({make(side_of(direction), far, high), {direction, far, high}});
    (void)bones;
    return tree;
}

Clip dive_clip(const Skeleton& bones, float side, float far, float high) {
    return clip_of(bones, dive_seconds, false,
                   {{0, ready()},
                    {0.16f, dive(side, far, high, 0)},
                    {0.46f, dive(side, far, high, 1), Ease::OutQuad},
                    {0.72f, dive(side, far, high, 2), Ease::InQuad},
                    {1, dive(side, far, high, 3), Ease::OutCubic}});
}

Clip landing_clip(const Skeleton& bones, float side, float far, float high) {
    const Pose lying = dive(side, far, high, 3);
    Pose kneeling = ready();
    kneeling.hips_at = {side * (0.45f + 0.75f * far), 0.55f, 0};
    kneeling.hips = {0, 0, -side * 20};
    kneeling.thigh_left = {-70, 0, -12};
    kneeling.thigh_right = {-20, 0, 12};
    kneeling.shin_left = {80, 0, 0};
    kneeling.shin_right = {100, 0, 0};
    Pose risen = ready();
    risen.hips_at.x = side * (0.3f + 0.6f * far);
    return clip_of(bones, landing_seconds, false,
                   {{0, lying}, {0.45f, lying}, {0.75f, kneeling}, {1, risen}});
}

Clip side_step(const Skeleton& bones, Object& root, float towards, float speed) {
    Pose wide = ready(), narrow = ready();
    wide.thigh_left.z -= 10;
    wide.thigh_right.z += 10;
    wide.hips_at.y -= 0.03f;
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

}  // namespace

// ----- Bones and body -----

Skeleton add_skeleton(Object& root) {
    Skeleton bones{};
    bones.hips = &root.add_child("Hips", {0, hip_height, 0});
    bones.spine = &bones.hips->add_child("Spine", {0, 0.16f, 0});
    bones.chest = &bones.spine->add_child("Chest", {0, 0.22f, 0});
    bones.head = &bones.chest->add_child("Head", {0, 0.24f, 0});
    const auto arm = [&](float x, const std::string& side) {
        Object& shoulder = bones.chest->add_child("UpperArm" + side, {x * 0.2f, 0.14f, 0});
        Object& elbow = shoulder.add_child("Forearm" + side, {0, -0.28f, 0});
        Object& hand = elbow.add_child("Hand" + side, {0, -0.26f, 0});
        return ArmSystem{shoulder, elbow, hand};
    };
    bones.arm_left = arm(-1, "Left");
    bones.arm_right = arm(1, "Right");
    const auto leg = [&](float x, const std::string& side, Object*& thigh, Object*& shin, Object*& foot) {
        thigh = &bones.hips->add_child("Thigh" + side, {x * 0.1f, -0.06f, 0});
        shin = &thigh->add_child("Shin" + side, {0, -0.42f, 0});
        foot = &shin->add_child("Foot" + side, {0, -0.4f, 0});
    };
    leg(-1, "Left", bones.thigh_left, bones.shin_left, bones.foot_left);
    leg(1, "Right", bones.thigh_right, bones.shin_right, bones.foot_right);
    return bones;
}

namespace {

const Colour jersey = rgb(0xFFC83A), jersey_shade = rgb(0xFF9A2E), shorts = rgb(0x4B3FA8);
const Colour skin = rgb(0xF2B58A), hair = rgb(0x5A3420), glove = rgb(0xFFFFFF), glove_palm = rgb(0xFF4D6D);
const Colour sock = rgb(0xFFC83A), boot = rgb(0x2B2D52);

class BodyBuilder {
public:
    explicit BodyBuilder(Object& root) : root_(root) {}

    /// A round piece between two bones' origins, bending smoothly into the bones at either end.
    void limb(Object& from, Object& to, Object* before, float r_from, float r_to, Colour colour,
              float blend_length = 0.07f) {
        const Vec3 a = root_.to_local(from.position()), b = root_.to_local(to.position());
        const float length = glm::distance(a, b);
        MeshData piece = solids::tube(
                             {a, b}, [&](float t) { return glm::mix(r_from, r_to, t); }, 16)
                             .paint(colour);
        const std::uint8_t own = index_of(from), parent = before ? index_of(*before) : own,
                           child = index_of(to);
        for (const Vertex& vertex : piece.vertices) {
            const float along = glm::dot(vertex.position - a, (b - a) / length);
            if (along < blend_length)
                influences_.push_back(blended_influence(parent, own, -blend_length, blend_length, along));
            else
                influences_.push_back(
                    blended_influence(own, child, length - blend_length, length + blend_length, along));
        }
        mesh_.append(piece);
    }
    /// A rigid piece that moves with one bone; `shape` is in the bone's own space.
    void part(Object& bone, MeshData shape) {
        shape.transform(glm::inverse(root_.matrix()) * bone.matrix());
        for (std::size_t i = 0; i < shape.vertices.size(); ++i)
            influences_.push_back({{index_of(bone)}, {1}});
        mesh_.append(shape);
    }
    void finish(MaterialPtr material) {
        mesh_.occlude([](const Vertex&) { return 1.0f; });
        root_.add<SkinnedMeshRenderer>(mesh_, influences_, bones_, std::move(material));
    }

private:
    std::uint8_t index_of(Object& bone) {
        const auto found = std::ranges::find(bones_, &bone);
        if (found != bones_.end()) return static_cast<std::uint8_t>(found - bones_.begin());
        bones_.push_back(&bone);
        return static_cast<std::uint8_t>(bones_.size() - 1);
    }

    Object& root_;
    MeshData mesh_;
    std::vector<Influence> influences_;
    std::vector<Object*> bones_;
};

void add_bone_collider(Object& bone, const Shape& shape, Vec3 centre) {
    bone.tag = "Player";
    bone.add<Collider>({.shape = shape, .centre = centre, .friction = 0.5f, .bounce = 0.35f});
    bone.add<KeeperBone>();
}

}  // namespace

void dress_keeper(Object& root, const Skeleton& bones) {
    BodyBuilder body(root);
    // Torso: a rounded jersey from the hips to the collar.
    body.limb(*bones.hips, *bones.chest, nullptr, 0.2f, 0.21f, jersey);
    body.limb(*bones.chest, *bones.head, bones.spine, 0.22f, 0.12f, jersey);
    body.part(*bones.chest,
              solids::sphere(0.07f, 16).scale({2.2f, 0.6f, 1.6f}).move({0, 0.2f, 0}).paint(jersey_shade));
    body.part(*bones.hips,
              solids::sphere(0.21f, 20).scale({1.05f, 0.75f, 0.85f}).move({0, -0.02f, 0}).paint(shorts));
    // Head, with hair and a face.
    body.part(*bones.head, solids::sphere(0.135f, 24).move({0, 0.12f, 0}).paint(skin));
    body.part(*bones.head,
              solids::sphere(0.142f, 24).scale({1, 0.7f, 1}).move({0, 0.17f, -0.012f}).paint(hair));
    for (const float x : {-0.045f, 0.045f})
        body.part(*bones.head, solids::sphere(0.018f, 8).move({x, 0.13f, 0.125f}).paint(shorts));
    body.part(*bones.head,
              solids::sphere(0.03f, 10).scale({1, 0.8f, 0.8f}).move({0, 0.09f, 0.135f}).paint(rgb(0xE59A72)));
    for (const ArmSystem* arm : {&bones.arm_left, &bones.arm_right}) {
        body.limb(*arm->bone1, *arm->bone2, bones.chest, 0.075f, 0.06f, jersey);
        body.limb(*arm->bone2, *arm->bone3, &*arm->bone1, 0.06f, 0.05f, jersey_shade);
        // Big padded gloves.
        body.part(*arm->bone3,
                  solids::rounded_box({0.14f, 0.19f, 0.07f}, 0.034f, 3).move({0, -0.1f, 0}).paint(glove));
        body.part(
            *arm->bone3,
            solids::rounded_box({0.11f, 0.12f, 0.03f}, 0.012f, 2).move({0, -0.1f, 0.028f}).paint(glove_palm));
        body.part(*arm->bone3, solids::cylinder(0.06f, 0.06f, 0.02f, 16).paint(glove_palm));
    }
    const std::pair<Object*, std::pair<Object*, Object*>> legs[] = {
        {bones.thigh_left, {bones.shin_left, bones.foot_left}},
        {bones.thigh_right, {bones.shin_right, bones.foot_right}}};
    for (const auto& [thigh, rest] : legs) {
        const auto [shin, foot] = rest;
        body.limb(*thigh, *shin, bones.hips, 0.095f, 0.07f, shorts);
        body.limb(*shin, *foot, thigh, 0.066f, 0.05f, sock);
        body.part(*foot,
                  solids::rounded_box({0.1f, 0.08f, 0.24f}, 0.035f, 3).move({0, -0.02f, 0.05f}).paint(boot));
    }
    body.finish(make_material({.roughness = 0.42f, .softness = 0.6f}));

    add_bone_collider(*bones.chest, shape::Capsule{0.21f, 0.62f}, {0, -0.05f, 0});
    add_bone_collider(*bones.head, shape::Sphere{0.14f}, {0, 0.12f, 0});
    add_bone_collider(*bones.hips, shape::Sphere{0.2f}, {});
    for (const ArmSystem* arm : {&bones.arm_left, &bones.arm_right}) {
        add_bone_collider(*arm->bone1, shape::Capsule{0.08f, 0.36f}, {0, -0.14f, 0});
        add_bone_collider(*arm->bone2, shape::Capsule{0.07f, 0.34f}, {0, -0.13f, 0});
        add_bone_collider(*arm->bone3, shape::Box{{0.17f, 0.22f, 0.12f}}, {0, -0.1f, 0});
    }
    for (Object* bone : {bones.thigh_left, bones.thigh_right, bones.shin_left, bones.shin_right})
        add_bone_collider(*bone, shape::Capsule{0.09f, 0.5f}, {0, -0.21f, 0});
}

AnimationSet keeper_moves(const Skeleton& bones, Object& root, float side_step_speed) {
    return [bones, &root, side_step_speed](Animator& animator) {
        Clip idle = clip_of(bones, 1.6f, true, {{0, ready(0)}, {0.5f, ready(1)}, {1, ready(0)}});
        animator.add_state("idle", std::move(idle))
            .add_state("move left", side_step(bones, root, 1, side_step_speed))
            .add_state("move right", side_step(bones, root, -1, side_step_speed))
            .add_state("save",
                       dive_tree(bones, [&](float side, float far,
                                            float high) { return dive_clip(bones, side, far, high); }))
            .add_state("save center", BlendTree{{"height"},
                                                {{clip_of(bones, centre_save_seconds, false,
                                                          {{0, ready()},
                                                           {0.25f, centre_save(0, 0)},
                                                           {0.55f, centre_save(0, 1)},
                                                           {1, centre_save(0, 1)}}),
                                                  {0}},
                                                 {clip_of(bones, centre_save_seconds, false,
                                                          {{0, ready()},
                                                           {0.25f, centre_save(1, 0)},
                                                           {0.55f, centre_save(1, 1)},
                                                           {1, centre_save(1, 1)}}),
                                                  {1}}}})
            .add_state("landing",
                       dive_tree(bones, [&](float side, float far,
                                            float high) { return landing_clip(bones, side, far, high); }))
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
            .add_transition({.from = "landing", .to = "idle", .after_clip = true, .blend_seconds = 0.3f});
    };
}

AnimationSet reach_moves(const Skeleton& bones) {
    return [bones](Animator& animator) {
        animator.add_state("save", dive_tree(bones, [&](float side, float far, float high) {
                               const Pose stretched = dive(side, far, high, 1);
                               return clip_of(bones, dive_seconds, true, {{0, stretched}, {1, stretched}});
                           }));
    };
}

}  // namespace games::penalty
