<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>FormComPort</name>
    <message>
        <source>ComPort demo</source>
        <translation>ComPort demo</translation>
    </message>
    <message>
        <source>Config ...</source>
        <translation>Config ...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Set RTS</source>
        <translation>Set RTS</translation>
    </message>
    <message>
        <source>Clear RTS</source>
        <translation>Clear RTS</translation>
    </message>
    <message>
        <source>Set DTR</source>
        <translation>Set DTR</translation>
    </message>
    <message>
        <source>Clear DTR</source>
        <translation>Clear DTR</translation>
    </message>
    <message>
        <source>Czcionka:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>FPS: 0</source>
        <translation>FPS: 0</translation>
    </message>
    <message>
        <source>Przesuwaj</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Odliczaj</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Clear Screen</translation>
    </message>
    <message>
        <source>Przykładowy tekst statyczny</source>
        <translation>Sample static text</translation>
    </message>
    <message>
        <source>Animuj statyczny tekst fps:</source>
        <translation>Animate static text, fps:</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Pos X:</translation>
    </message>
    <message>
        <source>Pos Y:</source>
        <translation>Pos Y:</translation>
    </message>
    <message>
        <source>Wyślij plik...</source>
        <translation>Send file...</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zapisuj odebrane...</source>
        <translation>Save received...</translation>
    </message>
    <message>
        <source>Dopisuj</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Wyślij:</source>
        <translation>Send:</translation>
    </message>
    <message>
        <source>1B 01 0A 00 ... albo tekst; Enter wysyła, strzałki przywołują wysłane</source>
        <translation>1B 01 0A 00 ... or text; Enter sends, arrows recall what was sent</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Uzupełnij Size i CRC</source>
        <translation>Fill in Size and CRC</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Flasher/Tester Vantrel V1.02 2017-06-12</source>
        <translation>Flasher/Tester Vantrel V1.02 2017-06-12</translation>
    </message>
    <message>
        <source>Podstawowe funkcje</source>
        <translation>Basic functions</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Czyść ekran</source>
        <translation>Clear display</translation>
    </message>
    <message>
        <source>Jasność</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Automat</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pobierz informacje ze sterownika</source>
        <translation>Read the information from the controller</translation>
    </message>
    <message>
        <source>Show Structs</source>
        <translation>Show Structs</translation>
    </message>
    <message>
        <source>Czyść okno z LOGiem</source>
        <translation>Clear the LOG window</translation>
    </message>
    <message>
        <source>Teksty</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Statyczny tekst</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>Kolor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Tło:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Czcionka:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Animuj statyczny tekst fps:</source>
        <translation>Animate static text, fps:</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Pos X:</translation>
    </message>
    <message>
        <source>Pos Y:</source>
        <translation>Pos Y:</translation>
    </message>
    <message>
        <source>Przykładowy tekst statyczny</source>
        <translation>Sample static text</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Tekst dynamiczny określony rozmiarem</source>
        <translation>Dynamic text of a given size</translation>
    </message>
    <message>
        <source>Autonomiczna animacja tekstu numer:</source>
        <translation>Autonomous text animation number:</translation>
    </message>
    <message>
        <source>Rozmiar i położenie okna tekstu</source>
        <translation>Size and position of the text window</translation>
    </message>
    <message>
        <source>Lewy:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Górny:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Animacja / interwał</source>
        <translation>Animation / interval</translation>
    </message>
    <message>
        <source>W poziomie:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>100/x (na [s])</source>
        <translation>100/x (per [s])</translation>
    </message>
    <message>
        <source>W pionie:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Dyn. Tekst 1</source>
        <translation>Dyn. Text 1</translation>
    </message>
    <message>
        <source>Grafika</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>Wybierz grafikę:</source>
        <translation>Choose a graphic:</translation>
    </message>
    <message>
        <source>Wyświetl</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Aktualizacja</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgreade CPU</source>
        <translation>Upgrade CPU</translation>
    </message>
    <message>
        <source>Flashing GFX</source>
        <translation>Flashing GFX</translation>
    </message>
    <message>
        <source>komenda Upgreade CPU</source>
        <translation>Upgrade CPU command</translation>
    </message>
    <message>
        <source>Switch from 115200bps to 9600bps</source>
        <translation>Switch from 115200bps to 9600bps</translation>
    </message>
    <message>
        <source>Switch from 9600bps to 115200bps</source>
        <translation>Switch from 9600bps to 115200bps</translation>
    </message>
    <message>
        <source>Ponów niepotwierdzoną stronę do 3 razy, zanim zapytasz</source>
        <translation>Resend an unconfirmed page up to 3 times before asking</translation>
    </message>
    <message>
        <source>Dane nadawane/odbierane ze sterownika</source>
        <translation>Data sent to / received from the controller</translation>
    </message>
    <message>
        <source>Czekam na Twój ruch....</source>
        <translation>Waiting for your move....</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open port %1: the port is in use by another program</source>
        <translation>Cannot open port %1: the port is in use by another program</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2</source>
        <translation>Cannot open port %1: %2</translation>
    </message>
    <message>
        <source>. The system denies this user access to %1; on Linux the user is probably not in the dialout group (sudo usermod -aG dialout $USER, then log in again).</source>
        <translation>. The system denies this user access to %1; on Linux the user is probably not in the dialout group (sudo usermod -aG dialout $USER, then log in again).</translation>
    </message>
    <message>
        <source>Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim makes) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</source>
        <translation>Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim makes) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--port needs a device path.</source>
        <translation>--port needs a device path.</translation>
    </message>
    <message>
        <source>Service, test and update tool for the Vantrel display controller.</source>
        <translation>Service, test and update tool for the Vantrel display controller.</translation>
    </message>
    <message>
        <source>Serial terminal that streams text to the Vantrel display controller.</source>
        <translation>Serial terminal that streams text to the Vantrel display controller.</translation>
    </message>
    <message>
        <source>Adds the serial port NAME (COM3, or \\.\COM12) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</source>
        <translation>Adds the serial port NAME (COM3, or \\.\COM12) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</translation>
    </message>
</context>
<context>
    <name>vantrel::FrameWords</name>
    <message>
        <source>PC→sterownik</source>
        <translation>PC→controller</translation>
    </message>
    <message>
        <source>sterownik→PC</source>
        <translation>controller→PC</translation>
    </message>
    <message>
        <source>kierunek ?</source>
        <translation>direction ?</translation>
    </message>
    <message>
        <source>brak bajtów</source>
        <translation>no bytes</translation>
    </message>
    <message>
        <source>początek</source>
        <translation>start</translation>
    </message>
    <message>
        <source>zamiast</source>
        <translation>instead of</translation>
    </message>
    <message>
        <source>nieznane polecenie</source>
        <translation>unknown command</translation>
    </message>
    <message>
        <source>ucięta</source>
        <translation>cut short</translation>
    </message>
    <message>
        <source>długość</source>
        <translation>length</translation>
    </message>
    <message>
        <source>brak CR LF na końcu</source>
        <translation>no CR LF at the end</translation>
    </message>
    <message>
        <source>CRC OK</source>
        <translation>CRC OK</translation>
    </message>
    <message>
        <source>CRC złe</source>
        <translation>CRC bad</translation>
    </message>
    <message>
        <source>powinno być</source>
        <translation>should be</translation>
    </message>
    <message>
        <source>odpowiedź</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>jasność</source>
        <translation>brightness</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>grafika</source>
        <translation>graphics</translation>
    </message>
    <message>
        <source>tekst</source>
        <translation>text</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>czcionka</source>
        <translation>font</translation>
    </message>
    <message>
        <source>kolor</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>tło</source>
        <translation>background</translation>
    </message>
    <message>
        <source>okno</source>
        <translation>window</translation>
    </message>
    <message>
        <source>lewo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>top</translation>
    </message>
    <message>
        <source>szerokość</source>
        <translation>width</translation>
    </message>
    <message>
        <source>wysokość</source>
        <translation>height</translation>
    </message>
    <message>
        <source>kroki</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>strona</source>
        <translation>page</translation>
    </message>
    <message>
        <source>adres</source>
        <translation>address</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>płytka</source>
        <translation>board</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>poza ramkami</source>
        <translation>outside frames</translation>
    </message>
</context>
<context>
    <name>vantrel::GuardedApplication</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>vantrel::Language</name>
    <message>
        <source>Język programu: pl albo en (domyślnie język systemu).</source>
        <translation>Program language: pl or en (default: the system&apos;s language).</translation>
    </message>
    <message>
        <source>--lang: nieznany język „%1”; do wyboru: pl, en</source>
        <translation>--lang: unknown language &quot;%1&quot;; choose pl or en</translation>
    </message>
</context>
<context>
    <name>vantrel::LogPane</name>
    <message>
        <source>Znaczniki czasu</source>
        <translation>Time stamps</translation>
    </message>
    <message>
        <source>Pokaż znaczenie ramek</source>
        <translation>Show the frames&apos; meaning</translation>
    </message>
</context>
<context>
    <name>vantrel::PaneSaving</name>
    <message>
        <source>Plik tekstowy</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>Wszystkie pliki</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save file %1: %2</translation>
    </message>
    <message>
        <source>Zapisz do pliku...</source>
        <translation>Save to file...</translation>
    </message>
</context>
<context>
    <name>vantrel::ReceivedPane</name>
    <message>
        <source>Widok: hex</source>
        <translation>View: hex</translation>
    </message>
    <message>
        <source>Widok: tekst</source>
        <translation>View: text</translation>
    </message>
    <message>
        <source>Widok: hex i tekst</source>
        <translation>View: hex and text</translation>
    </message>
</context>
<context>
    <name>vantrel::TFormComPort</name>
    <message>
        <source>Counter format refused: %1.</source>
        <translation>Counter format refused: %1.</translation>
    </message>
    <message>
        <source>Czcionka %1 %2</source>
        <translation>Font %1 %2</translation>
    </message>
    <message>
        <source>Wszystkie pliki</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Zatrzymaj zapis</source>
        <translation>Stop saving</translation>
    </message>
    <message>
        <source>Zapisuj odebrane...</source>
        <translation>Save received...</translation>
    </message>
    <message>
        <source>Nie można wysłać %1: to nie jest zwykły plik.</source>
        <translation>Cannot send %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Plik %1: %2 B.</source>
        <translation>File %1: %2 B.</translation>
    </message>
    <message>
        <source>Odczyt pliku %1 nie powiódł się: %2</source>
        <translation>Reading the file %1 failed: %2</translation>
    </message>
    <message>
        <source>odebrane.bin</source>
        <translation>received.bin</translation>
    </message>
    <message>
        <source>Nie można zapisywać do pliku %1: %2</source>
        <translation>Cannot write to the file %1: %2</translation>
    </message>
    <message>
        <source>Zapis do pliku %1 nie powiódł się: %2</source>
        <translation>Writing to the file %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::TMainForm</name>
    <message>
        <source>Po naciśnięciu OK nastapi zaprogramowanie procesora?</source>
        <translation>Pressing OK will program the processor.</translation>
    </message>
    <message>
        <source>Dane graficzne zostały zaktualizowane.</source>
        <translation>The graphics data have been updated.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Nie można otwortzyć portu %1</source>
        <translation>Cannot open port %1</translation>
    </message>
    <message>
        <source>Close Port</source>
        <translation>Close Port</translation>
    </message>
    <message>
        <source>Open Port</source>
        <translation>Open Port</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Brak potwierdzenia odebrania komendy do Vantrela</source>
        <translation>The Vantrel did not confirm receiving the command</translation>
    </message>
    <message>
        <source>Port %1 zamknięty: %2</source>
        <translation>Port %1 closed: %2</translation>
    </message>
    <message>
        <source>Błąd wysyłania danych do Vantrela, czy mam kontynuować dalej?</source>
        <translation>Error sending data to the Vantrel. Shall I go on?</translation>
    </message>
    <message>
        <source>Czcionka %1x%1 %2</source>
        <translation>Font %1x%1 %2</translation>
    </message>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Proponuję przełączyć prędkość na 115200.</source>
        <translation>I suggest switching the speed to 115200.</translation>
    </message>
    <message>
        <source>Plik Vantrel Flash</source>
        <translation>Vantrel Flash file</translation>
    </message>
    <message>
        <source>Plik Firmware Vantrel</source>
        <translation>Vantrel firmware file</translation>
    </message>
    <message>
        <source>Zaraz zacznie się proces aktualizowania danych graficznych. Nie będzie można go przerwać. Czy mam kontynuować?</source>
        <translation>The update of the graphics data is about to start. It cannot be stopped. Shall I go on?</translation>
    </message>
    <message>
        <source>Zaraz zacznie się proces upgreade firmware CPU. Nie będzie można go przerwać. Czy mam kontynuować?</source>
        <translation>The CPU firmware upgrade is about to start. It cannot be stopped. Shall I go on?</translation>
    </message>
    <message>
        <source>Czekam na Twój ruch....</source>
        <translation>Waiting for your move....</translation>
    </message>
</context>
<context>
    <name>vantrel::content</name>
    <message>
        <source>Wersja firmware %1. Wersja sprzętowa %2.00</source>
        <translation>Firmware version %1. Hardware version %2.00</translation>
    </message>
    <message>
        <source>Dyn. Tekst %1</source>
        <translation>Dyn. Text %1</translation>
    </message>
</context>
<context>
    <name>vantrel::decode</name>
    <message>
        <source>Użycie: vantrel-decode [PLIK...]
Czyta linie szesnastkowe z plików (albo ze standardowego wejścia, także dla &quot;-&quot;): zapisany log
Flashera lub Demo, log vantrel-sim, zrzut z dowolnego terminala, z końcówką &quot; wielkość: N&quot; lub
bez niej. Znajduje w nich ramki (także rozcięte między liniami) i wypisuje każdą w jednej linii:
kierunek, polecenie, jego pola, Size wobec prawdziwej długości i sumę kontrolną (przy złej
także wartość, jaka powinna być). Bajty między ramkami dostają linię &quot;poza ramkami&quot;.

Opcje:
  --lang pl|en  język komunikatów: pl albo en (domyślnie język systemu)
  --help        ten tekst
  --            dalej same nazwy plików

Kody wyjścia:
  0  każda ramka ma dobrą sumę kontrolną
  1  co najmniej jedna ramka ma złą sumę kontrolną albo jest ucięta
  2  błędne wywołanie
  3  plik nieczytelny
</source>
        <translation>Usage: vantrel-decode [FILE...]
Reads hex lines from files (or from standard input, also for &quot;-&quot;): a saved Flasher or Demo
log, a vantrel-sim log, a dump from any terminal, with or without the &quot; wielkość: N&quot; ending.
Finds the frames in them (also those split across lines) and prints each on one line:
direction, command, its fields, Size against the real length and the checksum (when it is
bad, also the value it should have). Bytes between frames get an &quot;outside frames&quot; line.

Options:
  --lang pl|en  language of the messages: pl or en (default: the system's language)
  --help        this text
  --            only file names from here on

Exit codes:
  0  every frame has a good checksum
  1  at least one frame has a bad checksum or is cut short
  2  wrong invocation
  3  unreadable file
</translation>
    </message>
    <message>
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>--lang potrzebuje wartości</source>
        <translation>--lang needs a value</translation>
    </message>
    <message>
        <source>nieznana opcja &apos;%1&apos;</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>nie można czytać &apos;%1&apos;: %2</source>
        <translation>cannot read '%1': %2</translation>
    </message>
    <message>
        <source>błąd odczytu &apos;%1&apos;</source>
        <translation>read error on '%1'</translation>
    </message>
</context>
<context>
    <name>vantrel::demo</name>
    <message>
        <source>FPS jest: %1</source>
        <translation>FPS: %1</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Pos X:</translation>
    </message>
    <message>
        <source>the number is wider than the text can be (199 characters)</source>
        <translation>the number is wider than the text can be (199 characters)</translation>
    </message>
    <message>
        <source>a lone % at the end; write %% for a percent sign</source>
        <translation>a lone % at the end; write %% for a percent sign</translation>
    </message>
    <message>
        <source>only a whole-number conversion such as %d or %.3d is allowed here</source>
        <translation>only a whole-number conversion such as %d or %.3d is allowed here</translation>
    </message>
    <message>
        <source>only one number fits in the text; remove the second %</source>
        <translation>only one number fits in the text; remove the second %</translation>
    </message>
    <message>
        <source>the text would be longer than 199 characters</source>
        <translation>the text would be longer than 199 characters</translation>
    </message>
    <message>
        <source>Kolumna %1: cyfra %2 bez pary (bajt to dwie cyfry); nic nie wysłano.</source>
        <translation>Column %1: digit %2 without its pair (a byte is two digits); nothing sent.</translation>
    </message>
    <message>
        <source>Kolumna %1: %2 nie jest cyfrą szesnastkową; nic nie wysłano.</source>
        <translation>Column %1: %2 is not a hex digit; nothing sent.</translation>
    </message>
    <message>
        <source>Size i CRC: ramka potrzebuje %1 bajtów nagłówka, w linii jest %2; nic nie wysłano.</source>
        <translation>Size and CRC: a frame needs %1 bytes of header, the line has %2; nothing sent.</translation>
    </message>
    <message>
        <source>Size i CRC: ramka ma %1 bajtów, a Size liczy najwyżej %2; nic nie wysłano.</source>
        <translation>Size and CRC: the frame has %1 bytes, and Size counts at most %2; nothing sent.</translation>
    </message>
    <message>
        <source>Plik wysłany: %1 B.</source>
        <translation>File sent: %1 B.</translation>
    </message>
    <message>
        <source>Wysyłanie pliku przerwane: wysłano %1 z %2 B.</source>
        <translation>File sending stopped: %1 of %2 B sent.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>SIM listens at %1 bit/s, the port sends at %2: choose %1 in &quot;Config ...&quot;</source>
        <translation>SIM listens at %1 bit/s, the port sends at %2: choose %1 in &quot;Config ...&quot;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Read bytes: %1</source>
        <translation>Read bytes: %1</translation>
    </message>
    <message>
        <source>Write bytes: %1</source>
        <translation>Write bytes: %1</translation>
    </message>
    <message>
        <source>Break detected</source>
        <translation>Break detected</translation>
    </message>
    <message>
        <source>Device not selected</source>
        <translation>Device not selected</translation>
    </message>
    <message>
        <source>Frame error</source>
        <translation>Frame error</translation>
    </message>
    <message>
        <source>IO error</source>
        <translation>IO error</translation>
    </message>
    <message>
        <source>Mode error</source>
        <translation>Mode error</translation>
    </message>
    <message>
        <source>Out of paper</source>
        <translation>Out of paper</translation>
    </message>
    <message>
        <source>Overrun error</source>
        <translation>Overrun error</translation>
    </message>
    <message>
        <source>Device timeout</source>
        <translation>Device timeout</translation>
    </message>
    <message>
        <source>Receiver overflow</source>
        <translation>Receiver overflow</translation>
    </message>
    <message>
        <source>Parity error</source>
        <translation>Parity error</translation>
    </message>
    <message>
        <source>Transmitter full</source>
        <translation>Transmitter full</translation>
    </message>
</context>
<context>
    <name>vantrel::flash</name>
    <message>
        <source>--fast nie przyjmuje wartości</source>
        <translation>--fast takes no value</translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--port wymaga nazwy portu</source>
        <translation>--port needs a port name</translation>
    </message>
    <message>
        <source>port %1 podano dwa razy</source>
        <translation>port %1 given twice</translation>
    </message>
    <message>
        <source>--speed przyjmuje %1 albo %2, nie &apos;%3&apos;</source>
        <translation>--speed takes %1 or %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--retries przyjmuje liczbę od 0 do %1, nie &apos;%2&apos;</source>
        <translation>--retries takes a number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>nieznana opcja &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brak polecenia: graphics, firmware, test albo version</source>
        <translation>no command: graphics, firmware, test or version</translation>
    </message>
    <message>
        <source>nieznane polecenie &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 wymaga pliku</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>nadmiarowy argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM</source>
        <translation>no port: give --port NAME|PATH|SIM</translation>
    </message>
    <message>
        <source>--fast dotyczy tylko poleceń graphics i firmware</source>
        <translation>--fast applies to the graphics and firmware commands only</translation>
    </message>
    <message>
        <source>Użycie: vantrel-flash [opcje] graphics PLIK.PKS
       vantrel-flash [opcje] firmware PLIK.BIN
       vantrel-flash [opcje] test
       vantrel-flash [opcje] version
</source>
        <translation>Usage: vantrel-flash [options] graphics FILE.PKS
       vantrel-flash [options] firmware FILE.BIN
       vantrel-flash [options] test
       vantrel-flash [options] version
</translation>
    </message>
    <message>
        <source>Aktualizuje sterownik Vantrel bez okna: dane graficzne, firmware CPU, test połączenia, wersja.
Plik jest sprawdzany (jak we Flasherze) zanim zostanie otwarty jakikolwiek port.
</source>
        <translation>Updates a Vantrel controller without a window: graphics data, CPU firmware, connection test, version.
The file is checked (as in the Flasher) before any port is opened.
</translation>
    </message>
    <message>
        <source>Opcje (wartość jako &quot;--opcja wartość&quot; albo &quot;--opcja=wartość&quot;):
  --port NAZWA|ŚCIEŻKA|SIM  port z listy systemu (ttyUSB0), ścieżka urządzenia (/dev/pts/4)
                            albo symulator w programie; kilka opcji --port aktualizuje kilka
                            sterowników naraz, każdy ze swoją linią postępu
  --speed 9600|115200       prędkość, na której sterownik pracuje teraz (domyślnie 9600)
  --fast                    na czas przesyłania przełącza sterownik na 115200 bit/s, a na
                            końcu z powrotem na 9600, także po błędzie
  --retries N               ile razy wysłać ponownie stronę albo polecenie bez potwierdzenia
                            lub odrzucone, zanim program się podda (0 do 100, domyślnie 3)
  --lang pl|en              język komunikatów: pl albo en (domyślnie język systemu)
  --help                    ten tekst
</source>
        <translation>Options (a value as &quot;--option value&quot; or &quot;--option=value&quot;):
  --port NAME|PATH|SIM      a port from the system&apos;s list (ttyUSB0), a device path (/dev/pts/4)
                            or the simulator inside the program; several --port options update
                            several controllers at once, each on its own progress line
  --speed 9600|115200       the speed the controller runs at now (default 9600)
  --fast                    switches the controller to 115200 bit/s for the transfer, and back
                            to 9600 at the end, also after an error
  --retries N               how many times a page or command that was not confirmed or was
                            refused is sent again before the program gives up (0 to 100, default 3)
  --lang pl|en              language of the messages: pl or en (default: the system&apos;s language)
  --help                    this text
</translation>
    </message>
    <message>
        <source>Ctrl-C kończy po stronie, która jest w drodze; sterownik ma wtedy niepełny obraz.
Drugie Ctrl-C kończy od razu.
</source>
        <translation>Ctrl-C ends after the page on its way; the controller then holds an incomplete image.
A second Ctrl-C ends at once.
</translation>
    </message>
    <message>
        <source>Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, który port):
  0  zrobione
  1  błąd wewnętrzny programu
  2  błędne wywołanie
  3  plik odrzucony albo nieczytelny; żaden port nie został otwarty
  4  sterownik nie potwierdził strony lub polecenia mimo ponownych wysłań
  5  port nie daje się otworzyć albo zniknął
  6  przerwane przez Ctrl-C; sterownik ma niepełny obraz
</source>
        <translation>Exit codes (with several ports the highest of them; the line at the end says which port):
  0  done
  1  internal error of the program
  2  wrong command line
  3  file refused or unreadable; no port was opened
  4  the controller did not confirm a page or command despite the resends
  5  the port cannot be opened or went away
  6  interrupted by Ctrl-C; the controller holds an incomplete image
</translation>
    </message>
    <message>
        <source>zrobione</source>
        <translation>done</translation>
    </message>
    <message>
        <source>błędne wywołanie</source>
        <translation>wrong command line</translation>
    </message>
    <message>
        <source>plik odrzucony</source>
        <translation>file refused</translation>
    </message>
    <message>
        <source>sterownik nie potwierdził</source>
        <translation>the controller did not confirm</translation>
    </message>
    <message>
        <source>błąd portu</source>
        <translation>port error</translation>
    </message>
    <message>
        <source>przerwane, niepełny obraz</source>
        <translation>interrupted, incomplete image</translation>
    </message>
    <message>
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>porty %1 i %2 to jedno urządzenie</source>
        <translation>ports %1 and %2 are one device</translation>
    </message>
    <message>
        <source>przejścia na 115200 bit/s</source>
        <translation>to switch to 115200 bit/s</translation>
    </message>
    <message>
        <source>powrotu na 9600 bit/s</source>
        <translation>to switch back to 9600 bit/s</translation>
    </message>
    <message>
        <source>programowania procesora</source>
        <translation>to program the processor</translation>
    </message>
    <message>
        <source>odczytu wersji</source>
        <translation>to read the version</translation>
    </message>
    <message>
        <source>testu połączenia</source>
        <translation>to test the connection</translation>
    </message>
    <message>
        <source>przerwane przed pierwszą stroną; pamięć sterownika jest bez zmian</source>
        <translation>interrupted before the first page; the controller&apos;s memory is unchanged</translation>
    </message>
    <message>
        <source>strona %1: brak potwierdzenia mimo %2 ponownych wysłań, poddaję się</source>
        <translation>page %1: no confirmation despite %2 resends, giving up</translation>
    </message>
    <message>
        <source>przerwane przez Ctrl-C</source>
        <translation>interrupted by Ctrl-C</translation>
    </message>
    <message>
        <source>brak potwierdzenia strony %1, wysyłam ją ponownie</source>
        <translation>no confirmation of page %1, sending it again</translation>
    </message>
    <message>
        <source>Dane graficzne zostały zaktualizowane.</source>
        <translation>The graphics data have been updated.</translation>
    </message>
    <message>
        <source>firmware przesłany, wysyłam polecenie programowania procesora</source>
        <translation>firmware sent, sending the command to program the processor</translation>
    </message>
    <message>
        <source>UWAGA: sterownik ma niepełny firmware (potwierdzono %1 z %2 stron); polecenie programowania procesora nie zostało wysłane</source>
        <translation>WARNING: the controller holds incomplete firmware (%1 of %2 pages confirmed); the command to program the processor was not sent</translation>
    </message>
    <message>
        <source>UWAGA: sterownik ma niepełny obraz graficzny (potwierdzono %1 z %2 stron); uruchom aktualizację ponownie</source>
        <translation>WARNING: the controller holds an incomplete graphics image (%1 of %2 pages confirmed); run the update again</translation>
    </message>
    <message>
        <source>sterownik odpowiada</source>
        <translation>the controller answers</translation>
    </message>
    <message>
        <source>sterownik odrzucił polecenie %1</source>
        <translation>the controller refused the command %1</translation>
    </message>
    <message>
        <source>sterownik programuje procesor i wraca na 9600 bit/s</source>
        <translation>the controller programs its processor and comes back at 9600 bit/s</translation>
    </message>
    <message>
        <source>brak potwierdzenia polecenia %1</source>
        <translation>no confirmation of the command %1</translation>
    </message>
    <message>
        <source>wysyłam ponownie</source>
        <translation>sending it again</translation>
    </message>
    <message>
        <source>poddaję się po %1 ponownych wysłaniach polecenia %2</source>
        <translation>giving up after %1 resends of the command %2</translation>
    </message>
    <message>
        <source>%1; sterownik pracuje nadal na 115200 bit/s</source>
        <translation>%1; the controller still runs at 115200 bit/s</translation>
    </message>
    <message>
        <source>Ctrl-C: kończę po stronie %1, która jest w drodze</source>
        <translation>Ctrl-C: ending after page %1, which is on its way</translation>
    </message>
    <message>
        <source>port: %1</source>
        <translation>port: %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Cannot open port %1: %2</translation>
    </message>
    <message>
        <source>%1/%2 stron, %3</source>
        <translation>%1/%2 pages, %3</translation>
    </message>
</context>
<context>
    <name>vantrel::link</name>
    <message>
        <source>Zaczynam wysyłanie od %1 $%2</source>
        <translation>Sending from %1 $%2</translation>
    </message>
    <message>
        <source>Ramka za krótka</source>
        <translation>Frame too short</translation>
    </message>
    <message>
        <source>Ramka za długa</source>
        <translation>Frame too long</translation>
    </message>
    <message>
        <source>Ramka nadpisana w buforze</source>
        <translation>Frame overwritten in the buffer</translation>
    </message>
    <message>
        <source>sterownik nie odpowiada ani na %1, ani na %2 bit/s po programowaniu procesora</source>
        <translation>the controller answers neither at %1 nor at %2 bit/s after programming its processor</translation>
    </message>
    <message>
        <source>sterownik nie odpowiada ani na %1, ani na %2 bit/s</source>
        <translation>the controller answers neither at %1 nor at %2 bit/s</translation>
    </message>
    <message>
        <source>sterownik nie odpowiada na %1 bit/s po programowaniu procesora</source>
        <translation>the controller does not answer at %1 bit/s after programming its processor</translation>
    </message>
    <message>
        <source>sterownik nie odpowiada na %1 bit/s</source>
        <translation>the controller does not answer at %1 bit/s</translation>
    </message>
    <message>
        <source>brak potwierdzenia zmiany prędkości na %1 bit/s: sprawdzam, z jaką prędkością pracuje sterownik</source>
        <translation>no confirmation of the switch to %1 bit/s: checking at which speed the controller runs</translation>
    </message>
    <message>
        <source>brak potwierdzenia programowania procesora: polecenia nie wysyłam ponownie; czekam na restart sterownika i pytam go na %1 bit/s</source>
        <translation>no confirmation of programming the processor: the command is not sent again; waiting for the controller to restart, then asking it at %1 bit/s</translation>
    </message>
    <message>
        <source>sterownik odpowiada na %1 bit/s: procesor zaprogramowany, choć potwierdzenie polecenia zaginęło</source>
        <translation>the controller answers at %1 bit/s: the processor is programmed, though the command&apos;s confirmation was lost</translation>
    </message>
    <message>
        <source>sterownik odpowiada na %1 bit/s</source>
        <translation>the controller answers at %1 bit/s</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::DeviceTransport</name>
    <message>
        <source>Port %1 refuses %2 bit/s: %3</source>
        <translation>Port %1 refuses %2 bit/s: %3</translation>
    </message>
    <message>
        <source>Write to port %1 failed: %2</source>
        <translation>Write to port %1 failed: %2</translation>
    </message>
    <message>
        <source>Port %1 was lost during a write</source>
        <translation>Port %1 was lost during a write</translation>
    </message>
    <message>
        <source>Port %1 refuses the line settings: %2</source>
        <translation>Port %1 refuses the line settings: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::PortSettingsDialog</name>
    <message>
        <source>Port settings</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>Bits per second:</source>
        <translation>Bits per second:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Flow control:</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::SerialPort</name>
    <message>
        <source>No serial port chosen</source>
        <translation>No serial port chosen</translation>
    </message>
    <message>
        <source>Port %1 is not open</source>
        <translation>Port %1 is not open</translation>
    </message>
    <message>
        <source>Write to port %1 failed: %2</source>
        <translation>Write to port %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::SimTransport</name>
    <message>
        <source>Port SIM is not open</source>
        <translation>Port SIM is not open</translation>
    </message>
    <message>
        <source>The simulated controller&apos;s line was closed</source>
        <translation>The simulated controller&apos;s line was closed</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::SimulatorDisplay</name>
    <message>
        <source>Symulator Vantrel: wyświetlacz 128 x 32</source>
        <translation>Vantrel simulator: 128 x 32 display</translation>
    </message>
</context>
<context>
    <name>vantrel::sim</name>
    <message>
        <source>--link %1: %2; remove it or choose another path</source>
        <translation>--link %1: %2; remove it or choose another path</translation>
    </message>
    <message>
        <source>exists and is not a link</source>
        <translation>exists and is not a link</translation>
    </message>
    <message>
        <source>is a link to %1, not to a terminal</source>
        <translation>is a link to %1, not to a terminal</translation>
    </message>
    <message>
        <source>is a link to %1, a terminal in use</source>
        <translation>is a link to %1, a terminal in use</translation>
    </message>
    <message>
        <source>cannot be replaced: %1</source>
        <translation>cannot be replaced: %1</translation>
    </message>
    <message>
        <source>cannot be made: %1</source>
        <translation>cannot be made: %1</translation>
    </message>
    <message>
        <source>--flash-out %1: cannot write: %2</source>
        <translation>--flash-out %1: cannot write: %2</translation>
    </message>
    <message>
        <source>it exists and is not a regular file; remove it or choose another path</source>
        <translation>it exists and is not a regular file; remove it or choose another path</translation>
    </message>
    <message>
        <source>its folder takes no new file: %1</source>
        <translation>its folder takes no new file: %1</translation>
    </message>
    <message>
        <source>-- %1 log lines dropped: the log&apos;s reader fell behind</source>
        <translation>-- %1 log lines dropped: the log's reader fell behind</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>-- line closed</source>
        <translation>-- line closed</translation>
    </message>
    <message>
        <source>-- bad checksum, not answered</source>
        <translation>-- bad checksum, not answered</translation>
    </message>
    <message>
        <source>-- not answered</source>
        <translation>-- not answered</translation>
    </message>
    <message>
        <source>-- %1 bytes of noise dropped</source>
        <translation>-- %1 bytes of noise dropped</translation>
    </message>
    <message>
        <source>-- %1 bytes of an unfinished frame dropped after a pause</source>
        <translation>-- %1 bytes of an unfinished frame dropped after a pause</translation>
    </message>
    <message>
        <source>-- %1 bytes ignored: PC at %2 bit/s, controller at %3 bit/s</source>
        <translation>-- %1 bytes ignored: PC at %2 bit/s, controller at %3 bit/s</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos;</source>
        <translation>bad number '%1'</translation>
    </message>
    <message>
        <source>bad chance &apos;%1&apos; (0 to 1)</source>
        <translation>bad chance '%1' (0 to 1)</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>%1 needs %2 or %3</source>
        <translation>%1 needs %2 or %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 character times at the line&apos;s speed
(%2 us at 9600 bit/s, %3 us at 115200)</source>
        <translation>%1 character times at the line's speed
(%2 us at 9600 bit/s, %3 us at 115200)</translation>
    </message>
    <message>
        <source>Usage: vantrel-sim [options]
Serves a simulated Vantrel controller on a pseudo-terminal until SIGTERM or SIGINT.
Prints the terminal&apos;s path as its first line, then each frame it handles as hex followed by
its meaning on the same line (as vantrel-decode tells it):
&quot;&lt;&lt;&quot; a frame received, &quot;&gt;&gt;&quot; the answer sent, &quot;--&quot; what became of a frame without one, and of
bytes that went into no frame: noise, frames cut short, bytes sent at the wrong speed.
Noise takes no line time: the next answer comes as soon as its own request is through.
A pause inside a frame of more than %1 drops what has come of it, and the controller waits
for a new start byte.
Values go as &quot;--opt value&quot; or &quot;--opt=value&quot;.
</source>
        <translation>Usage: vantrel-sim [options]
Serves a simulated Vantrel controller on a pseudo-terminal until SIGTERM or SIGINT.
Prints the terminal's path as its first line, then each frame it handles as hex followed by
its meaning on the same line (as vantrel-decode tells it):
&quot;&lt;&lt;&quot; a frame received, &quot;&gt;&gt;&quot; the answer sent, &quot;--&quot; what became of a frame without one, and of
bytes that went into no frame: noise, frames cut short, bytes sent at the wrong speed.
Noise takes no line time: the next answer comes as soon as its own request is through.
A pause inside a frame of more than %1 drops what has come of it, and the controller waits
for a new start byte.
Values go as &quot;--opt value&quot; or &quot;--opt=value&quot;.
</translation>
    </message>
    <message>
        <source>
Line and device:
  --link PATH          also make PATH a symbolic link to the terminal; PATH must not exist, or
                       be a link left by a simulator that has ended. On exit the link is
                       removed if it still points at the terminal
  --flash-out FILE     on exit, write the flash memory (4096 pages of 256 bytes) to FILE, as a
                       new file in its folder renamed over it; FILE must not exist or be a
                       regular file, and its folder must take a file, or the simulator does
                       not start
  --no-pace            take and send bytes at once instead of at the line&apos;s speed
  --any-speed          hear what the PC sends at any speed; by default bytes sent at another
                       speed than the controller&apos;s are ignored (and logged), as on a real line
  --strict-speed       the default; accepted for scripts written before it was
  --firmware N         firmware version x 100 in the version answer (default 102)
  --board N            board version in the version answer (default 1)
  --brightness N       brightness at power-on, 0 (automatic) to 15 (default 0)
  --turnaround-ms N    time from the end of a request to the start of its answer (default 0)
  --quiet              log only the terminal&apos;s path (and &quot;-- line closed&quot;)
</source>
        <translation>
Line and device:
  --link PATH          also make PATH a symbolic link to the terminal; PATH must not exist, or
                       be a link left by a simulator that has ended. On exit the link is
                       removed if it still points at the terminal
  --flash-out FILE     on exit, write the flash memory (4096 pages of 256 bytes) to FILE, as a
                       new file in its folder renamed over it; FILE must not exist or be a
                       regular file, and its folder must take a file, or the simulator does
                       not start
  --no-pace            take and send bytes at once instead of at the line's speed
  --any-speed          hear what the PC sends at any speed; by default bytes sent at another
                       speed than the controller's are ignored (and logged), as on a real line
  --strict-speed       the default; accepted for scripts written before it was
  --firmware N         firmware version x 100 in the version answer (default 102)
  --board N            board version in the version answer (default 1)
  --brightness N       brightness at power-on, 0 (automatic) to 15 (default 0)
  --turnaround-ms N    time from the end of a request to the start of its answer (default 0)
  --quiet              log only the terminal's path (and &quot;-- line closed&quot;)
</translation>
    </message>
    <message>
        <source>
Faults, numbered by answer from 1; X-every N strikes every Nth answer, X-chance P strikes
each answer with chance P drawn from the seed; both may be given. A rule and the value it
needs go together: one without the other is refused.
  --seed N             seed of every drawn fault (default 0)
  --drop-every N, --drop-chance P          the answer is not sent
  --drop-at N,M,...                        the answers numbered N, M, ... are not sent
  --corrupt-every N, --corrupt-chance P    the answer&apos;s checksum is wrong
  --delay-every N, --delay-chance P        the answer starts --delay-ms N later
  --split-every N, --split-chance P        the answer is cut at --split-at A,B,... and the
                                           pieces go --split-gap-ms N apart (default 0)
  --noise-every N, --noise-chance P        --noise-bytes N (1 to %1) bytes of noise go
                                           before the answer
  --stop-after N       after N frames the controller hangs: no effect, no answer
  --close-after N      after answering N frames the line is closed and the program ends
</source>
        <translation>
Faults, numbered by answer from 1; X-every N strikes every Nth answer, X-chance P strikes
each answer with chance P drawn from the seed; both may be given. A rule and the value it
needs go together: one without the other is refused.
  --seed N             seed of every drawn fault (default 0)
  --drop-every N, --drop-chance P          the answer is not sent
  --drop-at N,M,...                        the answers numbered N, M, ... are not sent
  --corrupt-every N, --corrupt-chance P    the answer's checksum is wrong
  --delay-every N, --delay-chance P        the answer starts --delay-ms N later
  --split-every N, --split-chance P        the answer is cut at --split-at A,B,... and the
                                           pieces go --split-gap-ms N apart (default 0)
  --noise-every N, --noise-chance P        --noise-bytes N (1 to %1) bytes of noise go
                                           before the answer
  --stop-after N       after N frames the controller hangs: no effect, no answer
  --close-after N      after answering N frames the line is closed and the program ends
</translation>
    </message>
    <message>
        <source>  --lang pl|en         language of the help and the messages (default: the system&apos;s)
  --help               this text
</source>
        <translation>  --lang pl|en         language of the help and the messages (default: the system's)
  --help               this text
</translation>
    </message>
</context>
<context>
    <name>vantrel::sim::DisplayView</name>
    <message>
        <source>SIM display</source>
        <translation>SIM display</translation>
    </message>
</context>
<context>
    <name>vantrel::update</name>
    <message>
        <source>Pominięto potwierdzenie strony spoza pamięci: %1</source>
        <translation>Skipped the confirmation of a page outside the memory: %1</translation>
    </message>
    <message>
        <source>Pominięto potwierdzenie strony, na którą nie czekam: %1</source>
        <translation>Skipped the confirmation of a page not awaited: %1</translation>
    </message>
    <message>
        <source>Sterownik odrzucił stronę, wysyłam ją ponownie: %1</source>
        <translation>The controller refused the page, sending it again: %1</translation>
    </message>
    <message>
        <source>Sterownik odrzucił stronę: %1</source>
        <translation>The controller refused the page: %1</translation>
    </message>
    <message>
        <source>Sterownik odrzucił stronę trzy razy: %1</source>
        <translation>The controller refused the page three times: %1</translation>
    </message>
    <message>
        <source>potwierdzono %1 z %2 stron, %3 B/s, zostało %4</source>
        <translation>%1 of %2 pages confirmed, %3 B/s, %4 left</translation>
    </message>
    <message>
        <source>Programowanie pamięci flash %1/%2 (numer strony w pamięci)</source>
        <translation>Programming the flash memory %1/%2 (page number in the memory)</translation>
    </message>
    <message>
        <source>Przerwano: sterownik nie potwierdził żadnej strony z %1..%2, może mieć niepełny firmware; procesor nie został zaprogramowany</source>
        <translation>Stopped: the controller confirmed no page of %1..%2 and may hold incomplete firmware; the processor was not programmed</translation>
    </message>
    <message>
        <source>Przerwano: sterownik nie potwierdził żadnej strony z %1..%2, może mieć niepełny obraz</source>
        <translation>Stopped: the controller confirmed no page of %1..%2 and may hold an incomplete image</translation>
    </message>
    <message>
        <source>Przerwano: sterownik ma niepełny firmware (strony %1..%3 z %1..%2); procesor nie został zaprogramowany</source>
        <translation>Stopped: the controller holds incomplete firmware (pages %1..%3 of %1..%2); the processor was not programmed</translation>
    </message>
    <message>
        <source>Przerwano: sterownik ma niepełny obraz (strony %1..%3 z %1..%2)</source>
        <translation>Stopped: the controller holds an incomplete image (pages %1..%3 of %1..%2)</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read file %1: %2</translation>
    </message>
    <message>
        <source>Plik %1 ma %2 B, a pamięć grafiki mieści %3 B: bajty od %3 do %4 (%5 B) nie zostaną wysłane.</source>
        <translation>File %1 has %2 B, and the graphics memory holds %3 B: bytes %3 to %4 (%5 B) will not be sent.</translation>
    </message>
    <message>
        <source>Plik %1 ma rozszerzenie .BIN, jak firmware CPU: zostanie wysłany jako dane graficzne.</source>
        <translation>File %1 has the extension .BIN, as CPU firmware does: it will be sent as graphics data.</translation>
    </message>
    <message>
        <source>Wybrano zły plik do upgreadu CPU: %1 bajtów, a plik firmware ma %2.</source>
        <translation>Wrong file chosen for the CPU upgrade: %1 bytes, and a firmware file has %2.</translation>
    </message>
    <message>
        <source>Rozmiar firmware w pliku, %1 bajtów, jest spoza zakresu od 1 do %2. Nic nie zostało wysłane.</source>
        <translation>The firmware size in the file, %1 bytes, is outside the range 1 to %2. Nothing was sent.</translation>
    </message>
</context>
</TS>
