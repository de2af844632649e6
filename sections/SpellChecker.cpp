// Spelling over Hunspell.
#include "sections/SpellChecker.h"

#include "platform/RegularFile.h"

#include "platform/ErrorHandling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <hunspell.hxx>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsWordChar(QChar c) {
    return c.isLetter() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A run of text between spaces that is an address, a link or a number, not words.
bool IsUncheckedToken(const QString& sToken) {
    if (sToken.contains(QLatin1Char('@')) || sToken.contains(QLatin1String("://")) ||
        sToken.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return true;
    for (QChar c : sToken)
        if (c.isDigit())
            return true;
    return false;
}

bool IsAllCapitals(const QString& sWord) {
    int nLetters = 0;
    for (QChar c : sWord) {
        if (!c.isLetter())
            continue;
        ++nLetters;
        if (!c.isUpper())
            return false;
    }
    return nLetters > 1;
}

// Far more words than anyone adds by hand.
constexpr qint64 kMaxWordListBytes = 64 * 1024 * 1024;
} // namespace

struct SpellChecker::Dictionary {
    std::unique_ptr<Hunspell> hunspell;
    QString sLanguage;
    std::unique_ptr<QStringEncoder> encoder;
    std::unique_ptr<QStringDecoder> decoder;
    QStringList userWords;
};

// What the loading thread and the checker share: the thread fills the dictionary, the checker
// takes it once the thread has finished, or asks it to stop early when it goes first.
struct SpellChecker::Load {
    Dictionary dictionary;
    std::atomic<bool> bCancel{false};
};

namespace {
std::string EncodeWith(QStringEncoder* encoder, const QString& sWord) {
    if (!encoder)
        return sWord.toStdString();
    const QByteArray bytes = encoder->encode(sWord);
    return bytes.toStdString();
}

bool LoadFrom(SpellChecker::Dictionary& dictionary, const QString& sFolder, const QString& sName) {
    const QString sAff = sFolder + QLatin1Char('/') + sName + QStringLiteral(".aff");
    const QString sDic = sFolder + QLatin1Char('/') + sName + QStringLiteral(".dic");
    if (!QFileInfo::exists(sAff) || !QFileInfo::exists(sDic))
        return false;
    dictionary.hunspell = std::make_unique<Hunspell>(QFile::encodeName(sAff).constData(),
                                                     QFile::encodeName(sDic).constData());
    const QByteArray encoding = QByteArray::fromStdString(dictionary.hunspell->get_dict_encoding());
    auto encoder = std::make_unique<QStringEncoder>(encoding.constData());
    auto decoder = std::make_unique<QStringDecoder>(encoding.constData());
    if (!encoder->isValid() || !decoder->isValid()) {
        encoder = std::make_unique<QStringEncoder>(QStringConverter::Utf8);
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Utf8);
    }
    dictionary.encoder = std::move(encoder);
    dictionary.decoder = std::move(decoder);
    dictionary.sLanguage = sName;
    return true;
}

void LoadLanguage(SpellChecker::Dictionary& dictionary, const QString& sLanguage,
                  const QStringList& folders) {
    const QString sWanted = sLanguage.isEmpty() ? QLocale::system().name() : sLanguage;
    const QString sPrefix = sWanted.section(QLatin1Char('_'), 0, 0);
    // The exact language, the same language of another country, then English.
    QStringList candidates{sWanted};
    for (const QString& sFolder : folders) {
        const QStringList dictionaries =
            QDir(sFolder).entryList({sPrefix + QStringLiteral("_*.dic")}, QDir::Files, QDir::Name);
        for (const QString& sFile : dictionaries)
            candidates << QFileInfo(sFile).completeBaseName();
    }
    candidates << QStringLiteral("en_US") << QStringLiteral("en_GB");
    for (const QString& sName : std::as_const(candidates)) {
        for (const QString& sFolder : folders)
            if (LoadFrom(dictionary, sFolder, sName))
                return;
    }
}

// The user's words into the dictionary; stops early when bCancel is set.
void LoadWordList(SpellChecker::Dictionary& dictionary, const QString& sPath,
                  const std::atomic<bool>& bCancel) {
    // Only a regular file of a sane size: a FIFO there would hang the start, a link to a device
    // fill the memory.
    const RegularFileRead list = ReadRegularFile(sPath, kMaxWordListBytes);
    if (list.kind == RegularFileRead::Refused)
        LogSetAside("SpellChecker", "SpellChecker", sPath, list.reason);
    if (list.kind != RegularFileRead::Read)
        return;
    const QStringList words = QString::fromUtf8(list.bytes).split(QLatin1Char('\n'));
    for (const QString& sWord : words) {
        if (dictionary.userWords.size() % 4096 == 0 && bCancel.load())
            return;
        const QString sTrimmed = sWord.trimmed();
        if (sTrimmed.isEmpty())
            continue;
        dictionary.userWords << sTrimmed;
        if (dictionary.hunspell)
            dictionary.hunspell->add(EncodeWith(dictionary.encoder.get(), sTrimmed));
    }
}

void LoadAll(SpellChecker::Dictionary& dictionary, const QString& sLanguage,
             const QStringList& folders, const QString& sWordListPath,
             const std::atomic<bool>& bCancel) {
    LoadLanguage(dictionary, sLanguage, folders);
    LoadWordList(dictionary, sWordListPath, bCancel);
}

// Appends one line to the file at sPath (made when missing), only when it is a regular file of
// this user or a link to one; never blocks on what stands there.
Result AppendLine(const QString& sPath, const QByteArray& line) {
    Result outcome;
    outcome.reason = WhyNotReplaceable(sPath);
    if (!outcome.reason.isEmpty())
        return outcome;
    const int fd = ::open(QFile::encodeName(sPath).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        outcome.osError = errno;
        outcome.reason = QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        outcome.reason = QStringLiteral("it is not a regular file");
        return outcome;
    }
    qint64 nDone = 0;
    while (nDone < line.size()) {
        const ssize_t nWritten = ::write(fd, line.constData() + nDone, size_t(line.size() - nDone));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0) {
            outcome.osError = nWritten < 0 ? errno : ENOSPC;
            outcome.reason = QString::fromLocal8Bit(std::strerror(outcome.osError));
            ::close(fd);
            return outcome;
        }
        nDone += nWritten;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        outcome.osError = errno;
        outcome.reason = QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}
} // namespace

SpellChecker::SpellChecker(const QString& sLanguage, const QStringList& dictionaryFolders,
                           const QString& sWordListPath, Loading loading)
    : m_sWordListPath(sWordListPath) {
    const QStringList folders =
        dictionaryFolders.isEmpty() ? SystemDictionaryFolders() : dictionaryFolders;
    m_load = std::make_shared<Load>();
    if (loading == Loading::Now) {
        LoadAll(m_load->dictionary, sLanguage, folders, m_sWordListPath, m_load->bCancel);
        Adopt(std::move(m_load->dictionary));
        m_load.reset();
        return;
    }
    // The thread holds its own share: what it fills outlives the checker if need be.
    std::shared_ptr<Load> load = m_load;
    const QString sPath = m_sWordListPath;
    m_thread = QThread::create([load, sLanguage, folders, sPath] {
        LoadAll(load->dictionary, sLanguage, folders, sPath, load->bCancel);
    });
    connect(m_thread, &QThread::finished, this, [this] {
        if (!m_load)
            return;
        Adopt(std::move(m_load->dictionary));
        m_load.reset();
        emit loaded();
    });
    m_thread->start(QThread::LowPriority);
}

SpellChecker::~SpellChecker() {
    if (!m_thread)
        return;
    if (m_load)
        m_load->bCancel = true;
    m_thread->wait();
    delete m_thread;
}

void SpellChecker::Adopt(Dictionary&& dictionary) {
    m_hunspell = std::move(dictionary.hunspell);
    m_sLanguage = dictionary.sLanguage;
    m_encoder = std::move(dictionary.encoder);
    m_decoder = std::move(dictionary.decoder);
    m_userWords = std::move(dictionary.userWords);
    // The words added meanwhile are in the file already; the list may or may not have held them
    // when it was read.
    for (const QString& sWord : std::as_const(m_addedWhileLoading)) {
        if (m_hunspell)
            m_hunspell->add(Encode(sWord));
        if (!m_userWords.contains(sWord))
            m_userWords << sWord;
    }
    m_addedWhileLoading.clear();
    m_bLoaded = true;
}

QString SpellChecker::DefaultWordListPath() {
    return AppDataFolder() + QStringLiteral("/dictionary.txt");
}

QStringList SpellChecker::SystemDictionaryFolders() {
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/share/myspell")};
}

std::string SpellChecker::Encode(const QString& sWord) {
    return EncodeWith(m_encoder.get(), sWord);
}

bool SpellChecker::IsCorrect(const QString& sWord) {
    if (!m_hunspell || sWord.isEmpty() || m_ignored.contains(sWord))
        return true;
    const auto known = m_known.constFind(sWord);
    if (known != m_known.constEnd())
        return known.value();
    bool bCorrect = m_hunspell->spell(Encode(sWord));
    // A typographic apostrophe spells as the plain one.
    if (!bCorrect && sWord.contains(QChar(0x2019))) {
        QString sPlain = sWord;
        sPlain.replace(QChar(0x2019), QLatin1Char('\''));
        bCorrect = m_hunspell->spell(Encode(sPlain));
    }
    m_known.insert(sWord, bCorrect);
    return bCorrect;
}

QList<SpellChecker::Word> SpellChecker::Misspelt(const QString& sText) {
    QList<Word> words;
    if (!m_hunspell)
        return words;
    const int nSize = int(sText.size());
    int i = 0;
    while (i < nSize) {
        if (sText.at(i).isSpace()) {
            ++i;
            continue;
        }
        int nEnd = i;
        while (nEnd < nSize && !sText.at(nEnd).isSpace())
            ++nEnd;
        const QString sToken = sText.mid(i, nEnd - i);
        if (!IsUncheckedToken(sToken)) {
            // The words of the token, split at hyphens, slashes and other marks.
            int j = 0;
            while (j < sToken.size()) {
                if (!sToken.at(j).isLetter()) {
                    ++j;
                    continue;
                }
                int k = j;
                while (k < sToken.size() && IsWordChar(sToken.at(k)))
                    ++k;
                QString sWord = sToken.mid(j, k - j);
                while (sWord.size() > 1 && !sWord.back().isLetter())
                    sWord.chop(1);
                if (!IsAllCapitals(sWord) && sWord.size() > 1 && !IsCorrect(sWord))
                    words << Word{i + j, int(sWord.size())};
                j = k;
            }
        }
        i = nEnd;
    }
    return words;
}

QStringList SpellChecker::Suggestions(const QString& sWord, int nMax) {
    QStringList suggestions;
    if (!m_hunspell || !m_decoder)
        return suggestions;
    const std::vector<std::string> found = m_hunspell->suggest(Encode(sWord));
    for (const std::string& sFound : found) {
        if (suggestions.size() >= nMax)
            break;
        suggestions << m_decoder->decode(QByteArray::fromStdString(sFound));
    }
    return suggestions;
}

Result SpellChecker::AddToDictionary(const QString& sWord) {
    Result outcome;
    outcome.ok = true;
    if (sWord.isEmpty())
        return outcome;
    if (!m_bLoaded)
        return AddWhileLoading(sWord);
    if (m_hunspell)
        m_hunspell->add(Encode(sWord));
    m_known.insert(sWord, true);
    if (m_userWords.contains(sWord))
        return outcome;
    QStringList words = m_userWords;
    words << sWord;
    QDir().mkpath(QFileInfo(m_sWordListPath).path());
    outcome = SaveWholeFile(m_sWordListPath, (words.join(QLatin1Char('\n')) + '\n').toUtf8());
    // A word that could not be kept is tried again at the next Add to Dictionary.
    if (outcome.ok)
        m_userWords = words;
    return outcome;
}

Result SpellChecker::AddWhileLoading(const QString& sWord) {
    m_known.insert(sWord, true);
    Result outcome;
    outcome.ok = true;
    if (m_addedWhileLoading.contains(sWord))
        return outcome;
    QDir().mkpath(QFileInfo(m_sWordListPath).path());
    // A line of its own even when the file does not end in one; empty lines are skipped.
    outcome = AppendLine(m_sWordListPath, '\n' + sWord.toUtf8() + '\n');
    if (outcome.ok)
        m_addedWhileLoading << sWord;
    return outcome;
}

void SpellChecker::IgnoreAll(const QString& sWord) {
    m_ignored.insert(sWord);
    m_known.insert(sWord, true);
}
