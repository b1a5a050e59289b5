/*
 * Queues an object's mesh with its own tint and glow, which travel beside the material so that
 * objects can go on sharing it.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {

Material& MeshRenderer::own_material() {
    // The material must be set. Once copied it has a single owner, so later calls return the same
    // copy until someone else shares it.
    if (material.use_count() > 1) material = make_material(*material);
    return *material;
}

void MeshRenderer::draw(DrawQueue& queue) {
    queue.add_mesh(mesh, material, queue.model(), tint, glow);
}

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().transformed(object().matrix()) : Bounds{};
}

Object& add_model(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position) {
    Object& model = parent.add_child(std::move(name), position);
    model.add<MeshRenderer>(std::move(mesh), std::move(material));
    return model;
}

Object& add_model(Object& parent, std::string name, MeshData mesh, MaterialPtr material, Vec3 position) {
    return add_model(parent, std::move(name), make_mesh(std::move(mesh)), std::move(material), position);
}

}  // namespace engine
