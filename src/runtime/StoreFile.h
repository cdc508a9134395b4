#pragma once
// A named local store: one record of values kept in the file NAME.json of storeDir().
// Saving writes NAME.json.tmp, flushes it to disk and renames it over NAME.json; the copy
// it replaces becomes NAME.json.bak. Opening reads NAME.json, else the backup, else starts
// empty, with a log line for each file found damaged; a damaged file never replaces a good
// backup. Each file carries a checksum of its values, so a changed byte is found too.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace rt {

class StoreFile {
public:
    enum class FlushStatus { Flushed, Pending, Failed };

    // Store names are plain file names: letters, digits, '_', '-' and '.', not starting with
    // '.', at most 100 characters.
    static bool validName(const std::string& name);

    // Forgets what was open and opens the named store; false, leaving it closed, when the name
    // is not valid.
    bool open(const std::string& name);
    bool isOpen() const { return !_name.empty(); }
    const std::string& name() const { return _name; }

    // The values: always a record while open.
    nlohmann::json& data() { return _data; }
    const nlohmann::json& data() const { return _data; }

    // Writes the values to disk now. There is no space quota here, so minimumSize (bytes) never
    // makes it wait: the answer is Flushed or Failed (not open, values that cannot be stored,
    // the disk refused; each failure but the first is logged with the file and the reason). A
    // failed flush leaves the file and its backup as they were.
    FlushStatus flush(size_t minimumSize = 0);

    // The two halves of flush, apart so that a test can stop between them: prepare writes and
    // syncs the temporary file, commit moves it into place.
    bool prepare();
    bool commit();

    // Why the values cannot be stored and read back as they are (not a record, nested deeper
    // than JsonReader::MAX_DEPTH, binary data, a number that is not finite), or "" when they can.
    static std::string unstorable(const nlohmann::json& values);

    std::string path() const;
    std::string backupPath() const;
    std::string tempPath() const;

private:
    // The values of one file, or null when it is missing; `damaged` tells a present bad file.
    nlohmann::json readFile(const std::string& path, bool& damaged) const;

    std::string _name;
    nlohmann::json _data = nlohmann::json::object();
};

} // namespace rt
