/*
 * Tries out swaps of neighbouring gems in the grid and records those that would make a match.
 * Board calls FindHints once the chains have ended and starts the timer if a move exists; when the
 * timer ends, ShowHint picks a move at random and animates both gems. A successful move stops the
 * timer and the hint on show.
 */
#include "games/gridpuzzles/match3/hint.hpp"

#include "games/gridpuzzles/match3/board.hpp"

namespace games::match3 {

std::shared_ptr<HintInfo> Hint::info_of(const Item& gem) const {
    const auto found =
        std::ranges::find_if(hints, [&gem](const auto& info) { return info->gem.get() == &gem; });
    return found == hints.end() ? nullptr : *found;
}

void Hint::FindHints() {
    auto& hints = instance()->hints;
    hints.clear();
    for (int y = 0; y < Board::height(); ++y) {
        for (int x = 0; x < Board::width(); ++x) {
            Item* gem = Board::GetGem(x, y);
            if (!gem) continue;
            // Stepping right and up alone covers each pair of neighbours once.
            for (const IVec2 step : {IVec2{1, 0}, IVec2{0, 1}}) {
                Item* other = Board::GetGem(gem->position + step);
                if (!other || other->type() == gem->type()) continue;
                const auto hint = GetHint(gem, other);
                // GetHint may return an entry that is already listed, with one more swap added to
                // it.
                if (hint && std::ranges::find(hints, hint) == hints.end()) hints.push_back(hint);
            }
        }
    }
}

std::shared_ptr<HintInfo> Hint::GetHint(Item* gem, Item* otherGem) {
    if (!gem || !otherGem) return nullptr;
    const auto make = [](std::shared_ptr<HintInfo> known, Item& of) {
        return known ? known : std::make_shared<HintInfo>(HintInfo{.gem = of});
    };
    const auto gem_info = instance()->info_of(*gem), other_info = instance()->info_of(*otherGem);
    // The swap is made in the grid only and undone below, so the gems on screen do not move. When
    // both gems would match, the first one is recorded.
    Board::SwapGems(*gem, *otherGem);
    const Match first = gem->GetMatch(), second = otherGem->GetMatch();
    std::shared_ptr<HintInfo> result;
    if (first->isValid()) {
        result = make(gem_info, *gem);
        result->swaps.emplace_back(*otherGem);
    } else if (second->isValid()) {
        result = make(other_info, *otherGem);
        result->swaps.emplace_back(*gem);
    }
    Board::SwapGems(*gem, *otherGem);
    return result;
}

void Hint::ShowHint() {
    Hint& self = *instance();
    if (self.hints.empty() || self.currentHint) return;
    const auto info = self.hints[static_cast<std::size_t>(rng().below(static_cast<int>(self.hints.size())))];
    // A hint from before a move may name gems that have since been cleared.
    if (!info->gem || std::ranges::any_of(info->swaps, [](const Ref<Item>& gem) { return !gem; })) return;
    info->gem->Hint(true);
    info->currentSwap =
        info->swaps[static_cast<std::size_t>(rng().below(static_cast<int>(info->swaps.size())))];
    info->currentSwap->Hint(true);
    self.currentHint = info;
}

void Hint::StartHinting() {
    Hint& self = *instance();
    if (self.hinting || self.currentHint) return;
    self.hinting = self.start(self.IEStartHinting());
}

Routine Hint::IEStartHinting() {
    paused = false;
    Utilities::Wait wait(hintDelay, [] { return paused; });
    const Utilities::WaitDone done{&wait};
    co_await until(done);
    ShowHint();
    // Clearing the id lets StartHinting set a new timer; while it is set, or a hint is showing,
    // that call does nothing.
    hinting.reset();
}

void Hint::StopCurrentHint() {
    Hint& self = *instance();
    if (!self.currentHint) return;
    // Either gem may have been cleared since the hint was shown.
    for (const Ref<Item>& gem : {self.currentHint->gem, self.currentHint->currentSwap})
        if (gem) gem->Hint(false);
    self.currentHint = nullptr;
}

void Hint::StopHinting() {
    Hint& self = *instance();
    if (self.hinting) self.stop(*self.hinting);
    self.hinting.reset();
}

}  // namespace games::match3
