#pragma once
// The ad mediation SDK's audio switch: muted, the ads it shows play without sound. Until the ad
// network stand-in exists this only records what the game asked for. Main thread only.

namespace sdk::ads {

// Mutes (true) or unmutes the ads' audio.
void SetMuted(bool muted);
// The latest state asked for; false before any call.
bool IsMuted();
// How many times SetMuted was called (tells "never told" from "told false").
int SetMutedCount();
// Back to the state of a fresh process (tests).
void ResetForTests();

}  // namespace sdk::ads
