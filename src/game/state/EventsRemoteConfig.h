#pragma once
// The tuning of the daily events ("events_config") as the rest of the game state reads it. Stand-in
// for the events section: it is neither registered nor fetched yet, so Current() always gives the
// defaults below; readers go through Current() so that they keep working once the section is
// registered.

namespace ph {

class EventsRemoteConfig {
public:
    // The player's MainLevel from which the daily events open.
    int number_of_levels_required_to_unlock_the_events = 1;
    // Seconds of events play between two interstitials (asked for between events levels).
    int events_interstitial_cd = 45;

    // The current events settings (the defaults).
    static const EventsRemoteConfig& Current() {
        static const EventsRemoteConfig defaults;
        return defaults;
    }
};

}  // namespace ph
