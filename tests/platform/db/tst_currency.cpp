#include "platform/db/currency.h"
#include <QtTest>
class TestCurrency : public QObject
{
    Q_OBJECT
private slots:
    void smoke() { QCOMPARE(Currency::fromText("20,15")->raw(), 201500); }
};
QTEST_APPLESS_MAIN(TestCurrency)
#include "tst_currency.moc"
