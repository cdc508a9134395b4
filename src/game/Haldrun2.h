#pragma once
// The entry class of the game.
// So far only what the game registry reads: the slot where the sponsor's achievement
// service lands once it is ready (it may arrive after start-up, or never).
class ITulvexService;

class Haldrun2 {
public:
    static inline ITulvexService* tulvexAchievements = nullptr;
};
