#pragma once
// A route for the automated player: the level and respawn point it starts at and the steps
// it plays in order. The text form (docs/autoplay.md) is one step a line, words separated by
// spaces, '#' to the end of the line a comment:
//
//   level level1 respawn1    the level and the respawn point to start at (first line)
//   layout FILE RESPAWN      instead of level: plays the layout FILE (relative to the route's
//                            folder) as a level of its own, a test road, from RESPAWN
//   point NAME               a way point: reached when the steps before it are done
//   walk X                   walks to x = X (jumping over what stops him)
//   step X                   taps the walking keys until he stands within 3 px of x = X
//   jump [X]                 jumps (towards X while in the air) and waits for the landing
//   use                      stops, then presses the use key
//   reload | switch | aidkit presses that control key
//   clear                    fights until no creature is in sight
//   boss X0 X1               fights the level's boss until it has fallen, going after it while
//                            nothing is in his range, within x0..x1
//   lose                     gives the fight up until a creature kills him; he comes back
//   waitx X                  waits (firing at creatures) until the hero is at x = X
//   waity Y                  waits (firing at creatures) until the hero is at y = Y (a lift)
//   waitexit [S]             waits for the level to complete (S seconds of play at most)
//   waitscene [S]            waits (firing at creatures) until a scene has begun and ended (S seconds
//                            of play at most): what a character's work or a timer starts
//   board                    walks to the door of the nearest vehicle and gets in with the use key
//   drive X                  drives the vehicle he is in to x = X and brakes there (reversing
//                            when stuck, keeping it upright)
//   leave                    brings the vehicle to a stop and gets out with the use key
//
// Every step waits on the hero's state, never on a frame count; each has a frame budget
// (MAX_STEP_FRAMES) after which the run stops there.
#include <string>
#include <vector>

struct RouteStep {
    std::string verb;
    std::string name; // point's name
    double x = 0; // walk's, step's, jump's and waitx's x; waity's y; waitexit's and waitscene's seconds
    double x2 = 0; // boss's x1
    bool hasX = false;
    int line = 0;
};

struct Route {
    std::string level = "level1";
    std::string respawn = "respawn1";
    std::string layout; // a layout file played as a level of its own ("" for a level of the game)
    std::vector<RouteStep> steps;

    // Throws std::runtime_error with the line number for an unknown verb or a missing number.
    // A relative layout path is taken from dir.
    static Route parse(const std::string& text, const std::string& dir = "");
    static Route load(const std::string& path);
};
