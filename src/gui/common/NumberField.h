#pragma once

#include "draws/NumberSet.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace vx {

// The 7 × 10 field of the number buttons lot1 .. lot70 (row i, column j
// holds (i - 1) · 10 + j), of which up to twenty may be marked. A marked
// number shows bold at 12 points, an unmarked one normal at 9 points.
// The count is always that of the marked set, so no 21st number can ever
// be marked.
//
// A click on a button is only reported (`numberClicked`): the window decides
// through toggle() and shows its own message when the field is full.
class NumberField : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 30;
    static constexpr int kButtonHeight = 24;
    static constexpr int kColumnPitch = 31;
    static constexpr int kRowPitch = 25;
    static constexpr int kMaxMarked = 20;

    explicit NumberField(QWidget *parent = nullptr);

    enum class Toggle {
        Marked,
        Unmarked,
        Refused, // twenty are marked already; nothing changed
        Ignored, // no number of the field
    };
    Toggle toggle(int number);
    void clear();

    const NumberSet &marked() const { return m_marked; }
    int markedCount() const { return MengenAnzahl(m_marked); }
    QPushButton *button(int number) const;

Q_SIGNALS:
    void numberClicked(int number);
    void markedChanged(int count);

private:
    void showMarked(int number, bool marked);

    std::array<QPushButton *, 70> m_buttons{};
    NumberSet m_marked;
};

} // namespace vx
