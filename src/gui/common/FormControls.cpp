#include "gui/common/FormControls.h"
#include "gui/common/Pictures.h"

#include "draws/DrawHistory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QComboBox *choiceBox(const QString &name, QWidget *parent, int visibleItems)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setPlaceholderText(dateListPrompt()); // "wählen..."
    box->setMaxVisibleItems(visibleItems);
    // Styles that drop a list down as a menu over the box (Fusion among them)
    // ignore the number of visible lines and fill the screen's height with a
    // long list; the plain list popup keeps it.
    box->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    return box;
}

QComboBox *dateBox(const QString &name, QWidget *parent, int visibleItems)
{
    QComboBox *box = choiceBox(name, parent, visibleItems);
    box->setMinimumWidth(112);
    return box;
}

void showPeriodDates(QComboBox *from, QComboBox *to, QAbstractItemModel *dates)
{
    {
        const QSignalBlocker blockFrom(from);
        const QSignalBlocker blockTo(to);
        from->setModel(dates);
        to->setModel(dates);
    }
    chooseWholePeriod(from, to);
}

void chooseWholePeriod(QComboBox *from, QComboBox *to)
{
    const QSignalBlocker blockFrom(from);
    const QSignalBlocker blockTo(to);
    from->setCurrentIndex(from->count() == 0 ? -1 : 0);
    to->setCurrentIndex(to->count() - 1);
}

QPushButton *fixedButton(const QString &name, const QString &caption, int width, int height, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFixedSize(width, height);
    return b;
}

QPushButton *pictureButton(const QString &name, const QString &pictureName, const QString &hint, int size,
                           QWidget *parent)
{
    QPushButton *button = fixedButton(name, QString(), size, size, parent);
    button->setIcon(picture(pictureName));
    button->setToolTip(hint);
    return button;
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit *plus5Field(const QString &name, const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(name);
    // The validator limits typing only; texts set by the program are kept.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,5}"_s), field));
    return field;
}

QWidget *boldCaptionContent(QGroupBox *box)
{
    QFont normal = box->font();
    normal.setBold(false); // explicitly normal, so the box's bold does not reach it
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    auto *content = new QWidget(box);
    content->setFont(normal);
    auto *outer = new QVBoxLayout(box);
    outer->addWidget(content);
    return content;
}

void fitComboWidth(QComboBox *box, int width)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    box->setFixedWidth(qMax(width, widest + 36));
}

} // namespace vx
