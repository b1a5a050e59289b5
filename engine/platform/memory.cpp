/*
 * Tunes the C allocator to hold on to freed blocks, and reads its counters together with the
 * kernel's figure for the peak.
 */
#include "engine/platform/memory.hpp"

#include <malloc.h>
#include <sys/resource.h>

namespace engine {

void keep_freed_memory() {
    constexpr int largest_kept_block = 32 << 20;
    ::mallopt(M_MMAP_THRESHOLD, largest_kept_block);
    ::mallopt(M_TRIM_THRESHOLD, largest_kept_block);
}

MemoryUse memory_use() {
    const auto heap = ::mallinfo2();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto bytes = [](std::size_t count) { return static_cast<std::int64_t>(count); };
    // `hblkhd` counts blocks mapped on their own, outside `arena`; Linux gives `ru_maxrss` in
    // kilobytes, hence the 1024.
    return {bytes(heap.uordblks), bytes(heap.uordblks + heap.hblkhd), bytes(heap.arena + heap.hblkhd),
            bytes(heap.fordblks), std::int64_t{usage.ru_maxrss} * 1024};
}

}  // namespace engine
