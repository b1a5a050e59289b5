/*
 * Carries out the drawing of one frame, batch by batch: choose a program, set its uniforms, bind
 * the geometry, draw. Uniforms go to the program in use, so resources_.use() comes before any of
 * them. begin_frame() has to run first, since it uploads the flat vertices that later batches
 * index. Batches set their own culling, while draw_blended() puts blending and depth writes back
 * when it is done.
 */
#include "engine/render/gl/painter.hpp"

#include <cstddef>

namespace engine::gl {
namespace {

// Unit 0 belongs to a material's main texture or the image under an effect, and unit 1 to the
// shadow map.
constexpr int first_property_unit = 2;
// The stencil holds the depth of clipping in its low bits and a mask's number above them.
constexpr GLuint clip_bits = 0x07;
// Five bits allow mask numbers up to 31, and the three below allow clip depths up to 7. Mask 5 is
// stored as 5 << 3 = 40, which leaves the clip bits at zero.
constexpr GLuint mask_bits = 0xF8;
constexpr int mask_shift = 3;

void set_enabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// The same bits limit both the comparison and the writing, so masks and clips can share the
// stencil without disturbing each other.
void apply(Stencil stencil) {
    const auto test = [](GLenum comparison, GLint value, GLuint bits, GLenum on_pass) {
        glStencilFunc(comparison, value, bits);
        glStencilMask(bits);
        // A mask number is written even where the depth test fails, but a clip depth changes only
        // where both tests pass.
        glStencilOp(GL_KEEP, on_pass == GL_REPLACE ? on_pass : GL_KEEP, on_pass);
    };
    const GLboolean shows = !stencil.only_writes();
    const GLint mask = stencil.value << mask_shift;
    glColorMask(shows, shows, shows, shows);
    set_enabled(GL_STENCIL_TEST, stencil.use != Stencil::Use::None);
    switch (stencil.use) {
        // glClear obeys the stencil write mask, so all eight bits are opened again here.
        case Stencil::Use::None: return glStencilMask(0xFF);
        case Stencil::Use::WriteMask: return test(GL_ALWAYS, mask, mask_bits, GL_REPLACE);
        case Stencil::Use::InsideMask: return test(GL_EQUAL, mask, mask_bits, GL_KEEP);
        case Stencil::Use::OutsideMask: return test(GL_NOTEQUAL, mask, mask_bits, GL_KEEP);
        // Nested clips count upwards: pushing with value 2 raises pixels from 2 to 3, InsideClip
        // with 3 draws on those alone, and popping with 3 takes them back to 2.
        case Stencil::Use::PushClip: return test(GL_EQUAL, stencil.value, clip_bits, GL_INCR);
        case Stencil::Use::InsideClip: return test(GL_EQUAL, stencil.value, clip_bits, GL_KEEP);
        case Stencil::Use::PopClip: return test(GL_EQUAL, stencil.value, clip_bits, GL_DECR);
    }
}

void set_lighting(const Program& program, const Lighting& lighting) {
    program.set("u_key", lighting.key);
    program.set("u_rim", lighting.rim);
    program.set("u_up", lighting.up);
    program.set("u_key_colour", lighting.key_colour);
    program.set("u_sky", lighting.sky);
    program.set("u_ground", lighting.ground);
    program.set("u_shadow_matrix", lighting.shadow_matrix);
    // The zero only fills up the Vec3; set_floats() reads as many numbers as the uniform's type
    // has.
    program.set("u_shadow_reach_and_softness", Vec3{lighting.shadow_reach, lighting.shadow_softness, 0});
    program.set_sampler("u_shadow_map", Painter::shadow_unit);
    program.set_floats("u_lamp_places", &lighting.lamp_places[0].x, std::size(lighting.lamp_places));
    program.set_floats("u_lamp_colours", &lighting.lamp_colours[0].x, std::size(lighting.lamp_colours));
}

}  // namespace

Painter::Painter() {
    // The vertex array remembers the buffer by name, so begin_frame() can refill it without
    // describing the layout again.
    glBindVertexArray(flat_layout_);
    glBindBuffer(GL_ARRAY_BUFFER, flat_vertices_);
    set_attribute(0, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, clip));
    set_attribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    set_attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, colour));
    // GL's default, GL_LESS, would reject a surface drawn again at exactly the same depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::begin_frame(const DrawList& list) {
    draw_calls_ = 0;
    resources_.sweep();
    glBindBuffer(GL_ARRAY_BUFFER, flat_vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(FlatVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
}

// Uses the light's matrix in the camera's place. The caller binds and clears the shadow map
// beforehand.
void Painter::draw_shadow_casters(const DrawList& list) {
    for (const MeshBatch& batch : list.shadow_casters) {
        const Program& program = resources_.use(depth_shader_key(*batch.material));
        program.set("u_view_projection", list.lighting.shadow_matrix);
        set_properties(program, *batch.material);
        draw_instances(batch);
    }
}

void Painter::draw_opaque(const DrawList& list) {
    for (const MeshBatch& batch : list.opaque) draw_meshes(list, batch);
}

// Batches are drawn in the order given, because blending depends on it. They write no depth, so
// one translucent surface does not hide another drawn after it.
void Painter::draw_blended(const DrawList& list, const std::vector<BlendedBatch>& batches) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const BlendedBatch& batch : batches) {
        const bool multiplies = batch.meshes.mesh && batch.meshes.material->shading == Shading::ShadowOnly;
        // Colours are premultiplied, hence GL_ONE. For ShadowOnly the result is the picture times
        // (source + 1 - alpha): a source of 0.2 with alpha 0.5 keeps 0.7 of what was there.
        glBlendFunc(multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        apply(batch.stencil);
        batch.meshes.mesh ? draw_meshes(list, batch.meshes) : draw_flat(batch);
    }
    apply({});
    // glClear obeys the depth mask too, so leaving it off would keep the next frame's depth from
    // being cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The image must not belong to the bound target, as reading a texture while drawing into it is
// undefined in GL.
void Painter::draw_image_effect(const Material& effect, const Target& image) {
    const Program& program = resources_.use(image_effect_key(effect));
    set_properties(program, effect);
    program.set("u_aspect", Vec4{static_cast<float>(image.size().x) / static_cast<float>(image.size().y)});
    // set_properties() may have left a higher unit active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image.texture());
    glDisable(GL_CULL_FACE);
    // No attributes are enabled here, so the vertex shader has to make its three corners from
    // gl_VertexID.
    glBindVertexArray(empty_layout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++draw_calls_;
}

void Painter::draw_meshes(const DrawList& list, const MeshBatch& batch) {
    const Material& material = *batch.material;
    const Lighting& lighting = list.lighting;
    // Shadows and the number of lamps are part of the key, so a change in either can select
    // another program.
    const Program& program =
        resources_.use(mesh_shader_key(material, lighting.shadow_reach > 0, lighting.lamp_count));
    set_lighting(program, lighting);
    program.set("u_view_projection", list.view_projection);
    program.set("u_eye", list.eye);
    program.set("u_colour", material.colour.vector());
    program.set("u_emission", material.emission.linear());
    program.set("u_finish", Vec3{material.roughness, material.softness, material.metal});
    program.set("u_texture_place", Vec4(material.texture_scale, material.texture_offset));
    set_properties(program, material);
    // No sampler uniform is set for unit 0, since samplers start out as 0 in GL.
    if (material.texture) resources_.bind(material.texture, 0);
    draw_instances(batch);
}

void Painter::draw_instances(const MeshBatch& batch) {
    set_enabled(GL_CULL_FACE, !batch.material->double_sided);
    // Mirroring reverses the winding of triangles; with the wrong front face, culling would remove
    // the visible side.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    // This binds the vertex array that holds the index buffer, so the nullptr below means offset 0
    // in that buffer.
    resources_.bind(batch.mesh, batch.instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->data().indices.size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.instances.size()));
    ++draw_calls_;
}

void Painter::draw_flat(const BlendedBatch& batch) {
    resources_.use({batch.stencil.only_writes() ? ShaderKind::FlatStencil : ShaderKind::Flat,
                    batch.texture ? "#define TEXTURED\n" : ""});
    if (batch.texture) resources_.bind(batch.texture, 0);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(flat_layout_);
    glDrawArrays(GL_TRIANGLES, batch.first_vertex, batch.vertex_count);
    ++draw_calls_;
}

void Painter::set_properties(const Program& program, const Material& material) {
    for (const auto& [name, value] : material.properties) program.set(name, value);
    int unit = first_property_unit;
    for (const auto& [name, texture] : material.textures) {
        // An empty texture uses up no unit: with the second of three empty, the others get units 2
        // and 3.
        if (!texture) continue;
        resources_.bind(texture, unit);
        program.set_sampler(name, unit++);
    }
}

}  // namespace engine::gl
