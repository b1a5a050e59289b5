/*
 * Declares the drawing half of a frame, whose methods share one cache of GL resources, one buffer
 * of flat vertices and one count of draw calls. begin_frame() renews the vertices and the count,
 * so it precedes the others.
 */
#pragma once

#include "engine/render/gl/resources.hpp"

namespace engine::gl {

/// Turns the batches of a draw list into draw calls, on whatever target is bound.
class Painter {
public:
    static constexpr int shadow_unit = 1;

    Painter();

    void begin_frame(const DrawList& list);
    void draw_shadow_casters(const DrawList& list);
    void draw_opaque(const DrawList& list);
    void draw_blended(const DrawList& list, const std::vector<BlendedBatch>& batches);
    void draw_image_effect(const Material& effect, const Target& image);
    // Counts from the latest begin_frame(); an instanced draw counts once.
    int draw_calls() const { return draw_calls_; }
    std::size_t texture_copies() const { return resources_.texture_copies(); }

private:
    void draw_meshes(const DrawList& list, const MeshBatch& batch);
    void draw_instances(const MeshBatch& batch);
    void draw_flat(const BlendedBatch& batch);
    void set_properties(const Program& program, const Material& material);

    Resources resources_;
    VertexArrayName flat_layout_;
    // GLES draws from a vertex array even when a shader takes no attributes.
    VertexArrayName empty_layout_;
    BufferName flat_vertices_;
    int draw_calls_ = 0;
};

}  // namespace engine::gl
