// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// Gives fuzz targets files to work on, cuts their input into values and ends the process when a
// property breaks. A target draws its choices through Input, builds files in the one scratch
// folder and compares results with FUZZ_CHECK, which ends in fail. The folder is static and
// emptied here, so a second call within a run deletes what that run has built.
QString freshScratchFolder()
{
    // One folder per process: making a temporary folder per run would cost
    // more than the run itself.
    static QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/corvane-fuzz-XXXXXX"));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a scratch folder: %s\n", qPrintable(scratch.errorString()));
        std::abort();
    }
    QDir folder(scratch.path());
    // Without Hidden and System, dot files and, on Unix, dangling links would go unlisted and stay
    // for the next run.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Links are removed as links, never followed.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed) {
            std::fprintf(stderr, "cannot empty the scratch folder at %s\n", qPrintable(entry.filePath()));
            std::abort();
        }
    }
    return scratch.path();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives the same empty array as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

bool makeSizedFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

QString mixCase(const QString &name, quint32 caseBits)
{
    QString mixed = name;
    int bit = 0;
    for (QChar &c : mixed) {
        if (!c.isLetter())
            continue;
        // Only letters use up a bit, lowest first: "a1b" with caseBits 2 becomes "a1B". After 32
        // letters the bits start over.
        if (caseBits & (1u << (bit++ % 32)))
            c = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return mixed;
}

quint8 Input::byte()
{
    return m_pos < m_size ? quint8(m_data[m_pos++]) : 0;
}

quint16 Input::word()
{
    // The low byte is taken in its own statement because operand order within one expression is
    // not fixed: 0x34, 0x12 gives 0x1234.
    const quint16 low = byte();
    return quint16(low | (quint16(byte()) << 8));
}

QByteArray Input::rest()
{
    const QByteArray bytes(m_data + m_pos, m_size - m_pos);
    // Later reads then yield zeros and remaining() is 0.
    m_pos = m_size;
    return bytes;
}

QString quoted(const QString &text)
{
    QString shown = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown + u'"';
}

void fail(const char *condition, const char *file, int line, const QString &detail)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, condition, qPrintable(detail));
    // abort need not flush streams, so the message goes out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace Fuzz
