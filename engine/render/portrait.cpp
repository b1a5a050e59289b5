#include "engine/render/portrait.hpp"

#include "engine/core/bands.hpp"

namespace engine {
namespace {

constexpr int oversampling = 2;
constexpr int samples_per_pixel = oversampling * oversampling;
constexpr float sample_share = 1.0f / samples_per_pixel;
constexpr float filled_fraction = 0.96f;

using Triangle = std::array<const Vertex*, 3>;

/// x to the 60th power, by squaring: a portrait shades tens of thousands of pixels as it opens.
float sharpened(float x) {
    const float x4 = x * x * x * x, x8 = x4 * x4, x16 = x8 * x8, x32 = x16 * x16;
    return x32 * x16 * x8 * x4;
}

/// The triangles that face the viewer: one that faces wholly away lies behind the near side, as it is
/// culled on screen.
std::vector<Triangle> facing_triangles(const MeshData& model) {
    std::vector<Triangle> facing;
    for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const Triangle corners{&model.vertices[model.indices[i]], &model.vertices[model.indices[i + 1]],
                               &model.vertices[model.indices[i + 2]]};
        const auto faces_away = [](const Vertex* v) { return glm::dot(v->normal, axis::forward) > 0; };
        if (!std::ranges::all_of(corners, faces_away)) facing.push_back(corners);
    }
    return facing;
}

/// The nearest triangle under each sample.
class Raster {
public:
    Raster(int side, std::vector<Triangle> triangles)
        : side_(side),
          triangles_(std::move(triangles)),
          depths_(static_cast<std::size_t>(side * side), infinity),
          samples_(depths_.size()) {}

    /// Only the rows from `first_row` up to `end_row`, so that bands of rows can be drawn side by side.
    void draw_rows(int first_row, int end_row) {
        for (std::size_t i = 0; i < triangles_.size(); ++i) draw_triangle(i, first_row, end_row);
    }

    /// The pixel whose first sample is at `first`. Where all its samples lie on one triangle, as most
    /// do, it is lit once at their middle, which looks the same and costs a quarter.
    Colour pixel(IVec2 first, const PortraitDef& def) const {
        std::array<const Sample*, samples_per_pixel> samples{};
        for (int i = 0; i < samples_per_pixel; ++i)
            samples[i] = &at(first + IVec2{i % oversampling, i / oversampling});
        const bool is_one_triangle = std::ranges::all_of(samples, [&](const Sample* sample) {
            return sample->is_covered() && sample->triangle == samples[0]->triangle;
        });
        Vec4 sum{};
        if (is_one_triangle) {
            Sample middle = *samples[0];
            middle.weights = {};
            Vec4 texel{};
            for (const Sample* sample : samples) {
                middle.weights += sample->weights * sample_share;
                texel += texture_at(*sample, def).vector() * sample_share;
            }
            sum = shade(middle, Colour{texel.r, texel.g, texel.b, texel.a}, def) / sample_share;
        } else {
            for (const Sample* sample : samples) {
                if (sample->is_covered()) sum += shade(*sample, texture_at(*sample, def), def);
            }
        }
        if (sum.a == 0) return palette::clear;
        return Colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a * sample_share};
    }

private:
    /// Twice the signed area that a point spans with an edge from p to q, seen along z.
    struct Edge {
        Edge(Vec3 p, Vec3 q) : from(p), along(Vec2(q - p)), step_x(p.y - q.y) {}
        float at(Vec2 point) const { return along.x * (point.y - from.y) - along.y * (point.x - from.x); }

        Vec2 from;
        Vec2 along;
        float step_x;
    };

    static constexpr std::uint32_t no_triangle = ~0u;

    struct Sample {
        bool is_covered() const { return triangle != no_triangle; }

        Vec3 weights;
        std::uint32_t triangle = no_triangle;
    };

    void draw_triangle(std::size_t index, int first_row, int end_row) {
        const Vec3 a = triangles_[index][0]->position, b = triangles_[index][1]->position,
                   c = triangles_[index][2]->position;
        const float area = Edge(a, b).at(Vec2(c));
        if (area == 0) return;
        const IVec2 low = glm::max(IVec2(glm::min(a, glm::min(b, c))), {0, first_row});
        const IVec2 high = glm::min(IVec2(glm::max(a, glm::max(b, c))), {side_ - 1, end_row - 1});
        // Each weight is the edge function opposite its corner, which changes by a fixed step along a row.
        const Edge edges[3] = {Edge(b, c), Edge(c, a), Edge(a, b)};
        const Vec3 step_x = Vec3{edges[0].step_x, edges[1].step_x, edges[2].step_x} / area;
        const Vec3 depths{a.z, b.z, c.z};
        for (int y = low.y; y <= high.y; ++y) {
            const Vec2 first = Vec2{low.x, y} + 0.5f;
            Vec3 weights = Vec3{edges[0].at(first), edges[1].at(first), edges[2].at(first)} / area;
            const auto row = static_cast<std::size_t>(y * side_);
            for (int x = low.x; x <= high.x; ++x, weights += step_x) {
                if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
                const float depth = glm::dot(weights, depths);
                float& nearest = depths_[row + static_cast<std::size_t>(x)];
                if (depth >= nearest) continue;
                nearest = depth;
                samples_[row + static_cast<std::size_t>(x)] = {weights, static_cast<std::uint32_t>(index)};
            }
        }
    }

    const Sample& at(IVec2 place) const {
        return samples_[static_cast<std::size_t>(place.y * side_ + place.x)];
    }

    Vec4 mixed(const Sample& sample, auto of) const {
        const Triangle& corners = triangles_[sample.triangle];
        return Vec4(of(*corners[0])) * sample.weights.x + Vec4(of(*corners[1])) * sample.weights.y +
               Vec4(of(*corners[2])) * sample.weights.z;
    }

    Colour texture_at(const Sample& sample, const PortraitDef& def) const {
        if (!def.texture || !sample.is_covered()) return palette::white;
        const Vec4 uv = mixed(sample, [](const Vertex& v) { return Vec4(v.uv, 0, 0); });
        return def.texture->bitmap().sample(Vec2(uv));
    }

    /// Premultiplied.
    Vec4 shade(const Sample& sample, Colour texel, const PortraitDef& def) const {
        const Vec4 painted = mixed(sample, [](const Vertex& v) { return v.colour.vector(); });
        const Colour colour = Colour{painted.r, painted.g, painted.b} * def.tint * texel;

        static const Vec3 light = unit(Vec3{-0.45f, 0.6f, -0.7f});
        static const Vec3 halfway = unit(light - axis::forward);
        const Vec3 normal = unit(Vec3(mixed(sample, [](const Vertex& v) { return Vec4(v.normal, 0); })));
        const float occlusion = mixed(sample, [](const Vertex& v) { return Vec4(v.occlusion); }).x;
        const float lit = clamp01(glm::dot(normal, light) * 0.75f + 0.4f) * occlusion;
        const float highlight = sharpened(clamp01(glm::dot(normal, halfway))) * def.gloss;
        return colour.deeper(0.75f * (1 - lit)).lighter(highlight).with_alpha(1).vector();
    }

    int side_;
    std::vector<Triangle> triangles_;
    /// Apart from the samples, so that the depth test runs through memory that stays in the cache.
    std::vector<float> depths_;
    std::vector<Sample> samples_;
};

Bitmap draw_portrait(MeshData model, const PortraitDef& def) {
    const int side = def.pixels * oversampling;
    const Bounds bounds = model.turn(def.turn).bounds();
    const float scale =
        filled_fraction * static_cast<float>(side) / std::max(bounds.size().x, bounds.size().y);
    model.move(-bounds.centre()).scale(scale).move(Vec3{static_cast<float>(side) / 2});

    Raster raster(side, facing_triangles(model));
    in_bands(side, [&raster](int first_row, int end_row) { raster.draw_rows(first_row, end_row); });
    // Painted here, once, before the bands below read it side by side.
    if (def.texture) def.texture->bitmap();
    return Bitmap::painted_in_parallel(IVec2{def.pixels}, [&](Vec2 uv) {
        return raster.pixel(IVec2(uv * static_cast<float>(def.pixels)) * oversampling, def);
    });
}

}  // namespace

Sprite portrait(std::function<MeshData()> model, const PortraitDef& def) {
    const auto draw = [model = std::move(model), def] { return draw_portrait(model(), def); };
    return {std::make_shared<Texture>(IVec2{def.pixels}, draw)};
}

}  // namespace engine
