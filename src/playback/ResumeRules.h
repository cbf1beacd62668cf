#pragma once
// When the place a file was left at is kept, so that it opens there again.

namespace playback {

// Kept only from this far into a file...
constexpr double kResumeMinSeconds = 60.0;
// ...up to this share of its length before its end.
constexpr double kResumeEndShare = 0.05;
// Audio is kept only when longer than this (ten minutes): a song always
// starts at its start.
constexpr double kResumeMinAudioSeconds = 600.0;

enum class ResumeDecision { Keep, Forget };

// What becomes of a file's place when it is stopped, changed or closed at
// `position` seconds of `length`: kept when the position lies between
// kResumeMinSeconds from its start and kResumeEndShare of its length from
// its end, both included; forgotten when it was played to its end
// (`reachedEnd`), left outside that window, is audio of at most
// kResumeMinAudioSeconds, or has no known length.
ResumeDecision resumeOnLeave(double position, double length, bool isAudio, bool reachedEnd);

}  // namespace playback
