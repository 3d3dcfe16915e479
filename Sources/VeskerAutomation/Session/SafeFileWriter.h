#pragma once

#include <QSaveFile>
#include <QString>

#include <future>
#include <string_view>
#include <system_error>

// Replaces a file so that a crash or a full disk part-way leaves the old one whole: the text
// goes to a temporary file in the same folder, which commit() puts on disk and renames over
// the target. The target's previous content is kept beside it as "<file>.bak" before that
// (made while the text is written, since dropping the backup before it takes a while for a
// large file). On any failure the target is as it was and errorDescription() says why.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path);

    bool open();
    // A failed write is remembered; later writes are dropped and commit() fails.
    void write(std::string_view text);
    bool commit();

    QString errorDescription() const { return error_; }

private:
    bool fail(const QString& reason);

    QString path_;
    QSaveFile file_;
    QString error_;
    std::future<std::error_code> backup_;
};
