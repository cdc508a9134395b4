#pragma once
#include "runtime/Sound.h"
#include "runtime/SynthRecipe.h"

namespace rt {

// Turns recipes into mono 16-bit PCM.
class Synth {
public:
    Synth() = delete;
    // The same recipe always gives the same samples. The peak is scaled to the recipe's
    // volume, so the result never clips; a recipe of no length gives an empty sound.
    static Sound render(const SynthRecipe& recipe, int sampleRate = 44100);
};

} // namespace rt
