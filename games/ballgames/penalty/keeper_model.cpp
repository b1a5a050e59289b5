/*
 * Makes the keeper's body in two steps: add_skeleton hangs the bones under the root in a straight
 * stance, then dress_keeper wraps them in a single skinned mesh and gives them colliders. The
 * pieces are placed from where the bones stand at that moment, so dressing belongs before any
 * animation moves them. BodyBuilder gathers geometry, influences and bones together and passes
 * them on in one go at the end.
 */
#include "games/ballgames/penalty/keeper_model.hpp"

namespace games::penalty {

Skeleton add_skeleton(Object& root) {
    Skeleton bones{};
    // Offsets are relative to the parent, so they add up: the spine stands at 1.08, the chest at
    // 1.30 and the head at 1.54.
    bones.hips = &root.add_child("Hips", {0, keeper_hip_height, 0});
    bones.spine = &bones.hips->add_child("Spine", {0, 0.16f, 0});
    bones.chest = &bones.spine->add_child("Chest", {0, 0.22f, 0});
    bones.head = &bones.chest->add_child("Head", {0, 0.24f, 0});
    // `x` is -1 or 1 and mirrors the arm. Elbow and hand lie straight below the shoulder, so with
    // no rotation the arms hang at his sides, the hands at 0.90.
    const auto arm = [&](float x, const std::string& side) {
        Object& shoulder = bones.chest->add_child("UpperArm" + side, {x * 0.2f, 0.14f, 0});
        Object& elbow = shoulder.add_child("Forearm" + side, {0, -0.28f, 0});
        Object& hand = elbow.add_child("Hand" + side, {0, -0.26f, 0});
        return ArmSystem{shoulder, elbow, hand};
    };
    bones.arm_left = arm(-1, "Left");
    bones.arm_right = arm(1, "Right");
    // The bones come back through references to the Skeleton's own pointers. The drops from the
    // hips leave the foot's origin at 0.92 - 0.06 - 0.42 - 0.4 = 0.04 above the ground.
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

// Keeps one influence for each vertex of the mesh, in the same order, and refers to bones by their
// position in `bones_`. A new kind of piece must add to both lists alike, or the vertices after it
// follow the wrong bones.
class BodyBuilder {
public:
    explicit BodyBuilder(Object& root) : root_(root) {}

    /// A round piece between two bones' origins, bending smoothly into the bones at either end.
    void limb(Object& from, Object& to, Object* before, float r_from, float r_to, Colour colour,
              float blend_length = 0.07f) {
        // Root space, because the finished mesh is attached to the root.
        const Vec3 a = root_.to_local(from.position()), b = root_.to_local(to.position());
        const float length = glm::distance(a, b);
        MeshData piece = solids::tube(
                             {a, b}, [&](float t) { return glm::mix(r_from, r_to, t); }, 16)
                             .paint(colour);
        // Without a bone before it, the piece is its own parent, and its start moves rigidly with
        // `from`.
        const std::uint8_t own = index_of(from), parent = before ? index_of(*before) : own,
                           child = index_of(to);
        for (const Vertex& vertex : piece.vertices) {
            // Distance along the piece from its start. The division needs the two bones to stand
            // apart.
            const float along = glm::dot(vertex.position - a, (b - a) / length);
            // The blend ranges are centred on the joints, so neighbouring pieces agree there. An
            // upper arm 0.28 long blends into the forearm from 0.21 to 0.35, and the forearm's own
            // start covers the same stretch as -0.07 to 0.07; unequal ranges would open a gap when
            // the elbow bends.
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
        // Takes the shape from the bone's space through the world into the root's. It arrives by
        // value, so the caller's shape is unchanged.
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
    // Registers a bone on first use and finds it again later. Entries must not be reordered, since
    // influences already hold their positions. The index is one byte, ample for the 16 bones here.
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
    // Passes contacts on to KeeperController::touched; a bone without it could block the ball, but
    // the touch would not count as the keeper's.
    bone.add<KeeperBone>();
}

}  // namespace

void dress_keeper(Object& root, const Skeleton& bones) {
    BodyBuilder body(root);
    // Torso: a rounded jersey from the hips to the collar.
    // Skinned to the spine as well, it bends smoothly as he leans into his crouch.
    body.limb(*bones.hips, *bones.spine, nullptr, 0.2f, 0.205f, jersey);
    // Each torso piece starts with the radius the one below ended with, here 0.205, so the jersey
    // shows no step at the joint.
    body.limb(*bones.spine, *bones.chest, bones.hips, 0.205f, 0.215f, jersey);
    body.limb(*bones.chest, *bones.head, bones.spine, 0.215f, 0.12f, jersey);
    body.part(*bones.chest,
              solids::sphere(0.07f, 16).scale({2.2f, 0.6f, 1.6f}).move({0, 0.2f, 0}).paint(jersey_shade));
    // The shorts close round the foot of the jersey.
    body.part(*bones.hips,
              solids::sphere(0.215f, 20).scale({1.02f, 0.75f, 0.98f}).move({0, -0.08f, 0}).paint(shorts));
    // Head, with hair and a face.
    body.part(*bones.head, solids::sphere(0.135f, 24).move({0, 0.12f, 0}).paint(skin));
    // Flattened, raised and set slightly back: its top at about 0.269 covers the crown at 0.255
    // while the face stays clear in front.
    body.part(*bones.head,
              solids::sphere(0.142f, 24).scale({1, 0.7f, 1}).move({0, 0.17f, -0.012f}).paint(hair));
    // The eyes' centres lie about 0.133 from the middle of a head of radius 0.135, so roughly half
    // of each stands out.
    for (const float x : {-0.045f, 0.045f})
        body.part(*bones.head, solids::sphere(0.018f, 8).move({x, 0.13f, 0.125f}).paint(shorts));
    body.part(*bones.head,
              solids::sphere(0.03f, 10).scale({1, 0.8f, 0.8f}).move({0, 0.09f, 0.135f}).paint(rgb(0xE59A72)));
    for (const ArmSystem* arm : {&bones.arm_left, &bones.arm_right}) {
        body.limb(*arm->bone1, *arm->bone2, bones.chest, 0.075f, 0.06f, jersey);
        body.limb(*arm->bone2, *arm->bone3, &*arm->bone1, 0.06f, 0.05f, jersey_shade);
        // Round joints, so that a bent elbow or knee stays whole.
        body.part(*arm->bone2, solids::sphere(0.064f, 12).paint(jersey));
        // Big padded gloves.
        body.part(*arm->bone3,
                  solids::rounded_box({0.14f, 0.19f, 0.07f}, 0.034f, 3).move({0, -0.1f, 0}).paint(glove));
        // Shifted towards +z, the way he faces, so the coloured palm shows on the front of the
        // glove.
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
        body.part(*shin, solids::sphere(0.068f, 12).paint(shorts));
        body.part(*foot,
                  solids::rounded_box({0.1f, 0.08f, 0.24f}, 0.035f, 3).move({0, -0.02f, 0.05f}).paint(boot));
    }
    // Comes after the last piece, since it hands over everything gathered so far.
    body.finish(make_material({.roughness = 0.42f, .softness = 0.6f}));

    // The spine and feet get no collider, so a touch is reported by the chest, head, hips, arms,
    // hands, thighs or shins.
    add_bone_collider(*bones.chest, shape::Capsule{0.21f, 0.62f}, {0, -0.05f, 0});
    add_bone_collider(*bones.head, shape::Sphere{0.14f}, {0, 0.12f, 0});
    add_bone_collider(*bones.hips, shape::Sphere{0.2f}, {});
    for (const ArmSystem* arm : {&bones.arm_left, &bones.arm_right}) {
        // A bone's origin is its upper joint, so the centre is moved half the 0.28 length down to
        // cover the whole upper arm.
        add_bone_collider(*arm->bone1, shape::Capsule{0.08f, 0.36f}, {0, -0.14f, 0});
        add_bone_collider(*arm->bone2, shape::Capsule{0.07f, 0.34f}, {0, -0.13f, 0});
        add_bone_collider(*arm->bone3, shape::Box{{0.17f, 0.22f, 0.12f}}, {0, -0.1f, 0});
    }
    for (Object* bone : {bones.thigh_left, bones.thigh_right, bones.shin_left, bones.shin_right})
        add_bone_collider(*bone, shape::Capsule{0.09f, 0.5f}, {0, -0.21f, 0});
}

}  // namespace games::penalty
