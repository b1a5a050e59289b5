#pragma once

namespace engine {

/// A piece of work that the main thread has handed to a thread of its own, such as a picture to
/// decode, counted from its making to its destruction. The worker lets go of it once its result can
/// be taken in by the next frame. Frames on simulated time run far faster than a display's, so a
/// driver of them waits for the work before each frame: it then shows what a player would see.
class HandedWork {
public:
    HandedWork();
    ~HandedWork();
    HandedWork(HandedWork&& other) noexcept : is_counted_(other.is_counted_) { other.is_counted_ = false; }
    HandedWork& operator=(HandedWork&& other) noexcept;
    HandedWork(const HandedWork&) = delete;
    HandedWork& operator=(const HandedWork&) = delete;

private:
    void let_go();

    bool is_counted_ = true;
};

/// Blocks until every piece of work handed so far is done, and false when some is not after `seconds`.
bool wait_for_handed_work(float seconds);

}  // namespace engine
