#pragma once

// Whole files in and out, for the tests that read fixtures or look at what was saved.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace TestFiles {

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's content; a file that cannot be written fails the test.
inline void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + ": " + file.errorString()));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// A fixture that must be there.
inline QByteArray fixture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

} // namespace TestFiles
