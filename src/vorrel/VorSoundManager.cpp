/*
 * Starts, finds and ends sound players by key. play() first reuses an idle player of the key, then
 * looks for a stored sound, then decodes a registered file, and makes a new player only when it
 * has a sound. Killed players stay in their slots with `exists` false, which is how getAvail finds
 * them again. update() has to run every frame, because it pumps the mixer that reports ended
 * sounds.
 */
#include "vorrel/VorSoundManager.h"

#include "vorrel/VorG.h"
#include "vorrel/VorSound.h"
#include "vorrel/utils/VorSlots.h"

#include "runtime/Mixer.h"
#include "runtime/Paths.h"

#include <algorithm>

double VorSoundManager::stageRadius = 800 / 1.1;
double VorSoundManager::masterVolume = 0.9;
VorPoint VorSoundManager::center(400, 300);

VorSoundManager::VorSoundManager() {
    // These are shared statics, so creating a manager replaces their values for all users; a width
    // of 800 gives a radius of about 727.
    stageRadius = VorG::width / 1.1;
    center = VorPoint(VorG::widthHalf, VorG::heightHalf);
}

VorSoundManager::~VorSoundManager() {
    for (VorSound* p : members)
        delete p;
}

void VorSoundManager::addSound(const std::string& key, const rt::Sound& sound) {
    _sounds[key] = sound;
}

void VorSoundManager::addFile(const std::string& key, const std::string& fileName) {
    _files[key] = fileName;
}

VorSound* VorSoundManager::add(VorSound* player) {
    VorSlots::put(members, player);
    return player;
}

VorSound* VorSoundManager::remove(VorSound* player, bool splice) {
    if (player) VorSlots::take(members, player, splice);
    return player;
}

VorSound* VorSoundManager::play(const std::string& key, VorObject* target, bool onlyIfNotPlaying, int repeats,
                                double power) {
    if (!enable || masterVolume <= 0) return nullptr;
    if (onlyIfNotPlaying && isPlaying(key)) return nullptr;
    // A reused player keeps the sound it was made with, so a later addSound for the same key
    // reaches new players only.
    if (VorSound* player = getAvail(key)) {
        player->play(target, 0, repeats, power);
        return player;
    }
    std::optional<rt::Sound> sound;
    if (auto it = _sounds.find(key); it != _sounds.end()) {
        sound = it->second;
    } else if (auto file = _files.find(key); file != _files.end()) {
        // Decoded once: the sound is kept for every later play. A file that cannot be read is
        // reported once, with the reason, and plays nothing from then on.
        const std::string path = rt::assetsDir() + soundFolder + file->second;
        std::string error;
        sound = rt::Sound::loadWav(path, &error);
        // Removed whether or not it could be read, so a bad file is not tried at every play;
        // calling addFile again allows another try. The path was built before this because erasing
        // ends the iterator.
        _files.erase(file);
        if (sound) {
            _sounds[key] = *sound;
        } else {
            // Marks the key, so that later plays do not also log it as not found.
            _reported.insert(key);
            VorG::log("Sound \"" + key + "\": cannot read " + path + ": " + error, rt::LogKind::ERROR);
        }
    } else if (_reported.insert(key).second) {
        VorG::log("Sound \"" + key + "\" not found.", rt::LogKind::ERROR);
    }
    // A player without a sound would never end and so never be reused: make none.
    if (!sound) return nullptr;
    // The constructor already starts the sound, so no play() call follows.
    auto* player = new VorSound(std::move(sound), target, repeats, power);
    player->key = key;
    return add(player);
}

void VorSoundManager::stop(const std::string& key) {
    const size_t n = members.size();
    for (size_t i = 0; i < n; i++)
        if (VorSound* p = members[i]; p && p->exists && p->key == key) p->kill();
}

void VorSoundManager::stopFor(const std::string& key, const VorObject* target) {
    const size_t n = members.size();
    for (size_t i = 0; i < n; i++)
        if (VorSound* p = members[i]; p && p->exists && p->key == key && p->target() == target) p->kill();
}

void VorSoundManager::reset() {
    const size_t n = members.size();
    for (size_t i = 0; i < n; i++)
        if (VorSound* p = members[i]; p && p->exists) p->kill();
}

void VorSoundManager::resetFor(const VorObject* target) {
    const size_t n = members.size();
    for (size_t i = 0; i < n; i++)
        if (VorSound* p = members[i]; p && p->exists && p->target() == target) p->kill();
}

void VorSoundManager::update() {
    // Pumped first, so that players whose sound has ended are already killed and the loop passes
    // over them.
    rt::Mixer::current().pump();
    const size_t n = members.size();
    // The second bound guards against a list that gets shorter during the pass.
    for (size_t i = 0; i < n && i < members.size(); i++)
        if (VorSound* p = members[i]; p && p->exists) p->update();
}

bool VorSoundManager::isPlaying(const std::string& key) const {
    // A paused player still has `exists` set, so it counts as playing and getAvail does not hand
    // it out.
    return std::any_of(members.begin(), members.end(),
                       [&](VorSound* p) { return p && p->exists && p->key == key; });
}

bool VorSoundManager::isPlayingOn(const std::string& key, const VorObject* target) const {
    return std::any_of(members.begin(), members.end(),
                       [&](VorSound* p) { return p && p->exists && p->key == key && p->target() == target; });
}

VorSound* VorSoundManager::getAvail(const std::string& key) const {
    for (VorSound* p : members)
        if (p && !p->exists && p->key == key) return p;
    return nullptr;
}

void VorSoundManager::pause() {
    for (VorSound* p : members)
        if (p && p->exists) p->pause();
}

void VorSoundManager::unpause() {
    // Players that were started after the pause are called too, but VorSound::unpause ignores
    // those that are not paused.
    for (VorSound* p : members)
        if (p && p->exists) p->unpause();
}
