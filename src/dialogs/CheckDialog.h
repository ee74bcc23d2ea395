#pragma once
// The small check dialogs (tax code, VAT number, IBAN, card): a prompt, one
// big edit, "Controlla" and "Chiudi". Each dialog gives its texts and rules
// and does its own check.

#include "common/widgets/Window.h"

class QLineEdit;
class QPushButton;

namespace nx {

class CheckDialog : public Window
{
    Q_OBJECT
public:
    void FormShow() override;
    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    struct Setup
    {
        const char *windowName;
        QString caption;
        QString prompt;
        const char *editName;
        int maxLength;
        // Only digits may be typed.
        bool digitsOnly = false;
        // The text is trimmed and upper-cased as it is typed.
        bool tidyAsTyped = false;
    };

    CheckDialog(QWidget *owner, const Setup &setup);

    QLineEdit *edit() const { return m_edit; }
    // The text cannot be checked as it is: say why and let it be corrected.
    void refuse(const QString &text);
    // The verdict ends the check.
    void conclude(bool good, const QString &text);

private:
    QLineEdit *m_edit;
};

} // namespace nx
