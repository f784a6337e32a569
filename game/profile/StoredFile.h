#pragma once

#include "engine/assets/DataFile.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>

// Reads a record file of the data folder. A file that exists but does not hold a record of
// the expected class is moved aside (one line in the log) and reads as a missing one.
template <typename Record> std::optional<Record> ReadStoredRecord(const std::string& path) {
    if (!engine::DataFile::Exists(path)) return std::nullopt;
    const auto bytes = engine::DataFile::ReadAll(path);
    std::optional<Record> record = bytes ? Record::FromBytes(*bytes) : std::nullopt;
    if (!record) {
        engine::DataFile::MoveAside(path);
        engine::Log::Warning("unreadable " + path + " kept as " + path + ".damaged");
    }
    return record;
}

template <typename Record> void WriteStoredRecord(const std::string& path, const Record& record) {
    if (!engine::DataFile::WriteAtomically(path, record.ToBytes()))
        engine::Log::Warning("could not save " + path);
}
