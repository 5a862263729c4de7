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
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>CTS</source>
        <translation>CTS</translation>
    </message>
    <message>
        <source>DSR</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>RLSD</source>
        <translation>RLSD</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>BREAK</translation>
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
        <source>(...)</source>
        <translation>(...)</translation>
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
    <name>vantrel::TFormComPort</name>
    <message>
        <source>Counter format refused: %1.</source>
        <translation>Counter format refused: %1.</translation>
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
</TS>
