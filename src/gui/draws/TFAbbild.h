#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;

namespace vx {

// The picture window: one snapshot of a history view's grid, saved as a
// JPEG file or copied to the clipboard. Every snapshot opens a window of
// its own; closing it destroys it and its picture.
class TFAbbild : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinQuality = 36;
    static constexpr int kMaxQuality = 100;
    // The two bars above the picture.
    static constexpr int kBarsHeight = 80;

    explicit TFAbbild(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // The JPEG quality the slider sets, 36..100.
    int quality() const;

    // "Abbild speichern...": asks for the name, then saves.
    void BSpeichernClick();
    // Saves the picture under the chosen name with the extension ".jpg";
    // false after a message (or when the user keeps an existing file).
    bool saveAs(const QString &chosenPath);
    // Puts the picture on the clipboard.
    void BKopierenClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createTopBar();
    QWidget *createSaveBar();
    bool refusedWithoutPicture();

    QImage m_picture;
    QLabel *m_image = nullptr;
    QSlider *m_quality = nullptr;
};

// The picture of a grid as it is shown, with the red mark "© Varnaplex"
// at (width - a, height - b).
QImage gridPicture(QWidget *grid, int a, int b);

// JPEG bytes of the picture: progressive, at the quality 0..100.
QByteArray jpegBytes(const QImage &picture, int quality, QString *errorString = nullptr);

} // namespace vx
