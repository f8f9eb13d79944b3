#include <QtTest>
class TestAlbertaForms : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_MAIN(TestAlbertaForms)
#include "tst_alberta_forms.moc"
