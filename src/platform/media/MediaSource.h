#pragma once
// What mpv is given for the control's URL: one address, or the entries of
// one media item (an ASX playlist's references), with the options of the
// first, and whether the item may reach the network.

#include <QByteArray>
#include <QList>
#include <QString>

namespace media::detail {

struct LoadPlan {
  QList<QByteArray> entries;  // mpv's playlist for the item, in order
  QByteArray options;         // loadfile options of the first entry ("start=#3,end=#4")
  // Addresses the user gave (a typed address, an ASX or a .m3u/.pls opened by
  // that name) may lead to the network; any other local file only to local
  // files, whatever playlist it turns out to hold.
  bool network = false;
  bool failed = false;  // nothing to play: a media error
};

LoadPlan planLoad(const QString& url);

// "scheme://..." with a scheme of two or more characters, other than
// "file:"; matched in any case.
bool isNetworkAddress(const QString& address);

// The extension of the file name (from its last "."), lower-cased A to Z.
QString extensionOf(const QString& path);

}  // namespace media::detail
