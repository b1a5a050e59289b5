#pragma once

#include "games/common/game.hpp"
#include "games/tubesort/rules.hpp"

namespace games::tubesort {

/// The tilt, in degrees, over which the top layer leaves; indexed by that layer.
struct DataRotation {
    static constexpr std::array<float, tube_capacity> SAngle4{84, 75, 65, 55};
    static constexpr std::array<float, tube_capacity> EAngle4{90, 84, 75, 65};
};

struct Slot {
    bool is_shown = false;
    bool is_covered = false;
    /// Below 1 while its layer runs in or out.
    float fullness = 1;
};

/// One tube: its layers, and its part in a pour.
class ManagerTube : public Behaviour {
public:
    /// Where a tube that pours is held, from the tube that it pours into.
    static inline const Vec3 pour_offset{1.25f, 7, 0};

    Ref<Collider2D> tap_target;
    Ref<SortingGroup> sorting;
    Ref<Object> cap, confetti;
    Ref<SpriteRenderer> currentcap;
    /// Those that follow the game's sound switch.
    std::vector<Ref<AudioSource>> sounds;

    /// Where it rests.
    Vec3 position{};
    /// Both from the bottom up.
    std::array<Slot, tube_capacity> liquids;
    std::array<Colour, tube_capacity> tubecolors;
    int Colors_Curr = 0;
    /// The colour of the stream, while it pours out.
    std::optional<Colour> Spritepour;
    bool boolisrotating = false;
    bool boolisAddingColor = false;
    /// It is complete, and deaf to taps.
    bool boolisfulling = false;

    /// The colours in the slots that are shown.
    std::span<const Colour> layers() const;

    /// Starts pouring into the other tube, or goes back to rest.
    void PourColor(ManagerTube& OtherTube);
    bool CheckCapacity(int colorCount, Colour colr) const { return accepts(layers(), colorCount, colr); }
    void RotateTube();
    void AddColor(Colour colr);
    void RemoveColor();
    void rest_at(Vec3 place);
    void switch_sounds(bool on);

    void on_start() override;
    void on_press() override;
    void on_frame() override;

private:
    std::size_t top() const { return static_cast<std::size_t>(Colors_Curr - 1); }
    void fill();
    void tilt();
    void hold_over_target(float angle);
    void end_pour();
    void count_if_empty();
    Routine delay_confetti_particles();

    Ref<ManagerTube> Tubenext;
    float RotStart = 0, RotEnd = 0;
    float rotationLerp = 0, ColorLerp = 0;
    /// The layer that is leaving has yet to be handed over.
    bool boolIsAddColor = false;
    bool boolisEmpty = false;
    /// A whole tube is being poured into it, which completes nothing new.
    bool boolnotincremented = false;
};

}  // namespace games::tubesort
