#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/handed_work.hpp"
#include "games/common/game.hpp"

namespace games::drawingboard {

/// A smaller copy, each pixel the average of the block that it stands for.
Bitmap shrunk(const Bitmap& picture, int largest_side);

/// Small pictures of the saved drawings, for the gallery. Decoding one drawing takes longer than a
/// frame, so a thread of their own makes them, in the order asked; each is kept until it is forgotten.
class Thumbnails {
public:
    /// Files whose picture is wider or taller than `largest` are refused before decoding. A thumbnail
    /// is no larger than `side` either way.
    Thumbnails(IVec2 largest, int side);

    /// The thumbnail of a drawing, or an empty sprite while it is being made or when the file holds no
    /// picture of the board's. The first call for a file asks for it.
    Sprite find(const std::string& name, const Path& path);
    /// Takes in the thumbnails made since the last call, and gives the names of those.
    std::vector<std::string> take_made();
    /// For a drawing that has been written again or deleted.
    void forget(const std::string& name);

private:
    struct Request {
        std::string name;
        Path path;
        int ticket;
        /// Let go of once its thumbnail is in `made_`.
        HandedWork work;
    };
    struct Made {
        std::string name;
        int ticket;
        std::optional<Bitmap> picture;
        /// No picture, as there is no file: the board logs those when it reads its list.
        bool is_missing = false;
    };

    void work(const std::stop_token& stop);
    std::optional<Bitmap> make(const Path& path) const;

    const IVec2 largest_;
    const int side_;
    // Only the main thread touches these.
    std::map<std::string, Sprite> kept_;
    /// The request that stands for each file, so that a forgotten file's late thumbnail is not kept.
    std::map<std::string, int> tickets_;
    int last_ticket_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Request> requests_;
    std::vector<Made> made_;
    /// Last, so that it stops before the rest is gone.
    std::jthread worker_;
};

}  // namespace games::drawingboard
