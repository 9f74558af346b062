/*
 * Tests the sound manager by running a real game, input system and audio system against small WAV
 * files and list files written for each test. A test shapes the folder if it needs to, calls
 * startSound(), sends messages with send() or sendName(), and runs frame() so that they are
 * delivered and acted on. It then reads back the channels and volumes. Some tests call the
 * manager's methods directly instead and need no frame. Three value tables cover the play volume,
 * the master volume steps and the order of stop and music requests.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "InputDoubles.h"
#include "audio/SoundC.h"
#include "audio/SoundManager.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "states/PauseState.h"
#include "states/SplashState.h"
#include "states/WaitState.h"

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before the caller goes on.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The game's folders in a temporary working directory: sound lists under Assets/, WAV files of two
// seconds (longer than any test runs) under Assets/SFX/ and Assets/Streams/; the ".ogg" footstep names
// hold WAV data, which the mixer recognises by content. The game, its input system (so the key
// listeners are delivered and owned) and the sound system run on SDL's dummy audio driver; frame() is
// one game tick.
class SoundWorld : public InputWorld {
protected:
    // The order matters: the relative paths below need the working directory to be the temporary
    // folder already, and the game starts last, with the driver chosen and the files in place.
    void SetUp() override {
        useAudioDriver("dummy");
        // The working directory belongs to the whole process, so it is remembered here and put
        // back in TearDown() for the tests that follow.
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(folder.file(""));
        std::filesystem::create_directories("Assets/SFX");
        std::filesystem::create_directories("Assets/Streams");
        for (const char* name : {"door.wav", "listed10.wav", "listed5.wav", "listed0.wav", "ding.wav"})
            writeWav(std::string("Assets/SFX/") + name, 2.0);
        for (const char* name :
             {"music.wav", "loud.wav", "footstepConcrete.ogg", "footstepWood.ogg", "wind.wav"})
            writeWav(std::string("Assets/Streams/") + name, 2.0);
        // A list is a run of name and number pairs split by whitespace, not one pair per line: the
        // second line holds two. The number is the volume in tenths, so "door.wav 8" loads at 0.8.
        // No file is written for gone.wav.
        writeText("Assets/sounds.txt",
                  "door.wav 8\nlisted10.wav 10 listed5.wav 5\nlisted0.wav 0\ngone.wav 5\n");
        writeText("Assets/streams.txt",
                  "music.wav 5\nloud.wav 9\nfootstepConcrete.ogg 6\nfootstepWood.ogg 6\n");
        // A second pair of lists, with names that the first pair does not hold, so the release
        // test can tell a reload from leftovers.
        writeText("Assets/other-sounds.txt", "ding.wav 4\n");
        writeText("Assets/other-streams.txt", "wind.wav 3\n");
        InputWorld::SetUp();
    }
    // The manager goes before the world it is registered in, and the working directory is restored
    // before the folder member is destroyed.
    void TearDown() override {
        sound.reset();
        InputWorld::TearDown();
        std::filesystem::current_path(previousDir);
    }

    // Made on demand so a test can shape the folder first.
    SoundManager& startSound() {
        sound = std::make_unique<SoundManager>();
        // Registered under the same name that send() uses as its target, so the test messages
        // reach this manager.
        sound->registerSystem(SystemNames::soundManager, world());
        sound->initialize();
        frame(); // delivers the key listeners to the input system
        return *sound;
    }

    // Sending alone shows no effect yet: the tests run frame() before they check. Arguments are
    // added in the order given, after the target. The test for an empty function lets a message
    // such as mute go without arguments; calling an empty std::function would throw.
    void send(const std::string& function, const std::function<void(Dispatch&)>& arguments = {}) {
        Dispatch message(function, "test");
        message.addTarget(SystemNames::soundManager);
        if (arguments) arguments(message);
        message.send();
    }
    void sendName(const std::string& function, const std::string& name) {
        send(function, [&](Dispatch& m) { m.addString(name); });
    }

    // An unknown name gives a default entry instead of a null pointer, so a missing sound shows up
    // as a failed expectation rather than a crash. Use sound->find() to check that a name is
    // absent. Needs startSound() first.
    const SoundEntry& entry(const std::string& name) {
        const SoundEntry* found = sound->find(name);
        static const SoundEntry none;
        return found ? *found : none;
    }

    TempFolder folder;
    std::filesystem::path previousDir;
    // Null until startSound() is called.
    std::unique_ptr<SoundManager> sound;
};

TEST_F(SoundWorld, LoadsBothListsSkippingFilesThatDoNotOpen) {
    startSound();
    ASSERT_TRUE(sound->audioSystem().isAudible());
    EXPECT_FLOAT_EQ(entry("door.wav").volume, 0.8f);
    EXPECT_TRUE(entry("door.wav").sound.inEffectsGroup());
    EXPECT_FLOAT_EQ(entry("music.wav").volume, 0.5f);
    EXPECT_TRUE(entry("music.wav").sound.isStream());
    EXPECT_EQ(sound->find("gone.wav"), nullptr) << "listed but missing: skipped";
    // Four of the five listed effects plus the four streams; gone.wav is the one left out.
    EXPECT_EQ(sound->sounds.size(), 8u);
    // The starting master volume, on which the volume key and menu tests below build.
    EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), 0.5f);
    EXPECT_EQ(sound->audioSystem().settings().channels, 24);
    EXPECT_EQ(sound->audioSystem().settings().maxAudibleEffects, 10);
}

TEST_F(SoundWorld, MissingListFilesLoadNothing) {
    std::filesystem::remove("Assets/sounds.txt");
    std::filesystem::remove("Assets/streams.txt");
    startSound();
    EXPECT_TRUE(sound->sounds.empty());
    sendName(SoundMessages::streamPlay, "music.wav"); // never loaded: plays nothing
    frame();
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 0);
}

// The requested volume is what the message carries; the expected one is what the channel reports
// after a frame.
struct PlayCase {
    const char* name;
    float requested;
    float expected;
};

class SoundPlayTable : public SoundWorld, public ::testing::WithParamInterface<PlayCase> {};

// A request of 0 means the listed volume. Otherwise requested times listed only decides whether
// the sound is heard: below 0.1 the channel gets 0, else the request itself. For listed5.wav at
// 0.3 the product is 0.15, so the channel gets 0.3 and not 0.15.
TEST_P(SoundPlayTable, SoundPlayPicksTheChannelVolume) {
    startSound();
    const PlayCase& row = GetParam();
    send(SoundMessages::soundPlay, [&](Dispatch& m) {
        m.addString(row.name);
        m.addFloat(row.requested);
    });
    frame();
    const AudioChannel& channel = entry(row.name).channel;
    // Holds for the silent rows too: a sound judged too quiet still plays, at volume 0.
    ASSERT_TRUE(channel.isPlaying());
    EXPECT_FLOAT_EQ(channel.volume(), row.expected);
}

// listedN.wav is listed at N tenths.
INSTANTIATE_TEST_SUITE_P(Volumes, SoundPlayTable,
                         ::testing::Values(PlayCase{"listed5.wav", 0.0f, 0.5f},   // 0: the listed volume
                                           PlayCase{"listed10.wav", 0.05f, 0.0f}, // 0.05 x 1 < 0.1: silent
                                           PlayCase{"listed5.wav", 0.3f, 0.3f},   // 0.15: as requested
                                           PlayCase{"listed10.wav", 0.1f, 0.1f},  // 0.1 is audible
                                           PlayCase{"listed0.wav", 0.8f, 0.0f})); // listed 0: the listed 0

// The fade starts from the listed 0.5 in the frame that delivers the message and adds 0.1 a frame:
// 0.5, 0.6, 0.7, then no more. Each step is also stored in the entry, so the raised volume
// outlasts the playback.
TEST_F(SoundWorld, PlayBGMFadesInToSevenTenthsAndKeepsIt) {
    startSound();
    sendName(SoundMessages::playBGM, "music.wav");
    std::vector<float> volumes;
    for (int i = 0; i < 5; ++i) {
        frame();
        volumes.push_back(entry("music.wav").channel.volume());
    }
    EXPECT_NEAR(volumes[0], 0.5f, 1e-5f);
    EXPECT_NEAR(volumes[1], 0.6f, 1e-5f);
    EXPECT_NEAR(volumes[2], 0.7f, 1e-5f);
    EXPECT_NEAR(volumes[4], 0.7f, 1e-5f) << "the fade stops";
    EXPECT_FALSE(sound->fadingIn);
    EXPECT_NEAR(entry("music.wav").volume, 0.7f, 1e-5f);

    sendName(SoundMessages::stop, "music.wav");
    frame();
    // A plain stream play rather than playBGM, so no new fade can be what brings the volume to
    // 0.7.
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    EXPECT_NEAR(entry("music.wav").channel.volume(), 0.7f, 1e-5f)
        << "a later play starts at the faded volume";
}

// loud.wav is listed at 9, so it starts at 0.9, already above the fade's 0.7. The fade must end
// without pulling it down; the second frame gives it the chance to do so.
TEST_F(SoundWorld, PlayBGMAboveTheTargetKeepsItsVolume) {
    startSound();
    sendName(SoundMessages::playBGM, "loud.wav");
    frame();
    frame();
    EXPECT_FALSE(sound->fadingIn);
    EXPECT_FLOAT_EQ(entry("loud.wav").channel.volume(), 0.9f);
}

// The name is in neither list, so there is no entry whose volume could reach the target. The
// fading flag must still clear within two frames.
TEST_F(SoundWorld, AFadeOfMusicThatDoesNotPlayEnds) {
    startSound();
    sendName(SoundMessages::playBGM, "never-listed.ogg");
    frame();
    frame();
    EXPECT_FALSE(sound->fadingIn);
}

// The second request finds the stream playing and adds no channel. A stop empties the entry's
// channel, and that is what allows a new start.
TEST_F(SoundWorld, StreamPlayTwiceStartsOnePlaybackAndAfterStopItStartsAgain) {
    startSound();
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 1);
    sendName(SoundMessages::stop, "music.wav");
    frame();
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 0);
    EXPECT_TRUE(entry("music.wav").channel.isEmpty());
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 1);
}

TEST_F(SoundWorld, AnEndedPlaybackStillCountsAsPlayingForStartStream) {
    startSound();
    sound->playSound("door.wav", 0.0f);
    // The playback ends without a stop through the sound system, as a one-shot effect does.
    const_cast<AudioChannel&>(entry("door.wav").channel).stop();
    // The count stays at 0 because the entry still holds its ended channel, and startStream takes
    // a channel that is set as playing. The cast above needs door.wav to be loaded, or it would
    // reach the const placeholder in entry().
    sound->startStream("door.wav");
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 0);
    sound->stopSound("door.wav"); // not playing: the stale channel stays
    EXPECT_FALSE(entry("door.wav").channel.isEmpty());
}

TEST_F(SoundWorld, PauseSetVolumeAndMute) {
    startSound();
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    send(SoundMessages::pause, [](Dispatch& m) {
        m.addString("music.wav");
        m.addBool(true);
    });
    frame();
    EXPECT_TRUE(entry("music.wav").channel.isPaused());
    send(SoundMessages::pause, [](Dispatch& m) {
        m.addString("music.wav");
        m.addBool(false);
    });
    // Sent before the same frame as the unpause, so one delivery has to carry out both.
    send(SoundMessages::setVolume, [](Dispatch& m) {
        m.addString("music.wav");
        m.addFloat(0.4f);
    });
    frame();
    EXPECT_FALSE(entry("music.wav").channel.isPaused());
    EXPECT_FLOAT_EQ(entry("music.wav").channel.volume(), 0.4f);

    // Mute has no arguments and flips the state, so the second one undoes the first. The manager's
    // flag and the audio system's master mute change together.
    send(SoundMessages::mute);
    frame();
    EXPECT_TRUE(sound->audioSystem().masterMuted());
    EXPECT_TRUE(sound->muted);
    send(SoundMessages::mute);
    frame();
    EXPECT_FALSE(sound->audioSystem().masterMuted());

    // Unlike a soundPlay request of 0, which means the listed volume, setting 0 on a playing sound
    // ends its playback.
    send(SoundMessages::setVolume, [](Dispatch& m) {
        m.addString("music.wav");
        m.addFloat(0.0f);
    });
    frame();
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 0) << "volume 0 stops";
}

// One step from a starting volume, up or down, and the value it must land on.
struct VolumeStep {
    float from;
    bool up;
    float to;
};

class MasterVolumeTable : public SoundWorld, public ::testing::WithParamInterface<VolumeStep> {};

// Steps past an end are cut off there: 0.96 + 0.1 gives 1.0 and 0.04 - 0.1 gives 0.0. No frame
// runs, so the step itself must hand the new value to the audio system.
TEST_P(MasterVolumeTable, StepsByATenthAndSnapsToTheEnds) {
    startSound();
    const VolumeStep& row = GetParam();
    // Only the manager's field is set here; the audio system learns of a value through the step
    // that follows.
    sound->masterVolume = row.from;
    row.up ? sound->volumeUp() : sound->volumeDown();
    EXPECT_FLOAT_EQ(sound->masterVolume, row.to);
    EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), row.to);
}

INSTANTIATE_TEST_SUITE_P(Steps, MasterVolumeTable,
                         ::testing::Values(VolumeStep{0.9f, true, 1.0f}, VolumeStep{0.1f, false, 0.0f},
                                           VolumeStep{0.5f, true, 0.6f}, VolumeStep{0.5f, false, 0.4f},
                                           VolumeStep{0.96f, true, 1.0f}, VolumeStep{0.04f, false, 0.0f}));

TEST_F(SoundWorld, TheVolumeKeysStepTheMasterAndStopAtTheEnds) {
    addPointer(); // the input system fires listeners only with a live pointer
    startSound();
    // Down and up both come before the frame, so one press counts as one step.
    auto press = [&](int key, int times) {
        for (int i = 0; i < times; ++i) {
            game->onKeyDown(key);
            game->onKeyUp(key);
            frame();
        }
    };
    // Five presses take 0.5 to 1.0; the other two must leave it there.
    press(SoundKeys::volumeUp, 7);
    EXPECT_FLOAT_EQ(sound->masterVolume, 1.0f);
    // Ten presses reach 0 and two are spare. The single press up afterwards must give 0.1 at once,
    // which shows that presses past the end are not saved up.
    press(SoundKeys::volumeDown, 12);
    EXPECT_FLOAT_EQ(sound->masterVolume, 0.0f);
    EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), 0.0f);
    press(SoundKeys::volumeUp, 1);
    EXPECT_NEAR(sound->masterVolume, 0.1f, 1e-6f);
}

TEST_F(SoundWorld, VolumeKeysDoNothingOnceTheSoundSystemIsGone) {
    addPointer();
    startSound();
    // The world still names the destroyed system, so the input system is run on its own here.
    sound.reset();
    game->onKeyDown(SoundKeys::volumeUp);
    input->update(); // the listener outlives its sound system and must not reach it
    // The listeners are still in the global list, so the key press above had something to fire.
    EXPECT_EQ(input->globalList().size(), 2u);
}

// The master volume while each state comes on top: a menu divides it by 3, a level restores it, every
// other state leaves it as it was.
TEST_F(SoundWorld, AMenuOnTopPlaysAtAThirdOfTheMasterVolume) {
    startSound();
    // One change to the state stack and the audio system's master volume expected after it.
    struct Row {
        const char* what;
        std::function<void()> change;
        float master;
    };
    // The stack owns the level once it is pushed. The lambdas capture this pointer by reference,
    // so the edit row reads the value that the level row stored, and the level must still be on
    // the stack by then.
    Level* level = nullptr;
    // The rows form one running sequence, each starting from the stack and volume the row before
    // left. That is why going back to pause stays at a third: the menu divided the volume, and
    // only the level beneath restores it.
    const Row rows[] = {
        {"splash", [&] { game->pushState(std::make_unique<SplashState>("", 2.0)); }, 0.5f},
        {"wait", [&] { game->pushState(std::make_unique<WaitState>(0.0f)); }, 0.5f},
        {"main menu", [&] { game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu)); }, 0.5f / 3},
        {"level",
         [&] {
             auto made = std::make_unique<Level>("room.lvl");
             level = made.get();
             game->pushState(std::move(made));
         },
         0.5f},
        {"pause", [&] { game->pushState(std::make_unique<PauseState>()); }, 0.5f},
        {"pause menu", [&] { game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu)); },
         0.5f / 3},
        {"back to pause", [&] { game->popState(); }, 0.5f / 3},
        {"back to level", [&] { game->popState(); }, 0.5f},
        {"edit", [&] { game->pushState(std::make_unique<EditState>(level)); }, 0.5f},
        {"menu over edit", [&] { game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu)); },
         0.5f / 3},
        {"back to edit", [&] { game->popState(); }, 0.5f / 3},
    };
    // The second frame guards against dividing again while the same menu stays on top, which would
    // turn 0.5 / 3 into 0.5 / 9.
    for (const Row& row : rows) {
        row.change();
        frame();
        EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), row.master) << row.what;
        frame(); // no change of state: nothing changes
        EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), row.master) << row.what;
    }
    // Menus change only the audio system's volume; the manager's own value is never divided.
    EXPECT_FLOAT_EQ(sound->masterVolume, 0.5f);
}

// The key steps the undivided value, 0.5 to 0.6, and the audio system gets a third of the result,
// 0.2. Stepping the divided value would give about 0.27.
TEST_F(SoundWorld, TheVolumeKeysInAMenuKeepTheThird) {
    addPointer();
    startSound();
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    frame();
    game->onKeyDown(SoundKeys::volumeUp);
    frame();
    EXPECT_FLOAT_EQ(sound->masterVolume, 0.6f);
    EXPECT_FLOAT_EQ(sound->audioSystem().masterVolume(), 0.6f / 3);
}

TEST_F(SoundWorld, ReleaseStopsEverythingAndReloadsTheNamedLists) {
    startSound();
    sendName(SoundMessages::streamPlay, "music.wav");
    frame();
    // A copy of the handle, taken because the entry is gone after the release; through it the test
    // can see that the sound itself was unloaded.
    AudioSound music = entry("music.wav").sound;
    // The message names the effects list and the streams list, without the Assets/ folder, and
    // then says whether to load them.
    send(SoundMessages::release, [](Dispatch& m) {
        m.addString("other-sounds.txt");
        m.addString("other-streams.txt");
        m.addBool(true);
    });
    frame();
    EXPECT_FALSE(music.isLoaded());
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 0);
    EXPECT_EQ(sound->find("music.wav"), nullptr);
    EXPECT_FLOAT_EQ(entry("ding.wav").volume, 0.4f);
    EXPECT_TRUE(entry("wind.wav").sound.isStream());
    EXPECT_EQ(sound->sounds.size(), 2u);

    // With false the names are ignored: both lists exist on disk, yet nothing is loaded.
    send(SoundMessages::release, [](Dispatch& m) {
        m.addString("sounds.txt");
        m.addString("streams.txt");
        m.addBool(false);
    });
    frame();
    EXPECT_TRUE(sound->sounds.empty());
}

// Concrete is the surface at the start. A surface's loop is the stream named footstep, then the
// surface, then .ogg, so the message carries just "Wood".
TEST_F(SoundWorld, FootstepsFollowTheSurface) {
    startSound();
    auto footstep = [&](bool on) { send(SoundMessages::footstep, [on](Dispatch& m) { m.addBool(on); }); };
    footstep(true);
    frame();
    EXPECT_TRUE(entry("footstepConcrete.ogg").channel.isPlaying());
    footstep(false);
    frame();
    EXPECT_FALSE(entry("footstepConcrete.ogg").channel.isPlaying());

    // The concrete loop is started again so that the change of surface has something to stop.
    footstep(true);
    frame();
    sendName(SoundMessages::changeStep, "Wood");
    frame();
    EXPECT_FALSE(entry("footstepConcrete.ogg").channel.isPlaying()) << "the old surface's loop stops";
    EXPECT_EQ(sound->footstepSurface, "Wood");
    // The test asks for footsteps again after the change, before it expects the wood loop to play.
    footstep(true);
    frame();
    EXPECT_TRUE(entry("footstepWood.ogg").channel.isPlaying());
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), 1);
}

// A change of the state stack stops the footstep loop after the delivery's messages: a "footstep" that
// a player sent just before it was paused arrives in the same delivery and must not keep the loop going.
TEST_F(SoundWorld, EveryStateChangeStopsTheFootstepsAfterTheDeliverysMessages) {
    startSound();
    auto footstep = [&] { send(SoundMessages::footstep, [](Dispatch& m) { m.addBool(true); }); };
    footstep();
    frame();
    ASSERT_TRUE(entry("footstepConcrete.ogg").channel.isPlaying());
    // Sent before the push, so this request and the state change meet in the next frame. If the
    // loop were stopped before the messages were handled, this one would start it again under the
    // menu.
    footstep();
    game->pushState(std::make_unique<MenuState>(LevelFiles::pauseMenu));
    frame();
    EXPECT_FALSE(entry("footstepConcrete.ogg").channel.isPlaying());
    frame();
    EXPECT_FALSE(entry("footstepConcrete.ogg").channel.isPlaying()) << "nothing starts it again";
    footstep();
    frame();
    EXPECT_TRUE(entry("footstepConcrete.ogg").channel.isPlaying()) << "a walking player starts it again";
}

// One delivery's "stop" and "playBGM", in the order they were sent (a level leaving the stack sends its
// "stop", the level after it its "playBGM"), with music.wav playing as the background music before.
struct MusicCase {
    const char* what;
    // Sent in this order before a single frame runs.
    std::vector<std::pair<const char*, const char*>> sent; // function, name
    bool musicPlays, loudPlays;
};
// GoogleTest finds this by argument lookup and prints the label instead of the struct's raw bytes.
void PrintTo(const MusicCase& row, std::ostream* out) {
    *out << row.what;
}

class MusicChangeTable : public SoundWorld, public ::testing::WithParamInterface<MusicCase> {};

// Whatever the sending order, stops come first. With playBGM loud.wav sent before stop music.wav,
// only loud.wav is left playing; with stop and playBGM both naming music.wav, it ends up playing.
// A playBGM with no stop also ends the music before it.
TEST_P(MusicChangeTable, StopsAreCarriedOutBeforeTheMusicStarts) {
    startSound();
    sendName(SoundMessages::playBGM, "music.wav");
    frame();
    ASSERT_TRUE(entry("music.wav").channel.isPlaying());
    const MusicCase& row = GetParam();
    SCOPED_TRACE(row.what);
    for (const auto& [function, name] : row.sent)
        sendName(function, name);
    frame();
    EXPECT_EQ(entry("music.wav").channel.isPlaying(), row.musicPlays);
    EXPECT_EQ(entry("loud.wav").channel.isPlaying(), row.loudPlays);
    // The count catches a playback that no entry points to any more, such as a second copy of
    // music.wav when it starts over.
    EXPECT_EQ(sound->audioSystem().playingChannelCount(), (row.musicPlays ? 1 : 0) + (row.loudPlays ? 1 : 0));
}

// The labels hold spaces and commas, which GoogleTest does not allow in test names, so the rows
// are named by index and the label appears through SCOPED_TRACE.
INSTANTIATE_TEST_SUITE_P(
    Orders, MusicChangeTable,
    ::testing::Values(
        MusicCase{"another music replaces it", {{SoundMessages::playBGM, "loud.wav"}}, false, true},
        MusicCase{"a level followed by another",
                  {{SoundMessages::stop, "music.wav"}, {SoundMessages::playBGM, "loud.wav"}},
                  false,
                  true},
        MusicCase{"the next level's music, then the old one's stop",
                  {{SoundMessages::playBGM, "loud.wav"}, {SoundMessages::stop, "music.wav"}},
                  false,
                  true},
        MusicCase{"a level followed by itself starts its music over",
                  {{SoundMessages::stop, "music.wav"}, {SoundMessages::playBGM, "music.wav"}},
                  true,
                  false},
        MusicCase{"back to the main menu", {{SoundMessages::stop, "music.wav"}}, false, false}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// Counts its turns, to show the sound system runs its components.
class CountingSoundC : public SoundC {
public:
    // Keeps the copy made for an entity of this same class, so the test can fetch it as
    // CountingSoundC and read its count.
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<CountingSoundC>(o);
    }
    void update() override { ++updates; }
    int updates = 0;
};

TEST_F(SoundWorld, SoundComponentsRunEveryFrameAsleepOrNot) {
    startSound();
    // Registered before the entity is made, so that its sound component is the counting one.
    registerType<CountingSoundC>(ComponentTypes::sound, SystemNames::soundManager);
    auto radio = makeEntity("radio", {ComponentTypes::sound});
    auto counting = radio->getComponent<CountingSoundC>(ComponentTypes::sound);
    frame();
    // Sleeping must not skip the turn: one frame awake and one asleep give 2.
    counting->sleep("paused");
    frame();
    EXPECT_EQ(counting->updates, 2);
    // After removal the next frame must leave the count at 2. The shared pointer held by the test
    // keeps the component alive to be read.
    sound->removeComponents("radio");
    frame();
    EXPECT_EQ(counting->updates, 2);
}

} // namespace
