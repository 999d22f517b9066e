// The Help window (Form4): what the program is for and how to mail its author; modal, like About.
#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class TForm4;
}

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    void Button1Click();
    void Label4Click();

private:
    std::unique_ptr<Ui::TForm4> ui;  // the controls of Unit4.ui
};

extern TForm4* Form4;

// "mailto:" and the address, which goes into the URL as data, encoded, so that none of its
// characters can add a subject, a recipient or an attachment to the message.
QUrl mailtoUrl(const QString& address);
