#pragma once

#include <optional>

#include "engine/scene/world.hpp"

namespace Orvel {

/// Static state that lasts for one run of the engine: the next run finds it as new.
template <class T>
class PerRun {
public:
    using Maker = T (*)();

    constexpr PerRun() = default;
    constexpr explicit PerRun(Maker make) : make_(make) {}

    T& operator*() {
        if (!run_) {
            value_.emplace(make_ ? make_() : T{});
            run_ = engine::world().root();
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    Maker make_ = nullptr;
    engine::Ref<engine::Object> run_;
    std::optional<T> value_;
};

/// A `T` on a new object of its own that survives scene loads.
template <class T>
T& create_persistent(std::string object_name) {
    engine::Object& object = engine::create_object(std::move(object_name));
    object.keep_across_scenes();
    return object.add<T>();
}

}  // namespace Orvel
