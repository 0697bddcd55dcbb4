#pragma once
// Facts about the running application: its folders, network reachability, focus and pause state.

#include <filesystem>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // The persistent data folder (made by SetPersistentDataPath).
    static std::string persistentDataPath();
    // Sets and opens the persistent data folder: makes it when missing, for its user only (0700,
    // its missing parents too), and removes the temporary files that killed writers left in it
    // (AtomicFile::RemoveStaleTemporaries). Returns false (and logs) when it cannot be made.
    static bool SetPersistentDataPath(const std::filesystem::path& path);
    // The default persistent folder: $XDG_DATA_HOME/picture-hunt, else ~/.local/share/picture-hunt.
    static std::filesystem::path DefaultPersistentDataPath();

    // The read-only folder of files shipped with the app (content/packaged by default).
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(const std::filesystem::path& path);
    // The resources folder (content/resources by default).
    static std::string resourcesPath();
    static void SetResourcesPath(const std::filesystem::path& path);
    // The content folder that holds the two above; defaults to the source tree's content/.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(const std::filesystem::path& path);

    // What the device reports of its network. Tests switch it.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static bool isFocused();
    static bool isPaused();
    static bool isQuitting();

    // The app's own version string ("0.1.0", the project's version).
    static std::string version();

    // Asks the frame loop to end the run: the loop that runs (windowed or headless) stops after the
    // frame in which it was asked, and the run ends as any finished run does (exit code 0). Safe
    // from any thread; asking again changes nothing.
    static void Quit();
    // Whether Quit() was called since the run began (or since the last ClearQuitRequest).
    static bool quitRequested();
    // Forgets a quit request; the app calls it when a run begins.
    static void ClearQuitRequest();

    // "Android", "Linux", ... The platform the engine reports.
    static std::string platformName();
};

}  // namespace engine
