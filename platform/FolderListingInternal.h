// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What FolderListing.cpp shares with its two implementations
// (FolderListing_posix.cpp, FolderListing_qt.cpp); not for use outside
// platform/.

#include <QByteArray>
#include <QString>

namespace FolderListingInternal {

// Sets `errorText` (when given) and returns false.
bool fail(QString *errorText, const QString &text);
bool failWithErrno(QString *errorText, int error);
QString notRegularText();
QString symbolicLinkText();

// The writers of WriteFileBytesAt and ReplaceFileContents, called with one
// plain name and a valid offset.
bool writeBytesAt(const QString &folder, const QString &fileName, qint64 offset, const QByteArray &bytes,
                  QString *errorText);
bool replaceContents(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *errorText);

}  // namespace FolderListingInternal
