// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/AboutForm.h"

#include "app/widgets/Pictures.h"
#include "common/TextHelpers.h"
#include "common/Version.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTime>

namespace {
// Builds the About box from child widgets at fixed pixel positions: a frame, a picture, a panel
// with the text labels and an OK button. The constructor makes everything except the picture
// itself, which showEvent renders on first showing. Text goes through centredLabel, which centres
// it only within the label's own rectangle, so the rectangles decide where it appears.
QLabel *centredLabel(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                     const QFont &font)
{
    QLabel *label = MakeLabel(parent, objectName, text, geometry, font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
}  // namespace

QString TFormAbout::CompiledText()
{
    // This unit's own build time, which may differ from the main window's.
    //: %1 is when the program was built ("Oct  6 2011 at 9:49 PM").
    return tr("Compiled %1").arg(BuildTimeText(__DATE__, __TIME__));
}

TFormAbout::TFormAbout(QWidget *mainWindow)
    : FormDialog(mainWindow, QStringLiteral("FormAbout"), tr("About Corvane"), QSize(433, 244))
{
    // Created before its siblings, so it is stacked beneath the picture and the panel that overlap
    // it.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setGeometry(17, 8, 400, 191);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(40, 40, 100, 100);
    Image1->setAlignment(Qt::AlignCenter);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Centred in the box: 179 plus half of 75 is 216.5, half of the width of 433.
    OKBtn->setGeometry(179, 210, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(145, 16, 260, 177);

    // Positions are relative to Panel1, 260 wide. The label reaches past both edges, but its
    // middle is the panel's: -16 + 292 / 2 = 130. Keep that sum when changing x or the width; the
    // labels below follow it to within a pixel.
    Label1 = centredLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Corvane"), QRect(-16, 16, 292, 31),
                          PixelFont(24, QStringLiteral("Ubuntu"), true));
    //: Under the program's name: who made it (Pellwick is a name).
    Label2 = centredLabel(Panel1, QStringLiteral("Label2"), tr("by Pellwick"), QRect(47, 49, 167, 23), PixelFont(16));
    const QString version = QLatin1String(CorvaneVersion) + QStringLiteral(" BETA");
    //: %1 is the version ("0.92 BETA").
    LabelAboutVersion = centredLabel(Panel1, QStringLiteral("LabelAboutVersion"), tr("Version %1").arg(version),
                                     QRect(-21, 82, 301, 25), PixelFont(19));
    LabelAboutCompiled = centredLabel(Panel1, QStringLiteral("LabelAboutCompiled"), CompiledText(),
                                      QRect(-21, 115, 301, 25), PixelFont(13));
    LabelCopyright =
        centredLabel(Panel1, QStringLiteral("LabelCopyright"), tr("Copyright © Pellwick. All rights reserved."),
                     QRect(-20, 160, 301, 17), PixelFont(9));
    // Changes a copy of the label's palette, so the other labels keep their text colour.
    QPalette grey = LabelCopyright->palette();
    grey.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    LabelCopyright->setPalette(grey);
}

void TFormAbout::showEvent(QShowEvent *event)
{
    // A null pixmap means the box has not been shown yet; later showings reuse the picture. At 96
    // pixels it leaves a margin of 2 on each side of the 100 pixel label.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(RenderPicture(QStringLiteral(":/pictures/corvane.svg"), QSize(96, 96)));
    FormDialog::showEvent(event);
}
