#pragma once
// The display of a headless picture tool of the menus and the heads-up display: a headless
// App, a processor stepped by hand and the framework's globals of the 800x600 screen; the
// elements put on the stage are kept until the rig goes, and VorG is reset then.
#include "runtime/App.h"
#include "runtime/DisplayObject.h"
#include "vorrel/VorProcessor.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GuiRig {
public:
    // `tool` names the tool in what it says.
    explicit GuiRig(std::string tool);
    ~GuiRig();
    GuiRig(const GuiRig&) = delete;
    GuiRig& operator=(const GuiRig&) = delete;

    rt::App app;
    VorProcessor processor;

    // n updates of the processor (the timers and animations of the game's elements).
    void frames(int n);
    // The picture as it is now to PNG, said on stdout.
    bool save(const std::string& path);
    // One more frame of the App, then save.
    bool shoot(const std::string& path);

    // An element kept until the rig goes.
    template <class T> T* keep(std::unique_ptr<T> o) {
        T* p = o.get();
        _kept.push_back(std::move(o));
        return p;
    }
    // An element at (x, y) on parent, kept until the rig goes.
    template <class T> T* put(std::unique_ptr<T> o, double x, double y, rt::DisplayObject& parent) {
        o->x = x;
        o->y = y;
        parent.addChild(o.get());
        return keep(std::move(o));
    }

    // The texts of the language as the game's text source.
    static void loadTexts(const std::string& lang);
    // The values of "--name value" pairs into their strings; other pairs are passed over.
    static void readFlags(int argc, char** argv,
                          std::initializer_list<std::pair<const char*, std::string*>> flags);

private:
    std::string _tool;
    std::vector<std::unique_ptr<rt::DisplayObject>> _kept;
};
