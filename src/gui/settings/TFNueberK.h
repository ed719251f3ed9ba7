#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vx {

// "n über k": the binomial coefficient of two numbers the player types in.
class TFNueberK : public QWidget
{
    Q_OBJECT

public:
    explicit TFNueberK(QWidget *parent = nullptr);

    void BitBtn1Click();

private:
    QLineEdit *m_n = nullptr;
    QLineEdit *m_k = nullptr;
    QLabel *m_result = nullptr;
};

void registerNueberKWindow();

} // namespace vx
