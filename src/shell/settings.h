#pragma once
// Build settings: advertising credentials and store links. They come from the CMake cache
// (TT_ANDROID_APP_ID and friends) and are empty unless the release build sets them; none is
// ever written into the sources or the log.
namespace tt::settings {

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

inline constexpr const char* kAndroidAppId = TT_ANDROID_APP_ID;
inline constexpr const char* kAndroidAppSignature = TT_ANDROID_APP_SIGNATURE;
inline constexpr const char* kIosAppId = TT_IOS_APP_ID;
inline constexpr const char* kIosAppSignature = TT_IOS_APP_SIGNATURE;
inline constexpr const char* kRateUrl = TT_RATE_URL;          // this game's review page
inline constexpr const char* kDownloadUrl = TT_DOWNLOAD_URL;  // our other game's store page

}  // namespace tt::settings
