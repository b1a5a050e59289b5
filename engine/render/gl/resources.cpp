#include "engine/render/gl/resources.hpp"

#include <bit>
#include <cstddef>

namespace engine::gl {
namespace {

std::vector<Pixel> premultiplied_rows(const Bitmap& bitmap, IVec2 rows) {
    std::vector<Pixel> pixels(bitmap.pixels().begin() + rows.x * bitmap.width(),
                              bitmap.pixels().begin() + (rows.y + 1) * bitmap.width());
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return pixels;
}

void allocate(const Texture& texture) {
    const IVec2 size = texture.size();
    const bool has_mipmaps = texture.def().has_mipmaps;
    const auto levels = has_mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GL_RGBA8, size.x, size.y);
    set_sampling(has_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                 texture.def().repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void upload(Texture& texture, IVec2 rows) {
    if (rows.x > rows.y) return;
    const std::vector<Pixel> pixels = premultiplied_rows(texture.bitmap(), rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.size().x, rows.y - rows.x + 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    if (texture.def().has_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.drop_pixels();
}

template <class Element>
void fill(GLenum binding, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

}  // namespace

void Resources::bind(const TexturePtr& texture, int unit) {
    GpuTexture& copy = textures_[texture.get()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.stamp == texture->stamp()) return;

    const bool is_new = copy.stamp == 0;
    const IVec2 changed_rows = texture->take_changed_rows();
    copy.source = texture;
    copy.stamp = texture->stamp();
    if (is_new) allocate(*texture);
    upload(*texture, is_new ? IVec2{0, texture->size().y - 1} : changed_rows);
}

void Resources::bind(const MeshPtr& mesh, const std::vector<MeshInstance>& instances) {
    GpuMesh& copy = meshes_[mesh.get()];
    glBindVertexArray(copy.layout);
    if (copy.stamp != mesh->stamp()) {
        const GLenum usage = copy.stamp == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        fill(GL_ARRAY_BUFFER, copy.vertices, mesh->data().vertices, usage);
        fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->data().indices, usage);
        if (copy.stamp == 0) describe_layout(copy);
        copy.source = mesh;
        copy.stamp = mesh->stamp();
    }
    fill(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
}

void Resources::describe_layout(const GpuMesh& copy) const {
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    set_attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    set_attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    set_attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    set_attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, colour));
    set_attribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, occlusion));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint row = 0; row < 3; ++row)
        set_attribute(5 + row, 4, GL_FLOAT, sizeof(MeshInstance), row * sizeof(Vec4), 1);
    set_attribute(8, 4, GL_FLOAT, sizeof(MeshInstance), offsetof(MeshInstance, tint), 1);
    set_attribute(9, 1, GL_FLOAT, sizeof(MeshInstance), offsetof(MeshInstance, glow), 1);
}

const Program& Resources::use(const ShaderKey& key) {
    auto entry = programs_.find(key);
    if (entry == programs_.end()) entry = programs_.try_emplace(key, shader_source(key)).first;
    entry->second.use();
    return entry->second;
}

void Resources::sweep() {
    const auto is_orphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(textures_, is_orphan);
    std::erase_if(meshes_, is_orphan);
}

}  // namespace engine::gl
