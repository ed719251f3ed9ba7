#pragma once

#include <QString>
#include <QStringList>
#include <QStyle>

class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vx {

// A drop-down list that takes only its own entries, shows "wählen..."
// while none is chosen and drops down at most visibleItems lines.
QComboBox *choiceBox(const QString &name, QWidget *parent, int visibleItems = 24);
// The same for draw dates: wide enough for dd.mm.yyyy.
QComboBox *dateBox(const QString &name, QWidget *parent, int visibleItems = 24);
// Shows a list of dates that follows its draws in the two date boxes of a
// period and chooses the first in `from` and the last in `to`, without
// running their change handlers.
void showPeriodDates(QComboBox *from, QComboBox *to, QAbstractItemModel *dates);
// Chooses the first date in `from` and the last in `to`, without running
// their change handlers.
void chooseWholePeriod(QComboBox *from, QComboBox *to);
// Gives the box a fixed width: at least `width`, and enough for its longest entry.
void fitComboWidth(QComboBox *box, int width);
// A push button of a fixed size; captions may span two lines.
QPushButton *fixedButton(const QString &name, const QString &caption, int width, int height, QWidget *parent);
// A square push button of that size with a picture and a hint instead of a caption.
QPushButton *pictureButton(const QString &name, const QString &pictureName, const QString &hint, int size,
                           QWidget *parent);
QLabel *boldLabel(const QString &text, QWidget *parent);
// A field for a Plus 5 number: only digits are typed, at most five. A longer
// text the program puts there stays whole (cutting "512345" to "51234"
// would make a wrong number look right), so the save's check sees it.
QLineEdit *plus5Field(const QString &name, const QString &text, QWidget *parent);
// Makes the box's caption bold and returns the widget that fills it, whose
// controls keep the normal weight (a widget's font passes to its children).
QWidget *boldCaptionContent(QGroupBox *box);

} // namespace vx
