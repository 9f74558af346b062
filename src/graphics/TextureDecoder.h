#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "graphics/AssetList.h"
#include "graphics/TextureSource.h"

// Reads asset files (TextureSource::read) ahead of their use, on a thread of its own once startWorker has
// run; without the worker every read happens in the caller. Nothing here touches GL: the renderer takes
// the decoded sources on its own thread and uploads them.
//
// At most `readyLimit` decoded sources wait to be taken: the worker pauses rather than piling up images
// the renderer has not uploaded yet, so memory stays bounded by what is resident plus an image or two
// (the largest sheets are tens of megabytes each).
class TextureDecoder {
public:
    // One finished read; source is empty when the asset is not usable.
    struct Decoded {
        AssetEntry entry;
        std::optional<TextureSource> source;
    };
    static constexpr std::size_t readyLimit = 1;

    TextureDecoder() = default;
    TextureDecoder(const TextureDecoder&) = delete;
    TextureDecoder& operator=(const TextureDecoder&) = delete;
    ~TextureDecoder();

    void startWorker();
    // The longest image side read from now on (TextureSource::read): the renderer's GL limit, set once
    // GL is up. Until then the source's default.
    void setLargestSide(int pixels) { largestSide = pixels; }
    bool hasWorker() const { return worker.joinable(); }
    // The reads to do in the background, most urgent first. Replaces the reads not yet begun; finished
    // reads wait to be taken as before. An entry being read or already read is not queued again.
    void request(const std::vector<AssetEntry>& entries);
    // The source of entry now: a finished read, the read in progress waited for, or else a read done here
    // (taking it off the queue). Empty when the asset is not usable.
    std::optional<TextureSource> take(const AssetEntry& entry);
    // A finished background read, if there is one. Without a worker, the first queued read is done here.
    std::optional<Decoded> takeReady();
    // Whether reads are queued, in progress or waiting to be taken.
    bool busy() const;
    // Forgets the queue and every finished read.
    void clear();

private:
    void work();
    bool queued(const std::string& name) const;

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<AssetEntry> queue;
    std::vector<Decoded> ready;
    std::string reading; // the name the worker is reading now, empty when none
    bool stopping = false;
    std::atomic<int> largestSide = TextureSource::defaultLargestSide;
    std::thread worker;
};
