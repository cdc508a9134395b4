// layoutcheck: reads the level layouts through the game's own level classes, reader and
// builder (the scan of a load, without building the stored things or cutting tiles) and
// prints, per layout clip, the component kinds with their counts and the aliases borne,
// then every broken rule of a level:
//   - a stored child or a creator area outside the level's grid;
//   - a joint marker (or Joint_com) not inside the joint rectangles of two bodies;
//   - a tile window off a cell corner or not 128 x 128;
//   - a respawn point that a level names (its "respawn1", another level's exit, back door or
//     time machine, a checkpoint trigger) missing from that level;
//   - a scene of the level without its starter (Script_com with that scriptName);
//   - a chest or locker holding goods of a kind it never releases (the hero opens it and
//     finds nothing of them);
//   - an alias the level's table expects that no component bears, and a kind count that
//     differs from the table.
// A stand-in layout (one with a hidden child named "layout_stand_in") keeps the first four
// rules only: it is not the level's own layout yet.
// Levels whose layout clips are all missing are skipped. Exit status 1 on a broken rule.
//   layoutcheck [--assets DIR] [--levels FILE] [--quiet] [levelN ...]
// With --vocabulary it prints instead every component kind a layout may place, with its
// parameters, their types and defaults, as the page docs/component-kinds.md (which a test keeps
// equal to it), and the count of kinds that build; exit status 1 while any kind builds nothing.
//   layoutcheck --vocabulary
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/helpers/ShopData.h"
#include "game/levels/ComponentKinds.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelClasses.h"
#include "game/objects/ItemDrop.h"
#include "runtime/ClipChild.h"
#include "runtime/ClipData.h"
#include "runtime/JsonReader.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorTypeManager.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double CELL = LevelBase::TILE_SIZE;

struct Options {
    std::string assets;
    std::string levelsFile;
    bool quiet = false;
    std::set<std::string> only;
};

struct Expected {
    std::map<std::string, int> kinds;
    std::vector<std::string> aliases;
    std::vector<std::string> scenes;
};

// What one level's layouts hold, as read.
struct LevelRead {
    std::string alias, className;
    bool present = false, standIn = false;
    std::set<std::string> respawns; // aliases of Respawn_com
    std::set<std::string> aliases;  // every alias borne
    std::map<std::string, int> kinds;
    std::set<std::string> scenes;                                 // scriptName of Script_com
    std::vector<std::pair<std::string, std::string>> namedSpawns; // (level alias, respawn alias) named here
    std::vector<std::string> broken;
};

std::string fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string what(const rt::ClipChild& c) {
    std::string s = !c.kind.empty() ? c.kind : c.name;
    return s + " at (" + fmt(c.x) + ", " + fmt(c.y) + ")";
}

std::string param(const rt::ClipChild& c, const std::string& name, const std::string& fallback = "") {
    auto v = c.param(name);
    return v ? *v : fallback;
}

// The goods of a chest's or locker's slots that it would never hand out.
std::vector<std::string> unreleasedGoods(const rt::ClipChild& c) {
    std::vector<std::string> out;
    const bool chest = c.kind == "Chest_com";
    if (!chest && c.kind != "Locker_com") return out;
    const ItemDrop drop(chest ? ItemDrop::Owner::Chest : ItemDrop::Owner::Locker);
    for (int i = 1; i <= 4; ++i) {
        const std::string kind = param(c, "itemKind" + std::to_string(i));
        const std::string quantity = param(c, "itemQuantity" + std::to_string(i), "0");
        if (kind.empty() || kind == "null" || std::atof(quantity.c_str()) <= 0) continue;
        if (!drop.releases(ShopData::stringToKind(kind))) out.push_back(kind);
    }
    return out;
}

bool onCorner(double v) {
    return std::fabs(v / CELL - std::round(v / CELL)) < 1e-6;
}

std::map<std::string, Expected> readExpected(const std::string& file, bool& ok) {
    std::map<std::string, Expected> out;
    ok = true;
    if (file.empty()) return out;
    std::ifstream in(file);
    if (!in) {
        std::cerr << "layoutcheck: cannot read " << file << "\n";
        ok = false;
        return out;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto json = rt::JsonReader::parse(ss.str(), error);
    if (!json || !json->is_object()) {
        std::cerr << "layoutcheck: " << file << ": " << (json ? "not an object" : error) << "\n";
        ok = false;
        return out;
    }
    for (const auto& [alias, entry] : json->items()) {
        if (!entry.is_object()) continue;
        Expected e;
        if (entry.contains("kinds") && entry["kinds"].is_object())
            for (const auto& [kind, n] : entry["kinds"].items())
                if (n.is_number_integer()) e.kinds[kind] = n.get<int>();
        for (const char* key : {"aliases", "scenes"})
            if (entry.contains(key) && entry[key].is_array())
                for (const auto& a : entry[key])
                    if (a.is_string())
                        (std::string(key) == "aliases" ? e.aliases : e.scenes)
                            .push_back(a.get<std::string>());
        out[alias] = std::move(e);
    }
    return out;
}

void readLevel(LevelBase& level, LevelRead& r, bool quiet) {
    for (const LevelBase::LayoutEntry& e : level.foregrounds())
        if (e.clip) r.present = true;
    if (!r.present) return;
    try {
        level.scan();
    } catch (const std::exception& ex) {
        r.broken.push_back(std::string("the scan stopped: ") + ex.what());
        return;
    }
    auto tiles = [&](const LevelBase::LayoutEntry& e) {
        if (!e.clip) return;
        for (const rt::ClipChild& c : e.clip->childrenOfFrame(1)) {
            if (c.name != LevelBase::TILE_MARKER) continue;
            if (!onCorner(c.bounds.x) || !onCorner(c.bounds.y) || std::fabs(c.width - CELL) > 1e-6 ||
                std::fabs(c.height - CELL) > 1e-6)
                r.broken.push_back(e.className + ": e_tile at (" + fmt(c.bounds.x) + ", " + fmt(c.bounds.y) +
                                   ") " + fmt(c.width) + " x " + fmt(c.height) +
                                   " is off a cell corner or not 128 x 128");
        }
    };
    for (const LevelBase::LayoutEntry& e : level.backgrounds())
        tiles(e);
    for (const LevelBase::LayoutEntry& e : level.foregrounds()) {
        if (!e.clip) {
            r.broken.push_back(e.className + " is missing while other sections are present");
            continue;
        }
        tiles(e);
        std::map<std::string, int> kinds;
        std::set<std::string> aliases;
        std::vector<std::string> goods; // a stand-in's containers are not the level's yet
        for (const rt::ClipChild& c : e.clip->childrenOfFrame(1)) {
            if (c.name == "layout_stand_in") r.standIn = true;
            if (!c.visible || c.kind.empty()) continue;
            ++kinds[c.kind];
            ++r.kinds[c.kind];
            if (auto a = c.param("alias")) {
                aliases.insert(*a);
                r.aliases.insert(*a);
            }
            if (c.kind == "Respawn_com") r.respawns.insert(param(c, "alias", "unknownRespawnPoint"));
            if (c.kind == "Script_com") r.scenes.insert(param(c, "scriptName"));
            if (c.kind == "Exit_com" || c.kind == "TimeMachine_com")
                r.namedSpawns.emplace_back(param(c, "levelAlias"), param(c, "respawnAlias"));
            if (c.kind == "BackDoor1_com" || c.kind == "BackDoor2_com")
                r.namedSpawns.emplace_back(param(c, "exitLevel"), param(c, "exitRespawn"));
            if (c.kind == "Trigger_com") {
                const std::string t = param(c, "targetRespawn");
                if (!t.empty() && t != "null") r.namedSpawns.emplace_back(r.alias, t);
            }
            for (const std::string& kind : unreleasedGoods(c))
                goods.push_back(e.className + ": " + what(c) + " \"" + param(c, "alias") + "\" holds " + kind +
                                   ", which a " + (c.kind == "Chest_com" ? "chest" : "locker") +
                                   " never releases");
            if (c.kind == "Creator_com") {
                const double ox = e.offset.x;
                if (c.bounds.x + ox < 0 || c.bounds.y < 0 ||
                    c.bounds.x + c.bounds.width + ox > level.gridSize().x * CELL ||
                    c.bounds.y + c.bounds.height > level.gridSize().y * CELL)
                    r.broken.push_back(e.className + ": creator area " + what(c) +
                                       " reaches outside the grid");
            }
        }
        if (!r.standIn) r.broken.insert(r.broken.end(), goods.begin(), goods.end());
        if (quiet) continue;
        std::cout << "  " << e.className << " (offset " << fmt(e.offset.x) << ")\n    kinds:";
        int total = 0;
        for (const auto& [k, n] : kinds) {
            std::cout << " " << k << " " << n << ";";
            total += n;
        }
        std::cout << " (" << total << " instances of " << kinds.size() << " kinds)\n    aliases:";
        for (const std::string& a : aliases)
            std::cout << " " << a;
        std::cout << "\n";
    }
    for (const rt::ClipChild* c : level.refused())
        r.broken.push_back("a stored child outside the grid: " + what(*c));
    for (const LevelBase::PendingJoint& j : level.pendingJoints()) {
        int holders = 0;
        for (const LevelBase::JointRect& rect : level.jointRects())
            holders += rect.polygon.isPointCollision(j.point);
        if (holders < 2)
            r.broken.push_back("a joint at (" + fmt(j.point.x) + ", " + fmt(j.point.y) + ") lies inside " +
                               std::to_string(holders) + " body rectangle(s), not two");
    }
}

} // namespace

// The vocabulary page: every kind in its order with what an instance may write.
int printVocabulary() {
    const auto& kinds = ComponentKinds::all();
    int building = 0;
    std::ostringstream rows;
    for (const ComponentKind& k : kinds) {
        const bool builds = k.way == ComponentKind::STORED ? bool(k.make) : bool(k.scan);
        if (builds) ++building;
        const char* way = k.way == ComponentKind::SCAN ? "at the scan"
                          : k.way == ComponentKind::STORED ? (k.jointRect ? "stored, joint rectangle" : "stored")
                                                            : "pending";
        std::string params;
        for (const ComponentParam& p : k.params) {
            static const char* const TYPES[] = {"text", "flag", "integer", "real"};
            if (!params.empty()) params += "; ";
            params += std::string("`") + p.name + "` " + TYPES[p.type];
            const VorValue& f = p.fallback;
            if (f.isText())
                params += " \"" + f.text() + "\"";
            else if (f.isBool())
                params += f.boolean() ? " true" : " false";
            else if (f.isNumber())
                params += " " + fmt(f.number());
            if (p.shifted) params += " (plus the section offset)";
        }
        rows << "| " << k.number << " | `" << k.name << "` | " << way << " | " << (params.empty() ? "none" : params)
             << " | " << (builds ? "yes" : "not yet") << " |\n";
    }
    std::cout << "# Component kinds\n\n"
                 "Every kind of component a level layout may place (`data-kind` on an element of the layout clip,\n"
                 "docs/layout-format.md), in the order the builder tests them, with the parameters an instance may\n"
                 "write as `data-p-NAME` attributes, their types and the value an instance that leaves one out\n"
                 "reads (none given: unset). A parameter of the wrong type reads as its default, with one log line.\n"
                 "Kinds \"at the scan\" are made when the level loads; \"stored\" ones when the cell holding\n"
                 "their centre is built; \"pending\" ones join or act on bodies when a creator area fires.\n\n"
                 "Written by `layoutcheck --vocabulary` from the builder's table (src/game/levels/ComponentKinds.cpp):\n"
                 "do not edit by hand.\n\n"
              << building << " of " << kinds.size() << " kinds build.\n\n"
              << "| No. | kind | built | parameters (type, default) | builds |\n|---|---|---|---|---|\n"
              << rows.str();
    return building == int(kinds.size()) ? 0 : 1;
}

int main(int argc, char** argv) {
    Options o;
    if (argc == 2 && std::string(argv[1]) == "--vocabulary") return printVocabulary();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc)
            o.assets = argv[++i];
        else if (a == "--levels" && i + 1 < argc)
            o.levelsFile = argv[++i];
        else if (a == "--quiet")
            o.quiet = true;
        else if (a.rfind("--", 0) == 0) {
            std::cerr << "usage: layoutcheck [--assets DIR] [--levels FILE] [--quiet] [levelN ...] | --vocabulary\n";
            return 2;
        } else
            o.only.insert(a);
    }
    if (!o.assets.empty()) rt::setAssetsDir(o.assets);
    bool ok = true;
    const std::map<std::string, Expected> expected = readExpected(o.levelsFile, ok);
    if (!ok) return 2;

    // The world the builder fills: its physics world and registries, nothing drawn.
    VorG::reset();
    G::reset();
    VorTypeManager types;
    VorProcessor processor;
    VorG::typeManager = &types;
    VorG::processor = &processor;
    Flag::registerTypes(types);
    std::vector<std::string> log;
    VorG::logHandler = [&](const std::string& text, int) { log.push_back(text); };
    auto world = std::make_unique<Universe>();
    world->create();
    G::universe = world.get();

    const auto classes = LevelClasses::all();
    std::vector<LevelRead> levels;
    for (int n = 1; n <= 16; ++n) {
        LevelRead r;
        r.alias = "level" + std::to_string(n);
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", n);
        r.className = name;
        if (!o.only.empty() && !o.only.count(r.alias)) continue;
        auto it = classes.find(r.className);
        if (it == classes.end()) continue;
        std::unique_ptr<LevelBase> level = it->second();
        world->level = level.get();
        if (!o.quiet) std::cout << r.alias << " (" << r.className << ")\n";
        readLevel(*level, r, o.quiet);
        world->level = nullptr;
        level.reset();
        if (!r.present && !o.quiet) std::cout << "  skipped: no layout clip yet\n";
        levels.push_back(std::move(r));
    }

    std::map<std::string, const LevelRead*> byAlias;
    for (const LevelRead& r : levels)
        if (r.present) byAlias[r.alias] = &r;
    for (LevelRead& r : levels) {
        if (!r.present) continue;
        if (!r.respawns.count("respawn1")) r.broken.push_back("no Respawn_com bears \"respawn1\"");
        auto e = expected.find(r.alias);
        if (e != expected.end() && !r.standIn) {
            for (const std::string& scene : e->second.scenes)
                if (!r.scenes.count(scene)) r.broken.push_back("the scene \"" + scene + "\" has no starter");
            for (const std::string& a : e->second.aliases)
                if (!r.aliases.count(a)) r.broken.push_back("no component bears the alias \"" + a + "\"");
            if (!e->second.kinds.empty()) {
                std::set<std::string> all;
                for (const auto& [k, n] : e->second.kinds)
                    all.insert(k);
                for (const auto& [k, n] : r.kinds)
                    all.insert(k);
                for (const std::string& k : all) {
                    auto want = e->second.kinds.find(k);
                    auto have = r.kinds.find(k);
                    const int w = want == e->second.kinds.end() ? 0 : want->second;
                    const int h = have == r.kinds.end() ? 0 : have->second;
                    if (w != h)
                        r.broken.push_back(k + ": " + std::to_string(h) +
                                           " instances, the level's table has " + std::to_string(w));
                }
            }
        }
    }
    // Respawn points named by a level for a level whose layout is present.
    for (LevelRead& r : levels)
        for (const auto& [levelAlias, respawn] : r.namedSpawns) {
            auto target = byAlias.find(levelAlias);
            if (target == byAlias.end()) continue;
            const std::string point = respawn.empty() || respawn == "null" ? "respawn1" : respawn;
            if (!target->second->respawns.count(point))
                r.broken.push_back("names the respawn point \"" + point + "\" of " + levelAlias +
                                   ", which no Respawn_com there bears");
        }

    int broken = 0;
    for (const LevelRead& r : levels) {
        if (r.broken.empty()) continue;
        std::cout << r.alias << ": " << r.broken.size() << " broken rule(s)"
                  << (r.standIn ? " (stand-in layout)" : "") << "\n";
        for (const std::string& b : r.broken)
            std::cout << "  BROKEN: " << b << "\n";
        broken += int(r.broken.size());
    }
    G::universe = nullptr;
    world.reset();
    VorG::reset();
    G::reset();
    if (broken) {
        std::cout << "layoutcheck: " << broken << " broken rule(s)\n";
        return 1;
    }
    std::cout << "layoutcheck: every layout present keeps the rules\n";
    return 0;
}
