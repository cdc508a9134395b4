/*
 * Maps the names "Level01" to "Level16" to factories that make the matching level, so a level can
 * be picked by string at run time.
 */
#include "game/levels/LevelClasses.h"

#include "game/levels/Level01.h"
#include "game/levels/Level02.h"
#include "game/levels/Level03.h"
#include "game/levels/Level04.h"
#include "game/levels/Level05.h"
#include "game/levels/Level06.h"
#include "game/levels/Level07.h"
#include "game/levels/Level08.h"
#include "game/levels/Level09.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level15.h"
#include "game/levels/Level16.h"

// Returns a new map by value, so changing it affects no other caller. No level exists until a
// factory is called; each call makes a separate one, owned by the caller. Look names up with
// find() or at(), since operator[] would insert an empty function for an unknown name.
std::map<std::string, std::function<std::unique_ptr<LevelBase>()>> LevelClasses::all() {
    // The zero padding keeps string order equal to level order: "Level02" sorts before "Level10",
    // while "Level2" would sort after it. Of two entries with the same key only one is kept,
    // without an error.
    return {
        {"Level01", [] { return std::make_unique<Level01>(); }},
        {"Level02", [] { return std::make_unique<Level02>(); }},
        {"Level03", [] { return std::make_unique<Level03>(); }},
        {"Level04", [] { return std::make_unique<Level04>(); }},
        {"Level05", [] { return std::make_unique<Level05>(); }},
        {"Level06", [] { return std::make_unique<Level06>(); }},
        {"Level07", [] { return std::make_unique<Level07>(); }},
        {"Level08", [] { return std::make_unique<Level08>(); }},
        {"Level09", [] { return std::make_unique<Level09>(); }},
        {"Level10", [] { return std::make_unique<Level10>(); }},
        {"Level11", [] { return std::make_unique<Level11>(); }},
        {"Level12", [] { return std::make_unique<Level12>(); }},
        {"Level13", [] { return std::make_unique<Level13>(); }},
        {"Level14", [] { return std::make_unique<Level14>(); }},
        {"Level15", [] { return std::make_unique<Level15>(); }},
        {"Level16", [] { return std::make_unique<Level16>(); }},
    };
}
