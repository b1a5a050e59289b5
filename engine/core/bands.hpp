#pragma once

#include <functional>

namespace engine {

/// Splits 0..count into one band for each core and runs `work(first, end)` on each band on a thread of its
/// own, returning once all are done. `work` may write only what lies in its own band.
void in_bands(int count, const std::function<void(int first, int end)>& work);

}  // namespace engine
