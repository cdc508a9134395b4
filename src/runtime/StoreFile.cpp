/*
 * Keeps a record of values in a checksummed JSON file, with the previous good copy beside it as a
 * backup. Saving has two steps that must run in order: prepare writes and syncs a temporary file,
 * then commit renames it into place and turns the old file into the backup. Opening trusts a file
 * only if the checksum recomputed from its values matches the stored one, and otherwise falls back
 * to the backup and then to an empty record. An empty _name means closed, and saving then fails.
 */
#include "runtime/StoreFile.h"

#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt {

namespace fs = std::filesystem;

namespace {
// The common reflected CRC-32, for which the text "123456789" gives cbf43926. The table is built
// on the first call. Changing the result in any way would make every file already saved read as
// damaged.
uint32_t crc32(const std::string& s) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string hex(uint32_t v) {
    // Eight digits and the terminator. The zero padding matters because checksums are compared as
    // text: 0x1a2b has to read "00001a2b".
    char b[9];
    std::snprintf(b, sizeof b, "%08x", v);
    return b;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    // write may take only part of the text, so the rest is offered again from where it stopped.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the directory, not the file, so the directory has to be synced for the new name
// to outlast a power cut.
void syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool StoreFile::validName(const std::string& name) {
    // With slashes refused below and no leading dot, a name such as "../x" cannot lead out of
    // storeDir().
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

std::string StoreFile::path() const {
    return storeDir() + _name + ".json";
}
std::string StoreFile::backupPath() const {
    return path() + ".bak";
}
std::string StoreFile::tempPath() const {
    return path() + ".tmp";
}

nlohmann::json StoreFile::readFile(const std::string& file, bool& damaged) const {
    damaged = false;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as missing, not damaged.
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Deeper than the values may nest by one level: the record around them.
    if (auto doc = JsonReader::parse(text.str(), error, JsonReader::MAX_DEPTH + 1)) {
        try {
            // The checksum covers the compact dump of the values, not the bytes of the file. This
            // works because parsing a dump and dumping it again gives the same text, and prepare
            // computes its checksum from the same form.
            if (doc->is_object() && doc->contains("data") && (*doc)["data"].is_object() &&
                doc->contains("checksum") && (*doc)["checksum"].is_string() &&
                (*doc)["checksum"] == hex(crc32((*doc)["data"].dump())))
                return std::move((*doc)["data"]);
        } catch (const std::exception&) {
        }
    }
    damaged = true;
    return nullptr;
}

std::string StoreFile::unstorable(const nlohmann::json& values) {
    if (!values.is_object()) return "the values are not a record";
    if (JsonReader::depth(values) > JsonReader::MAX_DEPTH)
        return "the values nest deeper than " + std::to_string(JsonReader::MAX_DEPTH) + " levels";
    // An explicit list of values still to visit, in place of recursion.
    std::vector<const nlohmann::json*> todo{&values};
    while (!todo.empty()) {
        const nlohmann::json* v = todo.back();
        todo.pop_back();
        if (v->is_binary() || v->is_discarded()) return "a value is not plain data";
        // Written as null, they would not come back as they were.
        if (v->is_number_float() && !std::isfinite(v->get<double>())) return "a number is not finite";
        if (v->is_structured())
            for (const auto& child : *v)
                todo.push_back(&child);
    }
    return "";
}

bool StoreFile::open(const std::string& name) {
    _name.clear();
    _data = nlohmann::json::object();
    if (!validName(name)) return false;
    _name = name;
    bool damaged = false;
    auto values = readFile(path(), damaged);
    if (!values.is_null()) {
        _data = std::move(values);
        return true;
    }
    if (damaged)
        rt::log("Store \"" + name + "\": " + path() + " is damaged; reading the backup.", LogKind::ERROR);
    // The second readFile call overwrites damaged, so the state of the main file is saved for
    // choosing the message.
    const bool mainDamaged = damaged;
    values = readFile(backupPath(), damaged);
    if (!values.is_null()) {
        if (!mainDamaged)
            rt::log("Store \"" + name + "\": " + path() + " is missing; reading the backup.", LogKind::ERROR);
        _data = std::move(values);
    } else if (damaged) {
        rt::log("Store \"" + name + "\": the backup " + backupPath() + " is damaged too; starting empty.",
                LogKind::ERROR);
    } else if (mainDamaged) {
        rt::log("Store \"" + name + "\": no backup; starting empty.", LogKind::ERROR);
    }
    // Starting empty is a success too. With neither file present nothing is logged, as for a store
    // opened for the first time.
    return true;
}

bool StoreFile::prepare() {
    if (!isOpen()) return false;
    if (std::string why = unstorable(_data); !why.empty()) {
        rt::log("Store \"" + _name + "\": " + path() + " is not written: " + why + ".", LogKind::ERROR);
        return false;
    }
    std::string text;
    // dump throws on strings that are not valid UTF-8, which unstorable does not look for.
    try {
        nlohmann::json doc = nlohmann::json::object();
        const std::string values = _data.dump();
        doc["checksum"] = hex(crc32(values));
        doc["data"] = _data;
        text = doc.dump() + "\n";
    } catch (const std::exception& e) {
        rt::log("Store \"" + _name + "\": cannot encode the values: " + e.what(), LogKind::ERROR);
        return false;
    }
    const std::string tmp = tempPath();
    // Has to be called straight after the failing call: closing or removing the file first could
    // change errno.
    auto failed = [&](const char* what) {
        rt::log("Store \"" + _name + "\": cannot " + what + " " + tmp + ": " + std::strerror(errno),
                LogKind::ERROR);
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("create");
    // Synced before commit renames it; otherwise a crash could leave the new name pointing at
    // contents that never reached the disk.
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        failed("write");
        ::close(fd);
        std::remove(tmp.c_str()); // a cut copy is never left to be committed
        return false;
    }
    if (::close(fd) != 0) {
        failed("close");
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool StoreFile::commit() {
    if (!isOpen()) return false;
    std::error_code ec;
    if (!fs::exists(tempPath(), ec)) return false;
    // The old copy becomes the backup only when it is good: a damaged file must not push
    // out the last good copy. It is linked to a new name first and the backup replaced only
    // once the new copy is in place, so a save that fails on the way leaves both as they were.
    bool damaged = false;
    const std::string keep = backupPath() + ".new";
    bool keeping = false;
    if (!readFile(path(), damaged).is_null()) {
        // A leftover from an interrupted save would make the hard link fail.
        fs::remove(keep, ec);
        // The link holds on to the old contents when the rename below gives their name to the new
        // file. Where links are not possible, a copy does the same.
        fs::create_hard_link(path(), keep, ec);
        if (ec) fs::copy_file(path(), keep, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            rt::log("Store \"" + _name + "\": cannot keep " + path() + " as the backup " + keep + ": " +
                        ec.message(),
                    LogKind::ERROR);
            fs::remove(keep, ec);
            return false;
        }
        keeping = true;
    }
    // The rename replaces the file in one step, so a reader finds either the old copy or the new
    // one, never a mix.
    fs::rename(tempPath(), path(), ec);
    if (ec) {
        rt::log("Store \"" + _name + "\": cannot move " + tempPath() + " to " + path() + ": " + ec.message(),
                LogKind::ERROR);
        if (keeping) fs::remove(keep, ec);
        return false;
    }
    if (keeping) {
        fs::rename(keep, backupPath(), ec);
        // The new values are already in place, so this is logged but the save still counts as
        // done.
        if (ec)
            rt::log("Store \"" + _name + "\": saved, but cannot move " + keep + " to the backup " +
                        backupPath() + ": " + ec.message(),
                    LogKind::ERROR);
    }
    syncDir(storeDir());
    return true;
}

StoreFile::FlushStatus StoreFile::flush(size_t) {
    if (!isOpen()) return FlushStatus::Failed;
    // When prepare fails commit is not reached, so a temporary file left from an earlier save is
    // not taken for this one.
    return prepare() && commit() ? FlushStatus::Flushed : FlushStatus::Failed;
}

} // namespace rt
