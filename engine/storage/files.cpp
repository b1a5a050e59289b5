#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool write(std::string_view content) const {
        while (number_ >= 0 && !content.empty()) {
            const ssize_t written = ::write(number_, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
        }
        return number_ >= 0;
    }
    bool sync() const { return number_ >= 0 && ::fsync(number_) == 0; }

private:
    int number_;
};

bool write_and_sync(const Path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.write(content) && file.sync();
}

}  // namespace

Folders::Folders(Path assets_folder, Path data_folder)
    : assets(std::move(assets_folder)), data(std::move(data_folder)) {
    std::error_code failure;
    fs::create_directories(data, failure);
    if (failure) log_warning("cannot make the data folder {}: {}", data.string(), failure.message());
}

std::optional<std::string> read_file(const Path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool write_file(const Path& path, std::string_view content) {
    const Path temporary = path.string() + ".tmp";
    if (write_and_sync(temporary, content) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
        return true;
    }
    log_warning("cannot write {}: {}", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool set_aside(const Path& path) {
    std::error_code failure;
    Path refuge = path.string() + ".damaged";
    for (int n = 2; fs::exists(refuge, failure); ++n) refuge = fmt::format("{}.damaged{}", path.string(), n);
    fs::rename(path, refuge, failure);
    if (failure) {
        log_warning("{} is unreadable and cannot be set aside: {}", path.string(), failure.message());
    } else {
        log_warning("{} is unreadable; it was set aside as {}", path.string(), refuge.filename().string());
    }
    return !failure;
}

std::optional<std::string> read_resource(std::string_view name) {
    return read_file(folders().assets / name);
}

Path required_asset(std::string_view name) {
    Path path = folders().assets / name;
    if (!fs::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

Path locate_assets() {
    const Path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/serevo/assets"}) {
        if (fs::is_directory(program_folder / place)) return (program_folder / place).lexically_normal();
    }
    throw std::runtime_error("missing assets: no \"assets\" folder beside " + program_folder.string());
}

}  // namespace engine
