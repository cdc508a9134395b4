// Sound recipes: any JSON text is read into a recipe (problems listed, never thrown) and the
// recipe is rendered.
#include "FuzzSupport.h"

#include "runtime/JsonReader.h"
#include "runtime/Synth.h"
#include "runtime/SynthRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    std::string error;
    auto doc = rt::JsonReader::parse(fuzz::text(data, size), error);
    if (!doc) return 0;
    std::vector<std::string> problems;
    rt::SynthRecipe recipe = rt::SynthRecipe::fromJson(*doc, &problems);
    // A low rate keeps a minute-long recipe quick to render; the code paths are the same.
    rt::Synth::render(recipe, 4000);
    return 0;
}
