#pragma once

namespace vx {

// What kind of failure ended a download: a player is told which.
enum class DownloadFailure {
    None,
    Unreachable, // no connection to the server (not found, refused, closed, proxy)
    TimedOut,    // nothing more arrived, or not all of it in time
    Refused,     // the server's answer is not the file (status, size, redirect, certificate)
    LocalFile,   // the file could not be kept here
    Cancelled,   // the user stopped it
};

} // namespace vx
