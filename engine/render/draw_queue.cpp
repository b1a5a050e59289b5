/*
 * Walks the object tree and turns what drawables ask for into geometry for a `DrawList`. walk()
 * sets model_ and scope_ for an object, and its drawables then call back into the add methods,
 * which read both. Opaque meshes and shadow casters go straight into instanced batches, while
 * blended meshes and quads become items that finish() sorts and batches. Quads join the last item,
 * so begin() has to come before them, with no add_mesh() in between.
 */
#include "engine/render/draw_queue.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

constexpr float farthest = 0.99999f;    // in clip space
// Groups take the numbers 2 to 31 in turn, since 0 asks for a fresh one and 1 is the scope's
// default. The 31st group therefore shares number 2 with the first.
constexpr int group_mask_numbers = 30;  // what the stencil has room for
const Rect whole_view{{-1, -1}, {1, 1}};

// Dividing by a w that is not positive would misplace a point behind the camera, so such a point
// widens the area to the whole view and the shape passes the overlap test.
void include_clip_point(Rect& area, Vec4 clip) {
    if (clip.w > 0) return area.include(Vec2(clip) / clip.w);
    area.include(whole_view.min);
    area.include(whole_view.max);
}

template <class Index>
void add_instance(std::vector<MeshBatch>& batches, Index& index, const MeshBatch& like,
                  const MeshInstance& instance) {
    // The index stores positions in `batches`, so that list must not be reordered until the last
    // instance is in. The raw pointers in the key stay valid because the batch itself holds the
    // mesh and the material.
    const auto [entry, is_new] =
        index.try_emplace({like.mesh.get(), like.material.get(), like.mirrored}, batches.size());
    if (is_new) batches.push_back(like);
    batches[entry->second].instances.push_back(instance);
}

}  // namespace

DrawQueue::DrawQueue(DrawList& list, const Camera* camera)
    : list_(list), has_camera_(camera != nullptr), screen_size_(screen().size()) {
    if (camera) camera_rotation_ = camera->object().rotation();
}

template <class Call>
void DrawQueue::ask_drawables(std::size_t first, Call call) {
    for (std::size_t i = first; i < drawables_.size(); ++i) {
        current_ = drawables_[i];
        guarded(current_->object().name, [&] { (drawables_[i]->*call)(*this); });
    }
}

void DrawQueue::walk(const Object& object, const Mat4* correction) {
    if (!object.is_active()) return;
    // The nearest correction replaces one from further up; the two do not combine.
    if (object.draw_correction()) correction = &*object.draw_correction();

    const std::size_t first = drawables_.size();
    for (const auto& component : object.components()) {
        auto* drawable = component->is_live() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
        if (drawable) drawables_.push_back(drawable);
    }
    const auto walk_children = [&] {
        for (int i = 0; i < object.child_count(); ++i) walk(object.child(i), correction);
    };
    if (drawables_.size() == first) return walk_children();

    const DrawScope outer_scope = scope_;
    const Mat4 model = correction ? *correction * object.matrix() : object.matrix();
    model_ = model;
    open_scope(first);
    if (scope_.opacity > 0) {
        ask_drawables(first, &Drawable::draw);
        ask_drawables(first, &Drawable::before_children);
        walk_children();
        // Walking the children may have left model_ at the pose of one of them.
        model_ = model;
        ask_drawables(first, &Drawable::after_children);
    }
    // Cuts the list back so that a parent's later ask_drawables(), which runs to the end of the
    // list, meets only its own drawables again.
    drawables_.resize(first);
    scope_ = outer_scope;
}

void DrawQueue::open_scope(std::size_t first_drawable) {
    for (std::size_t i = first_drawable; i < drawables_.size(); ++i) drawables_[i]->open(scope_);
    if (scope_.mask_number == 0) scope_.mask_number = 2 + masked_groups_++ % group_mask_numbers;
    if (scope_.group && scope_.group->sequence == 0) {
        scope_.group->nearness = scope_.on_screen ? -infinity : nearness(Vec3(model_[3]));
        scope_.group->sequence = ++sequence_;
    }
}

Vec4 DrawQueue::to_clip(Vec3 position) const {
    if (scope_.on_screen) return {Vec2(position) / screen_size_ * 2.0f - 1.0f, farthest, 1};
    return list_.view_projection * Vec4(position, 1);
}

// Leaves out the camera's position, which would shift all values alike and not change their order.
float DrawQueue::nearness(Vec3 position) const {
    return -glm::dot(position, camera_rotation_ * axis::forward);
}

float DrawQueue::pixels_per_unit() const {
    const Vec3 origin(model_[3]);
    const Vec4 from = to_clip(origin);
    const Vec4 to = to_clip(origin + facing() * axis::up * glm::length(Vec3(model_[1])));
    return from.w > 0 ? std::abs(to.y - from.y) / from.w * static_cast<float>(list_.pixels.y) / 2 : 0;
}

bool DrawQueue::is_visible(const Rect& local_area) const {
    Rect area = Rect::nothing();
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        include_clip_point(area, to_clip(transform_point(model_, Vec3(local_area.at(corner), 0))));
    }
    return area.overlaps(whole_view);
}

// Tests the four sides of the view, but not near and far. `reach` is how far the box extends
// towards a side, so a box is rejected only when it lies wholly beyond one of them.
bool DrawQueue::is_in_view(const Bounds& world_bounds) const {
    const Mat4 rows = glm::transpose(list_.view_projection);
    for (const Vec4 side : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
        const float reach = glm::dot(glm::abs(Vec3(side)), world_bounds.size() / 2.0f);
        if (glm::dot(side, Vec4(world_bounds.centre(), 1)) + reach < 0) return false;
    }
    return true;
}

DrawQueue::Item& DrawQueue::add_item(Vec3 position) {
    Sorting own{.sequence = ++sequence_};
    if (!scope_.on_screen) own = {current_->sorting_layer, current_->order, nearness(position), own.sequence};
    return items_.emplace_back(Item{scope_.overlaid, scope_.group.value_or(own), own});
}

void DrawQueue::add_mesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& model, Colour tint,
                         float glow) {
    if (!mesh || !material || mesh->data().indices.empty() || !has_camera_ || scope_.on_screen) return;
    const Mat4 rows = glm::transpose(model);
    const MeshInstance instance{
        {rows[0], rows[1], rows[2]}, tint.with_alpha(tint.a * scope_.opacity).vector(), glow};
    // A negative determinant, such as -1 for a scale of (-1, 1, 1), means that the triangles'
    // winding is flipped, so mirrored instances get a batch of their own.
    const MeshBatch like{mesh, material, glm::determinant(glm::mat3(model)) < 0};
    const Bounds bounds = mesh->bounds().transformed(model);

    // Comes before the view test, because a mesh outside the view can still cast a shadow into it.
    if (material->casts_shadow) {
        add_instance(list_.shadow_casters, caster_index_, like, instance);
        caster_bounds_.include(bounds);
    }
    // Vertex code may move the mesh beyond its bounds, so the bounds cannot rule it out.
    if (material->vertex_code.empty() && !is_in_view(bounds)) return;
    if (material->blending == Blending::Opaque)
        return add_instance(list_.opaque, opaque_index_, like, instance);

    Item& item = add_item(bounds.centre());
    // Counting as the whole view keeps batch() from moving a later visible quad to before this
    // mesh.
    item.area = whole_view;
    item.meshes = like;
    item.meshes.instances.push_back(instance);
}

void DrawQueue::begin(Brush brush) {
    Item& item = add_item(Vec3(model_[3]));
    if (brush.stencil.use == Stencil::Use::None && scope_.clip_depth > 0) {
        brush.stencil = {Stencil::Use::InsideClip, static_cast<std::uint8_t>(scope_.clip_depth)};
    }
    if (brush.stencil.use == Stencil::Use::WriteMask) {
        // A mask goes before everything that it can act on.
        item.inner = {SortingLayer::Background, std::numeric_limits<int>::min()};
        // In a group the mask goes first among the group's own items; without one it has to lead
        // the outer order as well.
        if (!scope_.group) item.outer = item.inner;
    }
    item.brush = std::move(brush);
    item.first_vertex = vertices_.size();
}

void DrawQueue::add_quad(const std::array<Corner, 4>& corners) {
    if (!has_camera_ && !scope_.on_screen) return;
    Item& item = items_.back();
    std::array<FlatVertex, 4> flat;
    Rect area = Rect::nothing();
    bool shows = false;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Colour colour = corners[i].colour;
        const float alpha = clamp01(colour.a * (item.brush.stencil.only_writes() ? 1 : scope_.opacity));
        // At alpha 0.5 the colour (1, 0.5, 0) becomes (0.5, 0.25, 0, 0.5). An additive brush
        // stores alpha 0 instead, so premultiplied blending adds the colour without dimming what
        // lies below.
        const Colour premultiplied =
            colour.with_alpha(item.brush.additive ? 0 : 1) * Colour{alpha, alpha, alpha, alpha};
        flat[i] = {to_clip(corners[i].position), corners[i].uv, Pixel::from(premultiplied)};
        include_clip_point(area, flat[i].clip);
        shows |= alpha > 0;
    }
    if (!shows || !area.overlaps(whole_view)) return;
    vertices_.insert(vertices_.end(), {flat[0], flat[1], flat[2], flat[0], flat[2], flat[3]});
    item.vertex_count += 6;
    item.area.include(area.min);
    item.area.include(area.max);
}

void DrawQueue::add_rectangle(const Rect& local_area, const Rect& uv, Colour top, Colour bottom) {
    const auto corner = [&](Vec2 at, Colour colour) {
        return Corner{transform_point(model_, Vec3(local_area.at(at), 0)), uv.at(at), colour};
    };
    add_quad({corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom)});
}

void DrawQueue::add_sprite(const Sprite& sprite, const Rect& local_area, const SpritePaint& paint) {
    const Vec2 size = local_area.size();
    if (size.x == 0 || size.y == 0 || !is_visible(local_area)) return;
    begin({sprite.texture, paint.additive, paint.stencil});
    if (sprite.border == Vec2{}) return add_rectangle(local_area, sprite.uv, paint.top, paint.bottom);

    // Borders that do not fit shrink together, which turns a rounded rectangle into a pill.
    Vec2 border = sprite.border * paint.border_scale / glm::abs(size);
    // Both axes are divided by the same number, so corners keep their shape. Borders of 20 on a
    // 100 by 30 rectangle start as 0.2 and 0.667; dividing by 1.333 gives 0.15 and 0.5, which is
    // 15 units each way and leaves the middle row with no height.
    border /= std::max({1.0f, 2 * border.x, 2 * border.y});
    const Vec2 uv_border = sprite.border / sprite.pixel_size();
    const Vec2 cuts[] = {Vec2{0}, border, 1.0f - border, Vec2{1}};
    const Vec2 uv_cuts[] = {Vec2{0}, uv_border, 1.0f - uv_border, Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Rect& whole, const Vec2* at) {
                return Rect{whole.at({at[x].x, at[y].y}), whole.at({at[x + 1].x, at[y + 1].y})};
            };
            add_rectangle(cell(local_area, cuts), cell(sprite.uv, uv_cuts),
                          blend(paint.bottom, paint.top, cuts[y + 1].y),
                          blend(paint.bottom, paint.top, cuts[y].y));
        }
    }
}

// Belongs before the first walk(): the rectangle goes through model_, which is the identity only
// until then, and the scope is reset at the end. With on_screen set, add_item() does not read
// current_, which may still be null.
void DrawQueue::add_backdrop(Colour top, Colour bottom) {
    scope_ = {.on_screen = true, .group = Sorting{SortingLayer::Background, std::numeric_limits<int>::min()}};
    add_sprite({}, {{0, 0}, screen_size_}, {top, bottom});
    scope_ = {};
}

}  // namespace engine
