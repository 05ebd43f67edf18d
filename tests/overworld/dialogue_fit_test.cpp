/*
 * Collects the key of each text named while the screens of all layouts are shown, then plays every
 * page of those scenes, and of both dialogues of each NPC, through the hub's dialogue box. Text
 * that overflows the box is reported as a failure without stopping the run.
 */
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "runtime/stage.h"
#include "shell/game.h"

namespace vm {
namespace {

TEST(Dialogue, EveryPageAndNameFitsTheBox) {
    dev::GameSession session;
    std::set<std::string> keys;
    MapData::onTextNamed = [&](std::string_view key) { keys.emplace(key); };
    for (const auto& [map, layout] : layouts()) dev::showScreen(session, map);
    // The hook refers to the local set, so it is cleared before the assertion below, which may
    // leave the test early.
    MapData::onTextNamed = nullptr;
    ASSERT_FALSE(keys.empty());

    // Each page is put in the mouth of a stand-in, so that no quest moves on.
    NPC reader = NPCs::walker;
    // The name is set along with the pages because a speaker's name can overflow too; story scenes
    // pass an empty one.
    const auto show = [&](const Pages& pages, const std::string& name) {
        reader.name = name;
        for (const Page& page : pages) {
            reader.dialogue = {page, page};
            stage().run([&] {
                MapText& box = Game::maps->hub.dialogue();
                box.talkTo(reader);
                box.moreText();  // ends the typing
            });
            for (const std::string& text : session.overflowingTexts()) ADD_FAILURE() << text;
        }
    };
    for (const std::string& key : keys) show(storyScene(key).pages, "");
    for (const NPC* npc : NPCs::all()) {
        show(npc->dialogue, npc->name);
        show(npc->dialogue2, npc->name);
    }
}

}  // namespace
}  // namespace vm
