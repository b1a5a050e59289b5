/*
 * Keeps GPU copies of textures and meshes, along with the compiled programs. Binding compares a
 * copy's stamp with its source's and uploads only when they differ; stamp 0 marks a copy that was
 * never filled. Textures and meshes are looked up by address, and their copies do not keep the
 * source alive. sweep() runs once a frame, advancing the frame count and dropping copies whose
 * source is gone or, for textures, long unused.
 */
#include "engine/render/gl/resources.hpp"

#include <bit>
#include <cstddef>

namespace engine::gl {
namespace {

/// About two seconds of steady drawing.
constexpr std::uint64_t frames_before_idle_release = 120;

// Both ends of the range are included: rows {2, 4} at width 10 take pixels 20 to 49.
std::vector<Pixel> premultiplied_rows(const Bitmap& bitmap, IVec2 rows) {
    std::vector<Pixel> pixels(bitmap.pixels().begin() + rows.x * bitmap.width(),
                              bitmap.pixels().begin() + (rows.y + 1) * bitmap.width());
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](std::uint8_t channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, where
            // plain division would give 100.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return pixels;
}

int level_count(const Texture& texture) {
    const auto longest_side = static_cast<unsigned>(std::max(texture.size().x, texture.size().y));
    // Counts the levels down to a single pixel: a longest side of 100 gives 7, namely 100, 50, 25,
    // 12, 6, 3 and 1.
    return texture.def().has_mipmaps ? static_cast<int>(std::bit_width(longest_side)) : 1;
}

void allocate(const Texture& texture) {
    glTexStorage2D(GL_TEXTURE_2D, level_count(texture), GL_RGBA8, texture.size().x, texture.size().y);
    set_sampling(texture.def().has_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                 texture.def().repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// Averages blocks of four, in place, and returns the new size. GL's own mipmapping would make a
/// CPU renderer finish all that it was given first.
IVec2 halve(std::vector<Pixel>& pixels, IVec2 size) {
    // A side of 1 stays 1 while the other goes on shrinking: 4 by 1 becomes 2 by 1, then 1 by 1.
    const IVec2 half = glm::max(size / 2, 1);
    // A side of 1 has no neighbour, so the step is 0 and the same pixel is counted twice instead
    // of reading past the end.
    const int right = size.x > 1 ? 1 : 0, above = size.y > 1 ? size.x : 0;
    for (int y = 0; y < half.y; ++y) {
        // The blocks are spread over the whole picture, so that an odd size does not shift it.
        const Pixel* row = &pixels[(2 * y + 1) * (size.y - 1) / (2 * half.y) * size.x];
        for (int x = 0; x < half.x; ++x) {
            // At width 7 the three blocks start at columns 0, 2 and 5, leaving out column 4 and
            // still reaching both edges.
            const Pixel* block = row + (size.x % 2 == 1 && x > half.x / 2 ? 2 * x + 1 : 2 * x);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // The sum is an int, so it cannot overflow a byte, and the 2 rounds it: 10, 10, 11
                // and 11 give 44 / 4 = 11. Premultiplied input keeps the colour of transparent
                // pixels from bleeding in.
                return static_cast<std::uint8_t>((block[0].*channel + block[right].*channel +
                                                  block[above].*channel + block[above + right].*channel + 2) /
                                                 4);
            };
            // Results are packed at the front and never overtake the blocks still to be read,
            // which makes working in place possible.
            pixels[y * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void upload(Texture& texture, IVec2 rows) {
    // A range that ends before it starts means that no rows changed.
    if (rows.x > rows.y) return;
    std::vector<Pixel> pixels = premultiplied_rows(texture.bitmap(), rows);
    IVec2 size{texture.size().x, rows.y - rows.x + 1};
    for (int level = 0; level < level_count(texture); ++level) {
        if (level > 0) size = halve(pixels, size);
        // The row offset is the same for every level. That works because bind() passes rows from 0
        // whenever there are mipmaps.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.x, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    texture.drop_pixels();
}

template <class Element>
void fill(GLenum binding, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

}  // namespace

void Resources::bind(const TexturePtr& texture, int unit) {
    // The first lookup creates the entry, with stamp 0.
    GpuTexture& copy = textures_[texture.get()];
    copy.last_bound = frame_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.stamp == texture->stamp()) return;

    const bool is_new = copy.stamp == 0;
    const IVec2 changed_rows = texture->take_changed_rows();
    copy.source = texture;
    copy.stamp = texture->stamp();
    // Immutable storage can be given to a texture name only once.
    if (is_new) allocate(*texture);
    // Smaller levels average neighbouring rows, so a texture with mipmaps is uploaded whole;
    // without them the changed rows are enough.
    upload(*texture, is_new || texture->def().has_mipmaps ? IVec2{0, texture->size().y - 1} : changed_rows);
}

void Resources::bind(const MeshPtr& mesh, const std::vector<MeshInstance>& instances) {
    GpuMesh& copy = meshes_[mesh.get()];
    // Comes first because the index buffer's binding is stored in whichever vertex array is bound.
    glBindVertexArray(copy.layout);
    if (copy.stamp != mesh->stamp()) {
        // A mesh that is uploaded a second time is taken to be one that keeps changing.
        const GLenum usage = copy.stamp == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        fill(GL_ARRAY_BUFFER, copy.vertices, mesh->data().vertices, usage);
        fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->data().indices, usage);
        if (copy.stamp == 0) describe_layout(copy);
        copy.source = mesh;
        copy.stamp = mesh->stamp();
    }
    // All meshes share this instance buffer, so the draw has to follow before another mesh is
    // bound.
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
    // The program is built inside the map, as it cannot be copied. If the shader fails, the
    // exception passes through and no entry is left behind.
    if (entry == programs_.end()) entry = programs_.try_emplace(key, shader_source(key)).first;
    entry->second.use();
    return entry->second;
}

void Resources::sweep() {
    ++frame_;
    const auto is_orphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(textures_, [this, &is_orphan](const auto& entry) {
        // A texture last bound in frame 10 goes in frame 131. If it is bound again later, it gets
        // a fresh copy.
        return is_orphan(entry) || frame_ - entry.second.last_bound > frames_before_idle_release;
    });
    // Meshes have no idle limit and stay as long as their source lives.
    std::erase_if(meshes_, is_orphan);
}

}  // namespace engine::gl
