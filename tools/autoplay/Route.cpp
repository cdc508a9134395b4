/*
 * Turns route text into a Route. load() reads the whole file and passes it with the file's folder
 * to parse(), which takes each line's first word as the verb: a header line sets the level or
 * layout, and a step line joins the list in order. Bad input ends the parse with an exception, so
 * a caller gets a complete route or none.
 */
#include "autoplay/Route.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

Route Route::parse(const std::string& text, const std::string& dir) {
    static const std::set<std::string> bare = {"use", "reload", "switch", "aidkit", "clear", "waitexit", "waitscene",
                                               "jump", "lose", "board", "leave"};
    static const std::set<std::string> withX = {"walk", "step", "waitx", "waity", "drive"};
    Route r;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are dropped, so the number in an error matches
        // the line in an editor.
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        auto fail = [n](const std::string& what) {
            throw std::runtime_error("route line " + std::to_string(n) + ": " + what);
        };
        RouteStep s;
        s.verb = verb;
        s.line = n;
        if (verb == "level") {
            if (!(words >> r.level >> r.respawn)) fail("level needs a level alias and a respawn alias");
            continue;
        }
        if (verb == "layout") {
            if (!(words >> r.layout >> r.respawn)) fail("layout needs a file and a respawn alias");
            // front() is valid here because the read above succeeded, so the name has at least one
            // character.
            if (!dir.empty() && r.layout.front() != '/') r.layout = dir + "/" + r.layout;
            r.level = "layout";
            continue;
        }
        if (verb == "point") {
            if (!(words >> s.name)) fail("point needs a name");
        } else if (withX.count(verb)) {
            if (!(words >> s.x)) fail(verb + " needs an x");
            s.hasX = true;
        } else if (verb == "boss") {
            if (!(words >> s.x >> s.x2) || s.x2 < s.x) fail("boss needs x0 and x1 (x0 <= x1)");
            s.hasX = true;
        } else if (bare.count(verb)) {
            // The number is optional here: when it is missing, hasX stays false, which tells
            // "jump" from "jump 0".
            if ((verb == "jump" || verb == "waitexit" || verb == "waitscene") && (words >> s.x)) s.hasX = true;
        } else {
            fail("unknown step \"" + verb + "\"");
        }
        r.steps.push_back(s);
    }
    return r;
}

Route Route::load(const std::string& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot read the route " + path);
    std::stringstream ss;
    ss << f.rdbuf();
    // A path with no slash lies in the current folder, hence "."; "routes/a.txt" gives "routes".
    const auto slash = path.rfind('/');
    return parse(ss.str(), slash == std::string::npos ? "." : path.substr(0, slash));
}
