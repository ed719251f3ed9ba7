/*
 * Shows one captured grid picture in its own top-level window with two bars of controls: close and
 * help above, and below, saving as JPEG with a quality slider and copying to the clipboard. The
 * picture is kept in m_picture as set by setPicture and shown in a label; saving and copying
 * refuse with a message while it is null. The free functions grab a widget into an image with a
 * red text mark and encode an image as JPEG bytes in memory, which saveAs then writes to a file.
 */
#include "gui/draws/TFAbbild.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "app/Snapshots.h"
#include "common/Messages.h"
#include "common/SafeFile.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::Snapshot;
// Each of the two bars takes half of kBarsHeight, 40 pixels.
constexpr int kBarHeight = TFAbbild::kBarsHeight / 2;
constexpr int kButtonHeight = 30;

QWidget *bar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setFixedHeight(kBarHeight);
    return bar;
}

} // namespace

// Qt::Window makes the widget a top-level window even with a parent, so the parent owns it without
// embedding it.
TFAbbild::TFAbbild(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"TFAbbild"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(vx::windowTitle(WindowTitle::Plain));
    // The save dialog starts in the folder of the pictures; when it cannot
    // be made, saving names its own folder.
    ensureShotsFolder();

    m_image = new QLabel(this);
    m_image->setObjectName(u"Image1"_s);
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ignored size policy keeps the pixmap from setting the window's size; the picture sits at
    // the top left and is cut off when the window is smaller.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTopBar());
    layout->addWidget(createSaveBar());
    // Stretch 1 gives the picture all the space left under the two fixed-height bars.
    layout->addWidget(m_image, 1);

    addHelpKey(this, kHelpContext);
}

QWidget *TFAbbild::createTopBar()
{
    QWidget *top = bar(this);
    auto *layout = new QHBoxLayout(top);
    layout->setContentsMargins(4, 0, 4, 0);
    QPushButton *close = fixedButton(u"BSchliessen"_s, u"Sch&ließen"_s, 90, kButtonHeight, top);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);
    auto *label = new QLabel(u"Screenshot"_s, top);
    label->setObjectName(u"LScreenshot"_s);
    layout->addWidget(label);
    layout->addStretch();
    QPushButton *help = pictureButton(u"BHilfe"_s, u"help-contents"_s, u"Hilfe"_s, kButtonHeight, top);
    connect(help, &QPushButton::clicked, this, [] { Hilfe(kHelpContext); });
    layout->addWidget(help);
    return top;
}

QWidget *TFAbbild::createSaveBar()
{
    QWidget *second = bar(this);
    auto *layout = new QHBoxLayout(second);
    layout->setContentsMargins(4, 0, 4, 2);
    QPushButton *save = fixedButton(u"BSpeichern"_s, u"Abbild speichern..."_s, 130, kButtonHeight, second);
    connect(save, &QPushButton::clicked, this, &TFAbbild::BSpeichernClick);
    layout->addWidget(save);

    auto *group = new QGroupBox(u"Bild-Qualität"_s, second);
    group->setObjectName(u"GBQualitaet"_s);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(6, 0, 6, 0);
    m_quality = new QSlider(Qt::Horizontal, group);
    m_quality->setObjectName(u"TBQualitaet"_s);
    m_quality->setRange(kMinQuality, kMaxQuality);
    // The slider starts at the highest quality.
    m_quality->setValue(kMaxQuality);
    m_quality->setFixedWidth(120);
    groupLayout->addWidget(new QLabel(u"-"_s, group));
    groupLayout->addWidget(m_quality);
    groupLayout->addWidget(new QLabel(u"+"_s, group));
    layout->addWidget(group);
    layout->addStretch();

    QPushButton *copy
        = pictureButton(u"BKopieren"_s, u"edit-copy"_s, u"In Zwischenablage kopieren"_s, kButtonHeight, second);
    connect(copy, &QPushButton::clicked, this, &TFAbbild::BKopierenClick);
    layout->addWidget(copy);
    return second;
}

void TFAbbild::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_image->setPixmap(QPixmap::fromImage(picture));
}

int TFAbbild::quality() const
{
    return m_quality->value();
}

bool TFAbbild::refusedWithoutPicture()
{
    if (!m_picture.isNull())
        return false;
    dialogs().error(this, u"Kein Bild im Speicher"_s);
    return true;
}

void TFAbbild::BSpeichernClick()
{
    if (refusedWithoutPicture())
        return;
    // When the pictures folder cannot be made, the dialog starts in the data folder; the window
    // title is proposed as the file name.
    const QString folder = ensureShotsFolder() ? shotsFolder() : dataFolder();
    const QString path
        = dialogs().saveFileName(this, u"Abbildung speichern"_s, folder + windowTitle(), u"Abbildungen (*.jpg)"_s);
    if (!path.isEmpty())
        saveAs(path);
}

bool TFAbbild::saveAs(const QString &chosenPath)
{
    if (refusedWithoutPicture())
        return false;
    const QString path = jpegFileName(chosenPath);
    // The dialog asked about the name chosen there; a different file that
    // the new extension would replace is asked about here.
    if (path != chosenPath && QFileInfo::exists(path)
        && dialogs().question(
               this, u"Die Datei „"_s + QDir::toNativeSeparators(path) + u"“ gibt es schon. Soll sie ersetzt werden?"_s)
            != UserDialogs::Answer::Yes)
        return false;
    QString error;
    // jpegBytes fills error and returns empty on failure, so an encoding failure and a write
    // failure share one message built from error.
    const QByteArray bytes = jpegBytes(m_picture, quality(), &error);
    if (bytes.isEmpty() || !writeFileAtomically(path, bytes, &error)) {
        dialogs().error(this,
                        withAbortNote(u"Die Datei „"_s + QDir::toNativeSeparators(path)
                                      + u"“ kann nicht geschrieben werden: "_s + error + u'.'));
        return false;
    }
    return true;
}

void TFAbbild::BKopierenClick()
{
    if (refusedWithoutPicture())
        return;
    systemServices().setClipboardImage(m_picture);
}

void TFAbbild::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On a single monitor a window whose left edge lies left of the screen
    // moves to the screen's left edge.
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Only the left edge is checked; the vertical position is kept.
    if (screens.size() == 1 && frameGeometry().left() < screens.first()->geometry().left())
        move(screens.first()->geometry().left(), y());
}

QImage gridPicture(QWidget *grid, int a, int b)
{
    // Converting to RGB32 drops any alpha, and a pixel ratio of 1.0 makes painter coordinates
    // plain pixel coordinates on high-DPI screens, so the mark lands at the given pixel offsets.
    QImage picture = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    painter.setFont(grid->font());
    // By the rule in the header, a 1200 by 700 picture with a of 1126 and b of 58 puts the text's
    // corner at (74, 642).
    const QPoint origin = watermarkOrigin(picture.width(), picture.height(), a, b);
    // The corner is the text's top left; the painter places the baseline.
    painter.drawText(origin + QPoint(0, painter.fontMetrics().ascent()), watermarkText());
    return picture;
}

QByteArray jpegBytes(const QImage &picture, int quality, QString *errorString)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes, so the encoded JPEG is in bytes once the writer returns.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(picture)) {
        if (errorString)
            *errorString = u"Das Bild lässt sich nicht als JPEG speichern ("_s + writer.errorString() + u')';
        // An empty array tells the caller that encoding failed; the error text is set only when a
        // pointer was given.
        return {};
    }
    return bytes;
}

} // namespace vx
