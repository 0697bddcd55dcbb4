// The game's own code: framework/, game/, play/, screens/ and services/.
namespace ph {
const char* const kGameLibrary = "game";
}
