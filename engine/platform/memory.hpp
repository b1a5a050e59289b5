#pragma once

#include <cstdint>

namespace engine {

/// In bytes.
struct MemoryUse {
    std::int64_t heap = 0;       // small blocks in use
    std::int64_t allocated = 0;  // all blocks in use
    std::int64_t reserved = 0;
    std::int64_t unused_reserved = 0;
    std::int64_t peak_resident = 0;
};

MemoryUse memory_use();

/// Has freed memory kept for reuse: fresh pages from the system are slow, and each game needs many.
void keep_freed_memory();

}  // namespace engine
