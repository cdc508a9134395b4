/*
 * Keeps a working record in memory and passes it to a store file on each change. bind must succeed
 * first; until then the reading and writing calls log a warning and give up. The changing methods
 * edit the working record and then go through forceSave, which checks the whole record, hands it
 * to the store and flushes it.
 */
#include "vorrel/VorCookie.h"

#include "vorrel/VorG.h"

#include "runtime/StoreFile.h"

VorCookie::VorCookie() = default;
VorCookie::~VorCookie() = default;

// The old store is let go before the new one is opened, so a failed bind ends unbound even if the
// object was bound before. Changes made directly to data and not yet saved are lost here.
bool VorCookie::bind(const std::string& storeName) {
    _share.reset();
    name.reset();
    data = nullptr;
    auto share = std::make_unique<rt::StoreFile>();
    if (!share->open(storeName)) {
        VorG::log("VorCookie.bind() - WARNING: The store \"" + storeName + "\" cannot be opened.",
                  rt::LogKind::ERROR);
        return false;
    }
    data = share->data();
    name = storeName;
    _share = std::move(share);
    return true;
}

bool VorCookie::write(const std::string& key, const nlohmann::json& value, uint32_t minimumSize) {
    if (!_share) {
        VorG::log("WARNING: You must call VorCookie.bind() before calling VorCookie.write().");
        return false;
    }
    // What the store cannot hold is refused before it touches the record or the disk.
    nlohmann::json probe = nlohmann::json::object();
    // The value is wrapped in a record of its own, so that the check covers the key as well and
    // judges this entry apart from what data already holds.
    probe[key] = value;
    if (std::string why = rt::StoreFile::unstorable(probe); !why.empty()) {
        VorG::log("VorCookie.write() - The value of \"" + key + "\" is not saved to " + _share->path() +
                      ": " + why + ".",
                  rt::LogKind::ERROR);
        return false;
    }
    // Indexing by key throws on JSON that is neither a record nor null, so anything else is
    // replaced by an empty record first.
    if (!data.is_object()) data = nlohmann::json::object();
    data[key] = value;
    // A false result here does not undo the change: the value stays in data and goes out with the
    // next save that succeeds.
    return forceSave(minimumSize);
}

bool VorCookie::writeAll(const nlohmann::json& values, uint32_t minimumSize) {
    if (!_share) {
        VorG::log("WARNING: You must call VorCookie.bind() before calling VorCookie.writeAll().");
        return false;
    }
    if (std::string why = rt::StoreFile::unstorable(values); !why.empty()) {
        VorG::log("VorCookie.writeAll() - The values are not saved to " + _share->path() + ": " + why + ".",
                  rt::LogKind::ERROR);
        return false;
    }
    if (!data.is_object()) data = nlohmann::json::object();
    // Merges into the record: keys that are not in values keep what they had.
    for (auto it = values.begin(); it != values.end(); ++it)
        data[it.key()] = it.value();
    return forceSave(minimumSize);
}

nlohmann::json VorCookie::read(const std::string& key) const {
    if (!_share) {
        VorG::log("WARNING: You must call VorCookie.bind() before calling VorCookie.read().");
        return nullptr;
    }
    if (!data.is_object()) return nullptr;
    // A lookup with find adds nothing to the record. The result is a copy, and a missing key
    // cannot be told from a stored null.
    auto it = data.find(key);
    return it == data.end() ? nlohmann::json() : *it;
}

bool VorCookie::forceSave(uint32_t minimumSize) {
    if (!_share) {
        VorG::log("WARNING: You must call VorCookie.bind() before calling VorCookie.forceSave().");
        return false;
    }
    // The store keeps plain records only: anything else put into `data` is refused, and the
    // file and its backup stay as they were.
    if (std::string why = rt::StoreFile::unstorable(data); !why.empty()) {
        VorG::log("VorCookie.forceSave() - " + _share->path() + " is not written: " + why + ".",
                  rt::LogKind::ERROR);
        return false;
    }
    // The store gets a copy only after the check, so a refused record never replaces the one it
    // holds.
    _share->data() = data;
    switch (_share->flush(minimumSize)) {
    case rt::StoreFile::FlushStatus::Flushed:
        return true;
    // Pending counts as not saved, yet is not logged, unlike a failure.
    case rt::StoreFile::FlushStatus::Pending:
        return false;
    case rt::StoreFile::FlushStatus::Failed:
        break;
    }
    // The store has logged the file and the reason.
    VorG::log("WARNING: Can`t make VorCookie.flush().", rt::LogKind::ERROR);
    return false;
}

bool VorCookie::clear(uint32_t minimumSize) {
    if (!_share) {
        VorG::log("WARNING: You must call VorCookie.bind() before calling VorCookie.clear().");
        return false;
    }
    // The store stays bound, and an empty record is saved in place of the old one.
    data = nlohmann::json::object();
    return forceSave(minimumSize);
}

std::string VorCookie::toString() const {
    std::string s = "[VorCookie name: " + name.value_or("null") + ", ";
    bool first = true;
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (!first) s += ",";
            first = false;
            // Texts are written bare and other values as JSON, so a = 5 and b = "on" give {a:
            // 5},{b: on}.
            s += "{" + it.key() + ": " + (it->is_string() ? it->get<std::string>() : it->dump()) + "}";
        }
    return s + "]";
}
