#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest/QTest>

// A test file's whole contents in and out. Header-only, so tests that do not link the
// test support can use it too.

// Empty when the file cannot be read: a missing file then compares unequal to any content.
inline QByteArray Bajty_Pliku(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fails the running test when the bytes cannot all be written.
inline void Zapisz_Plik(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(sciezka + QStringLiteral(": ") + f.errorString()));
    QCOMPARE(f.write(bajty), qint64(bajty.size()));
}
