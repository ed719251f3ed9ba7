#pragma once

#include "results/WinningNumberCapture.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vx {

struct AppStores;
class DrawNumbersAccess;
class LinkPanel;
class QuickLinkStore;
class Settings;

// "Gewinnzahlen": the winning numbers and the Plus 5 number of one draw,
// filtered out of text copied from a results page, checked in twenty small
// fields and handed to the main window's number field and Plus 5 field.
// Created at start; stays on top of the other windows. Its panels "Link 1"
// and "Link 2" follow the quick links.
class TFGewinnzahlen : public QWidget
{
    Q_OBJECT
public:
    // Without mainWindow the numbers go nowhere; it outlives the window.
    TFGewinnzahlen(Settings &settings, QuickLinkStore &links, DrawNumbersAccess *mainWindow, QWidget *parent = nullptr);

    // Replaces the text with the clipboard's text; filters a long one.
    void BPasteClick();
    // Filters the text into the fields and transfers when cbTransfer is on;
    // a text without a draw shows what it holds and says why, never transferred.
    void BParsenClick();
    // Marks the fields' twenty numbers in the main window's number field
    // (and nothing else there) and copies the Plus 5 number into its Edit1;
    // fields without twenty different numbers 1 .. 70 are refused.
    void BOkayClick();
    void BDelClick();
    // The text field lost the focus to `next`.
    void M1Exit(QWidget *next = nullptr);
    // Link 1 or 2: the page in the web browser, or the quick links when
    // the link has no address.
    void PLinkClick(int link);
    void BLinksClick();
    void Image5Click();

    // "Gewinnzahlen gelten für den " and the date of the main window's draw.
    void setDateHint(const QString &dateText);
    LinkPanel *linkPanel(int link) const;
    CaptureFieldTexts fieldTexts() const;

    // The options and the position in section NeueGZ of the settings file.
    void readSettings();
    bool writeSettings();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class AutoTransfer { AsChosen, Never };
    void filter(AutoTransfer transfer);
    void createNumberFields();
    void showQuickLinks(bool modal);
    void placeBesideMainWindow();
    void showLinkLooks(bool plainWhenMissing);

    Settings &m_settings;
    QuickLinkStore &m_quickLinks;
    DrawNumbersAccess *m_mainWindow;
    std::array<LinkPanel *, 2> m_links{};
    QPushButton *m_bLinks = nullptr;
    QPushButton *m_bDel = nullptr;
    QPushButton *m_bPaste = nullptr;
    QCheckBox *m_cbFiltern = nullptr;
    QPlainTextEdit *m_pastedText = nullptr;
    std::array<QLineEdit *, kCaptureFields> m_fields{};
    QPushButton *m_bParsen = nullptr;
    QPushButton *m_bOkay = nullptr;
    QCheckBox *m_cbTransfer = nullptr;
    QCheckBox *m_cbDel = nullptr;
    QLineEdit *m_plus5 = nullptr;
    QLabel *m_lHinweis = nullptr;
    QString m_filteredText; // the text of the last filtering
};

// Where the capture window (of `frame` size with its frame) goes so that it
// keeps clear of the main window, or at least of its draws group: to the
// right, else to the left, level with the top as far as the screen allows;
// nullopt when the screen's `available` room holds no such place.
std::optional<QPoint> captureWindowPlace(const QRect &mainWindow, const QRect &drawsGroup, const QSize &frame,
                                         const QRect &available);

// Makes the capture window known to the start sequence and the other
// windows.
void registerCaptureWindow(AppStores &stores);

} // namespace vx
