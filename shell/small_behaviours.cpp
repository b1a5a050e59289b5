/*
 * Bodies of the small behaviours that do more than a line of work: drawing order, camera viewport
 * and a memory readout. The first two act once at the start, while the readout asks for fresh
 * numbers whenever its overlay is drawn.
 */
#include "shell/small_behaviours.hpp"

#include "engine/platform/memory.hpp"
#include "engine/ui/overlay.hpp"

namespace shell {

void AdjustSortingOrder::on_start() {
    // The object needs a Drawable. A layer name other than "UI" or "Background" falls back to the
    // default layer.
    auto& renderer = object().get<Drawable>();
    renderer.sorting_layer = sortingLayerName == "UI"           ? SortingLayer::UI
                             : sortingLayerName == "Background" ? SortingLayer::Background
                                                                : SortingLayer::Default;
    renderer.order = sortingOrder;
}

void CamSetAccToInternet::on_start() {
    log_info("on");
    Rect& viewport = object().get<Camera>().viewport;
    // Takes the full width and a height of 1 but keeps the lower edge: {0.1, 0.2} to {0.6, 0.7}
    // becomes {0, 0.2} to {1, 1.2}.
    viewport = {{0, viewport.min.y}, {1, viewport.min.y + 1}};
}

std::string MemoryUsageDisplay::label() {
    constexpr std::int64_t megabyte = 1'048'576;
    const MemoryUse use = memory_use();
    // Division drops the remainder, so 1.9 MB prints as 1.
    return fmt::format("Memory Used: {} MB\nAllocated: {} MB\nReserved: {} MB\nUnused Reserved: {} MB",
                       use.heap / megabyte, use.allocated / megabyte, use.reserved / megabyte,
                       use.unused_reserved / megabyte);
}

void MemoryUsageDisplay::on_create() {
    object().add<Overlay>([](OverlayPen& pen) {
        pen.label({{10, 10}, {310, 110}}, label(), {.size = 20, .alignment = align::top_left});
    });
}

}  // namespace shell
