#pragma once

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

/// A shipped JSON file as a record. Empty when it is missing or, with a warning, unreadable.
template <class Record>
std::optional<Record> read_asset(std::string_view resource_name) {
    try {
        return QJson::FromJson<Record>(engine::read_resource(resource_name).value_or(""));
    } catch (const std::exception& failure) {
        engine::log_warning("cannot read the asset {}: {}", resource_name, failure.what());
        return std::nullopt;
    }
}

}  // namespace Orvel
