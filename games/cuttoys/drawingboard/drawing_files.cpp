#include "games/cuttoys/drawingboard/drawing_files.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/settings.hpp"

namespace games::drawingboard {
namespace {

constexpr std::string_view drawing_prefix = "D_", drawing_suffix = ".png";

}  // namespace

bool is_bare_file_name(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string JsonHelper::ToJson(const std::vector<InputEntry>& entries) {
    engine::Json items = engine::Json::array();
    for (const InputEntry& entry : entries)
        items.push_back({{"DrawingName", entry.DrawingName}, {"DrawingNumber", entry.DrawingNumber}});
    return engine::json_text({{"Items", items}});
}

std::optional<std::vector<InputEntry>> JsonHelper::FromJson(std::string_view json) {
    const std::optional<engine::Json> parsed = engine::parse_json(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto items = parsed->find("Items");
    if (items == parsed->end()) return std::vector<InputEntry>{};
    if (!items->is_array()) return std::nullopt;
    std::vector<InputEntry> entries;
    for (const engine::Json& item : *items) {
        if (!item.is_object()) return std::nullopt;
        const auto name = item.find("DrawingName");
        const auto number = item.find("DrawingNumber");
        if (name == item.end() || !name->is_string()) return std::nullopt;
        const std::string file = name->get<std::string>();
        if (!is_bare_file_name(file)) {
            engine::log_warning("A drawing's name is not a plain file name, and is left out: {}", file);
            continue;
        }
        entries.emplace_back(file,
                             number != item.end() && number->is_number_integer() ? number->get<int>() : 0);
    }
    return entries;
}

engine::Path FileHandler::GetPath(const std::string& filename) {
    return engine::folders().data / filename;
}

bool FileHandler::WriteFile(const engine::Path& path, std::string_view content) {
    return engine::write_file(path, content);
}

std::string FileHandler::ReadFile(const engine::Path& path) {
    return engine::read_file(path).value_or("");
}

bool FileHandler::SaveToJSON(const std::vector<InputEntry>& toSave, const std::string& filename) {
    return WriteFile(GetPath(filename), JsonHelper::ToJson(toSave));
}

std::vector<InputEntry> FileHandler::ReadListFromJSON(const std::string& filename) {
    const engine::Path path = GetPath(filename);
    const std::string text = ReadFile(path);
    if (text.empty() || text == "{}") return {};
    if (std::optional<std::vector<InputEntry>> entries = JsonHelper::FromJson(text))
        return std::move(*entries);

    engine::log_warning(
        "The list of drawings cannot be read; the drawings are listed again from their files");
    const bool is_aside = engine::set_aside(path);
    std::vector<InputEntry> found;
    engine::Settings& stored = engine::settings();
    for (std::string& name : find_drawing_files()) {
        const int number = engine::saturating_add(stored.get_int("dno"), 1);
        stored.set_int("dno", number);
        found.emplace_back(std::move(name), number);
    }
    // The unreadable list is never written over while it is still in its place.
    if (is_aside && !SaveToJSON(found, filename))
        engine::log_error("The new list of drawings could not be written");
    return found;
}

std::vector<std::string> find_drawing_files() {
    struct Found {
        std::filesystem::file_time_type time;
        std::string name;
    };
    std::vector<Found> found;
    std::error_code failure;
    for (const auto& item : std::filesystem::directory_iterator(engine::folders().data, failure)) {
        const std::string name = item.path().filename().string();
        if (!item.is_regular_file(failure) || !name.starts_with(drawing_prefix) ||
            !name.ends_with(drawing_suffix))
            continue;
        found.push_back({item.last_write_time(failure), name});
    }
    std::ranges::sort(found, [](const Found& a, const Found& b) {
        return std::tie(a.time, a.name) < std::tie(b.time, b.name);
    });
    std::vector<std::string> names;
    for (Found& file : found) names.push_back(std::move(file.name));
    return names;
}

}  // namespace games::drawingboard
