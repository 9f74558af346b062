/*
 * Decodes a PNG in strips of rows, so that a large image can be loaded over several calls. Each
 * strip passes through the opacity test, the shown-area scan and takeStrip before the next
 * overwrites it. Call advance until it returns true, then finish, which gives null before that or
 * after a failure.
 */
#include "graphics/StripUpload.h"

#include <algorithm>
#include <iostream>

#include "graphics/Texture.h"

StripUpload::StripUpload(AssetEntry entry, TextureSource described)
    : entry_(std::move(entry)), source(std::move(described)), rows(entry_.path + ".png"),
      scan(source.image.width, source.image.height, source.sheet.rows, source.sheet.columns) {
    // The header read now must be the one the source was described from: the file may have changed.
    failed = !rows.ok() || rows.width() != source.image.width || rows.height() != source.image.height;
}

bool StripUpload::advance(std::optional<Clock::time_point> deadline) {
    const std::size_t rowBytes = static_cast<std::size_t>(source.image.width) * 4;
    // At least one row, even when a single row is larger than stripBytes.
    const int stripRows = static_cast<int>(std::max<std::size_t>(1, stripBytes / std::max<std::size_t>(rowBytes, 1)));
    while (!done()) {
        const int top = rows.rowsRead();
        const int count = std::min(stripRows, source.image.height - top);
        strip.resize(rowBytes * static_cast<std::size_t>(count));
        if (!rows.read(strip.data(), count)) {
            failed = true;
            break;
        }
        // The first alpha below 255 settles it for the whole image, so later strips skip this
        // loop.
        for (std::size_t alpha = 3; opaque && alpha < strip.size(); alpha += 4)
            opaque = strip[alpha] == 255;
        scan.addRows(top, count, strip.data());
        takeStrip(top, count, strip.data());
        // Tested after the strip, so even a call whose deadline has passed moves on by one.
        if (deadline && Clock::now() >= *deadline) break;
    }
    // Swapping with an empty vector releases the memory, which clear() would keep.
    if (done()) std::vector<unsigned char>().swap(strip);
    return done();
}

std::unique_ptr<Texture> StripUpload::finish() {
    if (!done()) return nullptr;
    if (failed) {
        // Repeated calls after a failure print the message once.
        if (!reported)
            std::cerr << entry_.path << ".png: " << (rows.error().empty() ? "the image changed" : rows.error())
                      << "; texture \"" << entry_.name << "\" is left out" << std::endl;
        reported = true;
        return nullptr;
    }
    auto texture = source.record();
    texture->opaque = opaque;
    if (!opaque) texture->shownAreas = scan.areas();
    complete(*texture);
    return texture;
}
