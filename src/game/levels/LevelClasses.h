#pragma once
// The sixteen level classes by class name ("Level01" ... "Level16"), for the screen flow's
// table of level classes.
#include <functional>
#include <map>
#include <memory>
#include <string>

class LevelBase;

class LevelClasses {
public:
    LevelClasses() = delete;
    static std::map<std::string, std::function<std::unique_ptr<LevelBase>()>> all();
};
