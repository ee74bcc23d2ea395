#pragma once

#include "common/SearchWindow.h"
#include "customers/CustomerWindows.h"

// The customer search: the customer editor's Find command and the customer
// picker of the other areas.
class TfrmTrovaClienti : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);

    // The caller-tag protocol: a fresh window owned by the caller, tagged,
    // shown modally and deleted when it closes.
    static void pick(QWidget *caller, const QString &tag);

    // What each tag writes, in the order the tags are tried.
    static std::vector<nx::CopyMap> copyMaps();
    // The customer editor's map (tag "clienti"), shared with the call-back list.
    static nx::CopyMap editorMap();
    // The customer block of a document editor (every kind alike), with its
    // payment method.
    static nx::CopyMap documentMap(const QString &tag, std::function<QWidget *()> window);
    // The line of a customer, whose last part the call-back list replaces.
    static std::vector<nx::LinePart> customerLine(std::string_view lastField);

    QLineEdit *txtCliente;
    QLineEdit *txtComuneRes;
    QLineEdit *txtPartitaIva;
    QLineEdit *txtCodFisc;
    QLineEdit *txtTelCasa;
    QLineEdit *txtTelCel;
    QLineEdit *txtNumPat;
    QLineEdit *txtConducente;
    QLineEdit *txtQuestioni;
    QLineEdit *txtNote;
};
