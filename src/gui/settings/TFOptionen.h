#pragma once

#include "settings/SettingsRecord.h"

#include <QMainWindow>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QDoubleSpinBox;
class QListWidget;

namespace vx {

struct AppStores;
class Settings;

// The program settings: the ticket files opened at every start, the checks
// for news at start and the tip generator's presets. Changes live in the
// settings record in memory until "Speichern" writes it.
class TFOptionen : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFOptionen(Settings &settings, QWidget *parent = nullptr);

    void BHinzuClick();
    void BDelClick();
    void BSaveClick();
    void BTransferClick();

    bool isChanged() const { return m_changed; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createFilesGroup();
    QWidget *createChecksGroup();
    QGroupBox *createPresetsGroup();
    QGroupBox *createBalanceGroup();
    void showPlus5Stake();
    // Shows the record's listed files, checks and presets.
    void showRecord(const TEinstellungen &record);
    // "Nein" on closing: the record and the controls go back to what was last saved.
    void discardChanges();
    void addListEntry(const QString &path, int slot);
    void focusChanged(QWidget *old, QWidget *now);

    Settings &m_settings;
    QGroupBox *m_ticketFilesBox = nullptr;
    QGroupBox *m_updateChecksBox = nullptr;
    QGroupBox *m_tipCentreBox = nullptr;
    QListWidget *m_ticketFiles = nullptr;
    QCheckBox *m_cbOpen = nullptr;
    QCheckBox *m_cbGewinnreihen = nullptr;
    QCheckBox *m_cbUpdates = nullptr;
    QDoubleSpinBox *m_plus5Stake = nullptr;
    std::array<QComboBox *, 6> m_comboTyp{};
    std::array<QComboBox *, 6> m_comboWie{};
    // Set by entering a group or the list and by every list change; cleared
    // by saving and by discarding, never by the window's own dialogs.
    bool m_changed = false;
};

void registerOptionsWindow(AppStores &stores);

} // namespace vx
