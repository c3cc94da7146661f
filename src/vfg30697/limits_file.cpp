#include "vfg30697/limits_file.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/format.h"
#include "numeric/number_field.h"
#include "numeric/trim.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/line_reader.h"
#include "platform/utf8.h"
#include "platform/visible_text.h"

namespace sora {
namespace {

constexpr char kLimitsFile[] = "grenzw.txt";
constexpr char kTempFile[] = "grenzw.tmp";
constexpr char kNoLimit[] = "───────";
constexpr char kSeparator[] = "│";
constexpr int kHeaderLines = 4;
constexpr std::size_t kLinesToLoad = kHeaderLines + kBandCount;
constexpr std::size_t kLinesToSave = kLinesToLoad + 1;  // with the trailer
constexpr LineReader::Limits kReadLimits{4096, 1 << 20, 4096};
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

struct RawLine {
    std::string bytes;
    bool cut;
};

// A line cut by the reader may end inside a UTF-8 sequence; only its whole characters
// count then.
std::string_view WholeCharacters(const RawLine& line) {
    std::string_view bytes = line.bytes;
    if (!line.cut) return bytes;
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (needed > back) bytes.remove_suffix(back);
        break;
    }
    return bytes;
}

bool HasMultiByteCharacter(std::string_view bytes) {
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return true;
    }
    return false;
}

// The first count lines of "grenzw.txt" as UTF-8 texts (fewer when the file ends early).
// The header and band lines decide the encoding: UTF-8 when they are valid UTF-8 and hold
// a multi-byte character, else code page 437. The trailer follows that choice where it
// can, so a save copies its bytes unchanged. Returns 0 or the errno of the failed read.
int ReadLimitsLines(std::size_t count, std::vector<std::string>& lines) {
    LineReader reader(kReadLimits);
    if (const int error = reader.Open(kLimitsFile); error != 0) return error;
    std::vector<RawLine> raw;
    std::string bytes;
    while (raw.size() < count) {
        const LineReader::Result result = reader.ReadLine(bytes);
        if (result == LineReader::Result::End) break;
        if (result == LineReader::Result::Error) return reader.ErrorNumber();
        raw.push_back({bytes, reader.LineWasCut()});
    }
    bool anyMultiByte = false;
    bool allValid = true;
    for (std::size_t i = 0; i < raw.size() && i < kLinesToLoad; ++i) {
        const std::string_view whole = WholeCharacters(raw[i]);
        anyMultiByte = anyMultiByte || HasMultiByteCharacter(whole);
        allValid = allValid && IsValidUtf8(whole);
    }
    const bool utf8 = anyMultiByte && allValid;
    lines.clear();
    for (const RawLine& line : raw) {
        const std::string_view whole = WholeCharacters(line);
        lines.push_back(utf8 && IsValidUtf8(whole) ? std::string(whole) : Cp437ToUtf8(line.bytes));
    }
    return 0;
}

double ConvertLoadedLimit(const std::string& text, const char* code, std::ostream& out) {
    if (text == kNoLimit) return 0;
    const NumberScan scan = ScanNumber(text);
    if (scan.errorPos != 0) {
        out << "Fehler: >" << VisibleText(text) << "< " << code << ": "
            << PadLeft(std::to_string(scan.errorPos), 2) << '\n';
    }
    return scan.value;
}

std::string FileLine(const std::string& line) { return Utf8ToCp437(line) + "\r\n"; }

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

// Why "grenzw.txt" cannot be read, for an errno of LoadLimits.
std::string LimitsFileUnreadableReason(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return "sie fehlt im aktuellen Verzeichnis";
        case EACCES:
        case EPERM:
            return "keine Leseberechtigung";
        case EISDIR:
            return std::string(kLimitsFile) + " ist ein Verzeichnis";
        default:
            return FileErrorText(errorNumber);
    }
}

}  // namespace

int LoadLimits(BandLimits& limits, std::ostream& out) {
    std::vector<std::string> lines;
    if (const int error = ReadLimitsLines(kLinesToLoad, lines); error != 0) return error;
    for (int band = 0; band < kBandCount; ++band) {
        const std::string line = Utf8Left(LineAt(lines, kHeaderLines + band), kMaxLineLength);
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
    // Until Commit succeeds "grenzw.txt" is untouched; on every way out before that the
    // writer removes "grenzw.tmp".
    AtomicFileWriter temp(kLimitsFile, kTempFile);
    std::vector<std::string> old;
    bool fileError = temp.Open() != 0 || ReadLimitsLines(kLinesToSave, old) != 0;
    if (!fileError) {
        std::string bytes;
        std::size_t next = 0;
        for (int i = 0; i < kHeaderLines; ++i) bytes += FileLine(LineAt(old, next++));
        for (int band = 0; band < kBandCount; ++band) {
            const std::string& psText = limits.texts.PsLimitText[band];
            const std::string& hsmText = limits.texts.HsmLimitText[band];
            bytes += FileLine(RebuiltBandLine(LineAt(old, next++), psText, hsmText));
            if (!ConvertSavedLimit(psText, limits.tables.E_PS[band], messages) ||
                !ConvertSavedLimit(hsmText, limits.tables.E_HSM[band], messages)) {
                return;
            }
        }
        bytes += FileLine(LineAt(old, next));
        fileError = temp.Write(bytes) != 0 || temp.Commit() != 0;
    }
    if (fileError) {
        messages.Show(MessageKind::Error, {"", "Fehler beim Schreiben", "der Grenzwertdatei!", ""});
    }
}

int LoadLimitsAtStartup(BandLimits& limits, std::ostream& out) {
    const int error = LoadLimits(limits, out);
    if (error != 0) {
        out << "Die Grenzwertdatei " << kLimitsFile
            << " kann nicht gelesen werden: " << LimitsFileUnreadableReason(error) << " (Fehler "
            << error << ").\n";
    }
    out.flush();
    return error;
}

}  // namespace sora
