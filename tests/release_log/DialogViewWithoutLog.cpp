// The dialog compiled the way a release build compiles it: without ENABLE_LOG. This program links
// this copy in place of the library's, so its tests run the dialog as a release build ships it.
#undef ENABLE_LOG
#include "framework/views/DialogView.cpp"
