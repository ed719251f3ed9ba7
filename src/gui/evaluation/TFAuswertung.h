#pragma once

#include "draws/DrawRecord.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/DrawNumbersAccess.h"
#include "gui/evaluation/OpenTicketsSource.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QUrl;
class QWebEngineView;

namespace vx {

class DrawHistoryStore;
class NumberField;
class TicketSession;
class Settings;
struct AppStores;

// The main window: the draw history on the number field, new draws and
// corrections, ticket tabs, the evaluation and the routing to every other
// window.
class TFAuswertung : public QMainWindow, public DrawNumbersAccess
{
    Q_OBJECT
public:
    // The ticket tabs show the session's open tickets, the number field and
    // the date boxes the store's draws; the settings name the tickets opened
    // at start.
    explicit TFAuswertung(AppStores &stores, QWidget *parent = nullptr);

    // Number field.
    void BLot50UrClick(int number);
    void Image1Click();
    void BDel2Click();
    // Shows draw index of the history on the number field (Combo1 choice).
    void showDraw(int index);

    // Draw history.
    void BNeuClick();
    void BSave1Click();
    // The period boxes end with the newest draw, Combo1 shows the last entry.
    void selectNewestDates();

    // Tickets and evaluation.
    void BOpen1Click();
    void BDemoClick();
    // Opens the ticket file in the session; a file that cannot be read is reported.
    void SpielscheinOeffnen(const QString &path);
    void BAuswertenClick();

    // Routing.
    void BEingabeClick();
    void BAktuellClick();

    // What the winning-number capture needs.
    void enterDrawNumbers(const QList<int> &numbers, const QString &plus5) override;
    void followShownDraw(QObject *receiver, std::function<void(const QString &dateText)> show) override;
    std::optional<ScreenPlace> drawsGroupPlace() const override;

    NumberField *numberField() const { return m_field; }
    bool newDrawPending() const;
    // A draw added with "Neue Zahlen" is shown with numbers marked and not saved yet.
    bool newDrawHasNumbers() const;

Q_SIGNALS:
    // The draw on the number field changed ("Gewinnzahlen gelten für den " + date).
    void shownDrawChanged(const QString &dateText);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The result grid's context menu offers the balance of its ticket over
    // the evaluated draws start..end.
    void offerBalance(QWidget *grid, std::vector<TicketOnFile> tickets, int start, int end);
    QWidget *createDrawGroup();
    QWidget *createNumberArea();
    QWidget *createTicketGroup();
    QWidget *createEvaluationPanel();
    void createMenuAndToolbar();
    void showWindow(WindowId id);
    void loadSettingsAndTickets();
    // The session's ticket `id` on a new ticket tab, and the tab taken away.
    void addTicketTab(int id);
    void removeTicketTab(int id);
    // Closes a ticket tab; its file stays.
    void closeTicketTab(QWidget *page);
    // The session's last evaluation on new result tabs, the drawn numbers on the ticket grids.
    void showEvaluation();
    // Before the end: asks about changed ticket pages and a new draw not yet
    // saved, and saves what the player wants saved; false to keep running.
    bool unsavedWorkSettled();
    // The page cannot be shown here: asks whether to open it in the default browser.
    void offerDefaultBrowser(const QUrl &page);
    QString historyPath() const;
    // New draws joined the history (saved here or merged by the update).
    void drawsAppended();

    TicketSession &m_tickets;
    DrawHistoryStore &m_draws;
    Settings &m_settings;
    bool m_shownOnce = false;
    // The new draw being entered is on the number field.
    bool m_pendingShown = false;

    QGroupBox *m_drawsBox = nullptr;
    QGroupBox *m_evaluationBox = nullptr;
    QGroupBox *m_newsBox = nullptr;
    QComboBox *m_drawDate = nullptr;
    QPushButton *m_bNeu = nullptr;
    QPushButton *m_bZwischenablage = nullptr;
    QFrame *m_numberPanel = nullptr;
    NumberField *m_field = nullptr;
    QLineEdit *m_plus5 = nullptr;
    QPushButton *m_saveDraw = nullptr;
    QPushButton *m_bAktuell = nullptr;
    QWidget *m_webArea = nullptr;
    QWebEngineView *m_newsView = nullptr;

    QStackedWidget *m_ticketStack = nullptr;
    QWidget *m_pInfo = nullptr;
    QTabWidget *m_ticketTabs = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QLabel *m_fromDateLabel = nullptr;
    QCheckBox *m_cbBis = nullptr;
    QCheckBox *m_cbAlle = nullptr;
    QPushButton *m_bAuswerten = nullptr;
    QTabWidget *m_resultTabs = nullptr;
};

} // namespace vx
