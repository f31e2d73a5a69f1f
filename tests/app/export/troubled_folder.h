// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder where saving fails, holding one old file that a failed save must leave intact: a full disk (a
// tmpfs of 64 KiB filled up, which needs root to mount), a read-only folder (a tmpfs remounted read-only as
// root, a folder without write permission otherwise) or a read-only old file in a writable folder (made
// immutable as root, whom permissions do not bind, without write permission otherwise).
class TTroubledFolder
{
    Q_GADGET

public:
    enum class TTrouble
    {
        FullDisk,
        ReadOnly,
        ReadOnlyFile
    };
    Q_ENUM(TTrouble)

    TTroubledFolder(TTrouble trouble, const QString& oldName, const QByteArray& oldContent);
    ~TTroubledFolder();
    TTroubledFolder(const TTroubledFolder&) = delete;
    TTroubledFolder& operator=(const TTroubledFolder&) = delete;

    // False when this machine cannot make the trouble; Why() says why.
    bool Ready() const { return m_ready; }
    QString Why() const { return m_why; }

    QString FilePath(const QString& name) const;
    // The folder's entries, the filler of a full disk left out.
    QStringList Entries() const;
    // The Russian reason a save into the folder is reported with.
    QString Reason() const;

private:
    bool Mount();
    bool Fill();
    bool MakeReadOnly();
    bool MakeFileReadOnly(const QString& path);
    bool SetImmutable(const QString& path, bool immutable);

    TTrouble m_trouble;
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_chmodded = false;
    QString m_immutableFile;
    bool m_ready = false;
    QString m_why;
};
