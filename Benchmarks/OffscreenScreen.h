#pragma once

// The screen of the benchmarks that paint the window: the offscreen platform with one
// 1920x1080 screen at ratio 1. Called before the application is made.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// `configName`: the platform's screen file in the temporary folder, one per benchmark.
inline void useOffscreenScreen(const QString& configName)
{
    const QString path = QDir::temp().filePath(configName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(R"({"screens":[{"name":"main","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path.toLocal8Bit());
}
