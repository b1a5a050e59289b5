/*
 * Describes the soaps as functions of a cell and a layer, and builds from them the meshes for
 * pictures and the templates for play. Each layer of a template exists twice: as loose pieces with
 * bodies and sounds, and as one cheap mesh of its outer sides that stands in while the pieces are
 * switched off. Both ask the same has_piece and colour functions, so these must give the same
 * answer for the same cell each time, or the bar would change its look when a layer is switched
 * on.
 */
#include "games/cuttoys/soapcarving/soaps.hpp"

#include "games/cuttoys/soapcarving/manager.hpp"

namespace games::soapcarving {
namespace {

/// The cell's middle on a grid of unit cells round the bar's middle, in -1..1 across and along.
Vec2 spread(IVec2 cell) {
    // Measured at cell middles, so the ends are never reached: on ten cells the first is at -0.9
    // and the last at 0.9.
    return (Vec2(cell) + 0.5f) / Vec2(grid) * 2.0f - 1.0f;
}

/// Hides a stand-in while its layer is on.
class StandIn : public Behaviour {
public:
    explicit StandIn(Object& stand_in) : stand_in_(stand_in) {}

private:
    void on_enable() override { stand_in_->set_active(false); }
    void on_disable() override {
        if (stand_in_) stand_in_->set_active(true);
    }

    Ref<Object> stand_in_;
};

MeshData piece_mesh() {
    // Slightly smaller than the cell, which leaves a fine seam between neighbours.
    return solids::rounded_box(piece_size * 0.98f, 0.02f, 1);
}

/// A layer as the sides that face out of the bar: all that shows of it while the layers above lie on it.
MeshData outer_sides(const SoapKind& kind, int layer) {
    constexpr IVec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    MeshData sides;
    for (int x = 0; x < grid.x; ++x) {
        for (int z = 0; z < grid.y; ++z) {
            if (!kind.has_piece({x, z})) continue;
            for (const IVec2 way : ways) {
                const IVec2 next = IVec2{x, z} + way;
                const bool is_inside = next.x >= 0 && next.y >= 0 && next.x < grid.x && next.y < grid.y;
                // A side with a neighbour cannot be seen. A cell inside the bar adds nothing, and
                // a corner cell of a full grid adds two sides.
                if (is_inside && kind.has_piece(next)) continue;
                const Vec3 outwards(way.x, 0, way.y);
                const float width = way.x != 0 ? piece_size.z : piece_size.x;
                // Darker at its rim, so that the pieces read apart as the bevels of loose ones do.
                MeshData side = solids::wall({width, piece_size.y}, {4, 3});
                for (Vertex& vertex : side.vertices) {
                    // Scales the distance from the middle to 0..1 on both axes, so that one limit
                    // finds the rim whatever the side's width.
                    const Vec2 edge = glm::abs(Vec2(vertex.position)) / (Vec2{width, piece_size.y} / 2.0f);
                    vertex.occlusion = std::max(edge.x, edge.y) > 0.99f ? 0.78f : 1.0f;
                }
                // At 0.49 of a piece from its middle the side lies where the face of a loose piece
                // lies, since those are 0.98 of the size; the swap does not shift the surface.
                sides.append(side.turn(rotation_between(-axis::forward, outwards))
                                 .move(piece_place({x, z}, layer) +
                                       outwards * Vec3{piece_size.x, 0, piece_size.z} * 0.49f)
                                 .paint(kind.colour({x, z}, layer)));
            }
        }
    }
    return sides;
}

}  // namespace

Vec3 piece_place(IVec2 cell, int layer) {
    const Vec2 at = (Vec2(cell) + 0.5f - Vec2(grid) / 2.0f) * Vec2{piece_size.x, piece_size.z};
    // Heights are from the bar's foot: layer 0, the top one, is at 5.5 * 0.15 = 0.825 and layer 5
    // at 0.075.
    return {at.x, (static_cast<float>(layer_count - layer) - 0.5f) * layer_height, at.y};
}

const std::vector<SoapKind>& soap_kinds() {
    // Static, because templates and portraits keep references to its entries. The order gives each
    // soap its number for the item row and the locks, so Lavender is 3.
    static const std::vector<SoapKind> kinds{
        {.name = "Rose",
         .has_piece =
             [](IVec2 c) {
                 // A rectangle with rounded corners: the distance to an inner box must stay under
                 // 0.25. A cell at (0.95, 0.98) is about 0.29 away and is left out, while (0.9,
                 // 0.95) is about 0.23 away and stays.
                 return glm::length(glm::max(glm::abs(spread(c)) - Vec2{0.7f, 0.84f}, 0.0f)) < 0.25f;
             },
         .colour =
             [](IVec2 c, int layer) {
                 // Marbled: white veins wind through the pink, and change from layer to layer.
                 const float vein =
                     std::abs(noise(Vec2(c) * Vec2{0.3f, 0.22f} + Vec2{layer * 0.9f, layer * 0.4f}));
                 const float shade = 0.5f + 0.5f * noise(Vec2(c) * 0.5f + Vec2{3.1f, layer * 1.3f});
                 // Noise close to zero follows thin winding lines, which become the veins.
                 return vein < 0.09f ? rgb(0xFFF4F8) : blend(rgb(0xFF94B0), rgb(0xFFC8D8), shade);
             }},
        {.name = "Mint",
         .has_piece = [](IVec2 c) { return glm::length(spread(c)) < 1.06f; },
         .colour =
             [](IVec2 c, int layer) {
                 const float ring =
                     glm::length(spread(c) * Vec2{1, 0.6f}) + 0.12f * static_cast<float>(layer);
                 // Rings of two colours that shift with depth. A ring value of 0.4 gives 1.2,
                 // whose fraction 0.2 is green; one layer down it is 0.52, which gives 1.56 and
                 // blue.
                 return std::fmod(ring * 3, 1.0f) < 0.5f ? rgb(0x8FEDB4) : rgb(0x7CCFF5);
             }},
        {.name = "Lemon",
         .has_piece = [](IVec2) { return true; },
         .colour =
             [](IVec2 c, int layer) {
                 // Halving the indices makes checks of two by two cells, and adding the layer
                 // swaps the colours at each depth.
                 return (c.x / 2 + c.y / 2 + layer) % 2 == 0 ? rgb(0xFFE36E) : rgb(0xFFB45C);
             }},
        {.name = "Lavender",
         .has_piece =
             [](IVec2 c) {
                 const Vec2 p = spread(c) * Vec2{1.1f, 1.2f};
                 // A heart: abs() mirrors one round lobe to both sides, and the wedge below
                 // narrows to nothing at p.y = -1.05.
                 const Vec2 lobe{std::abs(p.x) - 0.5f, p.y - 0.35f};
                 return glm::length(lobe) < 0.62f ||
                        (p.y < 0.5f && std::abs(p.x) < 0.98f * (p.y + 1.05f) * 0.72f);
             },
         .colour =
             [](IVec2 c, int layer) {
                 // The hash picks white flecks by cell and layer. The violet under them depends on
                 // c.y and the layer alone, so it runs in stripes across the bar.
                 return hash01(c.x * 31 + layer, c.y * 17) < 0.12f
                            ? rgb(0xFFFFFF)
                            : blend(rgb(0xB99AFF), rgb(0xD4C0FF), hash01(c.y, layer));
             }},
        {.name = "Rainbow",
         .has_piece =
             [](IVec2 c) {
                 return glm::length(glm::max(glm::abs(spread(c)) - Vec2{0.6f, 0.8f}, 0.0f)) < 0.4f;
             },
         .colour =
             [](IVec2 c, int layer) {
                 // One colour for each layer, so the palette needs at least layer_count entries.
                 return palette::rainbow[layer].lighter(0.35f + 0.06f * hash01(c.x, c.y));
             }},
    };
    return kinds;
}

MeshData soap_mesh(const SoapKind& kind, int first_layer, int last_layer, bool is_plain) {
    const MeshData piece = is_plain ? solids::rounded_box(piece_size, 0) : piece_mesh();
    MeshData soap;
    // last_layer is included, so 0 and 2 give three layers.
    for (int layer = first_layer; layer <= last_layer; ++layer) {
        for (int x = 0; x < grid.x; ++x) {
            for (int z = 0; z < grid.y; ++z) {
                if (!kind.has_piece({x, z})) continue;
                // Works on a copy, as piece is used again for the next cell.
                soap.append(
                    MeshData(piece).move(piece_place({x, z}, layer)).paint(kind.colour({x, z}, layer)));
            }
        }
    }
    return soap;
}

Template soap_template(const SoapKind& kind, const MaterialPtr& material, const Sound& cut_sound) {
    // Meshes are made once for the template and shared by each soap placed from it; pieces differ
    // by their tint, not by their mesh.
    const MeshPtr piece = make_mesh(piece_mesh());
    std::vector<MeshPtr> stand_ins;
    for (int layer = 0; layer < layer_count; ++layer)
        stand_ins.push_back(make_mesh(outer_sides(kind, layer)));
    return {kind.name, [&kind, material, cut_sound, piece, stand_ins](Object& soap) {
                std::vector<Object*> layers;
                for (int layer = 0; layer < layer_count; ++layer)
                    layers.push_back(&soap.add_child(fmt::format("Layer{}", layer)));
                for (int layer = 0; layer < layer_count; ++layer) {
                    Object& stand_in =
                        add_model(soap, "StandIn", stand_ins[static_cast<std::size_t>(layer)], material);
                    for (int x = 0; x < grid.x; ++x) {
                        for (int z = 0; z < grid.y; ++z) {
                            if (!kind.has_piece({x, z})) continue;
                            Object& bit = layers[static_cast<std::size_t>(layer)]->add_child(
                                "Piece", piece_place({x, z}, layer));
                            bit.layer = bar_layer;
                            bit.add<MeshRenderer>(piece, material, kind.colour({x, z}, layer));
                            // Kinematic, so the piece stays in the bar until manager::cut() lets
                            // it fall.
                            bit.add<Body>({.mass = 0.05f, .is_kinematic = true, .angular_drag = 0.4f});
                            bit.add<Collider>(
                                {.shape = shape::Box{piece_size * 0.94f}, .friction = 0.5f, .bounce = 0.1f});
                            // The pitch varies from 0.9 to 1.1 by cell, so a stroke through many
                            // pieces does not repeat one note.
                            bit.add<AudioSource>({.sound = cut_sound,
                                                  .volume = 0.45f,
                                                  .pitch = 0.9f + 0.2f * hash01(x, z + layer)});
                        }
                    }
                    layers[static_cast<std::size_t>(layer)]->add<StandIn>(stand_in);
                }
            }};
}

}  // namespace games::soapcarving
