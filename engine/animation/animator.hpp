#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/animation/clip.hpp"
#include "engine/animation/limb_ik.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

struct Condition {
    enum class Test { Equals, Above, Below, Triggered };

    std::string parameter;
    Test test;
    float value = 0;
};

namespace when {
inline Condition is_true(std::string name) {
    return {std::move(name), Condition::Test::Equals, 1};
}
inline Condition is_false(std::string name) {
    return {std::move(name), Condition::Test::Equals, 0};
}
inline Condition equals(std::string name, int value) {
    return {std::move(name), Condition::Test::Equals, static_cast<float>(value)};
}
inline Condition above(std::string name, float value) {
    return {std::move(name), Condition::Test::Above, value};
}
inline Condition below(std::string name, float value) {
    return {std::move(name), Condition::Test::Below, value};
}
inline Condition triggered(std::string name) {
    return {std::move(name), Condition::Test::Triggered};
}
}  // namespace when

struct Transition {
    /// Empty: from any state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// Waits until the clip has played through. Implied when there are no conditions.
    bool after_clip = false;
    float blend_seconds = 0;
};

/// Clips placed at the points of a grid of parameters. A state of such a tree plays their blend at
/// the point that the parameters name, each clip at the same normalised time. Where the grid nodes
/// round a point have no clip, the others share it out, or else the nearest clip plays alone.
struct BlendTree {
    struct Motion {
        Clip clip;
        /// One coordinate for each parameter.
        std::vector<float> at;
    };

    std::vector<std::string> parameters;
    std::vector<Motion> motions;
};

/// The share of each motion at `point`: linear between neighbouring grid lines on every axis.
/// Throws when a motion has the wrong number of coordinates.
std::vector<float> blend_weights(const BlendTree& tree, const std::vector<float>& point);

enum class Hand { Left, Right };

/// A state machine over clips. The first state is where it starts. Disabling it freezes the pose;
/// reactivating its object restarts it.
class Animator : public Behaviour {
public:
    Animator() = default;
    /// With one state, "Default".
    explicit Animator(Clip only_clip) { add_state("Default", std::move(only_clip)); }

    float speed = 1;
    bool real_time = false;

    Animator& add_state(std::string name, Clip clip, float state_speed = 1);
    /// Its length is the blend of its clips' lengths; it loops when its first clip does.
    Animator& add_state(std::string name, BlendTree tree, float state_speed = 1);
    Animator& add_transition(Transition transition);

    void set_bool(const std::string& name, bool value) { parameters_[name] = value; }
    void set_int(const std::string& name, int value) { parameters_[name] = static_cast<float>(value); }
    void set_float(const std::string& name, float value) { parameters_[name] = value; }
    /// Stays set until a transition uses it.
    void set_trigger(const std::string& name) { set_bool(name, true); }
    bool get_bool(const std::string& name) const { return get_float(name) != 0; }
    float get_float(const std::string& name) const;

    /// Forgets every state, transition and parameter, so that another set can be given. The
    /// objects keep the pose that they have.
    void clear_states();

    void play(std::string_view state, float normalised_time = 0, float blend_seconds = 0);
    /// Back to the start of the first state, with every parameter cleared.
    void rebind();
    /// Takes any transition that is due, lets `seconds` pass (0 is fine) and poses the objects.
    void advance(float seconds);

    const std::string& state_name() const { return states_.at(current_.state).name; }
    /// How long the current state's clip takes, at the state's speed.
    float state_seconds() const;
    /// Counts on past 1.
    float normalised_time() const;

    /// Gives it two arms to bend towards goals after each pose. The pose beneath is kept, so
    /// goals never add up from frame to frame.
    Animator& set_hands(Limb left, Limb right);
    void set_ik_position(Hand hand, Vec3 goal) { goals_[index_of(hand)].position = goal; }
    /// Clamped to 0..1.
    void set_ik_weight(Hand hand, float weight) { goals_[index_of(hand)].weight = clamp01(weight); }
    float ik_weight(Hand hand) const { return goals_[index_of(hand)].weight; }
    /// After each pose and before the hands reach: where their goals are set.
    Event<> ik_pass;

    /// One update as the recording buffer keeps it: enough to show that moment again with `play`.
    struct RecordedFrame {
        std::string state;
        float normalised_time = 0;
        float seconds = 0;
        std::map<std::string, float> parameters;
    };
    /// Empties the recording buffer and keeps every following update in it, until `stop_recording`
    /// or until it holds `frame_limit` updates (0: no limit).
    void start_recording(std::size_t frame_limit = 0);
    void stop_recording() { is_recording_ = false; }
    bool is_recording() const { return is_recording_; }
    /// The last recording stays until the next one starts.
    const std::vector<RecordedFrame>& recording() const { return recording_; }

    void on_animate() override;

private:
    struct State {
        std::string name;
        Clip clip;
        float speed;
        std::optional<BlendTree> tree;
    };

    struct Goal {
        Limb limb;
        Vec3 position{};
        float weight = 0;
    };

    static std::size_t index_of(Hand hand) { return hand == Hand::Left ? 0 : 1; }

    struct Playhead {
        std::size_t state = 0;
        float time = 0;
        bool is_fresh = true;  // events at its very start are still to come
    };

    using Pose = std::map<Clip::Track::Channel, Vec4>;

    void on_enable() override;
    std::size_t index_of(std::string_view state) const;
    bool is_due(const Transition& transition) const;
    void take_due_transition();
    float clip_time() const;
    void pose();
    Vec4 sample(const State& state, const Clip::Track& binding, float time) const;
    std::vector<float> weights_of(const State& state) const;
    float seconds_of(const State& state) const;
    void reach_with_hands();
    void raise_events(Playhead before);
    void record(float seconds);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, float> parameters_;
    std::map<Clip::Track::Channel, Clip::Track> channels_;
    Playhead current_;
    Pose shown_;
    Pose blend_from_;
    float blend_seconds_ = 0;
    float blended_ = 0;
    int seen_deactivations_ = 0;
    std::array<Goal, 2> goals_;
    bool has_hands_ = false;
    /// The bones that the hands turned, with the pose that they had before.
    std::vector<std::pair<Ref<Object>, Quat>> under_ik_;
    bool is_recording_ = false;
    std::size_t recording_limit_ = 0;
    std::vector<RecordedFrame> recording_;
};

}  // namespace engine
