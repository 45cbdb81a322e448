// The build settings' values, from the CMake cache (empty in a build that sets none).
#include "settings.h"

#include "gate.h"
#include "platform/engine.h"

#ifndef TT_ANDROID_APP_ID
#define TT_ANDROID_APP_ID ""
#endif
#ifndef TT_ANDROID_APP_SIGNATURE
#define TT_ANDROID_APP_SIGNATURE ""
#endif
#ifndef TT_IOS_APP_ID
#define TT_IOS_APP_ID ""
#endif
#ifndef TT_IOS_APP_SIGNATURE
#define TT_IOS_APP_SIGNATURE ""
#endif
#ifndef TT_RATE_URL
#define TT_RATE_URL ""
#endif
#ifndef TT_DOWNLOAD_URL
#define TT_DOWNLOAD_URL ""
#endif
#ifndef TT_PARENT_GATE
// The gate is on by default: a build has to define this as 0 to get links that open at once.
#define TT_PARENT_GATE 1
#endif

namespace tt::settings {

const char* const kAndroidAppId = TT_ANDROID_APP_ID;
const char* const kAndroidAppSignature = TT_ANDROID_APP_SIGNATURE;
const char* const kIosAppId = TT_IOS_APP_ID;
const char* const kIosAppSignature = TT_IOS_APP_SIGNATURE;
const char* const kRateUrl = TT_RATE_URL;
const char* const kDownloadUrl = TT_DOWNLOAD_URL;
// The number becomes a bool here, so any nonzero value turns the gate on.
const bool kParentGate = TT_PARENT_GATE;

}  // namespace tt::settings

namespace tt::settings {
void openLink(Clip& from, const char* url) {
  // A null url becomes an empty string, because ask takes a std::string and one cannot be built
  // from null. The gate itself tests for an empty address after the last die.
  if (kParentGate) return gate::ask(from, url ? url : "");
  if (from.engine().app && url && *url) from.engine().app->openLink(url);
}
}  // namespace tt::settings
