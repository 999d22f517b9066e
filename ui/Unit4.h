// The Help window: what the program is for and how to reach its author; the address opens a new
// message in the user's mail program. Shown modally; closing it only hides it.
#pragma once

#include "ui_Unit4.h"

#include <QDialog>
#include <QUrl>

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void Button1Click();
    void Label4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::TForm4 ui;
};

extern TForm4* Form4;

// "mailto:" and the address, which goes into the URL as data, encoded, so that none of its
// characters can add a subject, a recipient or an attachment to the message.
QUrl mailtoUrl(const QString& address);
