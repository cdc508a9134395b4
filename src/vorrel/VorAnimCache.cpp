#include "vorrel/VorAnimCache.h"

#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipRenderer.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

VorAnimCache::VorAnimCache() = default;

void VorAnimCache::addClip(const std::string& key, const std::string& clipClass, bool weak) {
    _classes.setValue(key, clipClass);
    if (weak)
        _weakList.push_back(key);
    else
        _queue.push_back(key);
}

std::shared_ptr<VorAnimation> VorAnimCache::render(const std::string& clipClass, std::string& error) {
    auto anim = std::make_shared<VorAnimation>();
    try {
        anim->buildCacheFromClip(*rt::ArtLibrary::load(clipClass, false));
    } catch (const std::exception& e) {
        // Bad art must not stop the game: the key still gets an animation, one empty frame.
        error = e.what();
        anim = std::make_shared<VorAnimation>();
        anim->totalFrames = 1;
        anim->width = anim->height = 1;
        anim->frames->push_back(std::make_shared<const rt::Bitmap>(1, 1));
    }
    return anim;
}

namespace {
// Runs fn(0) .. fn(n - 1) on up to `threads` threads.
void parallelFor(size_t n, uint32_t threads, const std::function<void(size_t)>& fn) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < n;)
            fn(i);
    };
    std::vector<std::thread> pool;
    for (uint32_t t = 1; t < std::min<size_t>(threads, n); ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& t : pool)
        t.join();
}
} // namespace

void VorAnimCache::renderParallel(const std::vector<std::string>& classes, uint32_t threads,
                                  std::vector<std::shared_ptr<VorAnimation>>& results,
                                  std::vector<std::string>& errors) {
    // First the clips are read and measured, then their frames are cut into runs so that every
    // thread has work even when a step holds fewer clips than there are cores. The bitmaps are
    // the same as buildCacheFromClip makes.
    std::vector<std::shared_ptr<const rt::ClipData>> clips(classes.size());
    std::vector<rt::IntRect> rects(classes.size());
    parallelFor(classes.size(), threads, [&](size_t i) {
        try {
            clips[i] = rt::ArtLibrary::load(classes[i], false);
            rects[i] = VorAnimation::renderRect(*clips[i]);
        } catch (const std::exception&) {
            clips[i].reset();
            results[i] = render(classes[i], errors[i]); // the empty animation and its error
        }
    });
    struct Run {
        size_t clip;
        int first, count;
    };
    std::vector<Run> runs;
    size_t chunks = std::max<size_t>(1, (threads + classes.size() - 1) / classes.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        if (!clips[i]) continue;
        int total = int(clips[i]->totalFrames());
        int size = std::max(1, int((total + chunks - 1) / chunks));
        for (int f = 1; f <= total; f += size)
            runs.push_back({i, f, std::min(size, total - f + 1)});
    }
    std::vector<std::vector<rt::Bitmap>> drawn(runs.size());
    parallelFor(runs.size(), threads, [&](size_t r) {
        const Run& run = runs[r];
        try {
            drawn[r] =
                rt::ClipRenderer::renderFrames(*clips[run.clip], rects[run.clip], true, run.first, run.count);
        } catch (const std::exception&) {
            // Out of memory: the frames stay empty rather than ending the program from a thread.
            drawn[r].assign(size_t(run.count), rt::Bitmap());
        }
    });
    for (size_t i = 0; i < classes.size(); ++i) {
        if (!clips[i]) continue;
        auto anim = std::make_shared<VorAnimation>();
        anim->totalFrames = clips[i]->totalFrames();
        anim->x = rects[i].x;
        anim->y = rects[i].y;
        anim->width = rects[i].width;
        anim->height = rects[i].height;
        results[i] = anim;
    }
    for (size_t r = 0; r < runs.size(); ++r)
        for (auto& bmp : drawn[r])
            results[runs[r].clip]->frames->push_back(std::make_shared<const rt::Bitmap>(std::move(bmp)));
}

std::shared_ptr<VorAnimation> VorAnimCache::cacheAnim(const std::string& key) {
    VorValue cls = _classes.getValue(key);
    if (cls.isNone()) throw std::runtime_error("Clip with key \"" + key + "\" not found.");
    if (!replaceExisting) {
        if (auto cached = _cachedAnimations.getValue(key).shared<VorAnimation>()) return cached;
    }
    std::string error;
    auto anim = render(cls.text(), error);
    if (!error.empty()) VorG::log(error, 2);
    _cachedAnimations.setValue(key, anim);
    return anim;
}

std::shared_ptr<VorAnimation> VorAnimCache::getAnim(const std::string& key) const {
    auto cached = _cachedAnimations.getValue(key).shared<VorAnimation>();
    if (!cached) throw std::runtime_error("Missing animation \"" + key + "\"");
    return VorAnimation::makeCopyFrom(cached);
}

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
    eventStart.send();
    step();
    if (_draining) return;
    _draining = true;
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
    std::vector<std::string> classes;
    for (const auto& key : work)
        classes.push_back(_classes.getValue(key).text());
    uint32_t threads = renderThreads ? renderThreads : std::max(1u, std::thread::hardware_concurrency());
    if (threads <= 1 || work.empty()) {
        for (size_t i = 0; i < work.size(); ++i)
            results[i] = render(classes[i], errors[i]);
    } else {
        renderParallel(classes, threads, results, errors);
    }
    for (size_t i = 0; i < work.size(); ++i) {
        if (!errors[i].empty()) VorG::log(errors[i], 2);
        _cachedAnimations.setValue(work[i], results[i]);
    }
    if (missing) throw std::runtime_error("Clip with key \"" + *missing + "\" not found.");

    if (reachesEnd) {
        finish();
        return;
    }
    schedule([this] { step(); });
    eventProcess.send({double(_index) / double(_queue.size()) * 100});
}
