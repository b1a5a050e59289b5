/*
 * Keeps one count for the process, under a mutex, of the pieces not yet let go of. Making a piece
 * raises it, letting go lowers it and wakes the waiters, who sleep until it reads zero.
 */
#include "engine/core/handed_work.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex work_mutex;
std::condition_variable work_done;
int handed = 0;

}  // namespace

HandedWork::HandedWork() {
    const std::scoped_lock lock(work_mutex);
    ++handed;
}

HandedWork::~HandedWork() {
    let_go();
}

HandedWork& HandedWork::operator=(HandedWork&& other) noexcept {
    if (this != &other) {
        let_go();
        is_counted_ = std::exchange(other.is_counted_, false);
    }
    return *this;
}

void HandedWork::let_go() {
    // The flag is cleared as it is read, so a piece lowers the count once at most.
    if (!std::exchange(is_counted_, false)) return;
    {
        const std::scoped_lock lock(work_mutex);
        --handed;
    }
    work_done.notify_all();
}

bool wait_for_handed_work(float seconds) {
    std::unique_lock lock(work_mutex);
    return work_done.wait_for(lock, std::chrono::duration<float>(seconds), [] { return handed == 0; });
}

}  // namespace engine
