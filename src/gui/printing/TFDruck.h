#pragma once

#include "printing/SlipDerivation.h"
#include "printing/SlipFormat.h"
#include "printing/SlipLayout.h"
#include "printing/SlipPlan.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vx {

struct AppStores;
class SlipExtrasPanel;
class TFDetail;
class Settings;
class TFfrDruck;
class TextCellModel;
class TipRowModel;

// The print window: the slip's geometry (layout controls, field grids,
// auto-fill, base data, print formats) and the printing run of a ticket's
// tip lines onto slips. The rules live in core/printing; the window gathers
// its controls' texts, calls the core and shows the answers.
class TFDruck : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFDruck(Settings &settings, QWidget *parent = nullptr);
    ~TFDruck() override;

    // The layout.
    void autoFillClick();
    void undoClick();
    void clearAllClick();
    void clearA24Click();
    void saveBaseDataClick();
    void openBaseDataClick();
    // "A-Werte extrahieren".
    void extractClick();
    // The print format.
    void openFormatClick();
    void saveFormatClick();
    void showDetailClick();
    // FormatEinlesen: false after a message.
    bool FormatEinlesen(const QString &path);
    bool saveFormat(const QString &path);
    // The ticket and the run.
    void BOpen2Click();
    bool readTicket(const QString &path);
    void NeuBerechnen();
    void BAusdruckClick();
    void BStopClick();
    void previewClick();
    void pdfClick();
    void testPrintClick();

    TFDetail *detail() const { return m_detail; }
    const TDruckFormat &formatInMemory() const { return m_format; }
    TipRowModel *tipRows() const { return m_tipRows; }
    TFfrDruck *fieldFrame(int field) const { return m_frames[std::size_t(field - 1)]; }
    TextCellModel *a24Model() const { return m_a24; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createToolbar();
    QWidget *createLayoutColumn();
    QWidget *createFieldColumn();
    QWidget *createTicketColumn();

    // The controls' values into the core's texts, and back.
    void gather();
    void showTexts();
    bool report(const StepOutcome &outcome);
    void showMessage(const LayoutMessage &message);
    bool confirm(const QString &question);
    Confirm confirmer();
    std::optional<Arrangement> arrangement() const;
    void takeSnapshot(QStringView actionWord);
    void setFileShown(const QString &prefix, const QString &path);
    // A ticket with lines and an arrangement; false after a message.
    bool readyToPrint();
    // The planned slips of the current controls, or nullopt after a message.
    std::optional<QList<PlannedSlip>> plannedRun();
    void readSettings();

    Settings &m_settings;
    LayoutTexts m_layout;
    DerivedBoxes m_boxes;
    SlipExtraTexts m_extras;
    TDruckFormat m_format{}; // the format in memory, all zero at start
    std::optional<UndoSnapshot> m_undo;
    bool m_stop = false;

    TFDetail *m_detail = nullptr;
    QLineEdit *m_file = nullptr;
    QLineEdit *m_b = nullptr;
    QLineEdit *m_c = nullptr;
    TextCellModel *m_a24 = nullptr;
    QCheckBox *m_oneStake = nullptr;
    QButtonGroup *m_arrangement = nullptr;
    std::array<TFfrDruck *, kSlipFields> m_frames{};
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_extract = nullptr;

    SlipExtrasPanel *m_extrasPanel = nullptr;

    QLineEdit *m_ticketFile = nullptr;
    TipRowModel *m_tipRows = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QLabel *m_slipCount = nullptr;
    QCheckBox *m_ask = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_stopButton = nullptr;
};

// Makes the window known to the other windows.
void registerPrintWindow(AppStores &stores);

} // namespace vx
