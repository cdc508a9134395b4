#pragma once
// Renders the registered clips of the art library into animations, countPerStep clips a step,
// steps chained by 1-millisecond timeouts so that the runtime draws frames in between.
#include "vorrel/VorAnimation.h"
#include "vorrel/utils/VorCollection.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VorAnimCache {
public:
    // Runs a function once after a delay in milliseconds, between frames.
    using Timeout = std::function<void(uint32_t ms, std::function<void()> fn)>;

    VorEvent eventStart;   // no arguments
    VorEvent eventProcess; // one argument: the percentage done (real)
    VorEvent eventFinish;  // no arguments
    bool replaceExisting = false;
    int32_t countPerStep = 5;

    VorCollection _classes;          // key -> clip class name (text)
    VorCollection _cachedAnimations; // key -> std::shared_ptr<VorAnimation>
    int32_t _index = 0;
    std::vector<std::string> _queue;
    std::vector<std::string> _weakList;
    bool _processing = false;

    // How many threads render clips; 0 means one per core. With more than one, a run renders
    // its whole queue ahead, in queue order, while the steps hand the clips over and send
    // their events; with one, each step renders its own clips. Events, their order and the
    // results do not depend on it.
    uint32_t renderThreads = 0;
    // A folder of rendered frames kept between runs of the game (rt::FrameCache); empty keeps
    // none. What is drawn never depends on it.
    std::string frameCacheFolder;
    // Schedules the next step. By default the running rt::App's one-shot timeout; without an
    // App (tools) the steps run one after another inside start(), in the same order.
    Timeout setTimeout;

    VorAnimCache();
    ~VorAnimCache();
    VorAnimCache(const VorAnimCache&) = delete;
    VorAnimCache& operator=(const VorAnimCache&) = delete;

    void addClip(const std::string& key, const std::string& clipClass, bool weak = false);
    // Renders the key's clip now unless it is cached and replaceExisting is false.
    std::shared_ptr<VorAnimation> cacheAnim(const std::string& key);
    // A copy sharing the cached frames; throws "Missing animation \"key\"" when not cached.
    std::shared_ptr<VorAnimation> getAnim(const std::string& key) const;
    void removeWeakAnim();
    void cacheWeakAnim(const std::vector<std::string>& keys);
    void start();

private:
    void step();
    void schedule(std::function<void()> fn);
    std::vector<std::function<void()>> _pendingSteps; // without an App
    bool _draining = false;
    // Expires with the cache: a step whose timeout fires after it is gone does nothing.
    std::shared_ptr<char> _life = std::make_shared<char>();
    void finish();
    // The animation of a clip class, from the frame folder when it holds the clip's frames;
    // bad clip data gives an empty one-frame animation and an error text for the log.
    static std::shared_ptr<VorAnimation> render(const std::string& clipClass, const std::string& frameFolder,
                                                std::string& error);
    // The clips of a run rendered ahead on worker threads.
    class Ahead;
    std::unique_ptr<Ahead> _ahead;
    void stopAhead();
};
