/*
 * Cuts a mesh in two and spreads collider, mass and motion over the parts. The object's mesh is
 * replaced and the sibling made before colliders and bodies are shared, because both of those
 * steps measure the new meshes.
 */
#include "engine/physics/sliceable.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

Plane in_space_of(const Object& object, const Plane& plane) {
    // Normals go to world space by the inverse transpose, so the way back is the plain transpose.
    // This holds under uneven scale too.
    return {unit(glm::transpose(glm::mat3(object.matrix())) * plane.normal), object.to_local(plane.point)};
}

const MeshData& mesh_of(const Object& object) {
    return object.get<MeshRenderer>().mesh->data();
}

void share_collider(Collider& collider, Object& part) {
    const ColliderFinish finish = collider.finish();
    collider.set_shape(shape::Hull::of(mesh_of(collider.object())));
    part.add<Collider>({.shape = shape::Hull::of(mesh_of(part)),
                        .is_trigger = finish.is_trigger,
                        .friction = finish.friction,
                        .bounce = finish.bounce,
                        .collides_with = finish.collides_with});
}

void share_body(Body& body, Object& part) {
    // A sliver of next to no mass would be crushed through the floor by the other part.
    constexpr float least_share = 0.05f;
    const float volume = enclosed_volume(mesh_of(part));
    // Volumes are in local space, but both parts have the same scale, so the ratio holds. Volumes
    // 1 and 3 with mass 4 give 1 and 3; a share of 0.01 is raised to 0.05.
    const float share = fraction_between(0, volume + enclosed_volume(mesh_of(body.object())), volume);
    auto& other = part.add<Body>(static_cast<const BodyDef&>(body));
    other.mass *= std::clamp(share, least_share, 1 - least_share);
    body.mass -= other.mass;
    other.velocity = body.velocity;
    other.angular_velocity = body.angular_velocity;
}

}  // namespace

Object* Sliceable::slice(const Plane& plane) {
    auto halves = engine::slice(mesh_of(object()), in_space_of(object(), plane), finish_);
    // Nothing has been changed up to here, so a miss leaves the object whole.
    if (!halves) return nullptr;
    object().get<MeshRenderer>().mesh = make_mesh(std::move(halves->negative));
    Object& part = add_sibling(std::move(halves->positive));
    if (auto* collider = object().try_get<Collider>()) share_collider(*collider, part);
    if (auto* body = object().try_get<Body>()) share_body(*body, part);
    return &part;
}

Object& Sliceable::add_sibling(MeshData mesh) const {
    const Object& whole = object();
    // With the same parent and local pose, the new mesh lands exactly where it was cut.
    Object& part =
        (whole.parent() ? *whole.parent() : world().root()).add_child("Slice", whole.local_position());
    part.set_local_rotation(whole.local_rotation()).set_local_scale(whole.local_scale());
    part.tag = whole.tag;
    part.layer = whole.layer;
    const auto& look = whole.get<MeshRenderer>();
    part.add<MeshRenderer>(make_mesh(std::move(mesh)), make_material(*look.material), look.tint);
    part.add<Sliceable>(finish_);
    return part;
}

}  // namespace engine
