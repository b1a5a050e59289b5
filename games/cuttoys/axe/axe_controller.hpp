#pragma once

#include "games/common/game.hpp"

namespace games::axe {

/// Swings the axe at whatever is tapped, and stands up a new log after each one that it splits.
class AxeController : public Behaviour {
public:
    /// Where a missed swing leaves its mark.
    static constexpr float ground_height = -1.018f;
    static inline Ref<AxeController> instance;

    Ref<Text> ScoreText;
    Ref<Object> Axe;
    Ref<Animator> AxeAnimation;
    Template logPrefab, Cuttedlog, hitgroundPrefab;
    std::vector<Ref<Object>> Randomplaces;
    std::vector<Sound> AxeCuttingClips;
    Sound AxeMissClip;
    Ref<AudioSource> Soundsource;
    /// What a tap can land on.
    LayerMask tappable = all_layers;

    /// This swing has met a log.
    bool Iscutsound = false;
    /// With where the axe was before it jumped.
    Event<Vec3> swung;
    /// With the foot of the log, or the mark.
    Event<Vec3> split, missed;

    void PlaceLogOnRandomPos();
    bool IsPointerOverUIObject() const { return ui().is_pointer_over_element(); }
    void PlayAxeAnimation();
    void Axestopped() { Isanimating = Iscutsound = false; }
    void PlayMissSound();
    void PlaySoundClip(const Sound& p) { Soundsource->play_once(p); }
    void PlaceCuttedlog(const Object& t);

    void on_start() override;
    void on_frame() override;

private:
    int Scoreint = 0;
    bool Isanimating = false;
    Ref<Object> Hittransform;
};

/// The blade's trigger.
class AxeDetector : public Behaviour {
public:
    void on_trigger_enter(Object& other) override;
};

/// Removes its object a while after it was made.
class Destroyit : public Behaviour {
public:
    explicit Destroyit(float seconds) : Interval(seconds) {}

    float Interval;

    void Destroyita() { destroy(object()); }

private:
    void on_create() override { call_after(Interval, &Destroyit::Destroyita); }
};

}  // namespace games::axe
