/*
 * Stores, loads and edits a transform's place and size. The constructor fills the fields from the
 * defaults file through the same read that loads stored data, so that file, write and read must
 * agree on one order of floats.
 */
#include "scene/TransformC.h"

#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "io/TextReader.h"

TransformC::TransformC() {
    TextReader defaults(defaultsFile);
    // Passing the current version makes read take all seven floats; if the reader is not good, the
    // member initialisers stand.
    if (defaults.good()) read(defaults, version());
}

std::shared_ptr<Component> TransformC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<TransformC>(owner);
}

// stored order: sizeZ (from version 2), sizeX and sizeY (from 1), then position x, y, z, w
void TransformC::write(OSO& out) const {
    out.write(sizeZ);
    out.write(sizeX);
    out.write(sizeY);
    out.write(position.x);
    out.write(position.y);
    out.write(position.z);
    out.write(position.w);
}

void TransformC::read(ISO& in, unsigned storedVersion) {
    // A layout newer than 2 is not read at all, and the fields keep their values.
    if (storedVersion > 2) return;
    // Version 1 data begins at sizeX, so sizeZ keeps its value; version 0 data is the four
    // position floats alone.
    if (storedVersion >= 2) in.read(sizeZ);
    if (storedVersion >= 1) {
        in.read(sizeX);
        in.read(sizeY);
    }
    in.read(position.x);
    in.read(position.y);
    in.read(position.z);
    in.read(position.w);
}

void TransformC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("PositionX", new FloatEditor(page, "", &position.x));
    page->addProperty("PositionY", new FloatEditor(page, "", &position.y));
    page->addProperty("PositionZ", new FloatEditor(page, "", &position.z));
    page->addProperty("SizeX", new FloatEditor(page, "", &sizeX));
    page->addProperty("SizeY", new FloatEditor(page, "", &sizeY));
    page->addProperty("SizeZ", new FloatEditor(page, "", &sizeZ));
}

void TransformC::setPosition(const Point& point) {
    if (&point == &position) return;
    position = point;
}
