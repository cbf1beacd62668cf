#pragma once
// Test media the players take: MIDI files written byte by byte, ASX
// playlists, and one file of every listed kind made by ffmpeg.

#include <QByteArray>
#include <QList>
#include <QString>

namespace mediatest {

// A Standard MIDI File of the given track bodies (MTrk chunks), format 1.
QByteArray smfOf(const QList<QByteArray>& tracks, int division = 480);

// A format-1 Standard MIDI File: a tempo track and a track of `beats`
// quarter notes at 120 beats a minute (so beats / 2 seconds). Wrapped in a
// RIFF "RMID" container when `riff`.
QByteArray midiFile(int beats, bool riff = false);

// An ASX playlist with one ENTRY and REF per address, its element names in
// the given case.
QByteArray asxFile(const QStringList& refs, bool upperCase = false);

struct CorpusFile {
  QString extension;  // ".wav"
  QString path;
};

// One second (about) of media under every extension the player is given
// from the media mask and today's formats, in `dir`; MIDI and ASX included.
// Returns nothing when ffmpeg failed.
QList<CorpusFile> makeCorpus(const QString& dir);

}  // namespace mediatest
