#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The game's command line. Unknown flags and values that cannot be meant (empty names, numbers
// that are not finite or do not fit) are an error, so a typo never starts a game the player did
// not ask for, nor a run that never ends.
struct CommandLine {
    // The longest --minutes: about two years of game time, far beyond any real run.
    static constexpr long MAX_MINUTES = 1000000;
    // The largest --size on either side, beyond any phone's screen.
    static constexpr int MAX_SIDE = 8192;
    // The scenes --bonus plays, for looking at them without building up to them.
    static constexpr const char* BONUS_SCENES[] = {"cat", "chest", "portal", "character", "speed", "hold", "boosts", "challenge", "smallchest"};

    std::string resources;        // resource folder; empty means the build's own
    bool headless = false;        // null renderer and silent audio, no window
    std::optional<long> frames;   // stop after this many frames
    std::optional<double> minutes; // stop after this much game time
    bool showcase = false;        // the engine showcase instead of the game
    std::string screenshot;       // write a PNG of the last frame here
    bool autoplay = false;        // a scripted player queues, upgrades and holds
    std::optional<int> floors;    // stop once this many floors are built
    std::optional<int> blocksPerClick; // blocks per build step (the boosts multiply it)
    std::optional<unsigned> seed; // fixed random seed
    std::string dataDir;          // folder of the save and preferences; empty means the usual one
    std::string timeServer;       // https:// address of the time server; empty uses the system clock
    std::optional<double> clockOffset; // seconds added to the embedded clock (to try time away)
    std::string server;           // https:// address of the game's server; empty: local services only
    std::string serverCa;         // certificate file to trust for that server (its self-signed one)
    std::string cloudDir;         // folder of the cloud copy without a server; empty: one in the data folder
    std::string script;           // a file of player actions to play into the game
    std::string bonus;            // a bonus scene to play as soon as the building stands (see BONUS_SCENES)
    int width = 540;              // the screen: the window's size, or the headless screen's
    int height = 960;
    bool help = false;

    // Parses argv; returns an error message naming the bad argument, or nothing.
    std::optional<std::string> Parse(const std::vector<std::string>& args);
    // Checks the files the arguments name before a run starts: the resource folder and the script
    // must exist and the screenshot's folder too. Returns an error message naming the path and why, or nothing.
    std::optional<std::string> CheckPaths() const;
    static std::string Usage();
};

}  // namespace app
