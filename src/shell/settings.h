#pragma once
// Build settings: advertising credentials and store links. They come from the CMake cache
// (TT_ANDROID_APP_ID and friends) and are empty unless the release build sets them; none is
// ever written into the sources or the log. The values are compiled into settings.cpp only, so
// the story's rate button reads the same address as the menu's.
namespace tt {
class Clip;
}

namespace tt::settings {

extern const char* const kAndroidAppId;
extern const char* const kAndroidAppSignature;
extern const char* const kIosAppId;
extern const char* const kIosAppSignature;
extern const char* const kRateUrl;      // this game's review page
extern const char* const kDownloadUrl;  // our other game's store page
extern const bool kParentGate;          // store pages open only past the grown-ups' gate (TT_PARENT_GATE)

// Opens a store page from a button: past the grown-ups' gate when it is built in (the gate shows
// even in a build without the address; passed, it opens nothing then), else at once. A build without
// that address opens nothing.
void openLink(Clip& from, const char* url);

}  // namespace tt::settings
