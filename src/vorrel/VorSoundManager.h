#pragma once
// Every sound effect goes through the one manager, `sound` of VorG: sounds by key, played
// flat or following an object. Players are reused by key once their sound has ended; the
// manager owns every player in `members`.
#include "vorrel/VorPoint.h"

#include "runtime/Sound.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class VorObject;
class VorSound;

class VorSoundManager {
public:
    static double stageRadius;  // pixels: hearing distance of a sound of power 1 (width / 1.1)
    static double masterVolume; // factor of every volume; at 0 or below nothing plays
    static VorPoint center;     // the listening point in screen pixels

    bool enable = true; // false refuses new plays; sounds already playing go on
    std::string soundFolder = "sounds/";
    std::vector<VorSound*> members; // slots may be empty (nullptr)

    VorSoundManager();
    ~VorSoundManager();
    VorSoundManager(const VorSoundManager&) = delete;
    VorSoundManager& operator=(const VorSoundManager&) = delete;

    void addSound(const std::string& key, const rt::Sound& sound);
    // A WAV file below the assets folder's soundFolder, decoded at its first play and kept; a
    // file that cannot be read is reported once (path and reason) and plays nothing.
    void addFile(const std::string& key, const std::string& fileName);
    // Takes the player into the first empty slot, else appends it; the manager then owns it.
    VorSound* add(VorSound* player);
    // Empties its slot (with splice, removes the slot); the caller owns it from then on.
    VorSound* remove(VorSound* player, bool splice = false);
    // The player, or nullptr: when disabled, muted, already playing and onlyIfNotPlaying, or when
    // the key has no sound (reported once per key).
    VorSound* play(const std::string& key, VorObject* target = nullptr, bool onlyIfNotPlaying = false,
                   int repeats = 1, double power = 1);
    void stop(const std::string& key);
    void stopFor(const std::string& key, const VorObject* target);
    void reset();
    void resetFor(const VorObject* target);
    // Once a frame: delivers the sounds' end notices, then moves the players in use.
    void update();
    bool isPlaying(const std::string& key) const;
    bool isPlayingOn(const std::string& key, const VorObject* target) const;
    VorSound* getAvail(const std::string& key) const;
    void pause();
    void unpause();

private:
    std::map<std::string, rt::Sound> _sounds;
    std::map<std::string, std::string> _files;
    std::set<std::string> _reported; // keys already logged as missing
};
