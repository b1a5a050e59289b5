#pragma once

#include "games/gridpuzzles/bubbleshooter/manager.hpp"

namespace games::bubbleshooter {

/// Plays one level on the playfield: places it, loads and aims the launcher, flies the shot, parks it,
/// bursts chains, drops what was cut off, and ends the level.
class BubbleManager : public GatedGame {
public:
    static inline Ref<BubbleManager> istance;
    enum class RemoveType { ChainRemoval, UnlinkRemoval };

    Template BallEffects, ballprefab;
    Ref<Object> shooter;
    /// Added to every row-limit test.
    int upperlineLevel = 0;
    /// Parked shots after which the next one plays the new-bubble sound.
    int timeforNewbubble = 3;
    /// Shots touch a bubble whose centre is within 2R times this.
    float collision = 0.82f;
    Ref<AudioSource> destroySound, launchSound, NewBubbleSound, reboundSound, impacksSound;
    /// The looks of C1 to C8.
    std::array<BubbleLook, BubbleController::maxColorType> looks;
    bool isfail = false;
    /// Raised for each bubble that leaves the board, before it flies.
    Event<Object&, RemoveType> bubble_removed;
    /// With the aim in degrees, while a finger aims.
    Event<float> aimed;
    Event<> fired, swapped, lost, won;

    void LoadNextLevel();
    BubbleController& GetOneBubbleAtPosition(Vec3 position, BubbleController::Type type);
    void LoadShooterBubble();
    /// The swap button.
    void ChangeBubble();
    static Vec3 GetShooterPosition();
    static Vec3 GetNextPosition();
    void HandleTouchBegan(managerBS::Finger f) { HandleTouchMoved(f); }
    void HandleTouchMoved(managerBS::Finger f);
    void HandleTouchEnded(managerBS::Finger f);
    void HandleTouchCanceled(managerBS::Finger /*f*/) {}
    static bool IsPointerOverUIObject() { return ui().is_pointer_over_element(); }
    void StartFire();
    Flight IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy,
                               bool playSound);
    bool IsCollidingOthers(Vec2 shooterPosition, float epsilon) const;
    void ParkBubble(Vec3 currentPosition);
    const BubbleLook* getBubbleSprite(BubbleController::Type type) const;
    static bool CheckTouchUI();

    void OnChain(Index index);
    std::vector<Index> GetChain(Index startIndex) const;
    std::vector<Index> GetUnlinked() const { return unlinked(_g->cells()); }
    void OnUnlink(Index /*index*/) { RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval); }
    void RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type);
    void showEffectDestroyBall(Vec3 pos);
    void WinOrLose();
    void winCallback();
    void loseCallback();
    void showPanelWin();
    void showPanelLose();
    void button_restart();

    float shooting_angle() const { return _shootingAngle; }
    bool is_fired() const { return _fired; }
    const WHRectangle& board() const { return _boundRect; }
    BubbleGridController& grid() const { return *_g; }
    BubbleController* loaded() const { return cannon.get(); }
    BubbleController* preview() const { return _next.get(); }

    void on_create() override { istance = this; }
    void on_start() override;
    void on_frame() override;

    /// Pixels from the bottom of the screen in which touches neither aim nor fire.
    static int bottom_band();

private:
    bool reaches_launcher(managerBS::Finger f) const;
    BubbleController& make_preview();

    Ref<BubbleGridController> _g;
    Ref<BubbleController> cannon, _next;
    float _shootingAngle = 90;
    bool _fired = false;
    WHRectangle _boundRect;
    Vec2 _dx_dy{};
    int _newbubble = 0;
};

}  // namespace games::bubbleshooter
