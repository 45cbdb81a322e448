/*
 * Turns one advertising event into one line of log text. The event's kind is compared in turn with
 * the known names, and the matching branch builds the text from the location and, where it has
 * one, the error, reward or status. The shell logs the result only when it is not empty, so an
 * unknown kind passes silently.
 */
#pragma once
// The log line for each event of the advertising service.
#include <string>

#include "platform/services.h"

namespace tt {

// "" for a kind the shell does not know (nothing is logged then).
inline std::string advertLine(const std::string& service, const AdvertEvent& e) {
  // These are references into the event, not copies; they are used only within this call, while
  // the event is alive.
  const std::string& L = e.location;
  const std::string& E = e.error;
  const std::string& k = e.kind;
  std::string rest;
  // Kinds are matched exactly, including case, so a new kind needs its own branch before it shows
  // in the log.
  if (k == "interstitialFailed") rest = "on Interstitial failed to load " + L + " for reason " + E;
  else if (k == "interstitialClicked") rest = "on Interstitial clicked: " + L;
  else if (k == "interstitialClosed") rest = "on Interstitial closed: " + L;
  else if (k == "interstitialDismissed") rest = "on Interstitial dismissed: " + L;
  else if (k == "interstitialCached") rest = "on Interstitial cached: " + L;
  else if (k == "interstitialShown") rest = "on Interstitial showed: " + L;
  else if (k == "moreAppsFailed") rest = "on More Apps failed to load " + L + " for reason " + E;
  else if (k == "moreAppsClicked") rest = "on More Apps clicked: " + L;
  else if (k == "moreAppsClosed") rest = "on More Apps closed: " + L;
  else if (k == "moreAppsDismissed") rest = "on More Apps dismissed: " + L;
  else if (k == "moreAppsCached") rest = "on More Apps cached: " + L;
  else if (k == "moreAppsShown") rest = "on More Apps showed: " + L;
  else if (k == "clickFailed") rest = "on click failed to record " + L + " for reason " + E;
  else if (k == "rewardedVideoFailed") rest = "on Rewarded Video failed to load " + L + " for reason " + E;
  else if (k == "rewardedVideoClicked") rest = "on Rewarded Video clicked: " + L;
  else if (k == "rewardedVideoClosed") rest = "on Rewarded Video closed: " + L;
  else if (k == "rewardedVideoCompleted") rest = "on Rewarded Video completed " + L + " for reward " + std::to_string(e.reward);
  else if (k == "rewardedVideoCached") rest = "on Rewarded Video cached: " + L;
  else if (k == "rewardedVideoDismissed") rest = "on Rewarded Video dismissed: " + L;
  else if (k == "rewardedVideoShown") rest = "on Rewarded Video showed: " + L;
  else if (k == "storeSheetCompleted") rest = "did complete iOS app store sheet flow";
  else if (k == "willDisplayVideo") rest = "will display video";
  else if (k == "inPlayCached") rest = "on InPlay cached: " + L;
  else if (k == "inPlayFailed") rest = "on InPlay failed to load " + L + " for reason " + E;
  else if (k == "initialized") rest = std::string("did initialize. status: ") + (e.status ? "true" : "false");
  else return "";
  // Reached only after a branch has matched, so the prefix never stands alone. For a service named
  // "Ads", kind "interstitialCached" and location "Default" give "Ads: on Interstitial cached:
  // Default".
  return service + ": " + rest;
}

}  // namespace tt
