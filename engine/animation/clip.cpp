/*
 * Each builder call turns typed keyframes into a track of plain functions over Vec4, so that one
 * player can sample, blend and write unlike properties in the same way. The sampler reads the
 * keys, the write function converts the Vec4 back to the property's own type, and the value found
 * at the moment of the call is kept as the track's rest. Keys must be listed by rising time, since
 * nothing here sorts them.
 */
#include "engine/animation/clip.hpp"

namespace engine {
namespace {

Vec4 as_vector(Vec3 value) {
    return {value, 0};
}
Vec4 as_vector(float value) {
    return Vec4{value};
}
Vec4 as_vector(Colour value) {
    return value.vector();
}

// Holds the first value before the first key and the last value after the last. An empty list
// throws std::out_of_range when sampled, not when the clip is built.
template <class Value>
std::function<Vec4(float)> sampler(Keyframes<Value> keys) {
    return [keys = std::move(keys)](float time) {
        // Finds the first key strictly later than the time, so the two keys never share a time
        // when the fraction is taken. Of two keys both at 1, the second wins from 1 on, which
        // makes a jump.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
        if (next == keys.begin()) return as_vector(keys.at(0).value);
        const Keyframe<Value>& last = *(next - 1);
        if (next == keys.end()) return as_vector(last.value);
        const float t = ease(next->ease, fraction_between(last.time, next->time, time));
        // Easings such as OutBack give t above 1, and mix then runs past the next key's value.
        return glm::mix(as_vector(last.value), as_vector(next->value), t);
    };
}

// The byte offset of the member serves as its name, so two clips that animate the same member get
// equal channels. The member must lie inside the owner.
std::string member_name(const Component& owner, const void* member) {
    return std::to_string(static_cast<const char*>(member) - reinterpret_cast<const char*>(&owner));
}

}  // namespace

// An animator writes a track only while the owner in its channel exists, so plain references are safe.

Clip& Clip::position(Object& target, Keyframes<Vec3> keys) {
    tracks.push_back({{target.handle(), "position"},
                      false,
                      sampler(std::move(keys)),
                      [&target](Vec4 value) { target.set_local_position(Vec3(value)); },
                      Vec4(target.local_position(), 0)});
    return *this;
}

Clip& Clip::rotation(Object& target, Keyframes<Vec3> keys) {
    // Angles are interpolated first and turned into a quaternion afterwards; blending quaternions
    // between keys would lose whole turns.
    const auto sample = [angles = sampler(std::move(keys))](float time) {
        return engine::as_vector(euler(Vec3(angles(time))));
    };
    // The flag marks the four numbers as one quaternion, stored as x, y, z, w.
    tracks.push_back({{target.handle(), "rotation"},
                      true,
                      sample,
                      [&target](Vec4 value) { target.set_local_rotation(as_rotation(value)); },
                      engine::as_vector(target.local_rotation())});
    return *this;
}

Clip& Clip::scale(Object& target, Keyframes<Vec3> keys) {
    tracks.push_back({{target.handle(), "scale"},
                      false,
                      sampler(std::move(keys)),
                      [&target](Vec4 value) { target.set_local_scale(Vec3(value)); },
                      Vec4(target.local_scale(), 0)});
    return *this;
}

Clip& Clip::active(Object& target, Keyframes<bool> keys) {
    Keyframes<float> steps;
    // Step holds the old value until the next key's time, whatever ease the caller gave. With true
    // at 0 and false at 1, time 0.99 still gives 1, and time 1 gives 0.
    for (const auto& key : keys) steps.push_back({key.time, key.value ? 1.0f : 0.0f, Ease::Step});
    tracks.push_back({{target.handle(), "active"},
                      false,
                      sampler(std::move(steps)),
                      [&target](Vec4 value) { target.set_active(value.x > 0.5f); },
                      Vec4{target.is_active() ? 1.0f : 0.0f}});
    return *this;
}

Clip& Clip::number(Component& owner, float& member, Keyframes<float> keys) {
    tracks.push_back({{owner.handle(), member_name(owner, &member)},
                      false,
                      sampler(std::move(keys)),
                      [&member](Vec4 value) { member = value.x; },
                      Vec4{member}});
    return *this;
}

Clip& Clip::colour(Component& owner, Colour& member, Keyframes<Colour> keys) {
    tracks.push_back({{owner.handle(), member_name(owner, &member)},
                      false,
                      sampler(std::move(keys)),
                      [&member](Vec4 value) {
                          member = {value.r, value.g, value.b, value.a};
                      },
                      member.vector()});
    return *this;
}

Clip& Clip::drive(std::function<void(float)> pose) {
    // A driver has no channel and no rest value, unlike a track.
    drivers.push_back(std::move(pose));
    return *this;
}

Clip& Clip::event(float time, Action action) {
    // Events stay in the order of the calls, not sorted by time.
    events.push_back({time, std::move(action)});
    return *this;
}

}  // namespace engine
