// Shared helpers of the test programs.
namespace test_support {
const char* const kName = "test_support";
}
