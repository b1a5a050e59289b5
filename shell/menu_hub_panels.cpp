/*
 * Handles the panels around the menu: rating, quotes, onboarding and quitting, plus the links that
 * leave the app. Most methods answer a button by switching panels and reporting the event. The
 * rating and onboarding steps also leave marks in the settings; BackFunction reads "rtus" to
 * decide whether to offer the rating.
 */
#include "sdk/web_addresses.hpp"
#include "shell/analytics.hpp"
#include "shell/android_bridges.hpp"
#include "shell/menu_hub.hpp"

namespace shell {
namespace {

constexpr int most_stars = 5;
constexpr int fewest_stars_for_store = 4;

}  // namespace

void TavelSVManager::offer_rating() {
    ReviewPanel->set_active(true);
    // Selects five stars in advance, which also enables the button; pressing it without choosing
    // counts as five.
    RateUsLogic(most_stars);
    track("ue", {{"ue_action", "show"}, {"scene", "rate"}});
}

void TavelSVManager::RateUsLogic(int a) {
    // Other values are ignored, which keeps the fill between 0.2 and 1; four stars fill 0.8 of the
    // image.
    if (a < 1 || a > most_stars) return;
    filledimage->fill = static_cast<float>(a) / most_stars;
    settings().set_int("giverate", a);
    rateusbutton->interactable = true;
}

void TavelSVManager::rateusbuttonclicked() {
    // Reads back the choice that RateUsLogic stored. Four or five stars open the store page, while
    // one to three only close the panel with a thank-you.
    if (settings().get_int("giverate") >= fewest_stars_for_store) return RateMyGametoo();
    DeactivateRateus();
    show_long_toast("Thank you for your feedback.");
}

void TavelSVManager::RateMyGametoo() {
    RateMyGame();
    settings().set_int("rtus", 1);
    ReviewPanel->set_active(false);
}

void TavelSVManager::DeactivateRateus() {
    ReviewPanel->set_active(false);
    // Closing the panel counts as an answer just as rating does, so the offer does not come back.
    settings().set_int("rtus", 1);
    track_screen("rateus", "close", "home");
}

void TavelSVManager::RateMyGame() {
    OpenUrl(Orvel::web_addresses().store_page);
}

void TavelSVManager::OpenQuotes() {
    // The texts are filled in at each opening, so quotes that change while the panel is open
    // appear the next time.
    QuoteText->text = rcquote;
    for (std::size_t i = 0; i < weekly_quote_count; ++i) weeklyQuoteText[i]->text = rcquotes[i];
    QuotesPanel->set_active(true);
    track_screen("quotes", "open", "quotes");
}

// Sets both buttons and both panels from one flag, so the two tabs cannot be shown together.
void TavelSVManager::show_quotes_tab(bool weekly) {
    daybtn->sprite = weekly ? daybtnoff : daybtnon;
    weekbtn->sprite = weekly ? weekbtnon : weekbtnoff;
    weeklyquotespanel->set_active(weekly);
    quoteofthedaypanel->set_active(!weekly);
}

void TavelSVManager::OnNameField_changed() {
    // A name needs at least two characters; deleting down to one disables the button again.
    namescreennext->interactable = nameinput->length() > 1;
}

void TavelSVManager::NameNext() {
    ReasonPanel->set_active(true);
    NamePanel->set_active(false);
    track_screen("reason", "close", "home");
}

void TavelSVManager::checktoggle() {
    const auto reasons = {toggleRelationship, togglenotime, togglelovedones, toggleConflict, toggleothers};
    // Recomputed from all five toggles, so switching off the last reason hides the button again.
    stressscreennext->set_active(
        std::ranges::any_of(reasons, [](const Ref<Toggle>& reason) { return reason->is_on(); }));
}

void TavelSVManager::ReasonpNext() {
    ReasonPanel->set_active(false);
    settings().set_int("tavelsv", 1);
}

void TavelSVManager::GameExit() {
    QuitPanel->set_active(true);
    IconsTray->set_active(false);
    track_one("ue", "scene", "quit");
    track_screen("quit_screen", "open", "quit");
}

void TavelSVManager::ExitNo() {
    QuitPanel->set_active(false);
    track_one("game", "game_action", "inter_exit");
}

void TavelSVManager::ShareGameFn() {
    SocialNetworks::ShareURL("Serevo", Orvel::web_addresses().store_page);
}

void TavelSVManager::OurMoreGames() {
    OpenUrl(Orvel::web_addresses().developer_page);
}

void TavelSVManager::ReadPrivacy() {
    OpenUrl(Orvel::web_addresses().privacy_policy);
}

void TavelSVManager::CpExit() {
    OpenUrl(Orvel::web_addresses().other_app_store_page);
}

}  // namespace shell
