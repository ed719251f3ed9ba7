#pragma once

#include "draws/NumberSet.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace vx {

class NumberField;

// The number field of the analysis window (panel PZahlen): the header
// PTop1 with its clear button BitBtn5, the 70 buttons lot1..lot70 in
// 7 rows of 10 and, in the strip below them, the count Panel8 with PAnz.
// Up to twenty numbers may be picked.
class AnalyseNumberField : public QFrame
{
    Q_OBJECT
public:
    explicit AnalyseNumberField(QWidget *parent = nullptr);

    // BMusterClick: picks or drops a number; a 21st is refused with a message.
    void BMusterClick(int number);
    // BitBtn5: drops every number.
    void clearSelection();

    const NumberSet &selection() const;
    int selectedCount() const;

private:
    QFrame *m_top = nullptr;
    QLabel *m_caption = nullptr;
    QToolButton *m_clear = nullptr;
    QLabel *m_pAnz = nullptr;
    NumberField *m_field = nullptr;
};

} // namespace vx
