/*
 * Builds the quotes dialog with its two tabs, one for a single quote and one for a scrolling list
 * of the week. The builder gives the hub the built-in quotes, the tab pictures and links to the
 * text objects, which are created empty for the hub to fill. Both pages occupy the same place on
 * the card, so one is active at a time and the hub switches them together with the tab pictures.
 */
#include "shell/scene/parts.hpp"

namespace shell {
namespace {

using Hub = TavelSVManager;

const char* const quote_of_the_day =
    "You do not have to finish the whole day at once. This minute is enough.";

// The length is tied to the hub's count: one quote too many does not compile, while one too few
// would leave an empty row.
const std::array<std::string, Hub::weekly_quote_count> quotes_of_the_week{
    "A knot loosens sooner when you stop pulling at it.",
    "Let your shoulders down. They have carried enough for now.",
    "A slow step still moves you along the path.",
    "Not every thought that knocks needs to be let in.",
    "Rest is part of the work, as the pause is part of the song.",
    "Speak to yourself as you would to a tired friend.",
    "The kettle does not hurry, and the tea is always made.",
    "One long breath out makes room for the next one in.",
    "Small joys count. Collect them like pebbles.",
    "Tomorrow can wait at the door a little longer.",
};

// Returns the picture, not the button, because the hub changes its sprite to show which tab is
// chosen.
Image& add_tab(Object& card, const char* name, float x, const char* label, const Sprite& look,
               Action handler) {
    Image& tab =
        add_image(card, name, {.anchor = anchor::top, .at = {x, -270}, .size = {400, 136}}, {.sprite = look});
    add_text(tab.object(), "Label", {}, label, {.size = 48});
    kit::make_button(tab.object(), std::move(handler));
    return tab;
}

void add_day(Object& page, Hub& hub) {
    add_image(page, "Paper", Layout::fill(),
              {.sprite = sprites::rounded(),
               .colour = palette::mist.lighter(0.3f),
               .bottom_shade = rgb(0xFFF0FF),
               .border = 48});
    add_image(page, "Mark", {.anchor = anchor::top, .at = {0, -140}, .size = Vec2{170}},
              {.sprite = kit::icon(kit::Icon::Quote), .colour = palette::sky});
    // The negative width is taken off the page's: 840 - 140 leaves 700 units for the quote to wrap
    // in.
    hub.QuoteText = add_text(page, "QuoteText", {.anchor = anchor::fill, .at = {0, -50}, .size = {-140, 0}},
                             "", {.size = 64, .overflow = Overflow::Wrap, .line_spacing = 1.4f});
}

void add_week(Object& page, Hub& hub) {
    page.add<ClipChildren>();
    // Pinned and pivoted at the top, so the list grows downward as rows are added. Ten rows need
    // 10 * 170 + 9 * 20 = 1880 units on a page 840 high, hence the clipping and the scroll view.
    Object& list = add_rect(page, "List", {.anchor = anchor::top, .pivot = {0.5f, 1}});
    list.add<Grid>({.cell = {840, 170}, .spacing = {0, 20}, .columns = 1});
    page.add<ScrollView>(list.get<UiRect>(), ScrollView::Direction::Vertical);
    for (std::size_t i = 0; i < Hub::weekly_quote_count; ++i) {
        // The remainder starts the rainbow again when there are more rows than colours.
        const Colour colour = palette::rainbow[i % std::size(palette::rainbow)].lighter(0.82f);
        Object& row =
            add_image(list, "Row", {}, {.sprite = sprites::rounded(), .colour = colour, .border = 40})
                .object();
        // Object names count from 1 and the array from 0, so WeeklyQuote1 is entry 0.
        hub.weeklyQuoteText[i] = add_text(row, fmt::format("WeeklyQuote{}", i + 1), Layout::fill(40), "",
                                          {.size = 42, .overflow = Overflow::Wrap});
    }
}

}  // namespace

void add_quotes_panel(Object& canvas, Hub& hub) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "QuotesPanel", {940, 1260}, "Quiet words");
    hub.QuotesPanel = dialog.panel;
    // Set while the scene is built, so the hub has quotes to show without waiting for a reply from
    // outside.
    hub.rcquote = quote_of_the_day;
    hub.rcquotes = quotes_of_the_week;
    add_close_button(dialog, action(hub, &Hub::CloseQuotes));

    // One sheet of two cells serves both tabs: cell 0 is the chosen look, cell 1 the other. The
    // tabs below are built as day chosen and week not, which has to match the page left active at
    // the end.
    hub.daybtnon = hub.weekbtnon = load_sprite("shell/tabs").cell(0, 2);
    hub.daybtnoff = hub.weekbtnoff = load_sprite("shell/tabs").cell(1, 2);
    hub.daybtn = add_tab(dialog.card, "DayTab", -215, "Today", hub.daybtnon, action(hub, &Hub::Daybutton));
    hub.weekbtn =
        add_tab(dialog.card, "WeekTab", 215, "This week", hub.weekbtnoff, action(hub, &Hub::weekbutton));

    const Layout page{.anchor = anchor::bottom, .at = {0, 50}, .size = {840, 840}, .pivot = {0.5f, 0}};
    // The assignment stores the new page in the hub first, and the link it yields is then followed
    // to get the object for the builder.
    add_day(*(hub.quoteofthedaypanel = add_rect(dialog.card, "Day", page)), hub);
    add_week(*(hub.weeklyquotespanel = add_rect(dialog.card, "Week", page)), hub);
    hub.weeklyquotespanel->set_active(false);
}

}  // namespace shell
