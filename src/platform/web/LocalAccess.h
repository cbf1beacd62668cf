#pragma once
// What a page shown by the web engine may read of the local disk. Pages and
// movies are never given file:// access: they are served from a loopback
// origin of their own, http://<token>.localhost:<port>/, whose paths are the
// local paths and which serves only the files allowed here.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace web {

struct LocalAccess {
  QStringList folders;  // the regular files directly inside each (not below)
  QStringList files;    // single files
  QString webAddress;   // an http(s) address fetched by the program, served at "/?web"
};

// The program's own files beside it (the player movie, the games' folder,
// Ruffle's folder), trusted wherever their links lead, as distribution
// packages lay out shared data: each by its path beside the program, with
// the real path it was resolved to once.
struct ProgramFiles {
  QHash<QString, QByteArray> real;
};

// Resolves the entries of folder: a file itself, a folder's regular files
// (not below). Entries that are missing or not regular files are left out.
ProgramFiles resolveProgramFiles(const QString& folder, const QStringList& entries);

// The file a page's request for path opens, by its real path, or empty when
// access does not let the page read it. Only absolute paths without "." or
// ".." steps, of regular files, count, compared after resolving symbolic
// links, so a link planted in an allowed folder reaches nothing outside it.
// A program file is the exception: it is read by the real path it was
// resolved to, where access allows the folder (or the file) it is listed in.
// Paths are taken through their own bytes (shell::encodeName), so names that
// are not UTF-8 are allowed or refused as any other.
QByteArray localAccessFile(const LocalAccess& access, const QString& path,
                           const ProgramFiles& program = ProgramFiles());
bool localAccessAllows(const LocalAccess& access, const QString& path);

// A local path as the path of an address on an origin: the name's bytes
// percent-encoded, all but "/" and the unreserved characters, so that no URL
// parser reads "%", "#", "?", a space or a byte that is not UTF-8 otherwise.
QString originPath(const QString& localPath);

// The local path that the still-encoded path of a request names: each
// escape decoded once into the name's bytes; a "%" without two hex digits
// after it stands for itself, as browsers read it.
QString requestLocalPath(QByteArrayView encodedPath);

// Whether address is one the program fetches for a page (http or https).
bool isWebAddress(const QString& address);

// The address at which origin serves a local path, and the local path an
// address of origin names (empty for addresses of other origins).
QUrl originFileUrl(const QUrl& origin, const QString& path);
QString originLocalPath(const QUrl& origin, const QUrl& url);

// The place of the fetched web address on an origin.
QUrl originWebUrl(const QUrl& origin);

// A fresh origin: a random 128-bit token as the host's first label.
QUrl newOrigin(quint16 port);

}  // namespace web
