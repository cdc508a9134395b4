#pragma once
// Counts the sparks of a kind as the world's effect groups show them.
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"

#include <string>
#include <utility>
#include <vector>

// Counts the sparks of a kind ("" for any) as they are made: a spark is new when it was not
// alive in the last look or started its animation again.
struct SparkCount {
    explicit SparkCount(std::string kind) : kind(std::move(kind)) {}
    void look(Universe& world) {
        std::vector<std::pair<EffectSpark*, double>> now;
        for (VorGroup* g : {&world.effectsGroup, &world.frontEffectsGroup, &world.bgEffects})
            for (VorObject* o : g->members)
                if (auto* s = dynamic_cast<EffectSpark*>(o);
                    s && s->exists && (kind.empty() || s->currentAnimationName() == kind)) {
                    bool known = false;
                    for (auto& [was, frame] : seen)
                        known = known || (was == s && frame <= s->currentFrame);
                    born += !known;
                    now.emplace_back(s, s->currentFrame);
                }
        seen = now;
    }
    std::string kind;
    std::vector<std::pair<EffectSpark*, double>> seen;
    int born = 0;
};
