/*
 * Turns the live state of the running game into JSON text, read afresh from the engine at every
 * call. Active objects, global state and the catalogue have a report each; a script prints the
 * first two. Its expectations pick single values out of the state report through `member_of`,
 * which gives plain text to compare.
 */
#include "tools/playtest/reports.hpp"

#include "app/catalogue.hpp"
#include "engine/storage/json.hpp"
#include "tools/playtest/driver.hpp"

namespace playtest {
namespace {

/// Without the digits that a float gains on its way to a double.
double tidy(float value) {
    // Rounds to four decimals: 0.1f widens to 0.10000000149, becomes 1000 after scaling and
    // rounding, and ends as 0.1.
    return std::round(double{value} * 1e4) / 1e4;
}

}  // namespace

std::string tree_report() {
    Json rows = Json::array();
    for (const Object* object : active_objects()) {
        const Rect area = Driver::screen_area_of(*object);
        // Flips y, so that rows count from the top: on a screen 1000 high, an area reaching up to
        // 900 starts at 0.1.
        const Vec2 corner = Vec2{area.min.x, screen().height() - area.max.y} / screen().size(),
                   size = area.size() / screen().size();
        const auto* text = object->try_get<Text>();
        rows.push_back({{"path", object->path()},
                        {"tag", object->tag},
                        {"rect", {tidy(corner.x), tidy(corner.y), tidy(size.x), tidy(size.y)}},
                        {"text", text ? text->text : ""}});
    }
    return json_text(rows);
}

std::string state_report(Driver& driver) {
    const Vec3 gravity = physics().gravity;
    return json_text({{"game", Driver::running_game()},
                      {"objects", active_objects().size()},
                      {"sounds_played", audio().sounds_played()},
                      {"haptics", driver.phone().record().haptics},
                      {"time_scale", tidy(game_time().scale)},
                      {"physics_step", tidy(game_time().step)},
                      {"gravity", {tidy(gravity.x), tidy(gravity.y), tidy(gravity.z)}},
                      {"multi_touch", input().multi_touch}});
}

std::string games_report() {
    std::string lines;
    for (const app::CatalogueEntry& entry : app::catalogue()) {
        lines += json_text({{"number", entry.number}, {"name", entry.name}, {"demo", entry.demo()}}) + "\n";
    }
    return lines;
}

std::string member_of(const std::string& json_object, const std::string& key) {
    const Json object = Json::parse(json_object);
    const auto member = object.find(key);
    // Numbers and flags keep their JSON spelling, such as `true`. An absent member and an empty
    // text look alike to the caller.
    return member == object.end() ? ""
           : member->is_string()  ? member->get<std::string>()
                                  : json_text(*member);
}

}  // namespace playtest
