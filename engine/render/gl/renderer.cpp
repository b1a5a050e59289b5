/*
 * Draws each changed frame into an off-screen picture, which present() copies to the screen.
 * Renderer::draw() collects a draw list and compares its fingerprint with the last one; only a new
 * list, or a forced draw, reaches Passes::draw(). The picture outlives the frame, so presenting
 * and screenshots can use it again. Targets are made when first needed and made again when the
 * size changes.
 */
#include "engine/render/renderer.hpp"

#include "engine/platform/screen.hpp"
#include "engine/render/gl/painter.hpp"

namespace engine {
namespace {

constexpr int multisamples = 4;
/// About two seconds of flat frames, after which the targets of 3D drawing are given back.
constexpr int flat_frames_before_release = 120;

// glClear ignores the viewport, which is why present() can fill the margins with it.
void clear(Colour colour) {
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

const gl::Target& sized(std::optional<gl::Target>& target, IVec2 size, int samples) {
    // A new target binds its texture to the active unit, and must not push the shadow map off its
    // own.
    glActiveTexture(GL_TEXTURE0);
    // Only the size is compared, so a given target has to be asked for with the same sample count
    // every time.
    if (!target || target->size() != size) target.emplace(size, samples);
    return *target;
}

/// One triangle in each of the everyday materials.
DrawList sampler_list(IVec2 pixels) {
    // A reach above zero makes this list go through the shadow pass and the shadowed variants of
    // the mesh shaders.
    DrawList list{.pixels = pixels, .lighting = {.shadow_reach = 1}, .vertices = std::vector<FlatVertex>(3)};
    const MeshPtr triangle = make_mesh({std::vector<Vertex>(3), {0, 1, 2}});
    const auto tile = std::make_shared<Texture>(Bitmap({2, 2}), TextureDef{.repeats = true});
    const auto batch = [&](MaterialPtr material) {
        return MeshBatch{triangle, std::move(material), false, {MeshInstance{}}};
    };
    for (const MaterialPtr& material : {materials::gloss(), materials::metal(), materials::satin({}, tile),
                                        materials::matte(), materials::matte({}, tile)}) {
        list.opaque.push_back(batch(material));
    }
    list.shadow_casters = {list.opaque.front()};
    list.blended = {{.vertex_count = 3},
                    {.texture = std::make_shared<Texture>(Bitmap({2, 2})), .vertex_count = 3},
                    {.meshes = batch(materials::shadow_only())},
                    {.meshes = batch(materials::glass({}))}};
    return list;
}

}  // namespace

/// Shadow map, then the camera's view (multisampled only when it has meshes), its image effect,
/// and the overlay.
class Renderer::Passes {
public:
    void draw(const DrawList& list) {
        painter.begin_frame(list);
        const gl::Target& finished = sized(picture, list.pixels, 0);
        // An effect reads one picture while it writes another, so the view gets its own. Without
        // an effect both names mean the same target.
        const gl::Target& view = list.image_effect ? sized(unfiltered_, list.pixels, 0) : finished;
        // Counts flat frames in a row: the release comes on the 121st, and one frame with meshes
        // starts the count again.
        flat_frames_ = list.has_meshes() ? 0 : flat_frames_ + 1;
        if (flat_frames_ > flat_frames_before_release) release_3d_targets();
        if (list.has_meshes()) {
            const gl::Target& smooth = sized(multisampled_, list.pixels, multisamples);
            glEnable(GL_DEPTH_TEST);
            draw_shadows(list);
            draw_view(list, smooth);
            glDisable(GL_DEPTH_TEST);
            // Resolves the samples, and copies colour only.
            smooth.copy_to(view);
        } else {
            draw_view(list, view);
        }
        finished.bind();
        if (list.image_effect) painter.draw_image_effect(*list.image_effect, view);
        // The stencil may still hold clips and masks from the view or from an earlier overlay, so
        // the overlay starts from zero.
        glClear(GL_STENCIL_BUFFER_BIT);
        painter.draw_blended(list, list.overlay);
    }

    /// The multisampled picture and the shadow map take tens of megabytes, which a CPU renderer
    /// takes from the heap; a flat scene needs neither.
    void release_3d_targets() {
        multisampled_.reset();
        shadow_map_.reset();
        // A new map will be empty, so the old fingerprint must not let draw_shadows() skip filling
        // it.
        shadow_fingerprint_ = 0;
    }

    gl::Painter painter;
    std::optional<gl::Target> picture;
    std::uint64_t drawn_fingerprint = 0;

private:
    void draw_shadows(const DrawList& list) {
        if (list.lighting.shadow_reach == 0) return;
        glActiveTexture(GL_TEXTURE0 + gl::Painter::shadow_unit);
        if (!shadow_map_) shadow_map_.emplace();  // it stays bound to its unit from here on
        const std::uint64_t fingerprint = list.shadow_fingerprint();
        // The new fingerprint is stored and the old one compared in one step. When they match, the
        // map already holds the right depths.
        if (std::exchange(shadow_fingerprint_, fingerprint) == fingerprint) return;
        shadow_map_->bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        painter.draw_shadow_casters(list);
    }

    // Opaque meshes come first, so that their depth can hide blended ones behind them.
    void draw_view(const DrawList& list, const gl::Target& target) {
        target.bind();
        clear(list.clear_colour);
        painter.draw_opaque(list);
        painter.draw_blended(list, list.blended);
    }

    std::optional<gl::Target> multisampled_;
    std::optional<gl::Target> unfiltered_;
    std::optional<gl::ShadowMap> shadow_map_;
    std::uint64_t shadow_fingerprint_ = 0;
    int flat_frames_ = 0;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

// Builds common programs ahead of the first real frame by drawing samples of them. The programs
// stay cached after the targets are released.
void Renderer::warm_up() {
    // At the screen's own size: the driver makes some of its programs afresh for another.
    passes_->draw(sampler_list(screen().pixels()));
    passes_->release_3d_targets();
    // The samples have overwritten the picture, so an earlier fingerprint must not make the next
    // draw() skip its work.
    passes_->drawn_fingerprint = 0;
}

// Returns whether the picture was drawn again. The exchange runs before the flag is looked at, so
// a forced draw records its fingerprint too.
bool Renderer::draw(bool even_if_unchanged) {
    const DrawList list = collect_draw_list();
    const std::uint64_t fingerprint = list.fingerprint();
    if (std::exchange(passes_->drawn_fingerprint, fingerprint) == fingerprint && !even_if_unchanged)
        return false;
    passes_->draw(list);
    return true;
}

void Renderer::present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (screen().margin() != IVec2{}) clear(palette::ink);
    // Before the first draw there is no picture to copy.
    if (passes_->picture) passes_->picture->copy_to(0, screen().margin());
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::screenshot() {
    draw();
    Bitmap shot(passes_->picture->size());
    // The picture has no multisampling, which glReadPixels requires of its source.
    passes_->picture->bind();
    glReadPixels(0, 0, shot.width(), shot.height(), GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels().data());
    // Blending can leave any alpha in the picture, but a screenshot is opaque.
    for (Pixel& pixel : shot.pixels()) pixel.a = 255;
    return shot;
}

std::size_t Renderer::texture_copies() const {
    return passes_->painter.texture_copies();
}

int Renderer::draw_calls() const {
    return passes_->painter.draw_calls();
}

}  // namespace engine
