#include "engine/render/portrait.hpp"

namespace engine {
namespace {

constexpr int oversampling = 2;
constexpr float filled_fraction = 0.96f;

/// The nearest surface under each sample.
class Raster {
public:
    explicit Raster(int side) : side_(side), samples_(static_cast<std::size_t>(side * side)) {}

    void add_triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        const auto spanned = [](Vec3 p, Vec3 q, Vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float area = spanned(a.position, b.position, Vec2(c.position));
        if (area == 0) return;
        const IVec2 low = glm::max(IVec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const IVec2 high = glm::min(IVec2(glm::max(a.position, glm::max(b.position, c.position))), side_ - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = Vec2{x, y} + 0.5f;
                const Vec3 weights =
                    Vec3{spanned(b.position, c.position, point), spanned(c.position, a.position, point),
                         spanned(a.position, b.position, point)} /
                    area;
                const float depth = glm::dot(weights, Vec3{a.position.z, b.position.z, c.position.z});
                Sample& sample = samples_[static_cast<std::size_t>(y * side_ + x)];
                if (std::min({weights.x, weights.y, weights.z}) >= -1e-4f && depth < sample.depth) {
                    sample = {depth, weights, {&a, &b, &c}};
                }
            }
        }
    }

    /// Premultiplied.
    Vec4 shade(IVec2 at, const PortraitDef& def) const {
        const Sample& sample = samples_[static_cast<std::size_t>(at.y * side_ + at.x)];
        if (sample.depth == infinity) return {};
        const auto mixed = [&](auto of) {
            return of(*sample.corners[0]) * sample.weights.x + of(*sample.corners[1]) * sample.weights.y +
                   of(*sample.corners[2]) * sample.weights.z;
        };
        const Vec4 painted = mixed([](const Vertex& v) { return v.colour.vector(); });
        Colour colour = Colour{painted.r, painted.g, painted.b} * def.tint;
        if (def.texture)
            colour = colour * def.texture->bitmap().sample(mixed([](const Vertex& v) { return v.uv; }));

        static const Vec3 light = unit(Vec3{-0.45f, 0.6f, -0.7f});
        static const Vec3 halfway = unit(light - axis::forward);
        const Vec3 normal = unit(mixed([](const Vertex& v) { return v.normal; }));
        const float lit = clamp01(glm::dot(normal, light) * 0.75f + 0.4f) *
                          mixed([](const Vertex& v) { return v.occlusion; });
        const float highlight = std::pow(clamp01(glm::dot(normal, halfway)), 60.0f) * def.gloss;
        return colour.deeper(0.75f * (1 - lit)).lighter(highlight).with_alpha(1).vector();
    }

private:
    struct Sample {
        float depth = infinity;
        Vec3 weights;
        const Vertex* corners[3];
    };

    int side_;
    std::vector<Sample> samples_;
};

Bitmap draw_portrait(MeshData model, const PortraitDef& def) {
    const int side = def.pixels * oversampling;
    const Bounds bounds = model.turn(def.turn).bounds();
    const float scale =
        filled_fraction * static_cast<float>(side) / std::max(bounds.size().x, bounds.size().y);
    model.move(-bounds.centre()).scale(scale).move(Vec3{static_cast<float>(side) / 2});

    Raster raster(side);
    for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        raster.add_triangle(model.vertices[model.indices[i]], model.vertices[model.indices[i + 1]],
                            model.vertices[model.indices[i + 2]]);
    }
    return Bitmap::painted(IVec2{def.pixels}, [&](Vec2 uv) {
        const IVec2 first = IVec2(uv * static_cast<float>(def.pixels)) * oversampling;
        Vec4 sum{};
        for (int i = 0; i < oversampling * oversampling; ++i) {
            sum += raster.shade(first + IVec2{i % oversampling, i / oversampling}, def);
        }
        if (sum.a == 0) return palette::clear;
        return Colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (oversampling * oversampling)};
    });
}

}  // namespace

Sprite portrait(std::function<MeshData()> model, const PortraitDef& def) {
    const auto draw = [model = std::move(model), def] { return draw_portrait(model(), def); };
    return {std::make_shared<Texture>(IVec2{def.pixels}, draw)};
}

}  // namespace engine
