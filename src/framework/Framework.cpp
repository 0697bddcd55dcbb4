// The game's own code: framework/, game/, play/, screens/ and services/.
namespace ph {
const char* LibraryName() { return "game"; }
}  // namespace ph
