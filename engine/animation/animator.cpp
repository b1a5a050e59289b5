/*
 * Plays a state machine of clips and blend trees onto scene objects. Each advance takes at most
 * one due transition, moves the playhead, poses the objects, records the update and raises the
 * clip's events, in that order. `channels_` gathers the tracks of all states, so a state that
 * lacks a track sends that channel back to its rest value. `shown_` holds the last pose worked out
 * from the clips; play copies it as the start of a blend, and pose compares with it to write only
 * what changed. Hands bend the result last, and their bones are put back before the next pose.
 */
#include "engine/animation/animator.hpp"

#include <numeric>

namespace engine {
namespace {

/// The grid lines of one axis, lowest first.
std::vector<float> grid_lines(const BlendTree& tree, std::size_t axis) {
    // Equal coordinates merge into one line, so motions that share a row or column count it once.
    std::vector<float> lines;
    for (const BlendTree::Motion& motion : tree.motions) lines.push_back(motion.at.at(axis));
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

/// How much a grid line counts at `value`: 1 on it, falling to 0 at its neighbours.
float share_of_line(const std::vector<float>& lines, float line, float value) {
    value = std::clamp(value, lines.front(), lines.back());
    const auto at = std::ranges::find(lines, line);
    if (value < line) return at == lines.begin() ? 0 : fraction_between(*(at - 1), line, value);
    if (value > line) return at + 1 == lines.end() ? 0 : 1 - fraction_between(line, *(at + 1), value);
    return 1;
}

// Sums the quaternions as plain vectors and normalises the sum. A quaternion and its negative are
// the same turn, so those facing away from the first are flipped; otherwise they would cancel out
// or blend the long way round. The list must not be empty.
Vec4 mean_rotation(const std::vector<std::pair<Vec4, float>>& weighted) {
    Vec4 sum{};
    for (const auto& [rotation, weight] : weighted)
        sum += (glm::dot(rotation, weighted.front().first) < 0 ? -weight : weight) * rotation;
    const float length = glm::length(sum);
    return length > 1e-6f ? sum / length : weighted.front().first;
}

}  // namespace

// Multiplies each motion's shares over the axes, then scales them to add up to 1. The tree needs
// at least one motion, which add_state ensures for its states. Without parameters, all motions
// weigh the same.
std::vector<float> blend_weights(const BlendTree& tree, const std::vector<float>& point) {
    std::vector<float> weights(tree.motions.size(), 1.0f);
    for (const BlendTree::Motion& motion : tree.motions) {
        if (motion.at.size() != tree.parameters.size() || point.size() != tree.parameters.size())
            throw std::invalid_argument("a blend motion needs one coordinate for each parameter");
    }
    for (std::size_t axis = 0; axis < tree.parameters.size(); ++axis) {
        const std::vector<float> lines = grid_lines(tree, axis);
        for (std::size_t i = 0; i < weights.size(); ++i)
            weights[i] *= share_of_line(lines, tree.motions[i].at[axis], point[axis]);
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // No motion sits on a grid node round the point, so the nearest one, by squared distance to
    // the unclamped point, gets everything.
    if (total <= 0) {
        const auto distance_to = [&](const BlendTree::Motion& motion) {
            float sum = 0;
            for (std::size_t axis = 0; axis < point.size(); ++axis) {
                const float gap = motion.at[axis] - point[axis];
                sum += gap * gap;
            }
            return sum;
        };
        weights[static_cast<std::size_t>(std::ranges::min_element(tree.motions, {}, distance_to) -
                                         tree.motions.begin())] = 1;
        return weights;
    }
    // Makes up for empty nodes: in the middle of a square with one corner missing, three shares of
    // 0.25 become a third each.
    for (float& weight : weights) weight /= total;
    return weights;
}

Animator& Animator::add_state(std::string name, Clip clip, float state_speed) {
    // The first track added for a channel stays its binding and supplies the rest value and the
    // write for every state.
    for (const Clip::Track& track : clip.tracks) channels_.try_emplace(track.channel, track);
    states_.push_back({std::move(name), std::move(clip), state_speed, std::nullopt});
    return *this;
}

Animator& Animator::add_state(std::string name, BlendTree tree, float state_speed) {
    if (tree.motions.empty()) throw std::invalid_argument("a blend tree needs a motion");
    // The result is dropped; the call is made for its exception, so a motion with the wrong number
    // of coordinates is refused before anything is stored.
    blend_weights(tree, std::vector<float>(tree.parameters.size()));
    for (const BlendTree::Motion& motion : tree.motions) {
        for (const Clip::Track& track : motion.clip.tracks) channels_.try_emplace(track.channel, track);
    }
    // Carries only the first motion's length and looping. It gives the tree one playhead, on which
    // normalised time is measured.
    Clip timing(tree.motions.front().clip.seconds, tree.motions.front().clip.loops);
    states_.push_back({std::move(name), std::move(timing), state_speed, std::move(tree)});
    return *this;
}

Animator& Animator::set_hands(Limb left, Limb right) {
    goals_[0].limb = std::move(left);
    goals_[1].limb = std::move(right);
    has_hands_ = true;
    return *this;
}

Animator& Animator::add_transition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

// An unset parameter reads as 0, which is also how an unset or used trigger reads as false.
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
    // Copies what is shown now, even halfway through another blend, so an interrupted blend goes
    // on from there without a jump. Nothing moves until the next advance.
    blend_from_ = shown_;
    blend_seconds_ = blend_seconds;
    blended_ = 0;
}

void Animator::clear_states() {
    states_.clear();
    transitions_.clear();
    channels_.clear();
    parameters_.clear();
    shown_.clear();
    blend_from_.clear();
    current_ = {};
    // With no blend length, pose gives the new clips full weight whatever `blended_` still holds.
    blend_seconds_ = 0;
}

void Animator::rebind() {
    parameters_.clear();
    current_ = {};
    blend_seconds_ = 0;
    // Poses at once but raises nothing; the playhead stays fresh, so events at time 0 still come
    // with the next advance.
    if (!states_.empty()) pose();
}

void Animator::on_enable() {
    // The count changes only when the object was deactivated, which tells a restart from a mere
    // disabling of the component.
    const bool was_deactivated =
        std::exchange(seen_deactivations_, object().deactivation_count()) != object().deactivation_count();
    // An animator that has not posed yet skips this, because rebind would clear parameters set
    // before its first update.
    if (was_deactivated && !shown_.empty()) rebind();
    if (was_deactivated) current_ = {};
}

std::vector<float> Animator::weights_of(const State& state) const {
    std::vector<float> point;
    for (const std::string& parameter : state.tree->parameters) point.push_back(get_float(parameter));
    return blend_weights(*state.tree, point);
}

// Leaves the state's speed out; state_seconds divides by it.
float Animator::seconds_of(const State& state) const {
    if (!state.tree) return state.clip.seconds;
    const std::vector<float> weights = weights_of(state);
    float seconds = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        seconds += weights[i] * state.tree->motions[i].clip.seconds;
    return seconds;
}

float Animator::state_seconds() const {
    const State& state = states_.at(current_.state);
    return seconds_of(state) / state.speed;
}

float Animator::normalised_time() const {
    const float length = states_.at(current_.state).clip.seconds;
    // A clip without length counts as finished, so a transition that waits for it is due at once.
    return length > 0 ? current_.time / length : 1;
}

void Animator::on_animate() {
    advance((real_time ? frame_seconds : game_time().delta()) * speed);
}

void Animator::advance(float seconds) {
    if (states_.empty()) return;
    // Comes before time moves, so advance(0) after set_trigger already shows the new state at its
    // start.
    take_due_transition();
    // Taken after the transition and before the step: raise_events needs the stretch of time that
    // this update covers within the current state.
    const Playhead before = current_;
    const State& state = states_[current_.state];
    // A blend runs through its timing clip at the pace of its blended length.
    const float blended_seconds = seconds_of(state);
    // Clips of 1 and 3 seconds weighted 0.75 and 0.25 last 1.5 seconds. With a timing clip of 1
    // second the pace is 2/3, so 0.75 seconds move the playhead by 0.5, half of the blend.
    const float pace = state.tree && blended_seconds > 0 ? state.clip.seconds / blended_seconds : 1;
    current_.time += seconds * state.speed * pace;
    current_.is_fresh = false;
    blended_ += seconds;
    pose();
    record(seconds);
    // Last, so that actions find the new pose in place and can call play for the next update.
    raise_events(before);
}

void Animator::start_recording(std::size_t frame_limit) {
    recording_.clear();
    recording_limit_ = frame_limit;
    is_recording_ = true;
}

void Animator::record(float seconds) {
    if (!is_recording_) return;
    // Parameters are copied after the transition, so a trigger used in this update is no longer
    // among them.
    recording_.push_back({state_name(), normalised_time(), seconds, parameters_});
    if (recording_limit_ > 0 && recording_.size() >= recording_limit_) is_recording_ = false;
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
    // A looping clip counts on past 1, so a waiting transition stays due after the first round.
    const bool waits = transition.after_clip || transition.conditions.empty();
    return starts_here && (!waits || normalised_time() >= 1) &&
           std::ranges::all_of(transition.conditions, holds);
}

void Animator::take_due_transition() {
    // The first one due wins, so the order of add_transition sets the priority.
    const auto due =
        std::ranges::find_if(transitions_, [this](const Transition& each) { return is_due(each); });
    if (due == transitions_.end()) return;
    // Uses up only the triggers of the transition taken; any others stay set.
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

// `binding` names the channel and its rest value, while the value itself comes from the state's
// own track for that channel.
Vec4 Animator::sample(const State& state, const Clip::Track& binding, float time) const {
    const auto sample_clip = [&](const Clip& clip, float clip_time) {
        const auto track = std::ranges::find(clip.tracks, binding.channel, &Clip::Track::channel);
        return track == clip.tracks.end() ? binding.rest : track->sample(clip_time);
    };
    if (!state.tree) return sample_clip(state.clip, time);
    const float normalised = state.clip.seconds > 0 ? time / state.clip.seconds : 1;
    const std::vector<float> weights = weights_of(state);
    std::vector<std::pair<Vec4, float>> weighted;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Clip& clip = state.tree->motions[i].clip;
        // Each clip is read at the same share of its own length: halfway is 0.5 in a 1 second clip
        // and 1.5 in a 3 second one. A clip without the track adds the rest value at its weight.
        if (weights[i] > 0) weighted.emplace_back(sample_clip(clip, normalised * clip.seconds), weights[i]);
    }
    if (weighted.empty()) return binding.rest;
    if (binding.is_rotation) return mean_rotation(weighted);
    Vec4 sum{};
    for (const auto& [value, weight] : weighted) sum += weight * value;
    return sum;
}

void Animator::pose() {
    // The hands bent the pose beneath them last time; that pose is what the clips build on.
    for (const auto& [bone, rotation] : std::exchange(under_ik_, {})) {
        if (bone) bone->set_local_rotation(rotation);
    }
    const State& state = states_[current_.state];
    const Clip& clip = state.clip;
    const float time = clip_time();
    const float weight = blended_ < blend_seconds_ ? smooth_step(0, blend_seconds_, blended_) : 1;
    for (const auto& [channel, binding] : channels_) {
        // The object may have been destroyed since its track was added, and a write would then
        // have no target.
        if (!Referable::find(channel.first)) continue;
        Vec4 value = sample(state, binding, time);
        if (const auto from = blend_from_.find(channel); weight < 1 && from != blend_from_.end()) {
            value = binding.is_rotation
                        ? as_vector(blend(as_rotation(from->second), as_rotation(value), weight))
                        : glm::mix(from->second, value, weight);
        }
        // Writing only changes leaves a resting object to whatever else moves it.
        const auto [shown, is_new] = shown_.try_emplace(channel, value);
        // Stores the new value whether or not it is written, so the next comparison and the next
        // blend start from it.
        if (std::exchange(shown->second, value) != value || is_new) binding.write(value);
    }
    for (const auto& driver : clip.drivers) driver(time);
    if (has_hands_) reach_with_hands();
}

void Animator::reach_with_hands() {
    // Raised before the goals are read, so what a handler sets counts in this same pose.
    ik_pass.raise();
    for (const Goal& goal : goals_) {
        if (goal.weight <= 0 || !goal.limb.root || !goal.limb.middle) continue;
        // Both rotations are saved before reach turns the bones; pose needs them to undo the bend.
        under_ik_.emplace_back(goal.limb.root, goal.limb.root->local_rotation());
        under_ik_.emplace_back(goal.limb.middle, goal.limb.middle->local_rotation());
        reach(goal.limb, goal.position, goal.weight);
    }
}

// Raises events later than `before` and no later than now, so one that falls exactly between two
// updates fires once. A fresh playhead also takes in its own starting time.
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
