#include "vfg30697/limits_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "numeric/format.h"
#include "numeric/number_field.h"
#include "numeric/trim.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

namespace sora {
namespace {

constexpr char kLimitsFile[] = "grenzw.txt";
constexpr char kTempFile[] = "grenzw.tmp";
constexpr char kNoLimit[] = "───────";
constexpr char kSeparator[] = "│";
constexpr int kHeaderLines = 4;
constexpr std::size_t kMaxLineLength = 255;
constexpr std::size_t kLineHeadWidth = 27;  // frequency range and label, kept when rewritten
constexpr std::size_t kLimitWidth = 7;

// A column of a band line: 0-based first character and character count.
struct Column {
    std::size_t start;
    std::size_t count;
};
constexpr Column kFrequencyColumn{2, 17};
constexpr Column kLabelColumn{20, 7};
constexpr Column kPsColumn{28, kLimitWidth};
constexpr Column kHsmColumn{36, kLimitWidth};

std::string Field(const std::string& line, Column column) {
    return Utf8Substr(line, column.start, column.count);
}

std::string TrimmedField(const std::string& line, Column column) {
    std::string text = Field(line, column);
    TrimBlanks(text);
    return text;
}

// A file that ends early reads as if the missing lines were empty.
const std::string& LineAt(const std::vector<std::string>& lines, std::size_t index) {
    static const std::string empty;
    return index < lines.size() ? lines[index] : empty;
}

double ConvertLoadedLimit(const std::string& text, const char* code, std::ostream& out) {
    if (text == kNoLimit) return 0;
    const NumberScan scan = ScanNumber(text);
    if (scan.errorPos != 0) {
        out << "Fehler: >" << text << "< " << code << ": "
            << PadLeft(std::to_string(scan.errorPos), 2) << '\n';
    }
    return scan.value;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes "grenzw.tmp" in code page 437 with CR LF and flushes every line as it goes,
// so a save that stops leaves on disk exactly the lines written so far.
class TempFileWriter {
  public:
    int Create(const char* path) {
        errno = 0;
        file_.reset(std::fopen(path, "wb"));
        return file_ ? 0 : ErrorNumber();
    }
    int WriteLine(const std::string& line) {
        const std::string bytes = Utf8ToCp437(line) + "\r\n";
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
            std::fflush(file_.get()) != 0) {
            return ErrorNumber();
        }
        return 0;
    }
    int Close() { return std::fclose(file_.release()) == 0 ? 0 : ErrorNumber(); }

  private:
    static int ErrorNumber() { return errno ? errno : EIO; }
    std::unique_ptr<std::FILE, FileCloser> file_;
};

// A band line of the old file that ends before its label is filled with blanks, so
// the limit fields stay in their columns where the next start-up looks for them.
std::string RebuiltBandLine(const std::string& oldLine, const std::string& psText,
                            const std::string& hsmText) {
    std::string head = Utf8Left(oldLine, kLineHeadWidth);
    head.append(kLineHeadWidth - Utf8Length(head), ' ');
    return head + kSeparator + PadLeft(Utf8Left(psText, kLimitWidth), kLimitWidth) + kSeparator +
           PadLeft(Utf8Left(hsmText, kLimitWidth), kLimitWidth) + kSeparator;
}

// Converts what the file now holds of a limit text: its first 7 characters. False when
// they are not a number; ParseNumberField has then warned and set the value to 0.
bool ConvertSavedLimit(const std::string& text, double& value, UserMessages& messages) {
    std::string field = Utf8Left(text, kLimitWidth);
    if (field == kNoLimit) {
        value = 0;
        return true;
    }
    return ParseNumberField(field, value, messages) == 0;
}

enum class TempOutcome { Written, Rejected, FileError };

TempOutcome WriteTempFile(BandLimits& limits, UserMessages& messages) {
    TempFileWriter temp;
    if (temp.Create(kTempFile) != 0) return TempOutcome::FileError;
    const TextReadResult old = ReadTextFile(kLimitsFile, TextEncoding::Cp437OrUtf8);
    if (!old.ok) return TempOutcome::FileError;

    std::size_t next = 0;
    for (int i = 0; i < kHeaderLines; ++i) {
        if (temp.WriteLine(LineAt(old.lines, next++)) != 0) return TempOutcome::FileError;
    }
    for (int band = 0; band < kBandCount; ++band) {
        const std::string& psText = limits.texts.PsLimitText[band];
        const std::string& hsmText = limits.texts.HsmLimitText[band];
        if (temp.WriteLine(RebuiltBandLine(LineAt(old.lines, next++), psText, hsmText)) != 0) {
            return TempOutcome::FileError;
        }
        if (!ConvertSavedLimit(psText, limits.tables.E_PS[band], messages) ||
            !ConvertSavedLimit(hsmText, limits.tables.E_HSM[band], messages)) {
            return temp.Close() == 0 ? TempOutcome::Rejected : TempOutcome::FileError;
        }
    }
    if (temp.WriteLine(LineAt(old.lines, next)) != 0) return TempOutcome::FileError;
    return temp.Close() == 0 ? TempOutcome::Written : TempOutcome::FileError;
}

}  // namespace

int LoadLimits(BandLimits& limits, std::ostream& out) {
    const TextReadResult file = ReadTextFile(kLimitsFile, TextEncoding::Cp437OrUtf8);
    if (!file.ok) return file.errorNumber;
    for (int band = 0; band < kBandCount; ++band) {
        const std::string line = Utf8Left(LineAt(file.lines, kHeaderLines + band), kMaxLineLength);
        limits.FrequencyText[band] = TrimmedField(line, kFrequencyColumn);
        limits.BandLabel[band] = Field(line, kLabelColumn);
        limits.texts.PsLimitText[band] = TrimmedField(line, kPsColumn);
        limits.tables.E_PS[band] = ConvertLoadedLimit(limits.texts.PsLimitText[band], "Code1", out);
        limits.texts.HsmLimitText[band] = TrimmedField(line, kHsmColumn);
        limits.tables.E_HSM[band] =
            ConvertLoadedLimit(limits.texts.HsmLimitText[band], "Code2", out);
    }
    return 0;
}

void SaveLimits(BandLimits& limits, UserMessages& messages) {
    const TempOutcome outcome = WriteTempFile(limits, messages);
    if (outcome == TempOutcome::Rejected) return;
    if (outcome == TempOutcome::FileError || std::remove(kLimitsFile) != 0 ||
        std::rename(kTempFile, kLimitsFile) != 0) {
        messages.Show(MessageKind::Error, {"", "Fehler beim Schreiben", "der Grenzwertdatei!", ""});
    }
}

int LoadLimitsAtStartup(BandLimits& limits, std::ostream& out) {
    const int error = LoadLimits(limits, out);
    if (error != 0) {
        out << "Die Grenzwertdatei " << kLimitsFile << " kann nicht gelesen werden (Fehler "
            << error << "): sie muss im aktuellen Verzeichnis liegen.\n";
    }
    out.flush();
    return error;
}

}  // namespace sora
