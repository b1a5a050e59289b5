#pragma once

#include "engine/animation/easing.hpp"
#include "engine/core/colour.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"

namespace engine {

template <class Value>
struct Keyframe {
    float time;
    Value value;
    /// How this key is reached from the one before.
    Ease ease = Ease::InOutSine;
};

template <class Value>
using Keyframes = std::vector<Keyframe<Value>>;

/// Keyframed changes of objects over time, for an `Animator`. Poses are local.
/// `Clip(0.5f).scale(ball, {{0, Vec3{1}}, {0.5f, Vec3{2}, Ease::OutBack}}).event(0.5f, done)`.
class Clip {
public:
    /// One animated property. Tracks of different clips with the same channel blend.
    struct Track {
        using Channel = std::pair<Handle, std::string>;

        Channel channel;
        bool is_rotation = false;
        std::function<Vec4(float time)> sample;
        std::function<void(Vec4)> write;
        /// What the property is in a state that does not animate it.
        Vec4 rest;
    };

    struct TimedEvent {
        float time;
        Action action;
    };

    explicit Clip(float clip_seconds = 0, bool clip_loops = false)
        : seconds(clip_seconds), loops(clip_loops) {}
    static Clip looping(float seconds) { return Clip(seconds, true); }

    Clip& position(Object& target, Keyframes<Vec3> keys);
    /// Euler angles, so a key may be any number of turns away.
    Clip& rotation(Object& target, Keyframes<Vec3> keys);
    Clip& scale(Object& target, Keyframes<Vec3> keys);
    Clip& active(Object& target, Keyframes<bool> keys);
    /// A member of a component: `number(fade, fade.opacity, keys)`, `colour(image, image.colour, keys)`.
    Clip& number(Component& owner, float& member, Keyframes<float> keys);
    Clip& colour(Component& owner, Colour& member, Keyframes<Colour> keys);
    /// For what keys cannot say. It is called with the clip's time while its state plays.
    Clip& drive(std::function<void(float time)> pose);
    Clip& event(float time, Action action);

    float seconds;
    bool loops;
    std::vector<Track> tracks;
    std::vector<std::function<void(float)>> drivers;
    std::vector<TimedEvent> events;
};

inline Vec4 as_vector(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat as_rotation(Vec4 vector) {
    return {vector.w, vector.x, vector.y, vector.z};
}

}  // namespace engine
