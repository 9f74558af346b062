/*
 * Turns decoded image sources into GL textures and Texture records, so its calls need a current GL
 * context. A whole image goes up in one call; a streamed one passes through an upload object that
 * fills a texture strip by strip and gives its GL name to the record at the end. Either way a
 * second GL buffer receives the cell coordinates. Mirrors borrow another record's image but get
 * their own coordinates, and the release step keeps to that split of ownership.
 */
#include <GL/glew.h>

#include "graphics/TextureLoader.h"

#include <iostream>

#include "graphics/AssetList.h"
#include "graphics/StripUpload.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"

int TextureLoader::largestSide() {
    // Stays 0 if the query writes nothing, which selects the source's default limit.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest > 0 ? largest : TextureSource::defaultLargestSide;
}

std::unique_ptr<Texture> TextureLoader::load(const AssetEntry& entry) {
    auto source = TextureSource::read(entry, largestSide());
    return source ? load(entry, *source) : nullptr;
}

std::unique_ptr<Texture> TextureLoader::load(const AssetEntry& entry, const TextureSource& source) {
    if (!source.sheet.imageOwner().empty()) return nullptr; // no image of its own: see mirror()
    const RgbaImage& image = source.image;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Tested before a GL name exists, so a refusal leaves nothing to delete. With a limit of 4096,
    // a side of 4096 passes and 4097 is refused; a limit of 0 skips the test.
    if (largest > 0 && (image.width > largest || image.height > largest)) {
        std::cerr << TextureSource::tooLarge(entry, image.width, image.height, largest) << std::endl;
        return nullptr;
    }
    if (source.streamed) {
        auto strips = beginStrips(entry, source);
        // Without a deadline this runs until the image is done or has failed, as finish()
        // requires.
        strips->advance();
        return strips->finish();
    }
    return upload(source);
}

namespace {
void setSampling() {
    // Only level 0 is ever filled, and GL's default minifying filter expects mipmaps: without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The GL texture is made at its full size first, so that each strip goes straight into it: GL fills a
// new texture at once, and the decoded strips never add up to more than one.
class GlStripUpload : public StripUpload {
public:
    GlStripUpload(const AssetEntry& entry, const TextureSource& source) : StripUpload(entry, source) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        const RgbaImage& image = source.image;
        if (largest > 0 && (image.width > largest || image.height > largest)) {
            std::cerr << TextureSource::tooLarge(entry, image.width, image.height, largest) << std::endl;
            // Marks the upload as failed, so done() holds at once and finish() gives null; name
            // stays 0 and the destructor has nothing to delete.
            refuse();
            return;
        }
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        setSampling();
    }
    ~GlStripUpload() override {
        // Still non-zero only when the upload ends without complete() or abandon() having cleared
        // it.
        if (name != 0) glDeleteTextures(1, &name);
    }
    void abandon() override { name = 0; }

protected:
    void takeStrip(int top, int count, const unsigned char* rgba) override {
        if (name == 0) return;
        // Bound anew for each strip, since other textures may be bound between calls when the
        // upload is spread over frames.
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, described().image.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba);
    }
    void complete(Texture& texture) override {
        texture.glTexture = name;
        name = 0; // the record owns it now
        TextureLoader::uploadCoords(texture, texture.cellCoords);
    }

private:
    GLuint name = 0;
};
} // namespace

std::unique_ptr<StripUpload> TextureLoader::beginStrips(const AssetEntry& entry, const TextureSource& source) {
    return std::make_unique<GlStripUpload>(entry, source);
}

std::unique_ptr<Texture> TextureLoader::upload(const TextureSource& source) {
    const RgbaImage& image = source.image;
    auto texture = source.record();
    // Pixels are scanned only if the source has not been examined; otherwise the record keeps its
    // flag and areas as source.record() made them.
    if (!source.examined) {
        texture->opaque = image.opaque();
        if (!texture->opaque) texture->shownAreas = ShownArea::ofCells(image, texture->rows, texture->columns);
    }
    glGenTextures(1, &texture->glTexture);
    glBindTexture(GL_TEXTURE_2D, texture->glTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // RGBA rows are always a multiple of 4 bytes
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    setSampling();

    uploadCoords(*texture, texture->cellCoords);
    return texture;
}

void TextureLoader::uploadCoords(Texture& texture, const std::vector<float>& coords) {
    glGenBuffers(1, &texture.texCoordBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, texture.texCoordBuffer);
    // The size is in bytes: 8 cells of 8 floats make 64 floats, or 256 bytes with 4-byte floats.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(coords.size() * sizeof(float)), coords.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::unique_ptr<Texture> TextureLoader::mirror(const Texture& of, const std::string& ofName,
                                               const TextureSource& source) {
    auto texture = source.mirroredRecord(of, ofName);
    if (!texture) return nullptr;
    // Shares the GL name without copying the image, so the mirror can be drawn only while the
    // owner's texture exists.
    texture->glTexture = of.glTexture;
    uploadCoords(*texture, texture->cellCoords);
    return texture;
}

void TextureLoader::release(Texture& texture) {
    if (texture.glTexture != 0 && texture.imageOf.empty()) glDeleteTextures(1, &texture.glTexture);
    if (texture.texCoordBuffer != 0) glDeleteBuffers(1, &texture.texCoordBuffer);
    // Zeroed names make a second release of the same record harmless.
    texture.glTexture = texture.texCoordBuffer = 0;
}
