#pragma once

#include "draws/NumberSet.h"

#include <QFrame>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace vx {

// The number field of the analysis window (panel PZahlen): the header
// PTop1 with its clear button BitBtn5, the 70 buttons lot1..lot70 in
// 7 rows of 10 and, in the strip below them, the count Panel8 with PAnz.
// Up to twenty numbers may be picked.
class AnalyseNumberField : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 30;
    static constexpr int kButtonHeight = 24;

    explicit AnalyseNumberField(QWidget *parent = nullptr);

    // BMusterClick: picks or drops a number; a 21st is refused with a message.
    void BMusterClick(int number);
    // BitBtn5: drops every number.
    void clearSelection();

    const NumberSet &selection() const { return m_selection; }
    int selectedCount() const { return m_count; }
    QPushButton *numberButton(int number) const { return m_lots[std::size_t(number - 1)]; }

Q_SIGNALS:
    void selectedCountChanged(int count);

private:
    void setPicked(int number, bool picked);

    QFrame *m_top = nullptr;
    QLabel *m_caption = nullptr;
    QToolButton *m_clear = nullptr;
    QLabel *m_pAnz = nullptr;
    std::array<QPushButton *, 70> m_lots{};
    NumberSet m_selection;
    int m_count = 0;
};

} // namespace vx
