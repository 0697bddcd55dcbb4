// The vendor SDK stand-ins live in the folders beside this file.
namespace sdk {
const char* LibraryName() { return "sdk"; }
}  // namespace sdk
