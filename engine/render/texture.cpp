/*
 * Gives out pictures that hold their pixels only while they are needed. A texture made from a
 * source knows its size at once, decodes on the first call of `bitmap`, and can drop the result
 * until an edit makes those pixels the only copy. A cache of weak pointers lets callers share one
 * texture per key.
 */
#include "engine/render/texture.hpp"

#include <stb_image.h>

#include <map>
#include <utility>

#include "engine/storage/files.hpp"

namespace engine {
namespace {

// An empty range, first above last, so that the min and max in `edit_rows` take the first edit as
// it is.
const IVec2 no_rows{std::numeric_limits<int>::max(), -1};
int living_textures = 0;

std::weak_ptr<Texture>& cache_entry(const std::string& key) {
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    return cache[key];
}

}  // namespace

std::uint64_t next_stamp() {
    static std::uint64_t last = 0;
    return ++last;
}

Texture::Texture(Bitmap bitmap, TextureDef def) : Texture(bitmap.size(), nullptr, def) {
    bitmap_ = std::move(bitmap);
}

Texture::Texture(IVec2 size, Source source, TextureDef def)
    : size_(size), def_(def), source_(std::move(source)), stamp_(next_stamp()), changed_rows_(no_rows) {
    ++living_textures;
}

Texture::~Texture() {
    --living_textures;
}

int Texture::living_count() {
    return living_textures;
}

const Bitmap& Texture::bitmap() const {
    if (bitmap_.pixels().empty() && source_) bitmap_ = source_();
    if (bitmap_.size() != size_) throw std::runtime_error("a texture's pixels do not have its size");
    return bitmap_;
}

Bitmap& Texture::edit_rows(int first, int last) {
    // Decodes while the source is still there. Clearing it then stops `drop_pixels` from throwing
    // the edits away.
    bitmap();
    source_ = nullptr;
    stamp_ = next_stamp();
    // Grows over edits not yet taken: rows 2 to 5, then 9 to 12, give 2 to 12.
    changed_rows_ = {std::min(changed_rows_.x, std::max(first, 0)),
                     std::max(changed_rows_.y, std::min(last, size_.y - 1))};
    return bitmap_;
}

IVec2 Texture::take_changed_rows() {
    return std::exchange(changed_rows_, no_rows);
}

void Texture::drop_pixels() {
    if (source_) bitmap_ = {};
}

TexturePtr load_texture(std::string_view name, TextureDef def) {
    const std::string key = std::string(name) + (def.repeats ? " tiled" : "");
    if (TexturePtr loaded = cache_entry(key).lock()) return loaded;

    const Path path = required_asset(std::string(name) + ".png");
    const std::runtime_error damaged("damaged asset " + path.string());
    IVec2 size{};
    if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) throw damaged;
    // Holds copies because it runs later, after this function has returned.
    const auto decode = [path, damaged] {
        auto bitmap = Bitmap::from_png(read_file(path).value_or(""));
        if (!bitmap) throw damaged;
        return std::move(*bitmap);
    };
    return shared_texture(key, size, decode, def);
}

TexturePtr shared_texture(const std::string& key, IVec2 size, Texture::Source source, TextureDef def) {
    // The reference stays valid as the map grows. While the entry is alive, the size, source and
    // def passed here are ignored.
    std::weak_ptr<Texture>& entry = cache_entry(key);
    TexturePtr texture = entry.lock();
    if (!texture) entry = texture = std::make_shared<Texture>(size, std::move(source), def);
    return texture;
}

}  // namespace engine
