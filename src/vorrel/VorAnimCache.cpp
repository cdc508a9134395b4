/*
 * Renders registered clips into animations and keeps them by key, either one at a time through
 * cacheAnim() or as a queued run. A run goes from start() through repeated step() calls, each
 * taking up to countPerStep keys and scheduling the next, to finish(). With more than one thread,
 * Ahead renders the run's clips on workers, while step() collects them, logs their errors and
 * fills _cachedAnimations on the calling thread. The workers do not touch the cache's own maps.
 */
#include "vorrel/VorAnimCache.h"

#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipRenderer.h"
#include "runtime/FrameCache.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

VorAnimCache::VorAnimCache() = default;

VorAnimCache::~VorAnimCache() {
    stopAhead();
}

// The class is registered for both kinds, but only a key that is not weak joins the queue here; a
// weak one waits until cacheWeakAnim() queues it or cacheAnim() asks for it.
void VorAnimCache::addClip(const std::string& key, const std::string& clipClass, bool weak) {
    _classes.setValue(key, clipClass);
    if (weak)
        _weakList.push_back(key);
    else
        _queue.push_back(key);
}

namespace {
std::shared_ptr<VorAnimation> emptyAnimation() {
    auto anim = std::make_shared<VorAnimation>();
    anim->totalFrames = 1;
    anim->width = anim->height = 1;
    anim->frames->push_back(std::make_shared<const rt::Bitmap>(1, 1));
    return anim;
}
} // namespace

// Tries the stored frames first, then draws the clip and stores the result. It needs no cache
// object, so workers can call it, and it reports a clip that cannot be loaded or drawn through
// error, which stays untouched on success.
std::shared_ptr<VorAnimation> VorAnimCache::render(const std::string& clipClass,
                                                   const std::string& frameFolder, std::string& error) {
    rt::FrameCache store(frameFolder);
    std::string key = frameFolder.empty() ? "" : rt::FrameCache::sourceKey(clipClass);
    std::optional<rt::FrameCache::Entry> stored;
    if (!key.empty()) {
        try {
            stored = store.load(clipClass, key);
        } catch (const std::exception&) {
            stored.reset(); // unreadable: drawn afresh and written again
        }
    }
    {
        if (auto& entry = stored) {
            auto anim = std::make_shared<VorAnimation>();
            anim->totalFrames = entry->frames;
            anim->x = entry->rect.x;
            anim->y = entry->rect.y;
            anim->width = entry->rect.width;
            anim->height = entry->rect.height;
            *anim->frames = std::move(entry->bitmaps);
            return anim;
        }
    }
    auto anim = std::make_shared<VorAnimation>();
    try {
        anim->buildCacheFromClip(*rt::ArtLibrary::load(clipClass, false));
    } catch (const std::exception& e) {
        // Bad art must not stop the game: the key still gets an animation, one empty frame.
        error = e.what();
        return emptyAnimation();
    }
    if (!key.empty()) {
        rt::FrameCache::Entry entry;
        entry.rect = {int(anim->x), int(anim->y), int(anim->width), int(anim->height)};
        entry.frames = anim->totalFrames;
        entry.bitmaps = *anim->frames;
        try {
            store.store(clipClass, key, entry); // a cache that cannot be written only costs time
        } catch (const std::exception&) {
        }
    }
    return anim;
}

// Renders the clips of a run on worker threads, in queue order, each clip once; a step takes
// its clips as they come, waiting only for those not done yet.
class VorAnimCache::Ahead {
public:
    struct Result {
        std::shared_ptr<VorAnimation> anim;
        std::string error;
        bool done = false;
    };

    Ahead(std::vector<std::pair<std::string, std::string>> work, uint32_t threads, std::string folder)
        : _work(std::move(work)), _results(_work.size()), _folder(std::move(folder)) {
        // The index is complete before the first thread starts. There is at most one thread per
        // clip: 8 threads for 3 clips start only 3.
        for (size_t i = 0; i < _work.size(); ++i)
            _index.emplace(_work[i].first, i);
        size_t n = std::min<size_t>(threads, _work.size());
        for (size_t t = 0; t < n; ++t)
            _threads.emplace_back([this] { run(); });
    }
    ~Ahead() {
        // Workers look at _stop only between clips, so destruction waits for the clips being drawn
        // and skips those not begun.
        _stop = true;
        for (auto& t : _threads)
            t.join();
    }
    bool has(const std::string& key) const { return _index.count(key) != 0; }
    // Waits for the key's clip and hands it over (once).
    Result take(const std::string& key) {
        // at() throws for an unknown key, so callers ask has() first. Erasing the key below makes
        // has() false from then on, and a key wanted again is rendered by step() itself.
        size_t i = _index.at(key);
        std::unique_lock<std::mutex> lock(_mutex);
        _ready.wait(lock, [&] { return _results[i].done; });
        Result r = std::move(_results[i]);
        _results[i] = Result();
        _index.erase(key);
        return r;
    }

private:
    void run() {
        for (size_t i; !_stop && (i = _next++) < _work.size();) {
            Result r;
            try {
                r.anim = VorAnimCache::render(_work[i].second, _folder, r.error);
            } catch (const std::exception& e) {
                // Nothing may leave a worker: the step logs it and the key gets an empty frame.
                r.anim = emptyAnimation();
                r.error = e.what();
            }
            r.done = true;
            {
                // The done flag is set under the same lock that take() waits with, so take() can
                // neither see a half-moved result nor miss the wake-up.
                std::lock_guard<std::mutex> lock(_mutex);
                _results[i] = std::move(r);
            }
            _ready.notify_all();
        }
    }
    std::vector<std::pair<std::string, std::string>> _work; // key, clip class
    std::vector<Result> _results;
    std::map<std::string, size_t> _index;
    std::string _folder;
    std::atomic<size_t> _next{0};
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    std::condition_variable _ready;
    std::vector<std::thread> _threads;
};

void VorAnimCache::stopAhead() {
    _ahead.reset();
}

std::shared_ptr<VorAnimation> VorAnimCache::cacheAnim(const std::string& key) {
    VorValue cls = _classes.getValue(key);
    if (cls.isNone()) throw std::runtime_error("Clip with key \"" + key + "\" not found.");
    if (!replaceExisting) {
        if (auto cached = _cachedAnimations.getValue(key).shared<VorAnimation>()) return cached;
    }
    std::string error;
    auto anim = render(cls.text(), frameCacheFolder, error);
    if (!error.empty()) VorG::log(error, rt::LogKind::ERROR);
    _cachedAnimations.setValue(key, anim);
    return anim;
}

// Does not render: the key must have been cached before, by a run or by cacheAnim(), or this
// throws.
std::shared_ptr<VorAnimation> VorAnimCache::getAnim(const std::string& key) const {
    auto cached = _cachedAnimations.getValue(key).shared<VorAnimation>();
    if (!cached) throw std::runtime_error("Missing animation \"" + key + "\"");
    return VorAnimation::makeCopyFrom(cached);
}

// Weak keys that are in _queue are kept, so calling cacheWeakAnim() with the next set first saves
// rendering again what is already cached. After finish() the queue is empty and every cached weak
// key goes.
void VorAnimCache::removeWeakAnim() {
    for (const auto& key : _weakList)
        if (_cachedAnimations.containsKey(key) &&
            std::find(_queue.begin(), _queue.end(), key) == _queue.end())
            _cachedAnimations.remove(key);
}

void VorAnimCache::cacheWeakAnim(const std::vector<std::string>& keys) {
    _queue = keys;
}

void VorAnimCache::start() {
    if (_processing || _queue.empty()) {
        eventFinish.send();
        return;
    }
    _processing = true;
    _index = 0;
    // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1. With
    // one thread no workers are made and step() renders the clips itself.
    uint32_t threads = renderThreads ? renderThreads : std::max(1u, std::thread::hardware_concurrency());
    if (threads > 1) {
        // Everything the steps will render, in the order they will ask for it.
        std::vector<std::pair<std::string, std::string>> work;
        std::set<std::string> seen;
        for (const auto& key : _queue) {
            VorValue cls = _classes.getValue(key);
            if (cls.isNone()) break; // the run ends at an unregistered key
            if ((replaceExisting || !_cachedAnimations.containsKey(key)) && seen.insert(key).second)
                work.emplace_back(key, cls.text());
        }
        stopAhead();
        if (!work.empty()) _ahead = std::make_unique<Ahead>(std::move(work), threads, frameCacheFolder);
    }
    eventStart.send();
    step();
    // When start() is called from within a draining step, for example by an eventFinish listener,
    // the outer loop runs the new steps, which avoids nesting.
    if (_draining) return;
    _draining = true;
    // Clears the flag even when a step throws; otherwise later calls would return above and leave
    // their pending steps unrun.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_draining};
    while (!_pendingSteps.empty()) {
        auto fn = std::move(_pendingSteps.front());
        _pendingSteps.erase(_pendingSteps.begin());
        fn();
    }
}

// Prefers the setTimeout hook, then the current App's timer, and last the list that start()
// drains. The App timer holds only a weak reference to _life, so it does nothing once the cache is
// gone.
void VorAnimCache::schedule(std::function<void()> fn) {
    if (setTimeout)
        setTimeout(1, std::move(fn));
    else if (rt::App* app = rt::App::current())
        app->setTimeout(
            [life = std::weak_ptr<char>(_life), fn = std::move(fn)] {
                if (!life.expired()) fn();
            },
            1);
    else
        _pendingSteps.push_back(std::move(fn));
}

void VorAnimCache::finish() {
    stopAhead();
    // The queue is emptied and _processing cleared before the event goes out, so a listener can
    // queue new keys and call start() again.
    _queue.clear();
    _processing = false;
    eventFinish.send();
}

void VorAnimCache::step() {
    // The keys of this step, as the one-by-one walk would take them: it stops at the end of the
    // queue, or at an unregistered key, whose error ends the run once the keys before it are in.
    std::vector<std::string> keys;
    bool reachesEnd = false;
    const std::string* missing = nullptr;
    for (int32_t i = 0; i < countPerStep; ++i) {
        if (_index >= int32_t(_queue.size())) {
            reachesEnd = true;
            break;
        }
        const std::string& key = _queue[_index++];
        if (!_classes.containsKey(key)) {
            missing = &key;
            break;
        }
        keys.push_back(key);
    }

    // Render what the walk would render: keys not cached (all with replaceExisting), each once.
    std::vector<std::string> work;
    for (const auto& key : keys)
        if ((replaceExisting || !_cachedAnimations.containsKey(key)) &&
            std::find(work.begin(), work.end(), key) == work.end())
            work.push_back(key);
    std::vector<std::shared_ptr<VorAnimation>> results(work.size());
    std::vector<std::string> errors(work.size());
    for (size_t i = 0; i < work.size(); ++i) {
        if (_ahead && _ahead->has(work[i])) {
            auto r = _ahead->take(work[i]);
            results[i] = std::move(r.anim);
            errors[i] = std::move(r.error);
        } else {
            results[i] = render(_classes.getValue(work[i]).text(), frameCacheFolder, errors[i]);
        }
    }
    // Results go in by queue order once every clip of the step is ready, whatever order the
    // workers finished in.
    for (size_t i = 0; i < work.size(); ++i) {
        if (!errors[i].empty()) VorG::log(errors[i], rt::LogKind::ERROR);
        _cachedAnimations.setValue(work[i], results[i]);
    }
    if (missing) {
        stopAhead();
        throw std::runtime_error("Clip with key \"" + *missing + "\" not found.");
    }

    if (reachesEnd) {
        finish();
        return;
    }
    schedule([this] { step(); });
    // With 4 keys and countPerStep 2 this reports 50 and then 100; a third step finds the end and
    // finishes without a progress event.
    eventProcess.send({double(_index) / double(_queue.size()) * 100});
}
