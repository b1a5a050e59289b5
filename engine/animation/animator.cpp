#include "engine/animation/animator.hpp"

namespace engine {

Animator& Animator::add_state(std::string name, Clip clip, float state_speed) {
    for (const Clip::Track& track : clip.tracks) channels_.try_emplace(track.channel, track);
    states_.push_back({std::move(name), std::move(clip), state_speed});
    return *this;
}

Animator& Animator::add_transition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

float Animator::get_float(const std::string& name) const {
    const auto entry = parameters_.find(name);
    return entry == parameters_.end() ? 0 : entry->second;
}

std::size_t Animator::index_of(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) throw std::logic_error(fmt::format("no animator state \"{}\"", state));
    return static_cast<std::size_t>(found - states_.begin());
}

void Animator::play(std::string_view state, float normalised_time, float blend_seconds) {
    const std::size_t index = index_of(state);
    current_ = {index, normalised_time * states_[index].clip.seconds};
    blend_from_ = shown_;
    blend_seconds_ = blend_seconds;
    blended_ = 0;
}

void Animator::rebind() {
    parameters_.clear();
    current_ = {};
    blend_seconds_ = 0;
    if (!states_.empty()) pose();
}

void Animator::on_enable() {
    const bool was_deactivated =
        std::exchange(seen_deactivations_, object().deactivation_count()) != object().deactivation_count();
    if (was_deactivated && !shown_.empty()) rebind();
    if (was_deactivated) current_ = {};
}

float Animator::state_seconds() const {
    const State& state = states_.at(current_.state);
    return state.clip.seconds / state.speed;
}

float Animator::normalised_time() const {
    const float length = states_.at(current_.state).clip.seconds;
    return length > 0 ? current_.time / length : 1;
}

void Animator::on_animate() {
    advance((real_time ? frame_seconds : game_time().delta()) * speed);
}

void Animator::advance(float seconds) {
    if (states_.empty()) return;
    take_due_transition();
    const Playhead before = current_;
    current_.time += seconds * states_[current_.state].speed;
    current_.is_fresh = false;
    blended_ += seconds;
    pose();
    raise_events(before);
}

bool Animator::is_due(const Transition& transition) const {
    const auto holds = [&](const Condition& condition) {
        const float value = get_float(condition.parameter);
        switch (condition.test) {
            case Condition::Test::Equals: return value == condition.value;
            case Condition::Test::Above: return value > condition.value;
            case Condition::Test::Below: return value < condition.value;
            default: return value != 0;
        }
    };
    // From any state, only a trigger may restart the state that is already playing.
    const bool has_trigger =
        std::ranges::count(transition.conditions, Condition::Test::Triggered, &Condition::test) > 0;
    const bool starts_here = transition.from.empty() ? has_trigger || transition.to != state_name()
                                                     : transition.from == state_name();
    const bool waits = transition.after_clip || transition.conditions.empty();
    return starts_here && (!waits || normalised_time() >= 1) &&
           std::ranges::all_of(transition.conditions, holds);
}

void Animator::take_due_transition() {
    const auto due =
        std::ranges::find_if(transitions_, [this](const Transition& each) { return is_due(each); });
    if (due == transitions_.end()) return;
    for (const Condition& condition : due->conditions) {
        if (condition.test == Condition::Test::Triggered) parameters_.erase(condition.parameter);
    }
    play(due->to, 0, due->blend_seconds);
}

float Animator::clip_time() const {
    const Clip& clip = states_[current_.state].clip;
    return clip.loops && clip.seconds > 0 ? wrap(current_.time, clip.seconds)
                                          : std::min(current_.time, clip.seconds);
}

void Animator::pose() {
    const Clip& clip = states_[current_.state].clip;
    const float time = clip_time();
    const float weight = blended_ < blend_seconds_ ? smooth_step(0, blend_seconds_, blended_) : 1;
    for (const auto& [channel, binding] : channels_) {
        if (!Referable::find(channel.first)) continue;
        const auto track = std::ranges::find(clip.tracks, channel, &Clip::Track::channel);
        Vec4 value = track == clip.tracks.end() ? binding.rest : track->sample(time);
        if (const auto from = blend_from_.find(channel); weight < 1 && from != blend_from_.end()) {
            value = binding.is_rotation
                        ? as_vector(blend(as_rotation(from->second), as_rotation(value), weight))
                        : glm::mix(from->second, value, weight);
        }
        // Writing only changes leaves a resting object to whatever else moves it.
        const auto [shown, is_new] = shown_.try_emplace(channel, value);
        if (std::exchange(shown->second, value) != value || is_new) binding.write(value);
    }
    for (const auto& driver : clip.drivers) driver(time);
}

void Animator::raise_events(Playhead before) {
    const Clip& clip = states_[before.state].clip;
    const float now = current_.time;
    for (const Clip::TimedEvent& event : clip.events) {
        float due = event.time;
        if (clip.loops && clip.seconds > 0)
            due += std::max(std::floor((now - due) / clip.seconds), 0.0f) * clip.seconds;
        const bool is_ahead = due > before.time || (due == before.time && before.is_fresh);
        if (is_ahead && due <= now) event.action();
    }
}

}  // namespace engine
