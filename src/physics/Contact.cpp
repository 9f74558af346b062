/*
 * Copying the whole record first carries unswapped fields into the mirror.
 */
#include "physics/Contact.h"

Contact Contact::mirror() const {
    Contact other = *this;
    other.selfName = otherName;
    other.otherName = selfName;
    other.normal = otherNormal;
    other.otherNormal = normal;
    return other;
}
