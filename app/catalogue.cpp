/*
 * Derives a game's template name, icon and demo paths from its catalogue row, and finds rows by
 * number.
 */
#include "app/catalogue.hpp"

namespace app {
namespace {

std::string file_prefix(const CatalogueEntry& entry) {
    return entry.variant.empty() ? "" : entry.variant + "_";
}

}  // namespace

std::string CatalogueEntry::template_name() const {
    // Rows in the dice folder share one fixed word: row 26 gives "G26-CountDiceScore", while "Pop
    // It" gives "G1-PopIt".
    std::string word = folder == "ballgames/dice" ? "CountDiceScore" : name;
    std::erase_if(word, [](char letter) { return letter == ' ' || letter == '-'; });
    return fmt::format("G{}-{}", number, word);
}

std::string CatalogueEntry::icon() const {
    return fmt::format("{}/{}icon", engine::Path(folder).filename().string(), file_prefix(*this));
}

std::string CatalogueEntry::demo() const {
    return fmt::format("games/{}/{}demo.play", folder, file_prefix(*this));
}

// Gives null for a number without a row, such as 18.
const CatalogueEntry* find_game(int number) {
    const auto entry = std::ranges::find(catalogue(), number, &CatalogueEntry::number);
    return entry == catalogue().end() ? nullptr : &*entry;
}

}  // namespace app
