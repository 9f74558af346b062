/*
 * Holds key code 65 in the garden level and prints, every ten frames, how the camera's distance to
 * the key goes with the key's opacity and solidity. It sets no expectations on those figures,
 * which are there to be read. The level is opened first, since the components come from its
 * entities.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "LevelPlay.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"
class DebugGarden : public LevelPlay {};
TEST_F(DebugGarden, Print) {
    playLevel(Chain::fadingKey.file);
    auto key = entity(WellKnown::key);
    auto cam = entity(WellKnown::camera);
    auto kt = key->getComponent<TransformC>(ComponentTypes::transform);
    auto ct = cam->getComponent<TransformC>(ComponentTypes::transform);
    auto show = [&](const char* what) {
        // Clearing w keeps it from adding anything to the length.
        Point d = ct->position - kt->position; d.w = 0;
        std::printf("%s px %.2f cam %.2f %.2f %.2f d %.3f op %.2f solid %d keys %d\n", what, playerPosition().x, ct->position.x, ct->position.y, ct->position.z, d.length(),
                    key->getComponent<SpriteC>(ComponentTypes::sprite)->opacity, key->getComponent<PhysicsC>(ComponentTypes::physics)->collidable, keysCarried());
    };
    show("start");
    game->onKeyDown(65);
    for (int i = 0; i < 40; ++i) { frames(10); show("walk"); }
    game->onKeyUp(65);
    for (int i = 0; i < 10; ++i) { frames(10); show("rest"); }
}
