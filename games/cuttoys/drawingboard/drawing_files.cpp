#include "games/cuttoys/drawingboard/drawing_files.hpp"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/settings.hpp"

namespace games::drawingboard {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view drawing_prefix = "D_", drawing_suffix = ".png";
/// The time stamp "MMddyyyy_HHmmss" between them.
constexpr std::size_t date_digits = 8, time_digits = 6;
/// Of the entries that a line of the log tells of, it names this many and counts the rest.
constexpr std::size_t names_logged = 3;

bool is_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The first few of `names`, and "..." for the rest.
std::string first_names(const std::vector<std::string_view>& names) {
    std::string named;
    for (std::size_t i = 0; i < std::min(names.size(), names_logged); ++i)
        named += (i > 0 ? ", " : "") + std::string(names[i]);
    return names.size() > names_logged ? named + ", ..." : named;
}

/// The entries of an index, without those that name no drawing of the board's.
struct ReadEntries {
    std::vector<InputEntry> entries;
    std::vector<std::string> left_out;
};

std::optional<ReadEntries> parse_index(std::string_view json) {
    const std::optional<engine::Json> parsed = engine::parse_json(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto items = parsed->find("Items");
    if (items == parsed->end() || !items->is_array()) return std::nullopt;
    ReadEntries read;
    for (const engine::Json& item : *items) {
        if (!item.is_object()) return std::nullopt;
        const auto name = item.find("DrawingName");
        const auto number = item.find("DrawingNumber");
        if (name == item.end() || !name->is_string()) return std::nullopt;
        std::string file = name->get<std::string>();
        if (!is_drawing_name(file)) {
            read.left_out.push_back(std::move(file));
            continue;
        }
        read.entries.emplace_back(
            std::move(file), number != item.end() && number->is_number_integer() ? number->get<int>() : 0);
    }
    if (!read.left_out.empty()) {
        const std::vector<std::string_view> names(read.left_out.begin(), read.left_out.end());
        engine::log_warning("{} of the list of drawings name{} no drawing, and {} left out: {}",
                            names.size() == 1 ? "1 entry" : fmt::format("{} entries", names.size()),
                            names.size() == 1 ? "s" : "", names.size() == 1 ? "is" : "are",
                            first_names(names));
    }
    return read;
}

/// The entries of the index at `path`; none for a missing file, an empty one or "{}", and nothing at
/// all when there is something else there. What is left out of it is kept in a copy beside it, since
/// the next save writes the list without it.
std::optional<std::vector<InputEntry>> read_index(const engine::Path& path) {
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(path, failure))) return std::vector<InputEntry>{};
    const std::optional<std::string> text = engine::read_file(path);
    if (!text) return std::nullopt;
    if (text->empty() || *text == "{}") return std::vector<InputEntry>{};
    std::optional<ReadEntries> read = parse_index(*text);
    if (!read) return std::nullopt;
    if (!read->left_out.empty()) engine::keep_copy_aside(path, *text);
    return std::move(read->entries);
}

/// "dno" only grows, so that numbers stay unique; but a kill between the writes of the list and of the
/// settings leaves it behind the list.
void catch_up_counter(const std::vector<InputEntry>& entries) {
    const int counted = engine::settings().get_int("dno");
    int highest = counted;
    for (const InputEntry& entry : entries) highest = std::max(highest, entry.DrawingNumber);
    if (highest == counted) return;
    engine::log_info("The drawing counter was at {}, behind its list, and goes on from {}", counted, highest);
    engine::settings().set_int("dno", highest);
}

/// Appends the drawing files that the list does not name, each with a new number.
void list_again(std::vector<InputEntry>& entries, const std::vector<std::string>& files) {
    std::unordered_set<std::string_view> names;
    for (const InputEntry& entry : entries) names.insert(entry.DrawingName);
    std::size_t relisted = 0, unnumbered = 0;
    for (const std::string& name : files) {
        if (names.contains(name)) continue;
        const std::optional<int> number = next_drawing_number();
        if (!number) {
            ++unnumbered;
            continue;
        }
        engine::settings().set_int("dno", *number);
        entries.emplace_back(name, *number);
        ++relisted;
    }
    if (relisted == 1)
        engine::log_warning("1 drawing was missing from its list, and is listed again");
    else if (relisted > 1)
        engine::log_warning("{} drawings were missing from their list, and are listed again", relisted);
    if (unnumbered > 0)
        engine::log_warning("{} drawing files stay out of their list, as no drawing number is left",
                            unnumbered);
}

/// In one line, however long the list.
void log_missing(const std::vector<InputEntry>& entries, const std::vector<std::string>& files) {
    const std::unordered_set<std::string_view> found(files.begin(), files.end());
    std::vector<std::string_view> missing;
    for (const InputEntry& entry : entries)
        if (!found.contains(entry.DrawingName)) missing.push_back(entry.DrawingName);
    if (missing.empty()) return;
    const bool is_one = missing.size() == 1;
    engine::log_warning("{} {} of the list {} no file, and {} no picture: {}", missing.size(),
                        is_one ? "drawing" : "drawings", is_one ? "has" : "have", is_one ? "shows" : "show",
                        first_names(missing));
}

}  // namespace

bool is_drawing_name(std::string_view name) {
    if (!name.starts_with(drawing_prefix) || !name.ends_with(drawing_suffix)) return false;
    name.remove_prefix(drawing_prefix.size());
    name.remove_suffix(drawing_suffix.size());
    return name.size() == date_digits + 1 + time_digits && name[date_digits] == '_' &&
           is_digits(name.substr(0, date_digits)) && is_digits(name.substr(date_digits + 1));
}

std::string JsonHelper::ToJson(const std::vector<InputEntry>& entries) {
    engine::Json items = engine::Json::array();
    for (const InputEntry& entry : entries)
        items.push_back({{"DrawingName", entry.DrawingName}, {"DrawingNumber", entry.DrawingNumber}});
    return engine::json_text({{"Items", items}});
}

std::optional<std::vector<InputEntry>> JsonHelper::FromJson(std::string_view json) {
    std::optional<ReadEntries> read = parse_index(json);
    if (!read) return std::nullopt;
    return std::move(read->entries);
}

std::optional<int> next_drawing_number() {
    const int counted = engine::settings().get_int("dno");
    if (counted == std::numeric_limits<int>::max()) return std::nullopt;
    return counted + 1;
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
    std::optional<std::vector<InputEntry>> listed = read_index(path);
    const bool is_damaged = !listed;
    // The unreadable list is never written over while it is still in its place.
    bool may_write = true;
    if (is_damaged) {
        engine::log_warning(
            "The list of drawings cannot be read; the drawings are listed again from their files");
        may_write = engine::set_aside(path);
        listed.emplace();
    }

    std::vector<InputEntry> entries = std::move(*listed);
    catch_up_counter(entries);
    const std::size_t known = entries.size();
    const std::vector<std::string> files = find_drawing_files();
    log_missing(entries, files);
    list_again(entries, files);

    if ((is_damaged || entries.size() > known) && may_write && !SaveToJSON(entries, filename))
        engine::log_error("The new list of drawings could not be written");
    return entries;
}

std::optional<std::string> read_drawing_file(const engine::Path& path) {
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(path, failure);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        engine::set_aside(path);
        return std::nullopt;
    }
    return engine::read_file(path);
}

std::vector<std::string> find_drawing_files() {
    struct Found {
        fs::file_time_type time;
        std::string name;
    };
    std::vector<Found> found;
    std::error_code failure;
    for (const auto& item : fs::directory_iterator(engine::folders().data, failure)) {
        std::string name = item.path().filename().string();
        // A link is no drawing of the board's, and would lead out of the folder.
        if (!is_drawing_name(name) || !item.is_regular_file(failure) || item.is_symlink(failure)) continue;
        found.push_back({item.last_write_time(failure), std::move(name)});
    }
    std::ranges::sort(found, [](const Found& a, const Found& b) {
        return std::tie(a.time, a.name) < std::tie(b.time, b.name);
    });
    std::vector<std::string> names;
    for (Found& file : found) names.push_back(std::move(file.name));
    return names;
}

}  // namespace games::drawingboard
