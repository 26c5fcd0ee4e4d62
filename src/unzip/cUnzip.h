#pragma once

#include "unzip/ArchiveEntry.h"
#include "unzip/UnzipEventSink.h"
#include "unzip/UnzipOptionsRecord.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

// Lists and extracts one ZIP archive at a time through the unzip engine.
// Properties are named as the host knows them (ZipFile, UseFolderNames, ...),
// with a set... writer beside each reader; indexed entry properties count
// from 1. While Directory or Unzip runs, the engine's callbacks arrive as the
// four signals, on the calling thread: connect them directly, and change the
// in-out arguments to answer. Unconnected, each keeps its default answer.
class cUnzip : public QObject, private UnzipEventSink
{
    Q_OBJECT

public:
    explicit cUnzip(QObject *parent = nullptr);

    bool ExtractOnlyNewer() const;
    void setExtractOnlyNewer(bool bState);
    bool SpaceToUnderScore() const;
    void setSpaceToUnderScore(bool bState);
    bool PromptToOverwrite() const;
    void setPromptToOverwrite(bool bState);
    qint32 MessageLevel() const;
    void setMessageLevel(qint32 eLevel);
    bool TestZip() const;
    void setTestZip(bool bState);
    bool UseFolderNames() const;
    void setUseFolderNames(bool bState);
    bool OverwriteExisting() const;
    void setOverwriteExisting(bool bState);
    bool ConvertCRToCRLF() const;
    void setConvertCRToCRLF(bool bState);
    bool CaseSensitiveFileNames() const;
    void setCaseSensitiveFileNames(bool bState);

    qint32 FileCount() const;
    // Each fails with error 9 for an index outside 1 to FileCount.
    QString Filename(qint32 lIndex) const;
    QString FileDirectory(qint32 lIndex) const;
    qint32 FileSize(qint32 lIndex) const;
    // FileSize times FileCompressionRatio over 100; error 6 when the product overflows.
    qint32 FilePackedSize(qint32 lIndex) const;
    qint32 FileCompressionRatio(qint32 lIndex) const;
    QDateTime FileDate(qint32 lIndex) const;
    quint32 FileCRC(qint32 lIndex) const;
    QString FileCompressionMethod(qint32 lIndex) const;
    bool FileEncrypted(qint32 lIndex) const;
    bool FileSelected(qint32 lIndex) const;
    void setFileSelected(qint32 lIndex, bool bState);

    // Lists the archive, appending to the entry table; the engine's status (0: listed).
    qint32 Directory();
    // Extracts the selected entries (all when none or every one is selected)
    // into UnzipFolder; true when the engine reports success.
    bool Unzip();

    void setUnzipFolder(const QString &sFolder);
    QString UnzipFolder() const;
    QString ZipFile() const;
    // Also empties the entry table.
    void setZipFile(const QString &sFile);

    // dDate is left as passed.
    void GetVersion(qint32 &lMajor, qint32 &lMinor, qint32 &lRevision, QDateTime &dDate, QString &sExtraInfo);

    // The options as the engine receives them.
    const UnzipOptionsRecord &Options() const { return m_options; }

signals:
    void Cancel(const QString &sMsg, bool &bCancel);
    void OverwritePrompt(const QString &sFile, qint32 &eResponse);
    void PasswordRequest(QString &sPassword, bool &bCancel);
    void Progress(qint32 lCount, const QString &sMsg);

private:
    void addDirectoryEntry(const QString &name, const QString &folder, const QDateTime &date, qint32 size,
                           quint32 crc, bool encrypted, qint32 ratio, const QString &method) override;
    void raiseOverwritePrompt(const QString &name, qint32 &response) override;
    void raiseProgress(const QString &message) override;
    void raiseCancel(const QString &message, bool &cancel) override;
    void raisePasswordRequest(QString &password, bool &cancel) override;

    static QString entryPath(const QString &folder, const QString &name);
    const ArchiveEntry &entryAt(qint32 lIndex) const;

    QString m_zipFile;
    QString m_unzipFolder;
    QVector<ArchiveEntry> m_entries;
    qint32 m_fileCount = 0;
    UnzipOptionsRecord m_options;
};
