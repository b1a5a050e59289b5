#pragma once

#include <array>

#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Camera;

struct Corner {
    Vec3 position;  // in the world, or on the screen under a canvas
    Vec2 uv;
    Colour colour;
};

struct Brush {
    TexturePtr texture;
    bool additive = false;
    Stencil stencil;
};

struct SpritePaint {
    Colour top;
    Colour bottom = top;
    /// Local units per pixel of a sliced sprite's border.
    float border_scale = 1;
    bool additive = false;
    Stencil stencil;
};

/// Takes what the drawables draw, then sorts and batches it into a `DrawList`.
class DrawQueue {
public:
    DrawQueue(DrawList& list, const Camera* camera);

    /// The drawn pose of the object whose drawable is being asked.
    const Mat4& model() const { return model_; }
    DrawScope& scope() { return scope_; }
    /// The directions of the screen's axes, in the space that corners are given in.
    Quat facing() const { return scope_.on_screen ? no_rotation : camera_rotation_; }
    /// How many real pixels one local unit takes.
    float pixels_per_unit() const;
    bool is_visible(const Rect& local_area) const;

    void add_mesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& model, Colour tint = {},
                  float glow = 0);
    /// The quads that follow use this brush.
    void begin(Brush brush);
    void add_quad(const std::array<Corner, 4>& corners);
    /// These two place a rectangle of the object's own plane.
    void add_rectangle(const Rect& local_area, const Rect& uv, Colour top, Colour bottom);
    void add_sprite(const Sprite& sprite, const Rect& local_area, const SpritePaint& paint);

    void add_backdrop(Colour top, Colour bottom);
    void walk(const Object& object, const Mat4* correction = nullptr);
    /// Returns what the shadow casters cover.
    Bounds finish();

private:
    struct Item {
        bool overlaid;
        Sorting outer;
        Sorting inner;
        Brush brush;
        std::size_t first_vertex = 0;
        std::size_t vertex_count = 0;
        Rect area = Rect::nothing();  // in clip space
        MeshBatch meshes;
    };

    template <class Call>
    void ask_drawables(std::size_t first, Call call);
    void open_scope(std::size_t first_drawable);
    Item& add_item(Vec3 position);
    Vec4 to_clip(Vec3 position) const;
    float nearness(Vec3 position) const;
    bool is_in_view(const Bounds& world_bounds) const;
    void batch(std::vector<Item>::iterator first, std::vector<Item>::iterator end,
               std::vector<BlendedBatch>& out);

    using BatchKey = std::tuple<const Mesh*, const Material*, bool>;
    using BatchIndex = std::map<BatchKey, std::size_t>;

    DrawList& list_;
    bool has_camera_;
    Quat camera_rotation_ = no_rotation;
    Vec2 screen_size_;
    Mat4 model_{1};
    DrawScope scope_;
    const Drawable* current_ = nullptr;
    std::vector<Drawable*> drawables_;  // of the objects on the way down to this one
    std::vector<Item> items_;
    std::vector<FlatVertex> vertices_;
    BatchIndex opaque_index_, caster_index_;
    Bounds caster_bounds_;
    int sequence_ = 0;
    int masked_groups_ = 0;
};

}  // namespace engine
