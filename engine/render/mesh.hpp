#pragma once

#include <memory>

#include "engine/geometry/mesh_data.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// Triangles that can be drawn. Objects that share a mesh and a material take one draw call.
class Mesh {
public:
    explicit Mesh(MeshData data) : data_(std::move(data)) {}

    const MeshData& data() const { return data_; }
    /// For changing the triangles; the change shows in the next frame.
    MeshData& edit() {
        stamp_ = next_stamp();
        bounds_.reset();
        return data_;
    }
    const Bounds& bounds() const {
        if (!bounds_) bounds_ = data_.bounds();
        return *bounds_;
    }
    std::uint64_t stamp() const { return stamp_; }

private:
    MeshData data_;
    std::uint64_t stamp_ = next_stamp();
    mutable std::optional<Bounds> bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr make_mesh(MeshData data) {
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace engine
