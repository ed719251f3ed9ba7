#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vx {

class TipLineGridModel;

// "Tool zur Eingabe einer größeren Anzahl von Tippreihen": tip lines from a
// text file or the clipboard, read into the grid with one KENO type and one
// stake for all of them, and saved as ticket files of six lines each.
class TFcopy : public QWidget
{
    Q_OBJECT
public:
    explicit TFcopy(QWidget *parent = nullptr);

    // Replaces the text field's content with a text file the user chooses.
    void BOpenClick();
    // Pastes the clipboard's text into the text field at the cursor.
    void BZwischenablageClick();
    void BDelClick();
    // Reads the text field into the grid; the text field keeps its text.
    void BAuslesenClick();
    // Asks for the name of the series and saves it.
    void BSaveClick();
    // Empties every cell of the grid; the lines and their numbers stay.
    void clearGridClick();
    void BEingabeClick();

    // Saves the grid's lines as the series of the chosen name with the type
    // and the stake chosen now; false after a message.
    bool saveSeries(const QString &chosenPath);

    // The choices of RGTyp and RGEinsatz; 0 while there is none.
    int chosenType() const;
    int chosenStakeCode() const;
    TipLineGridModel *gridModel() const { return m_model; }

private:
    QWidget *createTextSide();
    QWidget *createChoiceSide();
    QWidget *createGridSide();
    void choiceMade();
    // A check that failed before the first file: shown, and nothing saved.
    bool refusedLines();

    QPlainTextEdit *m_fileText = nullptr;
    QPlainTextEdit *m_mPuf = nullptr; // the text of the latest read
    QButtonGroup *m_rgTyp = nullptr;
    QButtonGroup *m_rgEinsatz = nullptr;
    QPushButton *m_bAuslesen = nullptr;
    QTableView *m_lineGrid = nullptr;
    TipLineGridModel *m_model = nullptr;
};

// Makes the window known to the start sequence and the other windows.
void registerCopyWindow();

} // namespace vx
