// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutForm.h"
#include "common/Version.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTime>

namespace {
// Lays out the program's About box at fixed pixel positions and returns the focus to the parent
// when the box ends. The constructor builds everything, so the version and build time are worked
// out once and stay the same for each showing. Text labels come from two small helpers, one for
// the font and one for the placing. Each widget has a Qt parent, which deletes it. OK runs accept,
// which ends in done.
QLabel *centredLabel(const QString &text, QWidget *parent, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    return label;
}

// Sizes are in pixels, not points, so that the text keeps its proportion to the label rectangles,
// which are in pixels too.
QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

QString TFormAbout::CompiledText()
{
    // The compiler gives the time as HH:mm:ss, so 14:05:09 becomes "2:05 PM". The English locale
    // keeps AM and PM the same under any system language.
    const QTime time = QTime::fromString(QStringLiteral(__TIME__), QStringLiteral("HH:mm:ss"));
    return QStringLiteral("Compiled ") + QStringLiteral(__DATE__) + QStringLiteral(" at ")
        + QLocale(QLocale::English).toString(time, QStringLiteral("h:mm AP"));
}

TFormAbout::TFormAbout(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About Corvane"));
    setFixedSize(433, 244);
    setModal(true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setGeometry(17, 8, 400, 191);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(40, 40, 100, 100);
    Image1->setAlignment(Qt::AlignCenter);
    QPixmap icon(96, 96);
    icon.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QSvgRenderer renderer(QStringLiteral(":/pictures/corvane.svg"));
        QPainter painter(&icon);
        renderer.render(&painter);
    }
    Image1->setPixmap(icon);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Centred in the box: (433 - 75) / 2 = 179.
    OKBtn->setGeometry(179, 210, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(145, 16, 260, 177);

    const QString sans = QStringLiteral("Liberation Sans");
    // Rectangles are relative to Panel1, which is 260 wide. This one starts outside it, yet its
    // middle is -16 + 292 / 2 = 130, the panel's own.
    Label1 = centredLabel(QStringLiteral("Corvane"), Panel1, QRect(-16, 16, 292, 31),
                          pixelFont(QStringLiteral("Ubuntu"), 24, true));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = centredLabel(QStringLiteral("by Pellwick"), Panel1, QRect(47, 49, 167, 23), pixelFont(sans, 16));
    Label2->setObjectName(QStringLiteral("Label2"));

    const QString version = QLatin1String(CorvaneVersion) + QStringLiteral(" BETA");
    LabelAboutVersion = centredLabel(QStringLiteral("Version ") + version, Panel1, QRect(-21, 82, 301, 25),
                                     pixelFont(sans, 19));
    LabelAboutVersion->setObjectName(QStringLiteral("LabelAboutVersion"));
    LabelAboutCompiled = centredLabel(CompiledText(), Panel1, QRect(-21, 115, 301, 25), pixelFont(sans, 13));
    LabelAboutCompiled->setObjectName(QStringLiteral("LabelAboutCompiled"));
    LabelCopyright = centredLabel(QStringLiteral("Copyright \u00A9 Pellwick. All rights reserved."), Panel1,
                                  QRect(-20, 160, 301, 17), pixelFont(sans, 9));
    LabelCopyright->setObjectName(QStringLiteral("LabelCopyright"));
    QPalette grey = LabelCopyright->palette();
    grey.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    LabelCopyright->setPalette(grey);
}

// Reached from OK, Escape and the window's close button alike; a box made without a parent has
// nothing to focus.
void TFormAbout::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        parentWidget()->setFocus();
}
