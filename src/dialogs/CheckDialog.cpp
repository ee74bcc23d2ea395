#include "dialogs/CheckDialog.h"

#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

CheckDialog::CheckDialog(QWidget *owner, const Setup &setup)
    : Window(owner)
{
    setObjectName(QLatin1String(setup.windowName));
    setWindowTitle(setup.caption);
    setFixedFrame();
    setPlacement(Placement::Screen);

    m_edit = make<QLineEdit>(this, setup.editName);
    setBold(m_edit, 20);
    // Typing and pasting stop at the limit, as in the editors; a longer
    // text put in by the caller stays whole, as a cut code could pass a
    // check the whole one fails.
    limitTypingOnly(m_edit, setup.maxLength);
    // Room for the longest text the edit takes.
    const QChar widest = setup.digitsOnly ? QChar(u'0') : QChar(u'X');
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QString(setup.maxLength, widest)) + 24);

    btnControlla = makeButton(this, "btnControlla", QStringLiteral("Controlla"));
    btnChiudi = makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addWidget(makeLabel(this, setup.prompt));
    root->addWidget(m_edit);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    onClick(btnControlla, this, &CheckDialog::btnControllaClick);
    onClick(btnChiudi, this, &CheckDialog::btnChiudiClick);
    addWayOut(btnChiudi);

    onReturnFocus(m_edit, btnControlla);
    if (setup.digitsOnly)
        makeDigitEdit(m_edit);
    if (setup.tidyAsTyped)
        tidyAsTyped(m_edit, TextRule::TrimUpper);
}

void CheckDialog::FormShow()
{
    m_edit->setFocus();
}

void CheckDialog::btnChiudiClick()
{
    closeWindow();
}

void CheckDialog::refuse(const QString &text)
{
    warning(this, text);
    m_edit->setFocus();
}

void CheckDialog::conclude(bool good, const QString &text)
{
    if (good)
        information(this, text);
    else
        warning(this, text);
    closeWindow();
}

} // namespace nx
