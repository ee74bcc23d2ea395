#pragma once
// The texts of the help commands, one topic per window that has one.

#include <QString>
#include <QStringList>

namespace nx::help {

struct Topic
{
    QString title;
    QStringList paragraphs;
};

// The main menu: the whole program, area by area.
Topic mainMenu();
// The customer card editor.
Topic clienti();
// The customer archive export.
Topic expClienti();
// The vehicle card editor.
Topic flotta();
// The fleet archive export.
Topic expFlotta();
// The rate card editor.
Topic tariffario();
// The price-list view.
Topic listino();
// The rate card export.
Topic expTariffario();

} // namespace nx::help
