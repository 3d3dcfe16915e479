#include "VeskerAutomation/Session/SafeFileWriter.h"

#include <QFileInfo>

#include <fcntl.h>

#include <filesystem>
#include <system_error>

namespace {

// A second name for the old content costs nothing and survives the rename of the new file over
// the old name; where links are not to be had, a copy does. The backup is replaced by a rename
// as well, so an old one is never left half overwritten.
std::error_code keepBackup(const std::filesystem::path& original)
{
    std::filesystem::path backup = original;
    backup += ".bak";
    std::filesystem::path partial = original;
    partial += ".bak.partial";
    std::error_code error;
    std::filesystem::remove(partial, error);
    std::filesystem::create_hard_link(original, partial, error);
    if (error)
        std::filesystem::copy_file(original, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        std::filesystem::rename(partial, backup, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return error;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& path) : path_(path), file_(path) {}

bool SafeFileWriter::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = QStringLiteral("The file “%1” couldn't be saved: %2.").arg(QFileInfo(path_).fileName(), reason);
    return false;
}

bool SafeFileWriter::open()
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_.errorString());
    const QFileInfo target(path_);
    if (target.isFile()) {
        // Beside the real file when the target is a link, as the new content goes there too.
        const std::filesystem::path original = target.canonicalFilePath().toStdString();
        backup_ = std::async(std::launch::async, keepBackup, original);
    }
    return true;
}

void SafeFileWriter::write(std::string_view text)
{
    if (!error_.isEmpty())
        return;
    if (file_.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        fail(file_.errorString());
        return;
    }
    // Start putting what is written on disk now, while the rest is still being made, so that
    // the sync at commit has little left to wait for.
    ::sync_file_range(file_.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool SafeFileWriter::commit()
{
    const std::error_code backupError = backup_.valid() ? backup_.get() : std::error_code();
    if (!error_.isEmpty())
        return false;
    if (backupError)
        return fail(QStringLiteral("its previous version couldn't be kept as backup (%1)")
                        .arg(QString::fromStdString(backupError.message())));
    return file_.commit() || fail(file_.errorString());
}
