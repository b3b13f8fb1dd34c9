// SPDX-License-Identifier: GPL-3.0-or-later
// The value of CORVANE_SIMULATED_VOLUMES as a user may type it. Input: the
// variable's bytes, passed through the environment as the program gets them
// (which ends the value at a NUL byte and decodes it as the locale's text). Paths are made relative to the scratch
// folder, which holds a folder "card" and a file "file", so that runs look only there and at whatever absolute paths
// the input names (only looked at, never written).

#include "FuzzSupport.h"

#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

struct Entry {
    QString label;
    QString path;
};

// "LABEL=PATH" entries separated by ";"; empty entries, entries without "="
// and entries with an empty path are no volumes.
QList<Entry> expectedEntries(const QString &text)
{
    QList<Entry> entries;
    for (const QString &part : text.split(u';')) {
        const qsizetype equals = part.indexOf(u'=');
        if (part.isEmpty() || equals < 0)
            continue;
        const QString path = part.mid(equals + 1).trimmed();
        if (!path.isEmpty())
            entries.append({part.left(equals).trimmed(), path});
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *const variable = "CORVANE_SIMULATED_VOLUMES";
    qputenv(variable, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString text = qEnvironmentVariable(variable);
    const QString scratch = Fuzz::freshScratchFolder();
    FUZZ_CHECK(Fuzz::makeFolder(scratch + QStringLiteral("/card")), scratch);
    FUZZ_CHECK(Fuzz::writeFile(scratch + QStringLiteral("/file"), "x"), scratch);
    // Relative paths resolve in the scratch folder; libFuzzer's own relative
    // paths (corpus, artefacts) need the folder it was started in back.
    struct CurrentFolder {
        const QString saved = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(saved); }
    } restore;
    QDir::setCurrent(scratch);

    const QList<Volume> volumes = ParseSimulatedVolumes(text);
    const QList<Entry> expected = expectedEntries(text);
    FUZZ_CHECK(volumes.size() == expected.size(), QString::number(volumes.size()));
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const Volume &volume = volumes.at(i);
        FUZZ_CHECK(volume.label == expected.at(i).label, Fuzz::quoted(volume.label));
        FUZZ_CHECK(volume.simulated && volume.removable, Fuzz::quoted(volume.rootPath));
        FUZZ_CHECK(volume.rootPath.startsWith(u'/') && volume.rootPath.endsWith(u'/'), Fuzz::quoted(volume.rootPath));
        FUZZ_CHECK(volume.ready == (volume.freeBytes >= 0), Fuzz::quoted(volume.rootPath));
        const QString path = expected.at(i).path;
        const QFileInfo target(QDir(scratch).absoluteFilePath(path));
        FUZZ_CHECK(volume.ready == target.isDir(),
                   Fuzz::quoted(volume.rootPath) + QStringLiteral(" from ") + Fuzz::quoted(path));
        if (!volume.ready)
            FUZZ_CHECK(volume.freeBytes == -1, QString::number(volume.freeBytes));
        // The text shown in the drive list never fails, whatever the label.
        FUZZ_CHECK(!volume.displayText().isEmpty(), Fuzz::quoted(volume.rootPath));
    }
    return 0;
}
