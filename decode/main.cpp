// vantrel-decode: reads hex lines (a saved Flasher or Demo log, vantrel-sim's log, a terminal's
// dump) and prints each frame found in them in words, one a line.
#include "Arguments.h"
#include "Console.h"
#include "Language.h"
#include "LogDecoder.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "Translate.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace vantrel;
using namespace vantrel::decode;

namespace {

enum ExitCode { Done = 0, ChecksumFailed = 1, Usage = 2, Unreadable = 3 };

constexpr std::size_t cReadBlock = 1 << 20;
constexpr std::size_t cWriteBlock = 1 << 16;

std::string usage() {
    return translate("vantrel::decode", R"(Użycie: vantrel-decode [PLIK...]
Czyta linie szesnastkowe z plików (albo ze standardowego wejścia, także dla "-"): zapisany log
Flashera lub Demo, log vantrel-sim, zrzut z dowolnego terminala, z końcówką " wielkość: N" lub
bez niej. Znajduje w nich ramki (także rozcięte między liniami) i wypisuje każdą w jednej linii:
kierunek, polecenie, jego pola, Size wobec prawdziwej długości i sumę kontrolną (przy złej
także wartość, jaka powinna być). Bajty między ramkami dostają linię "poza ramkami".

Opcje:
  --lang pl|en  język komunikatów: pl albo en (domyślnie język systemu)
  --help        ten tekst
  --            dalej same nazwy plików

Kody wyjścia:
  0  każda ramka ma dobrą sumę kontrolną
  1  co najmniej jedna ramka ma złą sumę kontrolną albo jest ucięta, albo linia
     jest dłuższa niż 64 KiB (taka linia nie jest logiem; jest pomijana)
  2  błędne wywołanie
  3  plik nieczytelny
)");
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "vantrel-decode: %s\n%s\n", message.c_str(),
                 translate("vantrel::decode", "Użyj --help, aby zobaczyć opcje.").c_str());
    return Usage;
}

class Output {
public:
    std::string& buffer() { return text_; }
    void flushIfFull() {
        if (text_.size() >= cWriteBlock)
            flush();
    }
    void flush() {
        if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size())
            failed_ = true;
        text_.clear();
    }
    // The output cannot be written (its reader has gone, a full disk): reading on is no use.
    bool failed() const { return failed_; }

private:
    std::string text_;
    bool failed_ = false;
};

// No log line comes near this: a line longer is no log (a binary file, /dev/zero) and is passed
// over without being kept, so any input is read in bounded memory.
constexpr std::size_t cLongestLine = 64 * 1024;

struct FileRead {
    int error = 0;           // errno of a failed read, 0 when the file was read to its end
    std::size_t tooLong = 0; // lines passed over as longer than cLongestLine
};

void tellTooLong(const std::string& name, std::size_t lineNumber, Output& output) {
    output.flush();
    std::fflush(stdout);
    std::fprintf(
        stderr, "vantrel-decode: %s\n",
        withValues(translate("vantrel::decode", "'%1', linia %2: dłuższa niż %3 bajtów, pominięta"),
                   {name, std::to_string(lineNumber), std::to_string(cLongestLine)})
            .c_str());
}

// Every line of the file through the decoder; a last line without '\n' counts too. A line is kept
// only while it runs into the next block, and only up to cLongestLine.
FileRead decodeFile(std::FILE* file, const std::string& name, LogDecoder& decoder, Output& output) {
    FileRead result;
    std::vector<char> block(cReadBlock);
    std::string carried;   // the start of a line that runs into the next block
    bool skipping = false; // inside a line found too long, up to its '\n'
    std::size_t lineNumber = 1;
    const auto overlong = [&] {
        carried.clear();
        carried.shrink_to_fit();
        skipping = true;
        ++result.tooLong;
        tellTooLong(name, lineNumber, output);
    };
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(block.data(), 1, block.size(), file);
        if (got < block.size() && std::ferror(file))
            result.error = errno != 0 ? errno : EIO; // taken before any other call sets errno
        std::string_view rest(block.data(), got);
        while (!rest.empty()) {
            const std::size_t newline = rest.find('\n');
            const std::string_view piece = rest.substr(0, newline);
            if (!skipping && carried.size() + piece.size() > cLongestLine)
                overlong();
            if (newline == rest.npos) {
                if (!skipping)
                    carried.append(piece);
                break;
            }
            if (skipping) {
                skipping = false;
            } else if (carried.empty()) {
                decoder.line(piece, output.buffer());
            } else {
                carried.append(piece);
                decoder.line(carried, output.buffer());
                carried.clear();
            }
            ++lineNumber;
            rest.remove_prefix(newline + 1);
            output.flushIfFull();
        }
        if (got < block.size() || output.failed())
            break;
    }
    if (!carried.empty())
        decoder.line(carried, output.buffer());
    return result;
}

} // namespace

int main(int argc, char** argv) {
    ignoreBrokenPipe();
    prepareConsole();
    // The language comes first: the help, the refusals and the frames' words speak it.
    QCoreApplication app(argc, argv);
    installLanguage(app, programLanguage(argc, argv));
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    std::vector<std::string> files;
    bool optionsOver = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (!optionsOver && (arg == "--help" || arg == "-h")) {
            std::fputs(usage().c_str(), stdout);
            return Done;
        }
        if (!optionsOver && (arg == "--lang" || arg.starts_with("--lang="))) {
            // Installed above; here the value is checked, and is no file name.
            if (arg == "--lang" && i + 1 == arguments.size())
                return usageError(translate("vantrel::decode", "--lang potrzebuje wartości"));
            const std::string value = arg == "--lang" ? arguments[++i] : arg.substr(7);
            if (!languageNamed(value))
                return usageError(
                    withValues(translate("vantrel::Language",
                                         "--lang: nieznany język „%1”; do wyboru: pl, en"),
                               {value}));
        } else if (!optionsOver && arg == "--") {
            optionsOver = true;
        } else if (!optionsOver && arg.size() > 1 && arg.front() == '-') {
            return usageError(
                withValues(translate("vantrel::decode", "nieznana opcja '%1'"), {arg}));
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty())
        files.push_back("-");

    // Each file is a stream of its own: a frame cut at the end of one file is told there, not
    // joined with the next file's bytes. A file that cannot be read is reported and passed over.
    Output output;
    bool failed = false;
    bool unreadable = false;
    for (const std::string& name : files) {
        if (output.failed())
            break;
        const bool standardInput = name == "-";
        std::FILE* file = standardInput ? stdin : openArgumentFile(name, "rb");
        if (!file) {
            const int error = errno;
            output.flush();
            std::fflush(stdout);
            std::fprintf(stderr, "vantrel-decode: %s\n",
                         withValues(translate("vantrel::decode", "nie można czytać '%1': %2"),
                                    {name, std::strerror(error)})
                             .c_str());
            unreadable = true;
            continue;
        }
        LogDecoder decoder;
        const FileRead read = decodeFile(file, name, decoder, output);
        decoder.finish(output.buffer());
        failed = failed || decoder.checksumFailed() || read.tooLong > 0;
        if (!standardInput)
            std::fclose(file);
        if (read.error != 0) {
            output.flush();
            std::fflush(stdout);
            std::fprintf(stderr, "vantrel-decode: %s\n",
                         withValues(translate("vantrel::decode", "błąd odczytu '%1': %2"),
                                    {name, std::strerror(read.error)})
                             .c_str());
            unreadable = true;
        }
    }
    output.flush();
    if (std::fflush(stdout) != 0 || output.failed() || unreadable)
        return Unreadable;
    return failed ? ChecksumFailed : Done;
}
