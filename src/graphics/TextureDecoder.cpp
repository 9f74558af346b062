#include "graphics/TextureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

TextureDecoder::~TextureDecoder() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

// The PNG decoder is set up here, once, before two threads can read images at the same time: the image
// library sets it up on first use otherwise, and that first use is not safe from two threads at once.
void TextureDecoder::startWorker() {
    if (worker.joinable()) return;
    IMG_Init(IMG_INIT_PNG);
    worker = std::thread(&TextureDecoder::work, this);
}

bool TextureDecoder::queued(const std::string& name) const {
    if (name == reading) return true;
    return std::any_of(ready.begin(), ready.end(), [&](const Decoded& d) { return d.entry.name == name; });
}

void TextureDecoder::request(const std::vector<AssetEntry>& entries) {
    {
        std::lock_guard guard(lock);
        queue.clear();
        for (const AssetEntry& entry : entries)
            if (!queued(entry.name)) queue.push_back(entry);
    }
    changed.notify_all();
}

std::optional<TextureSource> TextureDecoder::take(const AssetEntry& entry) {
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return reading != entry.name; });
    auto done = std::find_if(ready.begin(), ready.end(), [&](const Decoded& d) { return d.entry == entry; });
    if (done != ready.end()) {
        auto source = std::move(done->source);
        ready.erase(done);
        guard.unlock();
        changed.notify_all();
        return source;
    }
    std::erase_if(queue, [&](const AssetEntry& e) { return e.name == entry.name; });
    guard.unlock();
    return TextureSource::read(entry, largestSide);
}

std::optional<TextureDecoder::Decoded> TextureDecoder::takeReady() {
    std::unique_lock guard(lock);
    if (ready.empty() && !worker.joinable() && !queue.empty()) {
        AssetEntry entry = queue.front();
        queue.pop_front();
        guard.unlock();
        return Decoded{entry, TextureSource::read(entry, largestSide)};
    }
    if (ready.empty()) return std::nullopt;
    Decoded first = std::move(ready.front());
    ready.erase(ready.begin());
    guard.unlock();
    changed.notify_all();
    return first;
}

bool TextureDecoder::busy() const {
    std::lock_guard guard(lock);
    return !queue.empty() || !reading.empty() || !ready.empty();
}

void TextureDecoder::clear() {
    std::unique_lock guard(lock);
    queue.clear();
    changed.wait(guard, [&] { return reading.empty(); });
    ready.clear();
    guard.unlock();
    changed.notify_all();
}

// The read itself runs unlocked, so the renderer can take finished reads and queue new ones meanwhile.
void TextureDecoder::work() {
    // The image library keeps its error text per thread; a thread it did not make frees that itself.
    struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } end;
    std::unique_lock guard(lock);
    while (true) {
        changed.wait(guard, [&] { return stopping || (!queue.empty() && ready.size() < readyLimit); });
        if (stopping) return;
        AssetEntry entry = queue.front();
        queue.pop_front();
        reading = entry.name;
        guard.unlock();
        auto source = TextureSource::read(entry, largestSide);
        guard.lock();
        ready.push_back({std::move(entry), std::move(source)});
        reading.clear();
        changed.notify_all();
    }
}
