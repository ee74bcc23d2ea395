/*
 * Checks what a delivery note looks like once it leaves the editor: the placement of its template
 * objects, the text and title of its PDF, the clipping of long transport texts, and the wording of
 * the three output windows. Values are put straight into the shared frmDDT editor, and the report
 * or PDF made afterwards reads them from there. Template tests need no window, so init() opens
 * none for them. Clipping is judged by rendering two reports to images and comparing pixels.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/output/ReportPreview.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/family/DocumentReport.h"
#include "shell/StartupWindows.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace tst_outputddt {

class TestOutputDDT : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // The PDF of the note on screen, the question answered No.
    QString pdf()
    {
        TfrmCrea_PDF_DDT w(frmDDT);
        w.FormShow();
        t->messages.answers = {nx::Answer::No};
        w.btnStampaClick();
        return t->path("DDT.pdf");
    }

    // At 254 dpi a millimetre is ten pixels, so every box edge of the
    // template falls on a pixel edge.
    static constexpr qreal kDpi = 254;
    // Turns a box in template millimetres into page image pixels. The txtOraPartenza box at (5,
    // 262), 44 by 3.2 mm, becomes x 150, y 2720, 440 by 32 pixels. Rounding only absorbs
    // floating-point noise here, since the boxes are given in tenths of a millimetre.
    static QRect pixels(const QRectF &mm)
    {
        // The page image carries the 10 mm margin.
        return {qRound((mm.left() + 10) * 10), qRound((mm.top() + 10) * 10), qRound(mm.width() * 10),
                qRound(mm.height() * 10)};
    }
    // The rightmost inked column inside area, or -1.
    static int inkRight(const QImage &image, QRect area)
    {
        // Clipping keeps image.pixel() within the image even when the caller's area runs off the
        // page. If nothing is left, the loops do not run and the result is -1, the same as for a
        // blank area.
        area &= image.rect();
        for (int x = area.right(); x >= area.left(); --x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return x;
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        // The template's own checks read no window.
        const QByteArray function(QTest::currentTestFunction());
        // These two tests leave without windows, yet cleanup() still runs after them, so
        // destroyStartupWindows() is also called when none were created.
        if (function == "templateObjects" || function == "noVehicleObjects")
            return;
        nx::createStartupWindows();
        // No archive is written beforehand, so the tests start from a blank note and fill in what
        // they need.
        frmDDT->openYear(t->path("2026.ddt"), QStringLiteral("2026"));
        frmDDT->show();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // The transport block and the moved texts at their places.
    void templateObjects_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QRectF>("box");
        // The object name serves twice, as the row's tag in the test log and as the value looked
        // up in the template.
        const auto row = [](const char *name, qreal l, qreal top, qreal w, qreal h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRectF(l, top, w, h);
        };
        row("txtNumFatt", 87, 4.5, 99, 4);
        row("txtData", 87, 9.5, 99, 4);
        row("shpDatiVeicolo", 3, 251, 184, 20.4);
        row("txtVettore", 5, 251.7, 89, 3.4);
        row("txtDestinazione", 97, 251.7, 89, 3.4);
        row("txtCausale", 5, 256.8, 89, 3.4);
        row("txtAspetto", 97, 256.8, 89, 3.4);
        row("txtOraPartenza", 5, 262, 44, 3.2);
        row("txtOraConsegna", 50, 262, 44, 3.2);
        row("txtPorto", 5, 267.4, 32, 3.2);
        row("Memo1", 40, 267.6, 54, 3.2);
        row("titFirmaVettore", 97, 261.5, 28, 2.4);
        row("titFirmaCliente", 143, 261.5, 28, 2.4);
        row("titPrivacy", 2, 272.4, 186, 3);
    }
    void templateObjects()
    {
        QFETCH(QString, object);
        QFETCH(QRectF, box);
        // The design is made from the kind and the action alone, without an editor, which is why
        // init() can skip the windows.
        QCOMPARE(nx::documentDesign(nx::deliveryNoteKind().output, nx::OutputAction::Print).box(object), box);
    }

    void noVehicleObjects()
    {
        const nx::Report r = nx::documentDesign(nx::deliveryNoteKind().output, nx::OutputAction::Print);
        QCOMPARE(r.name(), QStringLiteral("Documento di Trasporto"));
        // The vehicle lines and the separate CONAI title have no place in this template. The name
        // is passed as the failure message, since the loop would not otherwise tell which one was
        // found.
        for (const char *absent : {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
                                   "txtTarga", "titConai"})
            QVERIFY2(!r.contains(QLatin1String(absent)), absent);
    }

    // An empty note prints the seven captions with nothing after them, the
    // signature places and the CONAI sentence once.
    void emptyNotePdf()
    {
        const QString path = pdf();
        QCOMPARE(nxt::pdfPageCount(path), 1);
        const QString text = nxt::pdfText(path);
        // Each caption is followed by the next object of its line, nothing between.
        for (const char *pair : {"Vettore: Destinazione merce: Causale del trasporto: Aspetto esteriore dei beni: FIRMA",
                                 "Inizio trasporto: Consegna: Porto: CONTRIBUTI"})
            QVERIFY2(text.simplified().contains(QLatin1String(pair)), pair);
        // simplified() turns line breaks and runs of blanks into single blanks, so a phrase is
        // found even where the PDF text extraction breaks or spaces it differently.
        for (const char *expected : {"Documento di Trasporto n.", "FIRMA VETTORE O CONDUCENTE:",
                                     "FIRMA DI CHI RITIRA LA MERCE:", "TOT. DDT"})
            QVERIFY2(text.simplified().contains(QLatin1String(expected)), expected);
        QCOMPARE(text.count(QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")), 1);
        for (const char *vehicle : {"Tipo veicolo", "Targa:", "Marca e modello"})
            QVERIFY2(!text.contains(QLatin1String(vehicle)), vehicle);
        // The pattern runs to the end of the line, so a title with a note number or anything else
        // after it would fail.
        QVERIFY(nxt::pdfInfo(path).contains(QRegularExpression("Title:\\s+Documento di Trasporto\\n")));
    }

    void transportFilled()
    {
        // Labels and edit fields are set before pdf() is called, because the output takes its
        // values from the editor. The checks then look for caption and value together, which
        // proves that each value landed behind its own caption.
        frmDDT->label("memVettore")->setText("Rossi Trasporti");
        frmDDT->label("memPorto")->setText("Franco");
        frmDDT->label("memOraPartenza")->setText("Ore 09:05 del 14/03/2014");
        nx::setFieldText(frmDDT->edit("txtNumFatt"), QStringLiteral("12"));
        const QString text = nxt::pdfText(pdf()).simplified();
        for (const char *expected : {"Vettore: Rossi Trasporti", "Porto: Franco",
                                     "Inizio trasporto: Ore 09:05 del 14/03/2014", "Documento di Trasporto n. 12"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    // A transport text on the printed page: the part inside its box is
    // exactly the text drawn with no limit, and nothing is drawn past the
    // box's right edge. The clock fits whole; fifty capitals are cut.
    void transportTextInBox_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qreal>("widthMm");
        QTest::addColumn<bool>("cut");
        // The widths repeat those of the template: 44 mm for the departure time, 89 mm for the
        // aspect. The last column says whether the unclipped text is expected to be longer than
        // its box.
        QTest::newRow("clock") << "txtOraPartenza" << "memOraPartenza" << "Ore 09:05 del 14/03/2014" << 44.0 << false;
        QTest::newRow("50 W") << "txtAspetto" << "memAspetto" << QString(50, u'W') << 89.0 << true;
        QTest::newRow("50 capitals") << "txtAspetto" << "memAspetto"
                                     << "CASSE IN LEGNO SIGILLATE CON REGGETTA METALLICA AB" << 89.0 << true;
    }
    void transportTextInBox()
    {
        QFETCH(QString, object);
        QFETCH(QString, source);
        QFETCH(QString, value);
        QFETCH(qreal, widthMm);
        QFETCH(bool, cut);
        frmDDT->label(source)->setText(value);
        const nx::DocumentOutput &output = nx::deliveryNoteKind().output;
        const nx::Report report = nx::documentReport(output, nx::OutputAction::Print, frmDDT, QImage());
        const QRectF box = report.box(object);
        QCOMPARE(box.width(), widthMm);
        // The object's text starts with its caption, so only its end can be compared with the
        // typed value.
        QVERIFY(report.text(object).endsWith(value));

        // The same runs in the same style, in a box wide enough for any of them.
        nx::TextStyle style;
        // The point size comes from the same block definition that the real report uses. With
        // another size the glyphs would differ and the pixel comparison below would mean nothing.
        for (const nx::ReportPiece &p : output.lowerBlock)
            if (p.name == object)
                style.pointSize = p.pointSize;
        nx::Report unbounded(report.name(), QPageLayout::Portrait, 10);
        QCOMPARE(unbounded.pageLayout(), report.pageLayout());
        // Same left, top and height, with only the width raised to 180 mm. The text therefore
        // starts at the same pixel in both reports, and any difference comes from the box's right
        // edge.
        unbounded.addText(object, QRectF(box.left(), box.top(), 180, box.height()), style);
        for (const nx::FilledText &f : nx::documentFill(output, frmDDT))
            if (f.object == object)
                unbounded.setRuns(object, f.runs);
        QCOMPARE(unbounded.text(object), report.text(object));

        const QImage page = nx::renderPageImage(report, 0, kDpi);
        const QImage whole = nx::renderPageImage(unbounded, 0, kDpi);
        // QRect::right() is the last pixel inside, so the strip beyond starts one further on. For
        // txtAspetto the box covers columns 1070 to 1959 and the strip starts at 1960; inkRight()
        // trims whatever lies past the page.
        const QRect inside = pixels(box);
        const QRect beyond(inside.right() + 1, inside.top(), 200, inside.height());
        const int wholeRight = inkRight(whole, inside.united(beyond));
        // Without ink in the reference image, the comparisons below would match blank against
        // blank and prove nothing. The reference holds this one text and no frame, so ink found
        // there belongs to the text.
        QVERIFY(wholeRight >= 0);
        // Whether the text is longer than the box.
        QCOMPARE(wholeRight > inside.right(), cut);
        // Equal pixels right up to the edge mean that an overlong text is clipped in the middle of
        // a letter. Wrapping, shrinking or dropping the last word would change the picture.
        QCOMPARE(page.copy(inside), whole.copy(inside));
        // Up to the frame of the transport block, 0.7 mm on, nothing.
        QCOMPARE(inkRight(page, QRect(beyond.left(), beyond.top(), 5, beyond.height())), -1);
        // A cut text must still have ink in the last half millimetre or so of its box, which rules
        // out one that ends early.
        if (cut)
            QVERIFY(inkRight(page, inside) >= inside.right() - 5);
    }

    void windowTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        // For printing, the window caption and the title inside the window differ; the other two
        // windows use one text for both.
        QTest::newRow("print") << 0 << "Stampa Documento di Trasporto" << "Stampa DDT" << "Stampa";
        QTest::newRow("preview") << 1 << "Anteprima di stampa" << "Anteprima di stampa" << "Mostra anteprima";
        QTest::newRow("pdf") << 2 << "Esporta in PDF" << "Esporta in PDF" << "Crea PDF";
    }
    void windowTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, button);
        std::unique_ptr<nx::DocumentOutputWindow> w;
        if (which == 0)
            w = std::make_unique<TfrmStampaDDT>(frmDDT);
        else if (which == 1)
            w = std::make_unique<TfrmAnteprimaDDT>(frmDDT);
        else
            w = std::make_unique<TfrmCrea_PDF_DDT>(frmDDT);
        // Builds the controls without showing the window, which is enough to read their texts.
        w->ensureComponents();
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->lblTitolo->text(), title);
        QCOMPARE(w->btnStampa->text(), button);
    }
};

NX_TEST_MAIN(TestOutputDDT)

} // namespace tst_outputddt

#include "tst_outputddt.moc"
