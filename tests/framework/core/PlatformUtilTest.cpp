/*
 * Checks two small helpers whose answers follow settings held by Application: the streaming assets
 * root and the reported network reachability. Those settings are shared by the process, so each
 * test sets them back at its end.
 */
#include "framework/core/PlatformUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/core/NetworkUtil.h"

namespace {

using engine::Application;
using engine::NetworkReachability;

TEST(PlatformUtilTest, StreamingAssetsPathJoinsTheRelativePath) {
    Application::SetStreamingAssetsPath("/opt/game/packaged");
    EXPECT_EQ(ph::PlatformUtil::GetSteamingAssetsPath("levels/1.json"), "/opt/game/packaged/levels/1.json");
    // An empty relative path gives the root itself, with no trailing slash.
    EXPECT_EQ(ph::PlatformUtil::GetSteamingAssetsPath(""), "/opt/game/packaged");
    Application::SetStreamingAssetsPath("");
}

TEST(NetworkUtilTest, FollowsTheReportedReachability) {
    const struct {
        NetworkReachability reachability;
        bool available;
    } cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    // Remembered so that the loop's last value does not leak into other tests.
    const NetworkReachability before = Application::internetReachability();
    for (const auto& c : cases) {
        Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(ph::NetworkUtil::IsNetAvaliable(), c.available);
        // IsNoNet must be the exact opposite of IsNetAvaliable in each state.
        EXPECT_EQ(ph::NetworkUtil::IsNoNet(), !c.available);
    }
    Application::SetInternetReachability(before);
}

}  // namespace
