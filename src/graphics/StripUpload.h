#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "graphics/AssetList.h"
#include "graphics/PngRows.h"
#include "graphics/ShownArea.h"
#include "graphics/TextureSource.h"

struct Texture;

// The upload of a streamed image (TextureSource::streamed): its rows are decoded a strip at a time and
// each strip is handed on (takeStrip) before the next is read, so the image is in memory only where it
// is going. The work can be spread over frames: advance stops at a deadline and goes on at the next call.
// Without GL (this class itself) the strips go nowhere and the record alone is made, with its opaque
// flag and shown areas as a whole read gives them; the renderer's subclass puts them in a GL texture.
class StripUpload {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t stripBytes = std::size_t{1} << 20; // rows of about a megabyte at a time

    StripUpload(AssetEntry entry, TextureSource source);
    virtual ~StripUpload() = default;
    StripUpload(const StripUpload&) = delete;
    StripUpload& operator=(const StripUpload&) = delete;

    const AssetEntry& entry() const { return entry_; }
    // Reads and hands on strips until the image is done or has failed, or the deadline has passed (one
    // strip at least). True when nothing is left to read.
    bool advance(std::optional<Clock::time_point> deadline = std::nullopt);
    bool done() const { return failed || rows.rowsRead() >= source.image.height; }
    // Once done: the texture record, or null when the file could not be read to its end (the reason is
    // then on standard error with the file's name).
    std::unique_ptr<Texture> finish();
    // The GL context went and took the upload's GL names with it: they are not deleted.
    virtual void abandon() {}

protected:
    virtual void takeStrip(int top, int count, const unsigned char* rgba) {
        (void)top, (void)count, (void)rgba;
    }
    // Gives the finished record its GL names.
    virtual void complete(Texture& texture) { (void)texture; }
    const TextureSource& described() const { return source; }
    // Ends the upload unfinished, the reason already told: finish() then gives null.
    void refuse() { failed = reported = true; }

private:
    AssetEntry entry_;
    TextureSource source;
    PngRows rows;
    ShownArea::Scan scan;
    std::vector<unsigned char> strip;
    bool opaque = true;
    bool failed = false;
    bool reported = false;
};
