#pragma once
#include "vorrel/utils/VorCollection.h"

// The same map as VorCollection under the name the keyboard uses for its key callbacks.
class VorStorage : public VorCollection {
public:
    using VorCollection::VorCollection;
};
