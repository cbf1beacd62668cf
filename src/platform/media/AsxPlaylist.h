#pragma once
// ASX playlists (.asx, .wax, .wvx): the XML files that list the media of one
// show. Element and attribute names are matched in any case, since such
// files are often written by hand.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace media::detail {

// The first reference (REF HREF) of each ENTRY, in order. Relative
// references are resolved against the playlist's folder ("\" counts as a
// separator in them); addresses with a scheme are kept as written, a
// "file:" URL becomes its path. Empty when the playlist lists nothing, or
// when an entry names the playlist itself. What the XML reader read before
// an error in the text counts; nothing after it.
QStringList asxEntries(const QByteArray& xml, const QString& playlistPath);

}  // namespace media::detail
