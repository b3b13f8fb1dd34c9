// SPDX-License-Identifier: GPL-3.0-or-later
// Writes fake BR cards and songs with the bytes of CardLayout, for
// scripts/make-sample-data and scripts/bench:
//
//   make-fixture card <root> [--label LABEL]
//       <root>/ROLAND/BR0 and its disk information file (label BOSS_BR-800
//       unless given).
//   make-fixture song <folder> <model text> <song name> [--info-file NAME]
//                [--title TEXT] [--takes KB[,KB...]]
//       <folder> with a recorder's song information file (songinf2.br0
//       unless named), SongInfo.dat when a title is given (Latin-1), and
//       TAKE0001.BR0... of the given sizes in KB of 1,000 bytes, zeros.
//
// Folders are made as needed; files already there are overwritten.
#include "support/CardLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

const char Usage[] = "usage: make-fixture card <root> [--label LABEL]\n"
                     "       make-fixture song <folder> <model text> <song name> [--info-file NAME]"
                     " [--title TEXT] [--takes KB[,KB...]]\n";

int usage(const QString &problem = {})
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "make-fixture: %s\n", qPrintable(problem));
    std::fputs(Usage, stderr);
    return 2;
}

// Thrown by the writers; main prints it and exits with 1.
struct Failure {
    QString message;
};

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw Failure{QStringLiteral("cannot make the folder %1").arg(path)};
}

// Writes `bytes`, then `zeros` NUL bytes, to `path`.
void writeFile(const QString &path, const QByteArray &bytes, qint64 zeros = 0)
{
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    const QByteArray block(qMin<qint64>(zeros, 1 << 20), '\0');
    for (qint64 left = zeros; written && left > 0; left -= block.size())
        written = file.write(block.constData(), qMin<qint64>(left, block.size())) == qMin<qint64>(left, block.size());
    if (written)
        written = file.flush();
    const QString error = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        throw Failure{QStringLiteral("cannot write %1: %2").arg(path, written ? file.errorString() : error)};
}

// A field of the card is Latin-1 bytes; a text that has other characters
// would come out as '?' and is refused instead.
QByteArray latin1(const QString &text, const char *what)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            throw Failure{
                QStringLiteral("the %1 \"%2\" has a character outside Latin-1").arg(QLatin1String(what), text)};
    }
    return text.toLatin1();
}

// Takes the value of an option ("--name VALUE") out of `arguments`;
// `fallback` when the option is absent.
QString takeOption(QStringList &arguments, const QString &name, const QString &fallback, bool &valid)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return fallback;
    if (at + 1 >= arguments.size() || arguments.count(name) > 1) {
        valid = false;
        return fallback;
    }
    const QString value = arguments.at(at + 1);
    arguments.remove(at, 2);
    return value;
}

int makeCard(QStringList arguments)
{
    bool valid = true;
    const QString label = takeOption(arguments, QStringLiteral("--label"), QStringLiteral("BOSS_BR-800"), valid);
    if (!valid || arguments.size() != 1 || arguments.at(0).startsWith(u'-'))
        return usage();
    const QString songs = QDir(arguments.at(0)).filePath(QStringLiteral("ROLAND/BR0"));
    makeFolder(songs);
    writeFile(songs + u'/' + QLatin1String(CardLayout::DiskInfoName), CardLayout::diskInfo(latin1(label, "label")));
    return 0;
}

int makeSong(QStringList arguments)
{
    bool valid = true;
    const QString infoFile =
        takeOption(arguments, QStringLiteral("--info-file"), QStringLiteral("songinf2.br0"), valid);
    const QString title = takeOption(arguments, QStringLiteral("--title"), QString(), valid);
    const QString takes = takeOption(arguments, QStringLiteral("--takes"), QString(), valid);
    if (!valid || arguments.size() != 3 || arguments.at(0).startsWith(u'-'))
        return usage();
    if (infoFile.isEmpty() || infoFile.contains(u'/'))
        return usage(QStringLiteral("the information file's name must be a plain file name"));
    QList<qint64> takeBytes;
    if (!takes.isNull()) {
        for (const QString &size : takes.split(u',')) {
            bool number = false;
            const qint64 kilobytes = size.toLongLong(&number);
            if (!number || kilobytes < 0 || kilobytes > 1'000'000'000)
                return usage(QStringLiteral("a take's size must be a number of KB, not \"%1\"").arg(size));
            takeBytes.append(kilobytes * 1000);
        }
    }
    // Every text checked before anything is written: no half-made song.
    const QString folder = arguments.at(0);
    const QByteArray info =
        CardLayout::recorderSongInfo(latin1(arguments.at(1), "model text"), latin1(arguments.at(2), "song name"));
    const QByteArray titleFile = title.isNull() ? QByteArray() : CardLayout::titleFile(latin1(title, "title"));
    makeFolder(folder);
    writeFile(folder + u'/' + infoFile, info);
    if (!title.isNull())
        writeFile(folder + u'/' + QLatin1String(CardLayout::TitleFileName), titleFile);
    for (int i = 0; i < takeBytes.size(); ++i)
        writeFile(folder + u'/' + CardLayout::takeName(i + 1), {}, takeBytes.at(i));
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    try {
        if (command == QLatin1String("card"))
            return makeCard(arguments);
        if (command == QLatin1String("song"))
            return makeSong(arguments);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "make-fixture: %s\n", qPrintable(failure.message));
        return 1;
    }
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}
