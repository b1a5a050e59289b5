/*
 * Fits a design to the length it is given, lays bubbles on it, and makes its meshes and pictures.
 * The constructor does the fitting once; the other public methods read the result. Shapes, bubbles
 * and `canvas_` share one coordinate system and must move together, and textures are mapped over
 * `canvas_`. A bubble is known by its place in `bubbles_`, so fitting keeps the old order and adds
 * new ones at the end. Whether a point is on the board is decided by `distance_outside` alone, for
 * bubbles and plate alike.
 */
#include "games/presstoys/popit/board.hpp"

namespace games::popit {
namespace {

constexpr float fillet = 0.9f;
// The plate's face is at z = 0; the lip rises to z = -rim_height, and its back lies at z =
// thickness.
constexpr float rim_width = 0.3f, rim_height = 0.3f, thickness = 0.5f;
constexpr float bubble_share = 0.445f;  // its radius, of the pitch
constexpr int hole_sides = 10;

/// A raised lip all round, and a strip of the plate inside it to carry the crease's shade.
MeshData rim_mesh(const Outline& edge, float strip_width) {
    std::vector<Vec2> profile{{-rim_width - strip_width, 0}, {-rim_width - 0.03f, 0}, {-rim_width, -0.04f}};
    // A half circle over the top of the lip, from its inner side at -0.3 through the crest to the
    // outer side at 0.
    for (float angle = -180; angle <= 0; angle += 22.5f)
        profile.push_back(Vec2{-rim_width / 2, rim_width / 2 - rim_height} +
                          direction_at(angle) * (rim_width / 2));
    profile.insert(profile.end(), {{0, thickness - 0.12f},
                                   {-0.04f, thickness - 0.03f},
                                   {-0.14f, thickness},
                                   {-rim_width, thickness},
                                   {-rim_width, 0}});

    MeshData rim = solids::sweep(edge, profile);
    for (std::size_t i = 0; i < rim.vertices.size(); ++i) {
        Vertex& vertex = rim.vertices[i];
        // Picks out the second and third profile points, counting on `sweep` to lay one ring of n
        // + 1 vertices after another. With 100 points in the edge these are vertices 101 to 302.
        const bool is_in_crease = i > edge.size() && i < 3 * (edge.size() + 1);
        vertex.occlusion = is_in_crease ? 0.74f : blend(1.0f, 0.72f, vertex.position.z / thickness);
    }
    return rim;
}

/// Parts the outline at the height `cut` and moves the halves `length` apart; the sides that
/// crossed the cut join them straight.
Outline pulled_apart(const Outline& outline, float cut, float length) {
    const auto moved = [length](Vec2 point, bool is_above) {
        return point + Vec2{0, is_above ? length / 2 : -length / 2};
    };
    Outline pulled;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first, so the closing side is cut like the
        // others.
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const bool is_above = from.y > cut;
        pulled.push_back(moved(from, is_above));
        if (is_above == (to.y > cut)) continue;
        // The ends lie on different sides of the cut, so their heights differ and the division is
        // sound. With a cut at 1 and a length of 2, a side from y = 0 to 4 becomes -1, 0, 2, 5.
        const Vec2 crossing = blend(from, to, (cut - from.y) / (to.y - from.y));
        pulled.push_back(moved(crossing, is_above));
        pulled.push_back(moved(crossing, !is_above));
    }
    return pulled;
}

/// The same run of colours, spread over `count`.
std::vector<Colour> spread(const std::vector<Colour>& colours, std::size_t count) {
    std::vector<Colour> spread_out;
    const auto last = static_cast<float>(colours.size() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        // Three colours spread over five give the positions 0, 0.5, 1, 1.5 and 2; at the last one
        // there is no next colour, hence the `min` below.
        const float at = static_cast<float>(i) * last / static_cast<float>(count - 1);
        const auto below = static_cast<std::size_t>(at);
        spread_out.push_back(
            blend(colours[below], colours[std::min(below + 1, colours.size() - 1)], at - std::floor(at)));
    }
    return spread_out;
}

/// How many rows a design's board has: one a height of its bubbles.
std::size_t row_count(const std::vector<Vec2>& bubbles) {
    std::vector<float> heights;
    for (const Vec2 place : bubbles) heights.push_back(place.y);
    std::ranges::sort(heights);
    // Exact comparison is enough, because all bubbles of a row are given the very same y.
    return static_cast<std::size_t>(std::unique(heights.begin(), heights.end()) - heights.begin());
}

}  // namespace

Board::Board(Design design, float added_length) : design_(std::move(design)) {
    // The bubbles come first: stretching compares its result with them, and the stem and the added
    // rows take their heights from them.
    bubbles_ = lay_bubbles();
    // The small addition saves a whole row that division left just under its number. An added
    // length of 2.5 at a pitch of 1.15 gives two rows and a rest of 0.2; if the design allows only
    // one, the rest is 1.35.
    const int rows = std::min(static_cast<int>(std::floor(added_length / design_.pitch + 0.001f)),
                              design_.most_added_rows);
    // A negative length yields no rows and a negative rest, which the steps below all ignore.
    const float rest = added_length - static_cast<float>(std::max(rows, 0)) * design_.pitch;
    if (design_.stem) {
        grow_stem(rest);
    } else {
        stretch(std::min(rest / canvas_.size().y, design_.most_stretch));
    }
    lengthen(rows);
}

std::vector<Vec2> Board::lay_bubbles() const {
    // The rows slide up and down until the most bubbles fit; of equals, the most central wins.
    std::vector<Vec2> best;
    const float pitch = design_.pitch;
    // The first row starts a whole number of pitches above the middle, so a shift of 0 puts a row
    // at y = 0 and 0.5 puts the middle between two rows. A taller canvas adds rows on top: at a
    // pitch of 1.15, a top edge at 6 adds one.
    const float top = pitch * (4 + std::ceil(std::max(0.0f, canvas_.max.y - 5) / pitch));
    for (const float shift : {0.5f, 0.0f, 0.25f, 0.75f}) {
        std::vector<Vec2> places = fill_rows(top + pitch * shift);
        // Only a larger number replaces the best, so the order of the shifts settles ties.
        if (places.size() > best.size()) best = std::move(places);
    }
    return best;
}

// Scales the shapes along y and lays the bubbles afresh, as their size and pitch do not stretch.
// If that would cost bubbles, the board goes back to what it was.
void Board::stretch(float share) {
    if (share <= 0.01f) return;
    const float factor = 1 + share;
    const Design plain = design_;
    const Rect plain_canvas = canvas_;
    for (std::vector<Patch>* patches : {&design_.body, &design_.patches}) {
        for (Patch& patch : *patches) patch.outline = transformed(patch.outline, {1, factor});
    }
    // Raised features such as eyes keep their own shape and only move with the board.
    for (Patch& ornament : design_.ornaments) {
        // An eye centred at 1.5 moves up by 0.3 for a share of 0.2, just as the body beneath it
        // does.
        const float centre = area_of(ornament.outline).centre().y;
        ornament.outline = transformed(ornament.outline, {1, 1}, {0, centre * share});
    }
    canvas_.min.y *= factor;
    canvas_.max.y *= factor;

    std::vector<Vec2> laid = lay_bubbles();
    if (laid.size() < bubbles_.size()) {
        design_ = plain;
        canvas_ = plain_canvas;
        return;
    }
    if (!design_.stripes.empty()) {
        // The `min` keeps the unsigned difference from wrapping round when the new layout has
        // fewer rows.
        const std::size_t gained = row_count(laid) - std::min(row_count(laid), row_count(bubbles_));
        design_.stripes = spread(design_.stripes, design_.stripes.size() + gained);
    }
    // Each bubble keeps its number: it goes to the nearest free place to where the stretch took it.
    std::vector<Vec2> named;
    std::vector<bool> is_taken(laid.size());
    // There are at least as many new places as old bubbles, so a free one is found for each.
    for (const Vec2 was : bubbles_) {
        const Vec2 goal{was.x, was.y * factor};
        std::size_t nearest = laid.size();
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (!is_taken[i] &&
                (nearest == laid.size() || glm::distance(laid[i], goal) < glm::distance(laid[nearest], goal)))
                nearest = i;
        }
        is_taken[nearest] = true;
        named.push_back(laid[nearest]);
    }
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Places left over become new bubbles, numbered after the old ones.
        if (!is_taken[i]) named.push_back(laid[i]);
    }
    bubbles_ = std::move(named);
}

void Board::grow_stem(float length) {
    // A stem shorter than one pitch is not worth growing, and without a bubble there is no row to
    // line up with.
    if (length < design_.pitch || bubbles_.empty()) return;
    std::vector<Patch> stem = design_.stem(length);
    // In front of the list the stem is painted first, so the board covers its upper end and the
    // last piece still gives the ground colour.
    design_.body.insert(design_.body.begin(), stem.begin(), stem.end());
    canvas_.min.y -= length;
    stem_length_ = length;

    // The stem's bubbles keep to the rows of the board.
    const float spacing = 2.03f * bubble_radius();
    // This goes over the whole board again from its top row. Places close to a bubble that is
    // already there are passed over, which leaves the old numbers alone and adds only what is new.
    for (const Vec2 place : fill_rows(bubbles_.front().y)) {
        const bool is_clear =
            std::ranges::none_of(bubbles_, [&](Vec2 other) { return glm::distance(place, other) < spacing; });
        if (is_clear) bubbles_.push_back(place);
    }

    // And the whole board moves up, to stand in the middle again.
    const Vec2 up{0, length / 2};
    for (std::vector<Patch>* patches : {&design_.body, &design_.patches, &design_.ornaments}) {
        for (Patch& patch : *patches) patch.outline = transformed(patch.outline, {1, 1}, up);
    }
    // With a canvas from -5 to 5 and a stem of 2, the bottom first goes down to -7, and this move
    // then makes it -6 to 6.
    for (Vec2& place : bubbles_) place += up;
    canvas_.min += up;
    canvas_.max += up;
}

// Cuts the board open just below the row nearest the waist, pulls the halves apart by whole
// pitches, and fills the gap with new rows. The bubbles on both sides keep their spacing and their
// numbers.
void Board::lengthen(int rows) {
    if (rows <= 0 || bubbles_.empty()) return;
    const float pitch = design_.pitch, length = static_cast<float>(rows) * pitch;
    const float row = std::ranges::min_element(bubbles_, {}, [this](Vec2 place) {
                          return std::abs(place.y - design_.waist);
                      })->y;
    // Half a pitch below the row, so the cut passes between two rows. With a pitch of 1, the row
    // at 0 and two rows to add, that row moves to 1 and the one at -1 to -2; the new ones go to 0
    // and -1.
    const float cut = row - pitch / 2;
    const auto shift = [&](float y) { return y > cut ? length / 2 : -length / 2; };

    for (std::vector<Patch>* patches : {&design_.body, &design_.patches}) {
        for (Patch& patch : *patches) patch.outline = pulled_apart(patch.outline, cut, length);
    }
    // Ornaments move whole, by the side their centre is on, and are never cut.
    for (Patch& ornament : design_.ornaments)
        ornament.outline =
            transformed(ornament.outline, {1, 1}, {0, shift(area_of(ornament.outline).centre().y)});
    canvas_.min.y -= length / 2;
    canvas_.max.y += length / 2;
    if (!design_.stripes.empty())
        design_.stripes = spread(design_.stripes, design_.stripes.size() + static_cast<std::size_t>(rows));

    for (Vec2& place : bubbles_) place.y += shift(place.y);
    // The added rows fill the straight stretch between the halves, which may be narrower than the
    // repeated row where the board tapers.
    for (int i = 1; i <= rows; ++i) fill_row(row + length / 2 - static_cast<float>(i) * pitch, bubbles_);
}

float Board::bubble_radius() const {
    return design_.pitch * bubble_share;
}

// Negative inside the board. Pieces are merged with a fillet, so the notch where two of them meet
// is rounded and counts as board.
float Board::distance_outside(Vec2 point) const {
    // Farther than any piece matters, so the first merge simply gives the first piece.
    float distance = 100;
    for (const Patch& piece : design_.body)
        distance = field::merge(distance, signed_distance(piece.outline, point), fillet);
    return distance;
}

bool Board::has_room_at(Vec2 point) const {
    // Room for the bubble, the lip and a little to spare: 0.86 at a pitch of 1.15.
    const float needed = bubble_radius() + rim_width + 0.05f;
    const float depth = -distance_outside(point);
    const auto is_near = [&](const Patch& ornament) {
        return signed_distance(ornament.outline, point) < bubble_radius();
    };
    // A bubble may not reach into an ornament, so its centre stays a full radius away from each.
    if (depth < 0 || std::ranges::any_of(design_.ornaments, is_near)) return false;

    // Where pieces overlap, the depth counts to an edge that is hidden, so a ring of points decides.
    static const Outline ring = circle_outline(1, 12);
    // Enough depth settles it at once; otherwise all twelve points around the bubble have to lie
    // on the board.
    return depth >= needed || std::ranges::all_of(ring, [&](Vec2 spoke) {
               return distance_outside(point + spoke * needed) < 0;
           });
}

std::vector<Vec2> Board::fill_rows(float first_row) const {
    std::vector<Vec2> places;
    for (float y = first_row; y > canvas_.min.y; y -= design_.pitch) fill_row(y, places);
    return places;
}

// Walks along the row in small steps, finds each unbroken stretch where a bubble's centre may lie,
// and spreads bubbles over it. The new places are added to the end of `places`.
void Board::fill_row(float y, std::vector<Vec2>& places) const {
    constexpr float probe = 0.125f;
    for (float x = canvas_.min.x; x < canvas_.max.x; x += probe) {
        if (!has_room_at({x, y})) continue;
        const float from = x;
        while (has_room_at({x + probe, y})) x += probe;
        // As many as fit go into this stretch, centred, and may crowd a little to fit one more.
        const float gaps = std::floor((x - from) / (2.03f * bubble_radius()));
        // There is one more bubble than there are gaps. At a pitch of 1.15 a stretch of 5 takes
        // four gaps; 1.25 each would be too loose, so they are held to 1.22 and the row stays
        // centred. With no gap, one bubble goes in the middle.
        const float step = gaps > 0 ? std::min((x - from) / gaps, design_.pitch * 1.06f) : 0;
        for (float i = 0; i <= gaps; ++i) {
            const Vec2 place{(from + x) / 2 + (i - gaps / 2) * step, y};
            // Stretches parted by a narrow notch could otherwise put two bubbles into each other.
            const bool is_crowded =
                !places.empty() && places.back().y == y && place.x - places.back().x < 2 * bubble_radius();
            if (!is_crowded) places.push_back(place);
        }
    }
}

MeshData Board::plate() const {
    constexpr float strip_width = 0.1f;
    // The edge is traced where the distance is zero, so it follows the fillets too.
    const Outline edge =
        trace_outline(canvas_, 0.16f, [this](Vec2 point) { return distance_outside(point); });
    std::vector<Outline> holes;
    // The holes are narrower than the bubbles, which therefore overlap the plate around them.
    for (const Vec2 centre : bubbles_)
        holes.push_back(transformed(circle_outline(bubble_radius() * 0.86f, hole_sides), {1, 1}, centre));

    // The flat part ends 0.4 inside the edge, exactly where the rim's own strip begins.
    MeshData mesh =
        solids::flat(offset(edge, -rim_width - strip_width), holes).append(rim_mesh(edge, strip_width));
    // The same mapping as in `colour_at`, so the bitmap from `colours` fits the plate.
    for (Vertex& vertex : mesh.vertices) vertex.uv = (Vec2(vertex.position) - canvas_.min) / canvas_.size();
    return mesh;
}

MeshData Board::ornaments() const {
    MeshData mesh;
    for (std::size_t i = 0; i < design_.ornaments.size(); ++i) {
        const auto& [outline, colour] = design_.ornaments[i];
        const Rect area = area_of(outline);
        const auto is_beneath = [&](const Patch& earlier) {
            return contains(earlier.outline, area.centre());
        };
        // Counts the earlier ornaments under this one's centre. In an eye the white is layer 0,
        // the pupil 1 and its glint 2, so the glint stands 0.14 further out and is not buried.
        const auto layer = static_cast<float>(
            std::count_if(design_.ornaments.begin(), design_.ornaments.begin() + i, is_beneath));
        // Small ornaments get a smaller bevel: a glint 0.29 high has 0.06 instead of 0.12.
        const float bevel = std::min(0.12f, area.size().y * 0.2f);
        mesh.append(solids::extrude(outline, {.depth = 0.3f, .bevel = bevel})
                        .move({0, 0, -0.07f * layer})
                        .paint(colour));
    }
    return mesh;
}

void Board::paint(Bitmap& bitmap, bool keeps_alpha) const {
    for (const auto& [outline, colour] : design_.body) fill_outline(bitmap, canvas_, outline, colour);
    const float top_row = std::ranges::max(bubbles_, {}, [](Vec2 place) { return place.y; }).y;
    // The stripes stop where the stem begins, so the stem keeps its own colour.
    const float foot = canvas_.min.y + stem_length_;
    for (float row = 0; const Colour colour : design_.stripes) {
        // Each stripe is filled all the way down and the next one covers its lower part. Borders
        // fall half way between rows: the second stripe starts half a pitch below the top row.
        const float top = row == 0 ? canvas_.max.y : top_row - (row - 0.5f) * design_.pitch;
        fill_outline(
            bitmap, canvas_,
            {{canvas_.min.x, foot}, {canvas_.max.x, foot}, {canvas_.max.x, top}, {canvas_.min.x, top}},
            colour, keeps_alpha);
        ++row;
    }
    for (const auto& [outline, colour] : design_.patches)
        fill_outline(bitmap, canvas_, outline, colour, keeps_alpha);
}

Bitmap Board::colours(int pixels) const {
    // The fillets between pieces lie outside them all, so each piece first lays its colour wider.
    const int rows_of_pixels = static_cast<int>(std::lround(pixels * canvas_.size().y / canvas_.size().x));
    // The height follows the shape of the canvas, so pixels are as wide as they are high on the
    // board. What no piece reaches keeps the colour of the last one.
    Bitmap bitmap({pixels, rows_of_pixels}, Pixel::from(design_.body.back().colour));
    for (const auto& [outline, colour] : design_.body)
        fill_outline(bitmap, canvas_, offset(outline, fillet / 2), colour);
    // Painting the true shapes over the widened ones puts the borders between pieces back in
    // place.
    paint(bitmap, true);
    return bitmap;
}

Colour Board::colour_at(const Bitmap& colours, Vec2 point) const {
    return colours.sample((point - canvas_.min) / canvas_.size());
}

Bitmap Board::thumbnail(int pixels) const {
    Bitmap bitmap{IVec2{pixels}};
    paint(bitmap, true);
    const float radius = bubble_radius();
    for (const Vec2 centre : bubbles_) {
        // Read before this bubble's own discs are painted, so that it takes the board's colour.
        const Colour colour = colour_at(bitmap, centre);
        fill_outline(bitmap, canvas_, disc(centre + Vec2{0.05f, -0.08f}, radius * 0.92f),
                     colour.deeper(0.4f));
        fill_outline(bitmap, canvas_, disc(centre, radius * 0.8f), colour.lighter(0.15f));
        fill_outline(bitmap, canvas_, disc(centre + Vec2{-0.15f, 0.17f}, radius * 0.25f),
                     palette::white.with_alpha(0.7f));
    }
    // Last, so that no bubble's shading falls over a feature.
    for (const auto& [outline, colour] : design_.ornaments) fill_outline(bitmap, canvas_, outline, colour);
    return bitmap;
}

// Turns a profile about an axis: a flat collar out to radius 1, then a dome of radius 0.82 that
// rises, or sinks when popped. The final turn points a raised dome to -z, the side on which the
// lip and the ornaments stand out.
MeshData bubble_mesh(bool is_popped) {
    constexpr float dome_radius = 0.82f;
    const float height = is_popped ? -0.62f : 0.68f;
    std::vector<Vec2> profile{{1, 0.004f}, {0.95f, 0.06f}, {0.87f, 0.06f}};
    // Seven points from the foot of the dome to its top on the axis, which closes the mesh.
    for (float angle = 0; angle <= 90; angle += 15)
        profile.push_back(direction_at(angle) * Vec2{dome_radius, height} + Vec2{0, 0.01f});
    return solids::lathe(profile, 24)
        .occlude([&](const Vertex& vertex) {
            // Runs from about 0 at the foot to 1 at the far end for both shapes, as the signs
            // cancel.
            const float along = vertex.position.y / height;
            if (glm::length(Vec2{vertex.position.x, vertex.position.z}) > dome_radius + 0.01f) return 0.94f;
            // A hollow darkens towards its bottom; a dome is dark only at its foot and has full
            // light a little under half way up.
            return is_popped ? blend(0.84f, 0.66f, along) : blend(0.72f, 1.0f, along * 2.2f);
        })
        .turn(Vec3{-90, 0, 0});
}

}  // namespace games::popit
