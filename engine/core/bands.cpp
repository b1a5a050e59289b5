#include "engine/core/bands.hpp"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Starting a thread costs tens of microseconds, so a band is worth one only above this size.
constexpr int least_band = 16;
constexpr int most_bands = 8;

}  // namespace

void in_bands(int count, const std::function<void(int first, int end)>& work) {
    const int cores = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    const int bands = std::clamp(std::min(cores, count / least_band), 1, most_bands);
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(work, count * band / bands, count * (band + 1) / bands);
    work(0, count / bands);
}

}  // namespace engine
