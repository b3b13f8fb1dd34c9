// SPDX-License-Identifier: GPL-3.0-or-later
// A song folder built from the input: which of the model-telling files lie
// in it (as files, or as folders that must not count), the size of
// EFFECTS2.BR0 around the BR-600's 24672 bytes, the letter case of every
// name, and the bytes of the song information file (its model text at 32).
// Input: choices (1 byte), folder kinds (1), case bits (2), size offset
// (2), then the song information file.

#include "FuzzSupport.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The result the model table gives, worked out from what was built.
struct Built {
    bool hasInfo = false;
    QByteArray info;
    bool microFile = false;  // SONGPRM.BR1, EFFECTS3.BR1 or ARRANGE3.BR1 as a file
    bool effects2File = false;
    qint64 effects2Size = 0;
    quint32 files = 0;
    qint64 bytes = 0;
};

QString expectedModel(const Built &built)
{
    if (!built.hasInfo)
        return QStringLiteral("???");
    QByteArray model;
    for (int i = SongInfoLayout::ModelTextOffset; i < SongInfoLayout::ModelTextOffset + SongInfoLayout::ModelTextLength
         && i < built.info.size() && built.info.at(i) != '\0';
         ++i)
        model += built.info.at(i);
    while (!model.isEmpty() && uchar(model.front()) <= 32)
        model.remove(0, 1);
    while (!model.isEmpty() && uchar(model.back()) <= 32)
        model.chop(1);
    if (model != "BR-900")
        return QString::fromLatin1(model);
    if (built.microFile)
        return QStringLiteral("Micro BR");
    if (built.effects2File)
        return built.effects2Size == 24672 ? QStringLiteral("BR-600") : QStringLiteral("BR-900");
    return QStringLiteral("BR-900/600");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input input(data, size);
    const quint8 present = input.byte();   // bits 0-3: model files; bits 4-5: information file; bit 6: a subfolder; bit
                                           // 7: no information file
    const quint8 asFolder = input.byte();  // bits 0-3: that model file is a folder
    const quint32 caseSeed = input.word();
    const qint16 sizeOffset = qint16(input.word());
    const QByteArray info = input.rest();

    const QString folder = Fuzz::freshScratchFolder() + QStringLiteral("/Song 0001 ß.BR0");
    FUZZ_CHECK(Fuzz::makeFolder(folder), folder);
    Built built;
    int caseShift = 0;
    const auto place = [&](const char *name) -> QString {
        caseShift += 3;
        return folder + u'/' + Fuzz::mixCase(QLatin1String(name), caseSeed >> (caseShift % 16) | caseSeed << 7);
    };
    const auto addFile = [&](const QString &path, const QByteArray &bytes) {
        FUZZ_CHECK(Fuzz::writeFile(path, bytes), path);
        ++built.files;
        built.bytes += bytes.size();
    };

    // The information file: the preferred name, the fallback, both (the
    // preferred one is read), a folder of the preferred name beside the
    // fallback file (a folder does not count), or none at all.
    const QString preferred = place(SongInfoLayout::PreferredName);
    const QString fallback = place(SongInfoLayout::FallbackName);
    if (!(present & 0x80)) {
        switch ((present >> 4) & 3) {
        case 0:
            addFile(preferred, info);
            break;
        case 1:
            addFile(fallback, info);
            break;
        case 2:
            addFile(preferred, info);
            addFile(fallback, QByteArray(" BR-800 ").rightJustified(40, '\x01'));
            break;
        case 3:
            FUZZ_CHECK(Fuzz::makeFolder(preferred), preferred);
            addFile(fallback, info);
            break;
        }
        built.hasInfo = true;
        built.info = info;
    }

    const char *const modelFiles[] = {ModelFiles::SongPrm, ModelFiles::Effects3, ModelFiles::Arrange3,
                                      ModelFiles::Effects2};
    for (int i = 0; i < 4; ++i) {
        if (!(present & (1 << i)))
            continue;
        const QString path = place(modelFiles[i]);
        if (asFolder & (1 << i)) {
            FUZZ_CHECK(Fuzz::makeFolder(path), path);
            continue;
        }
        const qint64 length = i == 3 ? qMax<qint64>(0, ModelFiles::Effects2SizeOfBR600 + sizeOffset % 64) : i;
        FUZZ_CHECK(Fuzz::makeSizedFile(path, length), path);
        ++built.files;
        built.bytes += length;
        if (i == 3) {
            built.effects2File = true;
            built.effects2Size = length;
        } else {
            built.microFile = true;
        }
    }
    if (present & 0x40) {
        // Files below the song folder count in its size, not in the model tests.
        const QString sub =
            place("EFFECTS2.BR0") + QStringLiteral(".sub/") + Fuzz::mixCase(QStringLiteral("SONGPRM.BR1"), caseSeed);
        FUZZ_CHECK(Fuzz::makeFolder(QFileInfo(sub).path()), sub);
        FUZZ_CHECK(Fuzz::makeSizedFile(sub, 7), sub);
        ++built.files;
        built.bytes += 7;
    }

    const QString expected = expectedModel(built);
    const QString found = DetectCreatedWith(folder);
    FUZZ_CHECK(found == expected, found + QStringLiteral(" instead of ") + expected);
    FUZZ_CHECK(DetectCreatedWith(folder + u'/') == expected, DetectCreatedWith(folder + u'/'));
    const FolderListing listing(folder);
    FUZZ_CHECK(DetectCreatedWith(listing) == expected, DetectCreatedWith(listing));

    qint64 total = -1;
    const quint32 files = FolderSize(folder, total);
    FUZZ_CHECK(
        files == built.files && total == built.bytes,
        QStringLiteral("%1 files, %2 bytes instead of %3, %4").arg(files).arg(total).arg(built.files).arg(built.bytes));
    const FolderTotals totals = FolderSize(listing);
    FUZZ_CHECK(totals.files == built.files && totals.bytes == built.bytes, QString::number(totals.bytes));
    return 0;
}
