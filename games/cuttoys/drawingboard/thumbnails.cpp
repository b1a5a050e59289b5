/*
 * Makes reduced pictures of saved drawings on a worker thread and hands them back as sprites. find
 * queues a request, work decodes and shrinks it, and take_made turns finished bitmaps into
 * textures on the caller's side. The mutex guards just the two queues between the threads.
 * Numbered tickets tie a result to its request, so one made before a call to forget is dropped.
 */
#include "games/cuttoys/drawingboard/thumbnails.hpp"

#include "games/cuttoys/drawingboard/drawing_files.hpp"

namespace games::drawingboard {

Bitmap shrunk(const Bitmap& picture, int largest_side) {
    // Rounded up so that the result fits: 1000 by 600 with a limit of 256 gives factor 4 and a
    // picture of 250 by 150.
    const int factor = (std::max(picture.width(), picture.height()) + largest_side - 1) / largest_side;
    if (factor <= 1) return picture;
    // A very narrow picture would otherwise shrink to a side of zero; the clamped reads below then
    // repeat its last row or column.
    const IVec2 size = glm::max(picture.size() / factor, 1);
    Bitmap small(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum{};
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const Pixel p = picture.at(std::min(x * factor + i, picture.width() - 1),
                                               std::min(y * factor + j, picture.height() - 1));
                    sum += Vec4{p.r, p.g, p.b, p.a};
                }
            }
            // The added half makes the casts below round to nearest instead of down.
            const Vec4 mean = sum / static_cast<float>(factor * factor) + 0.5f;
            small.at(x, y) = {static_cast<std::uint8_t>(mean.x), static_cast<std::uint8_t>(mean.y),
                              static_cast<std::uint8_t>(mean.z), static_cast<std::uint8_t>(mean.w)};
        }
    }
    return small;
}

Thumbnails::Thumbnails(IVec2 largest, int side)
    : largest_(largest), side_(side), worker_([this](const std::stop_token& stop) { work(stop); }) {}

Sprite Thumbnails::find(const std::string& name, const Path& path) {
    // An empty sprite kept for an unreadable file also counts, so that file is not tried again
    // until it is forgotten.
    if (const auto kept = kept_.find(name); kept != kept_.end()) return kept->second;
    if (tickets_.contains(name)) return {};
    const int ticket = tickets_[name] = ++last_ticket_;
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back({name, path, ticket});
    }
    wake_.notify_one();
    return {};
}

std::vector<std::string> Thumbnails::take_made() {
    std::vector<Made> made;
    {
        const std::scoped_lock lock(mutex_);
        // Swapping keeps the lock short; the textures are made after it is released.
        made.swap(made_);
    }
    std::vector<std::string> names;
    for (Made& thumbnail : made) {
        const auto ticket = tickets_.find(thumbnail.name);
        // If a name is asked for, forgotten and asked for again, the result with ticket 1 is
        // skipped and the one with ticket 2 is kept.
        if (ticket == tickets_.end() || ticket->second != thumbnail.ticket) continue;
        if (!thumbnail.picture && !thumbnail.is_missing)
            log_warning("The drawing {} cannot be shown", thumbnail.name);
        kept_[thumbnail.name] =
            thumbnail.picture ? Sprite{std::make_shared<Texture>(std::move(*thumbnail.picture))} : Sprite{};
        names.push_back(std::move(thumbnail.name));
    }
    return names;
}

// A request already queued still runs; without its ticket, take_made discards the result.
void Thumbnails::forget(const std::string& name) {
    kept_.erase(name);
    tickets_.erase(name);
}

void Thumbnails::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested, the wait returns whether requests remain, so those already queued
    // are finished before the loop ends.
    while (wake_.wait(lock, stop, [this] { return !requests_.empty(); })) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        // Decoding runs unlocked, so find and take_made need not wait for it.
        lock.unlock();
        std::optional<Bitmap> picture = make(request.path);
        std::error_code failure;
        const bool is_missing =
            !picture && !std::filesystem::exists(std::filesystem::symlink_status(request.path, failure));
        lock.lock();
        made_.push_back({request.name, request.ticket, std::move(picture), is_missing});
    }
}

std::optional<Bitmap> Thumbnails::make(const Path& path) const {
    const std::optional<std::string> bytes = read_drawing_file(path);
    std::optional<Bitmap> picture = bytes ? Bitmap::from_png(*bytes, largest_) : std::nullopt;
    if (picture) picture = shrunk(*picture, side_);
    return picture;
}

}  // namespace games::drawingboard
