#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer(MeshPtr shown_mesh, MaterialPtr shared_material, Colour own_tint = {})
        : mesh(std::move(shown_mesh)), material(std::move(shared_material)), tint(own_tint) {}

    MeshPtr mesh;
    MaterialPtr material;
    /// These two are this object's own, and cost no extra draw call.
    Colour tint;
    float glow = 0;

    /// Gives this object a copy of its material, unless nothing else uses it, and returns that.
    Material& own_material();

    void draw(DrawQueue& queue) override;
    Bounds bounds() const override;
};

/// A child that shows a mesh.
Object& add_model(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position = {});
Object& add_model(Object& parent, std::string name, MeshData mesh, MaterialPtr material, Vec3 position = {});

}  // namespace engine
