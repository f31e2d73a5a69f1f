// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/export/troubled_folder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Fill pours this file into the full disk, and Entries leaves it out.
const QString Filler = QStringLiteral("filler");

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TTroubledFolder::TTroubledFolder(TTrouble trouble, const QString& oldName, const QByteArray& oldContent)
    : m_trouble(trouble)
{
    // Root ignores permissions, so a read-only folder for root has to be a read-only mount, while
    // a full disk always needs the mount.
    const bool root = geteuid() == 0;
    const bool mount = trouble == TTrouble::FullDisk || (trouble == TTrouble::ReadOnly && root);
    // In either case m_ready stays false, and only a failed mount sets m_why.
    if (!m_dir.isValid() || (mount && !Mount())) {
        return;
    }
    QFile old(FilePath(oldName));
    if (!old.open(QIODevice::WriteOnly) || old.write(oldContent) != oldContent.size()) {
        m_why = QStringLiteral("the old file could not be written");
        return;
    }
    // Closing flushes the old content before the disk is filled or the folder or file is locked,
    // and fileName() stays usable afterwards.
    old.close();
    switch (trouble) {
    case TTrouble::FullDisk:
        m_ready = Fill();
        break;
    case TTrouble::ReadOnly:
        m_ready = MakeReadOnly();
        break;
    case TTrouble::ReadOnlyFile:
        m_ready = MakeFileReadOnly(old.fileName());
        break;
    }
}

TTroubledFolder::~TTroubledFolder()
{
    if (!m_immutableFile.isEmpty()) {
        SetImmutable(m_immutableFile, false);
    }
    // MNT_DETACH unmounts even while the mount is in use; m_dir's destructor runs after this body
    // and then removes the folder underneath.
    if (m_mounted) {
        umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    // Write permission is given back so that m_dir can remove the folder.
    if (m_chmodded) {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QString TTroubledFolder::FilePath(const QString& name) const
{
    return m_dir.filePath(name);
}

QStringList TTroubledFolder::Entries() const
{
    QStringList entries =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeOne(Filler);
    return entries;
}

QString TTroubledFolder::Reason() const
{
    if (m_trouble == TTrouble::FullDisk) {
        return QStringLiteral("на диске не хватило места");
    }
    if (m_trouble == TTrouble::ReadOnlyFile) {
        return QStringLiteral("файл защищён от записи");
    }
    // A read-only mount and a folder without write permission are reported differently, and only
    // the latter names the folder.
    return m_mounted
               ? QStringLiteral("диск открыт только для чтения")
               : QStringLiteral("нет права записи в папку «%1»").arg(QDir::toNativeSeparators(m_dir.path()));
}

// This mounts a 64 KiB tmpfs over the temporary folder; mounting needs root, so other users get
// the system error in m_why.
bool TTroubledFolder::Mount()
{
    if (mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
        m_why = QStringLiteral("cannot mount a tmpfs: %1").arg(SystemError());
        return false;
    }
    m_mounted = true;
    return true;
}

// Writes the filler until the disk takes no more.
bool TTroubledFolder::Fill()
{
    // Blocks of 4096 bytes go in until a write fails, so a 64 KiB disk takes at most 16 of them.
    const int fd = open(FilePath(Filler).toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && write(fd, block.constData(), block.size()) > 0) {
    }
    // Only ENOSPC counts as full; a failed open or any other error leaves the folder not ready.
    const bool full = fd >= 0 && errno == ENOSPC;
    if (fd >= 0) {
        close(fd);
    }
    if (!full) {
        m_why = QStringLiteral("the disk did not fill up: %1").arg(SystemError());
    }
    return full;
}

bool TTroubledFolder::MakeReadOnly()
{
    if (m_mounted) {
        // Remounting keeps the size option, and the old file written earlier stays readable.
        if (mount(nullptr, m_dir.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                  "size=64k") != 0) {
            m_why = QStringLiteral("cannot remount the tmpfs read-only: %1").arg(SystemError());
            return false;
        }
        return true;
    }
    // Owner read and execute without write keep the old file listable and readable while no new
    // file can be created.
    m_chmodded = QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (!m_chmodded) {
        m_why = QStringLiteral("cannot take the write permission away");
    }
    return m_chmodded;
}

bool TTroubledFolder::MakeFileReadOnly(const QString& path)
{
    // Without root, dropping the file's write permission is enough; root needs the immutable flag,
    // which the destructor clears.
    if (geteuid() != 0) {
        if (!QFile::setPermissions(path, QFile::ReadOwner)) {
            m_why = QStringLiteral("cannot take the file's write permission away");
            return false;
        }
        return true;
    }
    if (!SetImmutable(path, true)) {
        m_why = QStringLiteral("cannot make the file immutable: %1").arg(SystemError());
        return false;
    }
    m_immutableFile = path;
    return true;
}

bool TTroubledFolder::SetImmutable(const QString& path, bool immutable)
{
    // The flags are read, only the immutable bit is changed, and they are written back; a failed
    // open or read skips the write.
    const int fd = open(path.toLocal8Bit().constData(), O_RDONLY);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) {
        close(fd);
    }
    return done;
}
