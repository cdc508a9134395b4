/*
 * Sets up a headless App and points the framework's shared globals at this rig, so a second rig
 * alive at the same time would take them over. Time moves in two separate ways: frames() updates
 * the processor, while shoot() runs the App for a frame before saving.
 */
#include "shotkit/GuiRig.h"

#include "game/core/G.h"
#include "game/core/Text.h"
#include "vorrel/VorG.h"

#include <cstdio>

namespace {

rt::AppOptions headless() {
    rt::AppOptions o;
    o.headless = true;
    return o;
}

} // namespace

GuiRig::GuiRig(std::string tool) : app(headless()), _tool(std::move(tool)) {
    VorG::processor = &processor;
    VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
    VorG::elapsed = 0.5 / 35;
}

// The kept elements are destroyed first, while VorG and the App's stage still exist.
GuiRig::~GuiRig() {
    _kept.clear();
    VorG::reset();
}

void GuiRig::frames(int n) {
    for (int i = 0; i < n; ++i)
        processor.update();
}

bool GuiRig::save(const std::string& path) {
    const bool ok = app.screenshot(path);
    std::printf("%s: %s %s\n", _tool.c_str(), ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

bool GuiRig::shoot(const std::string& path) {
    app.runFrames(1, 28);
    return save(path);
}

void GuiRig::loadTexts(const std::string& lang) {
    G::text = Text::getInstance();
    G::text->loadLang(lang);
    G::getText = [](const std::string& id) { return G::text->get(id); };
}

void GuiRig::readFlags(int argc, char** argv,
                       std::initializer_list<std::pair<const char*, std::string*>> flags) {
    // Arguments are read strictly in pairs, so a last name without a value is ignored: in "--lang
    // en --scene" only --lang is set.
    for (int i = 1; i + 1 < argc; i += 2)
        for (const auto& [name, value] : flags)
            if (argv[i] == std::string(name)) *value = argv[i + 1];
}
