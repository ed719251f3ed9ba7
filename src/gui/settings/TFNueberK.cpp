#include "gui/settings/TFNueberK.h"

#include "app/AppConstants.h"
#include "settings/NOverK.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

TFNueberK::TFNueberK(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"TFNueberK"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::NueberK));

    QLabel *label3 = boldLabel(u"Der sogenannte Binomialkoeffizient n über k beschreibt, wie viele Möglichkeiten es "
                               u"gibt, aus n vorgegebenen Elementen eine Teilmenge von k Elementen auszuwählen."_s,
                               this);
    label3->setObjectName(u"Label3"_s);
    label3->setWordWrap(true);
    auto *label4 = new QLabel(u"Zu wissen, wie viele Möglichkeiten es für Teilmengen gibt, ist beispielsweise für "
                              u"die Errechnung der Chancen für 6 Richtige im Lotto wichtig. Setzen Sie dafür 49 als n "
                              u"und 6 als k ein."_s,
                              this);
    label4->setObjectName(u"Label4"_s);
    label4->setWordWrap(true);

    m_n = new QLineEdit(this);
    m_n->setObjectName(u"E1"_s);
    m_n->setAlignment(Qt::AlignCenter);
    m_n->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_n));
    m_k = new QLineEdit(this);
    m_k->setObjectName(u"E2"_s);
    m_k->setAlignment(Qt::AlignCenter);
    for (QLineEdit *edit : {m_n, m_k})
        edit->setFixedWidth(90);

    QPushButton *compute = fixedButton(u"BitBtn1"_s, u"="_s, 40, 28, this);
    compute->setToolTip(u"Berechnen"_s);
    connect(compute, &QPushButton::clicked, this, &TFNueberK::BitBtn1Click);
    connect(m_k, &QLineEdit::returnPressed, this, &TFNueberK::BitBtn1Click);

    m_result = new QLabel(this);
    m_result->setObjectName(u"P1"_s);
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setAutoFillBackground(true);
    m_result->setFrameShape(QFrame::Panel);
    m_result->setFrameShadow(QFrame::Sunken);
    m_result->setMinimumHeight(28);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = m_result->palette();
    palette.setColor(QPalette::Window, QColor(204, 255, 204));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_result->setPalette(palette);
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    // Room for every digit of the widest result there is.
    int resultWidth = 0;
    for (const QString &widest : nOverKWidestResults())
        resultWidth = qMax(resultWidth, m_result->fontMetrics().horizontalAdvance(widest));
    m_result->setMinimumWidth(resultWidth + 2 * m_result->frameWidth() + 2 * m_result->fontMetrics().averageCharWidth());

    QPushButton *help = fixedButton(u"BitBtn2"_s, QString(), 28, 28, this);
    help->setIcon(picture(u"help-contents"_s));
    help->setToolTip(u"Hilfe"_s);
    connect(help, &QPushButton::clicked, this, [] { Hilfe(helpcontext::NOverK); });
    QPushButton *close = fixedButton(u"BitBtn8"_s, u"Schließen"_s, 90, 28, this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(u"n ="_s, this), 0, 0, Qt::AlignRight);
    fields->addWidget(m_n, 0, 1);
    fields->addWidget(new QLabel(u"k ="_s, this), 1, 0, Qt::AlignRight);
    fields->addWidget(m_k, 1, 1);
    fields->addWidget(compute, 0, 2, 2, 1, Qt::AlignVCenter);
    fields->addWidget(m_result, 0, 3, 2, 1);
    fields->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label3);
    layout->addWidget(label4);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    // 362 x 222 unless the fonts need more.
    const int width = qMax(362, layout->totalMinimumSize().width());
    setFixedSize(width, qMax(222, layout->totalHeightForWidth(width)));
}

void TFNueberK::BitBtn1Click()
{
    const NOverKAnswer answer = nOverK(m_n->text(), m_k->text());
    if (answer.refused) {
        dialogs().information(this, answer.message);
        return;
    }
    m_result->setText(answer.result);
}

void registerNueberKWindow()
{
    WindowRouter::instance().registerWindow(WindowId::NueberK, u"TFNueberK"_s, WindowRouter::Mode::Show,
                                            [] { return new TFNueberK; });
}

} // namespace vx
