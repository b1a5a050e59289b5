#pragma once

#include <stdexcept>

#include "engine/storage/file_descriptor.hpp"
#include "engine/storage/files.hpp"

namespace engine {

/// Another running copy of the app holds the data folder.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One running copy per data folder: each copy writes its files whole from what it holds, so two on
/// one folder would write over each other's saves. The lock goes with the process, so a copy that was
/// killed never blocks the next.
class DataFolderLock {
public:
    /// Takes the lock on the lock file in `folder`, which must exist. Throws `DataFolderInUse` while
    /// another copy holds it, and std::runtime_error when no lock file can be made or opened there.
    explicit DataFolderLock(const Path& folder);

private:
    FileDescriptor file_;
};

}  // namespace engine
