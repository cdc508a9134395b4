// The world services of Universe: explosions, streaks and their combo texts, the alert
// count, the hero's controls, the respawn spirit, the making of the hero, the level record
// and the world's console commands.
// So far each does nothing; they come with the world services.
#include "game/core/Universe.h"

void Universe::makeExplosion(double radius, double force, double quakePower, BasicObject* source) {
    (void)radius, (void)force, (void)quakePower, (void)source;
}
void Universe::motiHeadshot(bool byPlayer) { (void)byPlayer; }
void Universe::motiKill(bool byPlayer) { (void)byPlayer; }
void Universe::motiExplosion() {}
void Universe::motiCrazySelfKill() {}
void Universe::motiRespawn() {}
void Universe::createPlayer(int32_t x, int32_t y) { (void)x, (void)y; }
void Universe::makeSave() {}
void Universe::loadSave() {}
void Universe::updateEnemiesOnAlert() {}
void Universe::updateControls() {}
void Universe::makeRespawnSpirit() {}
void Universe::killPlayerParts() {}
void Universe::registerCommands() {}
