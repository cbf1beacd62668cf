#pragma once
// mpv's track-list read into the player's tracks, and the names a menu shows
// for them. Pure functions of mpv's entries (as QVariant maps), so that the
// naming rules are tested without a player.

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/media/WindowsMediaPlayer.h"

namespace media::detail {

struct TrackList {
  QList<Track> audio;
  QList<Track> subtitles;
  bool hasVideo = false;  // a video track that is neither cover art nor a still image
  bool operator==(const TrackList&) const = default;
};

// mpv's track-list (a list of maps with "id", "type", "lang", "title",
// "codec", "forced", "external", "external-filename", "selected", ...).
TrackList parseTrackList(const QVariantList& entries);

// The English name of a language code as files tag it: ISO 639-1 ("en"),
// 639-2/B or /T ("ger", "deu"), with or without a region ("pt-BR"). An
// unknown code is shown as it is; "und" (undetermined) and an empty code
// give an empty name.
QString languageName(const QString& code);

// A track's name in a menu:
//   subtitles: "English", "English (Signs)" (a title that is more than the
//     language), "German (Forced)", "Commentary" (a title only), "Track 3"
//     (neither); a file of its own: "film.srt", "film.srt (English)".
//   audio: "English", "German - Commentary", "Commentary", "Track 2" (or for
//     a file of its own its file name in the title's place), then the codec
//     and channel count in brackets: "English (AAC, 2 ch)",
//     "German - Commentary (AC3, 6 ch)".
QString trackName(const QVariantMap& entry);

}  // namespace media::detail
