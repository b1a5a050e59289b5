#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.hpp"

namespace engine {

struct TextureDef {
    bool repeats = false;
    /// Leave off for a texture that is edited while it is on show.
    bool has_mipmaps = true;
};

/// A picture that can be drawn. One made from a source gets its pixels only when they are needed.
class Texture {
public:
    using Source = std::function<Bitmap()>;

    explicit Texture(Bitmap bitmap, TextureDef def = {});
    Texture(IVec2 size, Source source, TextureDef def = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    IVec2 size() const { return size_; }
    const TextureDef& def() const { return def_; }
    const Bitmap& bitmap() const;
    /// For changing pixels; the change shows in the next frame. Naming the rows saves time.
    Bitmap& edit() { return edit_rows(0, size_.y - 1); }
    Bitmap& edit_rows(int first, int last);

    /// Unique to this texture and its present pixels.
    std::uint64_t stamp() const { return stamp_; }
    static int living_count();

    // --- For the renderer ---

    /// The first and last row that changed since the last call.
    IVec2 take_changed_rows();
    /// Frees pixels that the source can give again.
    void drop_pixels();

private:
    IVec2 size_;
    TextureDef def_;
    Source source_;
    mutable Bitmap bitmap_;
    std::uint64_t stamp_;
    IVec2 changed_rows_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The picture `art/<name>.svg` of a folder, as "<folder>/<name>". Throws when it is missing.
TexturePtr load_texture(std::string_view name, TextureDef def = {});

/// One texture for all who ask by the same key, for as long as any of them keeps it.
TexturePtr shared_texture(const std::string& key, IVec2 size, Texture::Source source, TextureDef def = {});

/// A number that no other version of any texture or mesh has.
std::uint64_t next_stamp();

}  // namespace engine
