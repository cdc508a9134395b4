/*
 * Ties a reference to its object's token; null leaves it empty.
 */
#include "runtime/DisplayRef.h"

#include "runtime/DisplayObject.h"

namespace rt {

DisplayRef::DisplayRef(DisplayObject* object) : _object(object) {
    if (object) _token = object->token();
}

} // namespace rt
