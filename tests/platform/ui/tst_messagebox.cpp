/*
 * Qt Test cases for QtMessageBoxService::show, which takes a text, a numeric style and a title and
 * returns a numeric answer. A queued ModalAnswerer callback inspects the box that opens, then
 * presses a key, clicks a button or closes it. The rows fix the icon and buttons each style gives
 * and the number each way out returns. The second test deletes the window the box sits on while
 * the box is open, and show must still return.
 */
#include "platform/ui/messagebox.h"
#include "tests/support/modalanswerer.h"

#include <QtTest>
#include <QMessageBox>
#include <QPushButton>

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void stylesAndAnswers_data();
    void stylesAndAnswers();
    void ownerDeletedWhileTheBoxWaits_data();
    void ownerDeletedWhileTheBoxWaits();
};

// As the rows fix, styles 16, 48 and 64 give an Ok box with a critical, warning or information
// icon, and every way out answers 1. Styles 36 and 52 give Yes and No with a question or warning
// icon, Yes answering 6 and No 7. Escape and the close box answer 7, and Enter picks Yes on a 52
// box.
void TestMessageBox::stylesAndAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");

    const int ok = QMessageBox::Ok;
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("16 ok") << 16 << "ok" << int(QMessageBox::Critical) << ok << 1;
    QTest::newRow("16 esc") << 16 << "esc" << int(QMessageBox::Critical) << ok << 1;
    QTest::newRow("48 enter") << 48 << "enter" << int(QMessageBox::Warning) << ok << 1;
    QTest::newRow("64 ok") << 64 << "ok" << int(QMessageBox::Information) << ok << 1;
    QTest::newRow("36 yes") << 36 << "yes" << int(QMessageBox::Question) << yesNo << 6;
    QTest::newRow("36 no") << 36 << "no" << int(QMessageBox::Question) << yesNo << 7;
    QTest::newRow("36 esc") << 36 << "esc" << int(QMessageBox::Question) << yesNo << 7;
    QTest::newRow("52 yes") << 52 << "yes" << int(QMessageBox::Warning) << yesNo << 6;
    QTest::newRow("52 enter is yes") << 52 << "enter" << int(QMessageBox::Warning) << yesNo << 6;
    QTest::newRow("52 esc") << 52 << "esc" << int(QMessageBox::Warning) << yesNo << 7;
    QTest::newRow("52 close box") << 52 << "close" << int(QMessageBox::Warning) << yesNo << 7;
}

void TestMessageBox::stylesAndAnswers()
{
    QFETCH(int, style);
    QFETCH(QString, press);

    // -1 marks that the callback never saw a box.
    int icon = -1;
    int buttons = 0;
    QString text;
    QString title;
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        icon = box->icon();
        buttons = box->standardButtons();
        text = box->text();
        title = box->windowTitle();
        if (press == QLatin1String("esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (press == QLatin1String("close"))
            box->close();
        else if (press == QLatin1String("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (press == QLatin1String("no"))
            box->button(QMessageBox::No)->click();
        else
            box->button(QMessageBox::Ok)->click();
    });
    // The missed count must not change across show, so the queued callback has to be used by this
    // box.
    const int missedBefore = ModalAnswerer::missed();

    QtMessageBoxService service;
    const int answer = service.show(QStringLiteral("Confermi l'operazione?"), style,
                                    QStringLiteral("Procedura Backup"));

    QCOMPARE(ModalAnswerer::missed(), missedBefore);
    QTEST(answer, "answer");
    QTEST(icon, "icon");
    QTEST(buttons, "buttons");
    QCOMPARE(text, QStringLiteral("Confermi l'operazione?"));
    QCOMPARE(title, QStringLiteral("Procedura Backup"));
}

void TestMessageBox::ownerDeletedWhileTheBoxWaits_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("ok box") << 48 << 1;
    QTest::newRow("yes/no box answers no") << 36 << 7;
}

// The box sits on the active window; whoever owns that window may delete it meanwhile.
void TestMessageBox::ownerDeletedWhileTheBoxWaits()
{
    QFETCH(int, style);
    // QPointer becomes null when the callback deletes the owner, which the later check relies on.
    QPointer<QWidget> owner = new QWidget;
    owner->show();
    // The owner must be the active window before show, since the box is placed on that window.
    QVERIFY(QTest::qWaitForWindowActive(owner));
    QWidget *boxParent = nullptr;
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        // The parent is recorded before the owner is deleted; a non-null value shows the box was
        // placed on a window.
        boxParent = modal->parentWidget();
        delete owner.data();
    });
    const int missedBefore = ModalAnswerer::missed();

    QtMessageBoxService service;
    const int answer = service.show(QStringLiteral("Attenzione"), style, QStringLiteral("Prova"));

    QCOMPARE(ModalAnswerer::missed(), missedBefore);
    QVERIFY(!owner);
    QVERIFY(boxParent);
    // Losing the owner ends the box: an Ok box answers 1 and a Yes/No box answers 7.
    QTEST(answer, "answer");
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
