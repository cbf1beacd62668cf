/*
 * Weighs a leaving position against the length; values that cannot be judged mean Forget.
 */
#include "playback/ResumeRules.h"

#include <cmath>

namespace playback {

ResumeDecision resumeOnLeave(double position, double length, bool isAudio, bool reachedEnd) {
  if (reachedEnd || !std::isfinite(position) || !std::isfinite(length) || length <= 0)
    return ResumeDecision::Forget;
  if (isAudio && length <= kResumeMinAudioSeconds) return ResumeDecision::Forget;
  const bool started = position >= kResumeMinSeconds;
  // Of 1200 seconds the last 60 are cut off, so 1140 is the latest place kept.
  const bool beforeEnd = length - position >= length * kResumeEndShare;
  return started && beforeEnd ? ResumeDecision::Keep : ResumeDecision::Forget;
}

}  // namespace playback
