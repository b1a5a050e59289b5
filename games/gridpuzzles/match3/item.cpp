/*
 * Gives a gem its cell, movement, animation and swipe, and the Blender its chain of matches. Moves
 * and animations run as routines while the calls return their length at once, which Board uses to
 * time its waits. A new move or animation stops the gem's earlier one. An ordinary gem matches its
 * own kind; a Blender matches any ordinary gem and gathers the Blenders its scan meets.
 */
#include "games/gridpuzzles/match3/item.hpp"

#include "games/gridpuzzles/match3/board.hpp"
#include "games/gridpuzzles/match3/match3_manager.hpp"
#include "games/gridpuzzles/match3/touch_system.hpp"

namespace games::match3 {

void Item::on_create() {
    instance = this;
    spriteRenderer = object().get<SpriteRenderer>();
    animator = object().get<Animator>();
}

Item::Validator Item::validateGem() {
    return [this](Item& other) { return other.type() == type(); };
}

Match Item::GetMatch() {
    return Board::GetCrossMatch(*this, validateGem());
}

void Item::SetType(const GemData& data) {
    set_type(data.type);
    spriteRenderer->sprite = data.sprite;
    set_minMatch(data.minMatch);
}

// The cell left behind is not cleared, so a caller that moves a gem must see to that one as well.
void Item::SetPosition(IVec2 cell) {
    position = cell;
    Board::gemBoard(cell.x, cell.y) = this;
    object().name = fmt::format("{}{}{}", type() == GemType::Special ? "Blender" : "Gem", cell.x, cell.y);
}

float Item::MoveTo(Vec3 target, float speed, float delay) {
    if (moveToCoroutine) stop(*moveToCoroutine);
    const float distance = glm::distance(object().position(), target);
    moveToCoroutine = start(moving(target, speed, delay));
    // Three cells at speed 6 with a delay of 1 give 0.5 + 1 = 1.5 s.
    return (distance > 0 ? distance / speed : 0) + delay;
}

Routine Item::moving(Vec3 target, float speed, float delay) {
    if (delay > 0) co_await seconds(delay);
    while (glm::distance(object().position(), target) >= 8 * std::numeric_limits<float>::min()) {
        object().set_position(move_towards(object().position(), target, speed * game_time().delta()));
        co_await next_frame();
    }
    object().set_position(target);
}

float Item::Creating(float delay) {
    return animate("creating", delay);
}

float Item::Matched(float delay) {
    return animate("matched", delay);
}

// The trigger is set at once, but the animator stands still until the delay has passed.
float Item::animate(const char* trigger, float delay) {
    if (animationCoroutine) stop(*animationCoroutine);
    animator->set_trigger(trigger);
    animationCoroutine = start(holding(delay));
    return Utilities::Mixed::GetCurrentStateDuration(*animator, 0) + delay;
}

Routine Item::holding(float delay) {
    animator->set_enabled(false);
    co_await seconds(delay);
    animator->set_enabled(true);
}

void Item::Hint(bool start) {
    animator->set_bool("hinting", start);
}

void Item::DestroyGem() {
    destroy_after(object(), Matched(0));
}

void Item::TouchDrag() {
    const Vec2 centre(object().position()), touch(TouchSystem::touchPosition);
    if (glm::distance(centre, touch) <= swipe_threshold) return;
    const Vec2 along = touch - centre;
    // A tie goes to the vertical: an offset of (0.6, -0.6) is about 0.85 away and gives (0, -1).
    const IVec2 step = std::abs(along.x) > std::abs(along.y) ? IVec2{along.x >= 0 ? 1 : -1, 0}
                                                             : IVec2{0, along.y >= 0 ? 1 : -1};
    if (Item* neighbour = Board::GetGem(position + step)) {
        Board::TryMatch(*this, *neighbour);
        Match3Objs_Manager::PlaySfx(GameData::GetAudioClip("swap"), 1);
    }
    // Lets go even when there is no neighbour at the edge, so one swipe asks for at most one swap.
    TouchSystem::ClearElementClicked();
}

void Item::TouchUp() {
    TouchSystem::ClearElementClicked();
}

Item::Validator SpecialItem::validateGem() {
    return [this](Item& other) {
        auto* blender = dynamic_cast<SpecialItem*>(&other);
        if (!blender) return true;
        // The mark keeps a Blender from being listed twice, here or by another Blender.
        if (!blender->activated) {
            blender->activated = true;
            blenders.emplace_back(*blender);
        }
        return false;
    };
}

Match SpecialItem::GetMatch() {
    Match cross = Board::GetCrossMatch(*this, validateGem());
    // Set before the reached Blenders are scanned, so that they cannot list this one and recurse
    // without end.
    activated = true;
    std::vector<Match> chains;
    for (std::size_t i = 0; i < blenders.size(); ++i) {
        const Ref<SpecialItem> reached = blenders[i];
        Match chain = reached->GetMatch();
        // A gem that two crosses share stays with the earlier one, so that it counts in one
        // record.
        chain->RemoveMatches(cross->matches());
        for (const Match& earlier : chains) chain->RemoveMatches(earlier->matches());
        chains.push_back(chain);
        // Nested chains are lifted into one flat list, since IETryMatch reads a single level.
        chains.insert(chains.end(), chain->specialMatches.begin(), chain->specialMatches.end());
    }
    cross->specialMatches.insert(cross->specialMatches.end(), chains.begin(), chains.end());
    return cross;
}

void SpecialItem::ResetSpecialGem() {
    blenders.clear();
    activated = false;
}

void SpecialItem::on_enable() {
    reset_ = Board::EndUpdatingBoard.subscribe(*this, [this] { ResetSpecialGem(); });
}

void SpecialItem::on_disable() {
    Board::EndUpdatingBoard.unsubscribe(reset_);
}

}  // namespace games::match3
