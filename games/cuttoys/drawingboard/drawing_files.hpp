#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/storage/files.hpp"

namespace games::drawingboard {

/// The largest picture that is read as a drawing. A drawing is as large as the canvas of the screen that
/// made it, which may be larger than this one's, but no phone's screen reaches this; a picture whose
/// header claims more is refused before it is decoded, as it could take all memory.
inline constexpr engine::IVec2 largest_drawing{4096};

/// One saved drawing in the index.
struct InputEntry {
    InputEntry(std::string name, int no) : DrawingName(std::move(name)), DrawingNumber(no) {}

    /// The PNG file's name, without a folder.
    std::string DrawingName;
    /// The counter "dno" when it was saved.
    int DrawingNumber = 0;

    bool operator==(const InputEntry&) const = default;
};

/// The index of the drawings, in the data folder beside them.
inline constexpr std::string_view index_file_name = "drawings.json";

/// A name of the form that the board gives its drawings, "D_MMddyyyy_HHmmss.png": only such files are
/// listed, shown or deleted, so an index can never reach the settings or the index itself.
bool is_drawing_name(std::string_view name);

/// The number of the next new drawing: one above the counter "dno", which the caller raises to it once the
/// drawing is saved. Nothing when the counter is at the largest number, since numbers never repeat.
std::optional<int> next_drawing_number();

/// The index as text: {"Items":[{"DrawingName":..,"DrawingNumber":..},..]}.
struct JsonHelper {
    static std::string ToJson(const std::vector<InputEntry>& entries);
    /// Empty when the text is not such an index. Entries that are not drawing names are left out.
    static std::optional<std::vector<InputEntry>> FromJson(std::string_view json);
};

/// Files of the app's data folder.
struct FileHandler {
    static engine::Path GetPath(const std::string& filename);
    /// Replaces the file whole, or leaves it as it was and returns false.
    [[nodiscard]] static bool WriteFile(const engine::Path& path, std::string_view content);
    /// Empty for a missing file.
    static std::string ReadFile(const engine::Path& path);
    [[nodiscard]] static bool SaveToJSON(const std::vector<InputEntry>& toSave, const std::string& filename);
    /// A missing file, an empty one and "{}" give no entries of their own. An index that cannot be read
    /// (damaged, of another form, a folder) is set aside. Every drawing file that the index does not
    /// name, such as one whose save was cut short before its entry was written, is listed after the
    /// others with a new number, and the index is written again, so no drawing is lost.
    static std::vector<InputEntry> ReadListFromJSON(const std::string& filename);
};

/// A drawing's bytes; empty for a missing file. What stands at the name that is no file (a folder, a
/// link, a pipe) is set aside, so that it is neither opened nor lost.
std::optional<std::string> read_drawing_file(const engine::Path& path);

/// The saved drawings in the data folder, oldest first.
std::vector<std::string> find_drawing_files();

}  // namespace games::drawingboard
