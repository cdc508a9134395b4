import os
import tempfile
import unittest

import layercheck


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        for rel, text in files.items():
            path = os.path.join(d.name, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as f:
                f.write(text)
        return d.name

    CLEAN = {
        'runtime/Window.cpp': '#include <SDL.h>\n#include <SDL_ttf.h>\n#include <cairo.h>\n#include <librsvg/rsvg.h>\n',
        'runtime/Window.h': '#pragma once\n#include <string>\n',
        'vorrel/physics/VorWorldCallbacks.h': '#include <box2d/box2d.h>\n',
        'vorrel/physics/VorBody.cpp': '#include "vorrel/physics/VorWorldCallbacks.h"\n#include "vorrel/physics/VorBridge.h"\n',
        'vorrel/physics/VorBridge.h': '#pragma once\n',
        'vorrel/VorG.cpp': '#include "runtime/Window.h"\n#include <nlohmann/json.hpp>\n',
        'game/main.cpp': '#include "vorrel/VorG.cpp"\n// #include <SDL.h> in a comment is no include\n',
    }

    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(layercheck.check(self.tree(self.CLEAN)), [])

    def test_planted_includes_are_found(self):
        cases = [
            ('game/Hero.cpp', '#include <box2d/box2d.h>\n', 'Box2D'),
            ('vorrel/VorSprite.cpp', '#include <box2d/b2_body.h>\n', 'Box2D'),
            ('game/Hero.cpp', '#include <SDL2/SDL.h>\n', 'SDL'),
            ('vorrel/debug/Console.cpp', '#include <SDL_ttf.h>\n', 'SDL_ttf'),
            ('game/Hero.cpp', '#include <cairo/cairo.h>\n', 'cairo'),
            ('game/Hero.h', '#  include <librsvg/rsvg.h>\n', 'librsvg'),
            ('game/Hero.cpp', '#include "vorrel/physics/VorWorldCallbacks.h"\n', 'Box2D'),
            ('game/Hero.cpp', '#include "vorrel/physics/VorBridge.h"\n', 'VorBridge.h'),
            ('vorrel/VorSprite.cpp', '#include "../vorrel/physics/VorWorldCallbacks.h"\n', 'Box2D'),
        ]
        for rel, text, lib in cases:
            with self.subTest(rel=rel, text=text):
                files = dict(self.CLEAN)
                files[rel] = files.get(rel, '') + text
                faults = layercheck.check(self.tree(files))
                self.assertEqual(len(faults), 1, faults)
                self.assertIn('src/' + rel, faults[0])
                self.assertIn(lib, faults[0])

    def test_a_header_that_breaks_a_layer_is_named_with_its_includer(self):
        files = dict(self.CLEAN)
        files['vorrel/VorLeak.h'] = '#include <box2d/box2d.h>\n'
        files['game/Hero.cpp'] = '#include "vorrel/VorLeak.h"\n'
        faults = layercheck.check(self.tree(files))
        self.assertEqual(len(faults), 2, faults)
        self.assertTrue(any('src/game/Hero.cpp' in f and 'vorrel/VorLeak.h -> box2d/box2d.h' in f for f in faults))

    def test_the_command_fails_on_a_fault(self):
        files = dict(self.CLEAN)
        files['game/Hero.cpp'] = '#include <box2d/box2d.h>\n'
        self.assertEqual(layercheck.main(['layercheck.py', self.tree(files)]), 1)
        self.assertEqual(layercheck.main(['layercheck.py', self.tree(self.CLEAN)]), 0)


if __name__ == '__main__':
    unittest.main()
