/*
 * Gives each living object a slot in a table and hands out its index with a generation. A lookup
 * compares generations, so a handle to a destroyed object finds nothing even after its slot has a
 * new owner.
 */
#include "engine/core/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Referable* target = nullptr;
    // Starts at 1, because a default handle has generation 0 and must match no slot.
    std::uint32_t generation = 1;
};

// One table for the process, so a static link left from an earlier run still reads as empty.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> free_slots;

}  // namespace

Referable::Referable() {
    if (free_slots.empty()) {
        free_slots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = free_slots.back();
    free_slots.pop_back();
    slots[index].target = this;
    handle_ = {index, slots[index].generation};
}

Referable::~Referable() {
    // Raised before the slot is free for reuse: a handle {4, 1} no longer matches once slot 4 is
    // at generation 2.
    slots[handle_.index] = {nullptr, handle_.generation + 1};
    free_slots.push_back(handle_.index);
}

Referable* Referable::find(Handle handle) {
    if (handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

void throw_empty_ref(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("missing or destroyed ") + (name ? name.get() : type.name()));
}

}  // namespace engine
