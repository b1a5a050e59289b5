#pragma once

#include "games/gridpuzzles/match3/matching_information.hpp"

namespace games::match3 {

/// What the touch input holds while a finger is on it.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual void TouchDown() = 0;
    virtual void TouchDrag() = 0;
    virtual void TouchUp() = 0;
};

/// One piece on the board: its kind, its cell, its moves and animations, and the swipe that asks for a swap.
class Item : public Behaviour, public ITouchable {
public:
    using Validator = std::function<bool(Item& other)>;

    /// The gem made most recently.
    static inline Ref<Item> instance;

    /// A finger this far from the gem's centre, in cells, asks for a swap.
    static constexpr float swipe_threshold = 0.75f;

    IVec2 position{};

    virtual GemType type() const { return _type; }
    virtual void set_type(GemType type) { _type = type; }
    virtual int minMatch() const { return _minMatch; }
    virtual void set_minMatch(int length) { _minMatch = length; }
    /// Which neighbours join this gem's runs.
    virtual Validator validateGem();
    virtual Match GetMatch();

    void SetType(const GemData& data);
    /// Also writes the gem into that cell of the board.
    void SetPosition(IVec2 cell);
    /// Returns how long the move takes, delay included.
    float MoveTo(Vec3 target, float speed, float delay);
    float Creating(float delay);
    float Matched(float delay);
    void Hint(bool start);
    void DestroyGem();

    void TouchDown() override {}
    void TouchDrag() override;
    void TouchUp() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;

protected:
    void on_create() override;

private:
    float animate(const char* trigger, float delay);
    Routine moving(Vec3 target, float speed, float delay);
    Routine holding(float delay);

    std::optional<RoutineId> moveToCoroutine, animationCoroutine;
    GemType _type = GemType::Milk;
    int _minMatch = 3;
};

/// The Blender: it takes every ordinary gem of its row and column, and sets off the Blenders it reaches.
class SpecialItem : public Item {
public:
    /// Reached by this one's scans since the last reset.
    std::vector<Ref<SpecialItem>> blenders;
    bool activated = false;

    GemType type() const override { return GemType::Special; }
    void set_type(GemType) override {}
    int minMatch() const override { return 0; }
    void set_minMatch(int) override {}
    Validator validateGem() override;
    Match GetMatch() override;

    void ResetSpecialGem();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Subscription reset_{};
};

}  // namespace games::match3
