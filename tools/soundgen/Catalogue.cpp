#include "Catalogue.h"

#include "Ambience.h"
#include "Effects.h"
#include "Music.h"
#include "Score.h"

#include <fstream>
#include <future>
#include <system_error>

namespace soundgen {

namespace {

Sound effect(const char* name, int volume, Samples (*make)()) {
    return {name, Folder::effects, volume, Encoding::wav16, [make] { return mono(effectRate, make()); }};
}

Sound music(const char* name, Stereo (*make)()) {
    // Music is listed below the 0.7 that the game's background-music fade rises to, so a level's
    // piece eases in over its first frames and then plays at 0.7.
    return {name, Folder::streams, 5, Encoding::vorbis, [make] { return stereo(musicRate, make()); }};
}

std::filesystem::path folderOf(const std::filesystem::path& dataDir, Folder folder) {
    return dataDir / "Assets" / (folder == Folder::effects ? "SFX" : "Streams");
}

std::string writeList(const std::filesystem::path& path, Folder folder) {
    std::ofstream list(path, std::ios::binary | std::ios::trunc);
    for (const Sound& sound : catalogue())
        if (sound.folder == folder) list << sound.name << ' ' << sound.volume << '\n';
    list.close();
    return list ? "" : path.string() + ": could not write the list";
}

} // namespace

const std::vector<Sound>& catalogue() {
    static const std::vector<Sound> sounds = {
        // Several of these play at once when a sprite of several quads shifts, so it sits low.
        effect("telescopeShift.wav", 5, telescopeShift),
        effect("takeOutTelescope.wav", 7, takeOutTelescope),
        effect("putAwayTelescope.wav", 7, putAwayTelescope),
        effect("doorOpen.wav", 8, doorOpen),
        effect("doorLocked.wav", 7, doorLocked),
        effect("doorUnlock.wav", 8, doorUnlock),
        effect("elevatorDoor.wav", 8, elevatorDoor),
        effect("keyPickup.wav", 8, keyPickup),
        effect("telescopePickup.wav", 8, telescopePickup),
        effect("elevatorDoorOpen.wav", 8, elevatorDoorOpen),
        effect("elevatorDoorClose.wav", 8, elevatorDoorClose),
        // Clocks ask for 1 / distance; listed at 10 a tick is heard out to a distance of 10.
        effect("clockTick.wav", 10, clockTick),
        effect("buttonOver.wav", 5, buttonOver),
        effect("buttonClick.wav", 7, buttonClick),
        // A running conveyer sends "streamPlay" once, then "soundPlay" with 2.5 / distance every
        // frame. It is an effect only (a stream entry would be played again every frame, and each
        // play of a stream starts another endless loop). "streamPlay" then plays one grain, each
        // "soundPlay" another, and "stop" has at most one grain's length left to ring. Listed at 10,
        // it is heard out to a distance of 25.
        effect("conveyer.wav", 10, conveyer),

        {"footstepConcrete.ogg", Folder::streams, 6, Encoding::vorbis,
         [] { return mono(footstepRate, footstepConcrete()); }},
        {"office.wav", Folder::streams, 5, Encoding::wav16, [] { return mono(officeRate, office()); }},

        music("outdoors.ogg", outdoors),
        music("lantern.ogg", lantern),
        music("clouds.ogg", clouds),
        music("juniper.ogg", juniper),
        music("lament.ogg", lament),
        music("hours.ogg", hours),
        music("radio.ogg", radio),
    };
    return sounds;
}

std::vector<std::string> writeAll(const std::filesystem::path& dataDir) {
    std::vector<std::string> problems;
    for (Folder folder : {Folder::effects, Folder::streams}) {
        std::error_code error;
        std::filesystem::create_directories(folderOf(dataDir, folder), error);
        if (error) problems.push_back(folderOf(dataDir, folder).string() + ": " + error.message());
    }
    if (!problems.empty()) return problems;

    // Every sound owns its noise source, so making them side by side gives the same samples as
    // making them one after another.
    std::vector<std::future<std::string>> pending;
    for (const Sound& sound : catalogue()) {
        pending.push_back(std::async(std::launch::async, [&dataDir, &sound] {
            return writeAudio(folderOf(dataDir, sound.folder) / sound.name, sound.make(), sound.encoding);
        }));
    }
    for (auto& result : pending) {
        std::string problem;
        try {
            problem = result.get();
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
        if (!problem.empty()) problems.push_back(problem);
    }

    for (const auto& [file, folder] :
         {std::pair{"sounds.txt", Folder::effects}, std::pair{"streams.txt", Folder::streams}}) {
        const std::string problem = writeList(dataDir / "Assets" / file, folder);
        if (!problem.empty()) problems.push_back(problem);
    }
    return problems;
}

} // namespace soundgen
