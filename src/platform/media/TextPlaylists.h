#pragma once
// Text playlists (.m3u, .m3u8, .pls) opened from the desktop or the command
// line: their entries become the file list's list. Such a list is a local
// file, so it never leads to the network: addresses are left out.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace media {

// True for a name ending in .m3u, .m3u8 or .pls (any case).
bool isTextPlaylist(const QString& path);

// The entries in order, each a clean absolute path: relative ones resolved
// against the list's folder ("\" counts as a separator), "file:" URLs as
// their paths; network addresses, comments (#...) and blank lines left out.
QStringList m3uEntries(const QByteArray& text, const QString& listPath);
// The FileN= entries of a .pls, by their number N, resolved as above.
QStringList plsEntries(const QByteArray& text, const QString& listPath);

// Reads a list that is a regular file (up to 1 MB) and gives the entries
// that are existing files, in order; missing ones, folders, other playlists
// and the list itself are passed over.
QStringList readLocalPlaylist(const QString& path);

}  // namespace media
