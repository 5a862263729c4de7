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
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>FPS: 0</source>
        <translation>FPS: 0</translation>
    </message>
    <message>
        <source>Przykładowy tekst statyczny</source>
        <translation>Sample static text</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>Pos X:</translation>
    </message>
    <message>
        <source>Zapisuj odebrane...</source>
        <translation>Save received...</translation>
    </message>
    <message>
        <source>1B 01 0A 00 ... albo tekst; Enter wysyła, strzałki przywołują wysłane</source>
        <translation>1B 01 0A 00 ... or text; Enter sends, arrows recall what was sent</translation>
    </message>
    <message>
        <source>Odebrane</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>&amp;Config ...</source>
        <translation>&amp;Config ...</translation>
    </message>
    <message>
        <source>Set &amp;RTS</source>
        <translation>Set &amp;RTS</translation>
    </message>
    <message>
        <source>Clear RT&amp;S</source>
        <translation>Clear RT&amp;S</translation>
    </message>
    <message>
        <source>Set &amp;DTR</source>
        <translation>Set &amp;DTR</translation>
    </message>
    <message>
        <source>Clear D&amp;TR</source>
        <translation>Clear D&amp;TR</translation>
    </message>
    <message>
        <source>Czcio&amp;nka:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;Przesuwaj</source>
        <translation>Scr&amp;oll</translation>
    </message>
    <message>
        <source>&amp;Odliczaj</source>
        <translation>Co&amp;unt</translation>
    </message>
    <message>
        <source>Clear Scr&amp;een</source>
        <translation>C&amp;lear Screen</translation>
    </message>
    <message>
        <source>&amp;Wyślij plik...</source>
        <translation>Send f&amp;ile...</translation>
    </message>
    <message>
        <source>Przerw&amp;ij</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>Dopisu&amp;j</source>
        <translation>Appe&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Animuj statyczny tekst fps:</source>
        <translation>&amp;Animate static text, fps:</translation>
    </message>
    <message>
        <source>Pos &amp;Y:</source>
        <translation>Pos &amp;Y:</translation>
    </message>
    <message>
        <source>Wyś&amp;lij:</source>
        <translation>S&amp;end:</translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>Te&amp;kst</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Uzupełnij Size i CRC</source>
        <translation>Fill in Si&amp;ze and CRC</translation>
    </message>
    <message>
        <source>Wysłane</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Wyślij &amp;break</source>
        <translation>Send &amp;break</translation>
    </message>
    <message>
        <source>Otwieraj ponownie sa&amp;moczynnie</source>
        <translation>Reopen auto&amp;matically</translation>
    </message>
    <message>
        <source>Koniec linii:</source>
        <translation>Line end:</translation>
    </message>
    <message>
        <source>Echo wpisanych &amp;znaków</source>
        <translation>Echo typed &amp;keys</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Flasher/Tester Vantrel V1.02 2017-06-12</source>
        <translation>Flasher/Tester Vantrel V1.02 2017-06-12</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Jasność</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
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
        <source>Wybierz grafikę:</source>
        <translation>Choose a graphic:</translation>
    </message>
    <message>
        <source>Dane nadawane/odbierane ze sterownika</source>
        <translation>Data sent to / received from the controller</translation>
    </message>
    <message>
        <source>Czekam na Twój ruch....</source>
        <translation>Waiting for your move....</translation>
    </message>
    <message>
        <source>&amp;Podstawowe funkcje</source>
        <translation>&amp;Basic functions</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Test &amp;connection</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Czyść &amp;ekran</source>
        <translation>Clear &amp;display</translation>
    </message>
    <message>
        <source>&amp;Ustaw</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>Auto&amp;mat</source>
        <translation>Auto&amp;matic</translation>
    </message>
    <message>
        <source>Po&amp;bierz</source>
        <translation>R&amp;ead</translation>
    </message>
    <message>
        <source>Pobierz &amp;informacje ze sterownika</source>
        <translation>Read the &amp;information from the controller</translation>
    </message>
    <message>
        <source>Otwieraj po&amp;nownie samoczynnie</source>
        <translation>Reope&amp;n automatically</translation>
    </message>
    <message>
        <source>&amp;Show Structs</source>
        <translation>Sho&amp;w Structs</translation>
    </message>
    <message>
        <source>Czyść okno z &amp;LOGiem</source>
        <translation>Clear the &amp;LOG window</translation>
    </message>
    <message>
        <source>&amp;Teksty</source>
        <translation>&amp;Texts</translation>
    </message>
    <message>
        <source>&amp;Statyczny tekst</source>
        <translation>&amp;Static text</translation>
    </message>
    <message>
        <source>A&amp;nimuj statyczny tekst fps:</source>
        <translation>A&amp;nimate static text, fps:</translation>
    </message>
    <message>
        <source>&amp;Wyślij</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Tekst &amp;dynamiczny określony rozmiarem</source>
        <translation>&amp;Dynamic text of a given size</translation>
    </message>
    <message>
        <source>&amp;Grafika</source>
        <translation>&amp;Graphics</translation>
    </message>
    <message>
        <source>&amp;Wyświetl</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Aktualizacja</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>&amp;Upgreade CPU</source>
        <translation>Upgrade &amp;CPU</translation>
    </message>
    <message>
        <source>&amp;Flashing GFX</source>
        <translation>&amp;Flashing GFX</translation>
    </message>
    <message>
        <source>&amp;komenda Upgreade CPU</source>
        <translation>Upgrade CPU co&amp;mmand</translation>
    </message>
    <message>
        <source>Switch from 115200bps to &amp;9600bps</source>
        <translation>Switch from 115200bps to &amp;9600bps</translation>
    </message>
    <message>
        <source>Switch from 9600bps to &amp;115200bps</source>
        <translation>Switch from 9600bps to &amp;115200bps</translation>
    </message>
    <message>
        <source>Ponów niepotwierdzoną stronę do 3 &amp;razy, zanim zapytasz</source>
        <translation>&amp;Resend an unconfirmed page up to 3 times before asking</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Dodaje urządzenie szeregowe ŚCIEŻKA (pseudoterminal albo dowiązanie, które robi vantrel-sim) do listy portów i je wybiera. Port otwiera się jak zwykle, przez &quot;Open&quot; albo pierwsze polecenie.</source>
        <translation>Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim makes) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</translation>
    </message>
    <message>
        <source>ŚCIEŻKA</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--port wymaga ścieżki urządzenia.</source>
        <translation>--port needs a device path.</translation>
    </message>
    <message>
        <source>Narzędzie serwisowe, testowe i do aktualizacji sterownika wyświetlacza Vantrel.</source>
        <translation>Service, test and update tool for the Vantrel display controller.</translation>
    </message>
    <message>
        <source>Terminal portu szeregowego, który wysyła tekst do sterownika wyświetlacza Vantrel.</source>
        <translation>Serial terminal that streams text to the Vantrel display controller.</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: port jest używany przez inny program</source>
        <translation>Cannot open port %1: the port is in use by another program</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2. System nie daje temu użytkownikowi dostępu do %3; w Linuksie użytkownik zapewne nie należy do grupy dialout (sudo usermod -aG dialout $USER, potem zalogować się ponownie).</source>
        <translation>Cannot open port %1: %2. The system denies this user access to %3; on Linux the user is probably not in the dialout group (sudo usermod -aG dialout $USER, then log in again).</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Cannot open port %1: %2</translation>
    </message>
    <message>
        <source>Wyświetla ten opis opcji.</source>
        <translation>Displays this description of the options.</translation>
    </message>
    <message>
        <source>NAZWA</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Dodaje port szeregowy NAZWA (%1 albo %2) do listy portów i go wybiera. Port otwiera się jak zwykle, przez &quot;Open&quot; albo pierwsze polecenie.</source>
        <translation>Adds the serial port NAME (%1, or %2) to the port list and chooses it. The port is opened as usual, by &quot;Open&quot; or the first command.</translation>
    </message>
</context>
<context>
    <name>vantrel::FindBar</name>
    <message>
        <source>Następne</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Poprzednie</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Znajdź:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>tekst albo bajty hex, np. 1B 07</source>
        <translation>text or hex bytes, e.g. 1B 07</translation>
    </message>
    <message>
        <source>Enter: następne, Shift+Enter: poprzednie, Esc: zamknij</source>
        <translation>Enter: next, Shift+Enter: previous, Esc: close</translation>
    </message>
    <message>
        <source>Następne (Enter, F3)</source>
        <translation>Next (Enter, F3)</translation>
    </message>
    <message>
        <source>Poprzednie (Shift+Enter, Shift+F3)</source>
        <translation>Previous (Shift+Enter, Shift+F3)</translation>
    </message>
    <message>
        <source>Zamknij (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <translation>Not found</translation>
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
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Znajdź...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>vantrel::TFormComPort</name>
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
        <source>Format licznika odrzucony: %1.</source>
        <translation>Counter format refused: %1.</translation>
    </message>
    <message>
        <source>Plik %1 skrócił się w trakcie wysyłania: miał %2 B, ma %3 B; wysyłanie przerwane.</source>
        <translation>The file %1 got shorter while it was being sent: it had %2 B, it has %3 B; sending stopped.</translation>
    </message>
    <message>
        <source>Nie można zapisywać do %1: to nie jest zwykły plik.</source>
        <translation>Cannot write to %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Zapis do pliku %1 nie powiódł się: %2; zapis odebranych zatrzymany.</source>
        <translation>Writing to the file %1 failed: %2; logging of received bytes stopped.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Otwórz albo zamknij port</source>
        <translation>Open or close the port</translation>
    </message>
    <message>
        <source>Odebrane bajty. Zaznacz wszystko: %1, kopiuj: %2, znajdź: %3, wyczyść: %4, zapisz do pliku: %5</source>
        <translation>Received bytes. Select all: %1, copy: %2, find: %3, clear: %4, save to a file: %5</translation>
    </message>
    <message>
        <source>Wysłane ramki; wyczyść</source>
        <translation>Sent frames; clear</translation>
    </message>
    <message>
        <source>Odebrane</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Wysłane</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Tekst statyczny</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>Klatek na sekundę</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Format licznika</source>
        <translation>Counter format</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Pos Y</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Postęp wysyłania pliku</source>
        <translation>File send progress</translation>
    </message>
    <message>
        <source>Znajdź</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>%1: włączony</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1: wyłączony</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>%1 (zamknięty)</source>
        <translation>%1 (closed)</translation>
    </message>
    <message>
        <source>Trzyma linię w stanie przerwy (break) przez %1 ms; lampka BREAK świeci w tym czasie</source>
        <translation>Holds the line in the break state for %1 ms; the BREAK lamp is lit meanwhile</translation>
    </message>
    <message>
        <source>Gdy urządzenie otwartego portu zniknie i wróci pod tą samą nazwą, port zostanie otwarty ponownie bez pytania</source>
        <translation>When the device of the open port goes away and comes back under the same name, the port is opened again without asking</translation>
    </message>
    <message>
        <source>Co zostanie wysłane po linii tekstu</source>
        <translation>What is sent after a line of text</translation>
    </message>
    <message>
        <source>Klawisze wpisane w panelu Odebrane pokazują się w nim; na linię idą zawsze</source>
        <translation>Keys typed into the Received pane show in it; they go to the line either way</translation>
    </message>
    <message>
        <source>Urządzenie portu %1 jest znowu podłączone. Otworzyć port ponownie z tymi samymi ustawieniami?</source>
        <translation>The device of port %1 is connected again. Open the port again with the same settings?</translation>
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
    <message>
        <source>Zaraz zostanie wysłana komenda Upgreade CPU: sterownik zaprogramuje procesor tym, co ma w pamięci, także niepełnym firmware. Nie będzie można tego cofnąć. Czy mam kontynuować?</source>
        <translation>The Upgrade CPU command is about to be sent: the controller will program its processor with whatever its memory holds, an incomplete firmware too. This cannot be undone. Shall I go on?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Otwórz albo zamknij port</source>
        <translation>Open or close the port</translation>
    </message>
    <message>
        <source>Sprawdź połączenie ze sterownikiem</source>
        <translation>Test the connection to the controller</translation>
    </message>
    <message>
        <source>Wyczyść okno z logiem</source>
        <translation>Clear the log pane</translation>
    </message>
    <message>
        <source>Zapisz do pliku: %1, wyczyść: %2</source>
        <translation>Save to a file: %1, clear: %2</translation>
    </message>
    <message>
        <source>Zakładki</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Rodzaj tekstu</source>
        <translation>Kind of text</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Prędkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Jasność</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Tekst statyczny</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>Klatek na sekundę</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Tekst okna</source>
        <translation>Window text</translation>
    </message>
    <message>
        <source>Dane nadawane/odbierane ze sterownika</source>
        <translation>Data sent to / received from the controller</translation>
    </message>
    <message>
        <source>Postęp aktualizacji</source>
        <translation>Update progress</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Podgląd wyświetlacza 128 x 32: „%1”, %2, kolor %3 na tle %4, X %5, Y %6</source>
        <translation>Preview of the 128 x 32 display: “%1”, %2, colour %3 on %4, X %5, Y %6</translation>
    </message>
    <message>
        <source>Trwa aktualizacja firmware. Zamknięcie portu ją przerwie: sterownik zostanie z niepełnym firmware, a procesor nie zostanie zaprogramowany. Czy przerwać aktualizację?</source>
        <translation>A firmware update is running. Closing the port stops it: the controller will be left with incomplete firmware, and the processor will not be programmed. Stop the update?</translation>
    </message>
    <message>
        <source>Trwa aktualizacja danych graficznych. Zamknięcie portu ją przerwie: sterownik zostanie z niepełnym obrazem graficznym. Czy przerwać aktualizację?</source>
        <translation>A graphics update is running. Closing the port stops it: the controller will be left with an incomplete graphics image. Stop the update?</translation>
    </message>
    <message>
        <source>Gdy urządzenie otwartego portu zniknie i wróci pod tą samą nazwą, port zostanie otwarty ponownie bez pytania</source>
        <translation>When the device of the open port goes away and comes back under the same name, the port is opened again without asking</translation>
    </message>
    <message>
        <source>Urządzenie portu %1 jest znowu podłączone. Otworzyć port ponownie z tymi samymi ustawieniami?</source>
        <translation>The device of port %1 is connected again. Open the port again with the same settings?</translation>
    </message>
</context>
<context>
    <name>vantrel::cli</name>
    <message>
        <source>%1 przyjmuje liczbę od %2 do %3, nie &apos;%4&apos;</source>
        <translation>%1 takes a number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>tekst nie jest zapisany w UTF-8</source>
        <translation>the text is not written in UTF-8</translation>
    </message>
    <message>
        <source>tekst ma %1 znaków; sterownik przyjmuje najwyżej %2</source>
        <translation>the text has %1 characters; the controller takes %2 at the most</translation>
    </message>
    <message>
        <source>sterownik nie pokaże tekstu „%1” tak, jak jest napisany: ma znaki spoza kodu sterownika</source>
        <translation>the controller will not show the text “%1” as it is written: it has characters outside the controller&apos;s code</translation>
    </message>
    <message>
        <source>--json nie przyjmuje wartości</source>
        <translation>--json takes no value</translation>
    </message>
    <message>
        <source>nieznana opcja &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>opcję %1 podano dwa razy</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 przyjmuje czarny albo czerwony, nie &apos;%2&apos;</source>
        <translation>%1 takes czarny (black) or czerwony (red), not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--preview wymaga nazwy pliku</source>
        <translation>--preview needs a file name</translation>
    </message>
    <message>
        <source>brak polecenia; --help wymienia polecenia</source>
        <translation>no command; --help lists the commands</translation>
    </message>
    <message>
        <source>nieznane polecenie &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nadmiarowy argument &apos;%1&apos;</source>
        <translation>extra argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brightness przyjmuje auto albo liczbę od 0 do %1, nie &apos;%2&apos;</source>
        <translation>brightness takes auto or a number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>speed przyjmuje %1 albo %2, nie &apos;%3&apos;</source>
        <translation>speed takes %1 or %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>opcja %1 nie dotyczy polecenia %2</source>
        <translation>option %1 does not apply to the command %2</translation>
    </message>
    <message>
        <source>brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM</source>
        <translation>no port: give --port NAME|PATH|SIM</translation>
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
        <source>podgląd nie został zapisany</source>
        <translation>preview not written</translation>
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
        <source>przerwane</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>Użycie: vantrel [opcje] POLECENIE [WARTOŚCI]
Wysyła jedno polecenie do sterownika Vantrel (albo do kilku naraz) i mówi, co odpowiedział.
Każda wartość jest sprawdzana, zanim zostanie otwarty jakikolwiek port.
</source>
        <translation>Usage: vantrel [options] COMMAND [VALUES]
Sends one command to a Vantrel controller (or to several at once) and says what it answered.
Every value is checked before any port is opened.
</translation>
    </message>
    <message>
        <source>Polecenia:
  test                        test połączenia
  version                     wersja firmware i płytki
  restart                     ponowne uruchomienie (sterownik wraca na 9600 bit/s)
  clear                       czyści wyświetlacz
  brightness [0..15|auto]     ustawia jasność; bez wartości ją odczytuje
  graphic N                   pokazuje zapisaną grafikę 1..64
  text TEKST                  stały tekst; opcje: --font N (0..15), --colour i --background
                              (czarny|czerwony), --x N, --y N, --preview PLIK.png
  window N                    okno tekstowe 1..8; opcje: --text TEKST, --left, --top,
                              --width, --height, --step-x, --step-y (-128 do 127),
                              --font, --colour, --background
  speed 9600|115200           przełącza linię po obu stronach (gdy odpowiedź zginie,
                              program szuka sterownika na obu prędkościach)
</source>
        <translation>Commands:
  test                        connection test
  version                     firmware and board version
  restart                     restart (the controller comes back at 9600 bit/s)
  clear                       clears the display
  brightness [0..15|auto]     sets the brightness; without a value reads it
  graphic N                   shows stored graphic 1..64
  text TEXT                   static text; options: --font N (0..15), --colour and --background
                              (czarny|czerwony: black|red), --x N, --y N, --preview FILE.png
  window N                    text window 1..8; options: --text TEXT, --left, --top,
                              --width, --height, --step-x, --step-y (-128 to 127),
                              --font, --colour, --background
  speed 9600|115200           switches the line on both ends (when the answer is lost,
                              the program looks for the controller at both speeds)
</translation>
    </message>
    <message>
        <source>Opcje (wartość jako &quot;--opcja wartość&quot; albo &quot;--opcja=wartość&quot;; &quot;--&quot; kończy opcje):
  --port NAZWA|ŚCIEŻKA|SIM    port z listy systemu (ttyUSB0), ścieżka urządzenia albo
                              symulator w programie; kilka opcji --port wysyła naraz do kilku
  --speed 9600|115200         prędkość, na której sterownik pracuje teraz (domyślnie 9600)
  --retries N                 ile razy wysłać ponownie polecenie bez potwierdzenia (0 do 100,
                              domyślnie 3)
  --json                      jeden obiekt JSON na port na standardowe wyjście; reszta na
                              standardowe wyjście błędów
  --lang pl|en                język komunikatów (domyślnie język systemu)
  --help                      ten tekst
</source>
        <translation>Options (a value as &quot;--option value&quot; or &quot;--option=value&quot;; &quot;--&quot; ends the options):
  --port NAME|PATH|SIM        a port from the system&apos;s list (ttyUSB0), a device path or the
                              simulator inside the program; several --port options send to several
  --speed 9600|115200         the speed the controller runs at now (default 9600)
  --retries N                 how many times an unconfirmed command is sent again (0 to 100,
                              default 3)
  --json                      one JSON object per port on standard output; everything else on
                              standard error
  --lang pl|en                language of the messages (default: the system&apos;s language)
  --help                      this text
</translation>
    </message>
    <message>
        <source>Przykłady:
  vantrel --port ttyUSB0 text &quot;Odjazd 12:45&quot; --font 1 --x 4 --y 8
  vantrel text &quot;Próba&quot; --preview proba.png
  vantrel --port ttyUSB0 --port ttyUSB1 --json version
  vantrel --port ttyUSB0 brightness auto
  vantrel --port ttyUSB0 window 2 --text &quot;Sztuk: 120&quot; --step-x 0
  vantrel --port ttyUSB0 speed 115200
</source>
        <translation>Examples:
  vantrel --port ttyUSB0 text &quot;Departure 12:45&quot; --font 1 --x 4 --y 8
  vantrel text &quot;Test&quot; --preview test.png
  vantrel --port ttyUSB0 --port ttyUSB1 --json version
  vantrel --port ttyUSB0 brightness auto
  vantrel --port ttyUSB0 window 2 --text &quot;Parts: 120&quot; --step-x 0
  vantrel --port ttyUSB0 speed 115200
</translation>
    </message>
    <message>
        <source>Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, który port):
  0  zrobione
  1  błąd wewnętrzny programu
  2  błędne wywołanie
  3  podgląd nie daje się zapisać; żaden port nie został otwarty
  4  sterownik nie potwierdził polecenia mimo ponownych wysłań
  5  port nie daje się otworzyć albo zniknął
  6  przerwane przez Ctrl-C
</source>
        <translation>Exit codes (with several ports the highest of them; the line at the end says which port):
  0  done
  1  internal error of the program
  2  wrong command line
  3  the preview cannot be written; no port was opened
  4  the controller did not confirm the command despite the resends
  5  the port cannot be opened or went away
  6  interrupted by Ctrl-C
</translation>
    </message>
    <message>
        <source>automatyczna</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>brak potwierdzenia polecenia %1</source>
        <translation>no confirmation of the command %1</translation>
    </message>
    <message>
        <source>sterownik odrzucił polecenie %1 (odpowiedź %2)</source>
        <translation>the controller refused the command %1 (answer %2)</translation>
    </message>
    <message>
        <source>sterownik odpowiada</source>
        <translation>the controller answers</translation>
    </message>
    <message>
        <source>sterownik uruchamia się ponownie i wraca na %1 bit/s</source>
        <translation>the controller restarts and comes back at %1 bit/s</translation>
    </message>
    <message>
        <source>wyświetlacz wyczyszczony</source>
        <translation>display cleared</translation>
    </message>
    <message>
        <source>jasność ustawiona: %1</source>
        <translation>brightness set: %1</translation>
    </message>
    <message>
        <source>jasność: %1</source>
        <translation>brightness: %1</translation>
    </message>
    <message>
        <source>grafika %1 na wyświetlaczu</source>
        <translation>graphic %1 on the display</translation>
    </message>
    <message>
        <source>tekst na wyświetlaczu</source>
        <translation>text on the display</translation>
    </message>
    <message>
        <source>okno %1 ustawione</source>
        <translation>window %1 set</translation>
    </message>
    <message>
        <source>linia pracuje na %1 bit/s</source>
        <translation>the line runs at %1 bit/s</translation>
    </message>
    <message>
        <source>wysyłam ponownie</source>
        <translation>sending it again</translation>
    </message>
    <message numerus="yes">
        <source>poddaję się po %n ponownych wysłaniach polecenia %1</source>
        <translation>
            <numerusform>giving up after %n resend of the command %1</numerusform>
            <numerusform>giving up after %n resends of the command %1</numerusform>
        </translation>
    </message>
    <message>
        <source>port: %1</source>
        <translation>port: %1</translation>
    </message>
    <message>
        <source>nie można zapisać podglądu %1</source>
        <translation>cannot write the preview %1</translation>
    </message>
    <message>
        <source>przerwane w trakcie zmiany prędkości: sterownik może pracować na %1 albo na %2 bit/s</source>
        <translation>interrupted during the speed switch: the controller may run at %1 or at %2 bit/s</translation>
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
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>--lang potrzebuje wartości</source>
        <translation>--lang needs a value</translation>
    </message>
    <message>
        <source>nieznana opcja &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nie można czytać &apos;%1&apos;: %2</source>
        <translation>cannot read &apos;%1&apos;: %2</translation>
    </message>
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
  1  co najmniej jedna ramka ma złą sumę kontrolną albo jest ucięta, albo linia
     jest dłuższa niż 64 KiB (taka linia nie jest logiem; jest pomijana)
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
  --lang pl|en  language of the messages: pl or en (default: the system&apos;s language)
  --help        this text
  --            only file names from here on

Exit codes:
  0  every frame has a good checksum
  1  at least one frame has a bad checksum or is cut short, or a line is
     longer than 64 KiB (such a line is no log; it is passed over)
  2  wrong invocation
  3  unreadable file
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;, linia %2: dłuższa niż %3 bajtów, pominięta</source>
        <translation>&apos;%1&apos;, line %2: longer than %3 bytes, passed over</translation>
    </message>
    <message>
        <source>błąd odczytu &apos;%1&apos;: %2</source>
        <translation>read error on &apos;%1&apos;: %2</translation>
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
    <message>
        <source>FPS jest: %1 (wysłano %2)</source>
        <translation>FPS: %1 (%2 sent)</translation>
    </message>
    <message>
        <source>liczba jest szersza, niż tekst może być (199 znaków)</source>
        <translation>the number is wider than the text can be (199 characters)</translation>
    </message>
    <message>
        <source>samotny % na końcu; znak procentu to %%</source>
        <translation>a lone % at the end; write %% for a percent sign</translation>
    </message>
    <message>
        <source>dozwolona jest tu tylko liczba całkowita, np. %d albo %.3d</source>
        <translation>only a whole-number conversion such as %d or %.3d is allowed here</translation>
    </message>
    <message>
        <source>w tekście mieści się tylko jedna liczba; usuń drugi %</source>
        <translation>only one number fits in the text; remove the second %</translation>
    </message>
    <message>
        <source>tekst byłby dłuższy niż 199 znaków</source>
        <translation>the text would be longer than 199 characters</translation>
    </message>
    <message>
        <source>Error %1: urządzenie portu %2 zniknęło (%3); port jest zamknięty.</source>
        <translation>Error %1: the device of port %2 went away (%3); the port is closed.</translation>
    </message>
    <message>
        <source>SIM słucha z prędkością %1 bit/s, port wysyła z %2: wybierz %1 w &quot;Config ...&quot;</source>
        <translation>SIM listens at %1 bit/s, the port sends at %2: choose %1 in &quot;Config ...&quot;</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Przerwa (break) %1 ms; symulowany sterownik nie reaguje na przerwę.</source>
        <translation>Break %1 ms; the simulated controller takes no action on a break.</translation>
    </message>
    <message>
        <source>Przerwa (break) %1 ms</source>
        <translation>Break %1 ms</translation>
    </message>
</context>
<context>
    <name>vantrel::flash</name>
    <message>
        <source>--fast nie przyjmuje wartości</source>
        <translation>--fast takes no value</translation>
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
        <source>%1/%2 stron, %3</source>
        <translation>%1/%2 pages, %3</translation>
    </message>
    <message numerus="yes">
        <source>strona %1: brak potwierdzenia mimo %n ponownych wysłań, poddaję się</source>
        <translation>
            <numerusform>page %1: no confirmation despite %n resend, giving up</numerusform>
            <numerusform>page %1: no confirmation despite %n resends, giving up</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>poddaję się po %n ponownych wysłaniach polecenia %1</source>
        <translation>
            <numerusform>giving up after %n resend of the command %1</numerusform>
            <numerusform>giving up after %n resends of the command %1</numerusform>
        </translation>
    </message>
    <message>
        <source>sterownik może nadal pracować na 115200 bit/s: bez portu nie da się go przełączyć z powrotem na 9600 bit/s</source>
        <translation>the controller may still run at 115200 bit/s: without the port it cannot be switched back to 9600 bit/s</translation>
    </message>
    <message>
        <source>Opcje (wartość jako &quot;--opcja wartość&quot; albo &quot;--opcja=wartość&quot;):
  --port NAZWA|ŚCIEŻKA|SIM  port z listy systemu (%1), ścieżka urządzenia (%2)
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
  --port NAME|PATH|SIM      a port from the system&apos;s list (%1), a device path (%2)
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
    <message>
        <source>brak potwierdzenia: %1</source>
        <translation>not confirmed: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::runner</name>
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
        <source>porty %1 i %2 to jedno urządzenie</source>
        <translation>ports %1 and %2 are one device</translation>
    </message>
    <message>
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>urządzenie zniknęło (%1)</source>
        <translation>the device went away (%1)</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::DeviceTransport</name>
    <message>
        <source>Port %1 nie przyjmuje prędkości %2 bit/s: %3</source>
        <translation>Port %1 refuses %2 bit/s: %3</translation>
    </message>
    <message>
        <source>Zapis do portu %1 nie powiódł się: %2</source>
        <translation>Write to port %1 failed: %2</translation>
    </message>
    <message>
        <source>Port %1 zniknął w trakcie zapisu</source>
        <translation>Port %1 was lost during a write</translation>
    </message>
    <message>
        <source>Port %1 nie przyjmuje ustawień linii: %2</source>
        <translation>Port %1 refuses the line settings: %2</translation>
    </message>
    <message>
        <source>Port %1 nie przyjął przerwy (break): %2</source>
        <translation>Port %1 refused the break: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::PortSettingsDialog</name>
    <message>
        <source>Ustawienia portu</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Parzysta</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Nieparzysta</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Zawsze 0 (space)</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Zawsze 1 (mark)</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Sprzętowe (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Programowe (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>Bity na sekundę:</source>
        <translation>Bits per second:</translation>
    </message>
    <message>
        <source>Bity danych:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Parzystość:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Bity stopu:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Sterowanie przepływem:</source>
        <translation>Flow control:</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::SerialPort</name>
    <message>
        <source>Nie wybrano portu szeregowego</source>
        <translation>No serial port chosen</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty</source>
        <translation>Port %1 is not open</translation>
    </message>
    <message>
        <source>Zapis do portu %1 nie powiódł się: %2</source>
        <translation>Write to port %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::serial::SimTransport</name>
    <message>
        <source>Port SIM nie jest otwarty</source>
        <translation>Port SIM is not open</translation>
    </message>
    <message>
        <source>Linia symulowanego sterownika została zamknięta</source>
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
        <source>Użyj --help, aby zobaczyć opcje.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>--link %1: %2; usuń go albo wybierz inną ścieżkę</source>
        <translation>--link %1: %2; remove it or choose another path</translation>
    </message>
    <message>
        <source>istnieje i nie jest dowiązaniem</source>
        <translation>exists and is not a link</translation>
    </message>
    <message>
        <source>jest dowiązaniem do %1, nie do terminala</source>
        <translation>is a link to %1, not to a terminal</translation>
    </message>
    <message>
        <source>jest dowiązaniem do %1, terminala w użyciu</source>
        <translation>is a link to %1, a terminal in use</translation>
    </message>
    <message>
        <source>nie da się go zastąpić: %1</source>
        <translation>cannot be replaced: %1</translation>
    </message>
    <message>
        <source>nie da się go utworzyć: %1</source>
        <translation>cannot be made: %1</translation>
    </message>
    <message>
        <source>--flash-out %1: nie można zapisać: %2</source>
        <translation>--flash-out %1: cannot write: %2</translation>
    </message>
    <message>
        <source>istnieje i nie jest zwykłym plikiem; usuń go albo wybierz inną ścieżkę</source>
        <translation>it exists and is not a regular file; remove it or choose another path</translation>
    </message>
    <message>
        <source>jego folder nie przyjmuje nowego pliku: %1</source>
        <translation>its folder takes no new file: %1</translation>
    </message>
    <message>
        <source>-- pominięte linie logu: %1; czytający log nie nadążał</source>
        <translation>-- %1 log lines dropped: the log&apos;s reader fell behind</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>-- linia zamknięta</source>
        <translation>-- line closed</translation>
    </message>
    <message>
        <source>-- zła suma kontrolna, bez odpowiedzi</source>
        <translation>-- bad checksum, not answered</translation>
    </message>
    <message>
        <source>-- bez odpowiedzi</source>
        <translation>-- not answered</translation>
    </message>
    <message>
        <source>-- odrzucony szum: %1 B</source>
        <translation>-- %1 bytes of noise dropped</translation>
    </message>
    <message>
        <source>-- odrzucona po przerwie niedokończona ramka: %1 B</source>
        <translation>-- %1 bytes of an unfinished frame dropped after a pause</translation>
    </message>
    <message>
        <source>-- pominięte: %1 B; PC przy %2 bit/s, sterownik przy %3 bit/s</source>
        <translation>-- %1 bytes ignored: PC at %2 bit/s, controller at %3 bit/s</translation>
    </message>
    <message>
        <source>zła liczba &apos;%1&apos;</source>
        <translation>bad number &apos;%1&apos;</translation>
    </message>
    <message>
        <source>złe prawdopodobieństwo &apos;%1&apos; (od 0 do 1)</source>
        <translation>bad chance &apos;%1&apos; (0 to 1)</translation>
    </message>
    <message>
        <source>pusta ścieżka</source>
        <translation>empty path</translation>
    </message>
    <message>
        <source>%1 wymaga %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>%1 wymaga %2 albo %3</source>
        <translation>%1 needs %2 or %3</translation>
    </message>
    <message>
        <source>%1 nie przyjmuje wartości</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>nieznana opcja &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 czasów znaku przy prędkości linii
(%2 us przy 9600 bit/s, %3 us przy 115200)</source>
        <translation>%1 character times at the line&apos;s speed
(%2 us at 9600 bit/s, %3 us at 115200)</translation>
    </message>
    <message>
        <source>Użycie: vantrel-sim [opcje]
Udostępnia symulowany sterownik Vantrel na pseudoterminalu, aż do SIGTERM lub SIGINT.
W pierwszej linii wypisuje ścieżkę terminala, potem każdą obsłużoną ramkę szesnastkowo,
a za nią, w tej samej linii, jej znaczenie (tak jak podaje je vantrel-decode):
&quot;&lt;&lt;&quot; ramka odebrana, &quot;&gt;&gt;&quot; wysłana odpowiedź, &quot;--&quot; co się stało z ramką bez odpowiedzi
i z bajtami spoza ramek: szum, ramki ucięte, bajty wysłane z inną prędkością.
Szum nie zajmuje czasu linii: następna odpowiedź przychodzi, gdy tylko dotrze jej zapytanie.
Przerwa wewnątrz ramki dłuższa niż %1 odrzuca to, co z niej przyszło,
a sterownik czeka na nowy bajt startu.
Wartości podaje się jako &quot;--opcja wartość&quot; albo &quot;--opcja=wartość&quot;.
</source>
        <translation>Usage: vantrel-sim [options]
Serves a simulated Vantrel controller on a pseudo-terminal until SIGTERM or SIGINT.
Prints the terminal&apos;s path as its first line, then each frame it handles as hex followed by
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
Linia i urządzenie:
  --link ŚCIEŻKA       dodatkowo zrób ze ŚCIEŻKI dowiązanie symboliczne do terminala; ŚCIEŻKA
                       nie może istnieć albo musi być dowiązaniem pozostawionym przez symulator,
                       który już się zakończył. Przy wyjściu dowiązanie jest usuwane, jeśli
                       wciąż wskazuje na terminal
  --flash-out PLIK     przy wyjściu zapisz pamięć flash (4096 stron po 256 bajtów) do PLIKU,
                       jako nowy plik w jego folderze przemianowany na PLIK; PLIK nie może
                       istnieć albo musi być zwykłym plikiem, a jego folder musi przyjąć nowy
                       plik, inaczej symulator nie wystartuje
  --no-pace            przyjmuj i wysyłaj bajty od razu, a nie z prędkością linii
  --any-speed          słysz, co wysyła PC, przy każdej prędkości; domyślnie bajty wysłane
                       z inną prędkością niż sterownika są pomijane (i logowane), jak na
                       prawdziwej linii
  --strict-speed       zachowanie domyślne; przyjmowane dla skryptów napisanych przed nim
  --firmware N         wersja firmware razy 100 w odpowiedzi o wersję (domyślnie 102)
  --board N            wersja płytki w odpowiedzi o wersję (domyślnie 1)
  --brightness N       jasność po włączeniu, od 0 (automatyczna) do 15 (domyślnie 0)
  --turnaround-ms N    czas od końca zapytania do początku odpowiedzi (domyślnie 0)
  --quiet              loguj tylko ścieżkę terminala (i zamknięcie linii)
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
  --no-pace            take and send bytes at once instead of at the line&apos;s speed
  --any-speed          hear what the PC sends at any speed; by default bytes sent at another
                       speed than the controller&apos;s are ignored (and logged), as on a real line
  --strict-speed       the default; accepted for scripts written before it was
  --firmware N         firmware version x 100 in the version answer (default 102)
  --board N            board version in the version answer (default 1)
  --brightness N       brightness at power-on, 0 (automatic) to 15 (default 0)
  --turnaround-ms N    time from the end of a request to the start of its answer (default 0)
  --quiet              log only the terminal&apos;s path (and &quot;-- line closed&quot;)
</translation>
    </message>
    <message>
        <source>
Usterki, numerowane według odpowiedzi od 1; X-every N trafia co N-tą odpowiedź, X-chance P
trafia każdą odpowiedź z prawdopodobieństwem P losowanym z ziarna; można podać oba.
Reguła i wartość, której potrzebuje, idą w parze: jedna bez drugiej jest odrzucana.
  --seed N             ziarno każdej losowanej usterki (domyślnie 0)
  --drop-every N, --drop-chance P          odpowiedź nie jest wysyłana
  --drop-at N,M,...                        odpowiedzi o numerach N, M, ... nie są wysyłane
  --corrupt-every N, --corrupt-chance P    suma kontrolna odpowiedzi jest zła
  --delay-every N, --delay-chance P        odpowiedź zaczyna się o --delay-ms N później
  --split-every N, --split-chance P        odpowiedź jest cięta w --split-at A,B,...,
                                           a kawałki idą co --split-gap-ms N (domyślnie 0)
  --noise-every N, --noise-chance P        przed odpowiedzią idzie --noise-bytes N
                                           (od 1 do %1) bajtów szumu
  --stop-after N       po N ramkach sterownik się zawiesza: bez skutku, bez odpowiedzi
  --close-after N      po odpowiedzi na N ramek linia jest zamykana, a program się kończy
</source>
        <translation>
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
</translation>
    </message>
    <message>
        <source>  --lang pl|en         język pomocy i komunikatów (domyślnie język systemu)
  --help               ten tekst
</source>
        <translation>  --lang pl|en         language of the help and the messages (default: the system&apos;s)
  --help               this text
</translation>
    </message>
</context>
<context>
    <name>vantrel::sim::DisplayView</name>
    <message>
        <source>Wyświetlacz SIM</source>
        <translation>SIM display</translation>
    </message>
    <message>
        <source>tekst statyczny „%1”</source>
        <translation>static text “%1”</translation>
    </message>
    <message>
        <source>grafika nr %1</source>
        <translation>graphic no. %1</translation>
    </message>
    <message>
        <source>okno tekstu %1: „%2”</source>
        <translation>text window %1: “%2”</translation>
    </message>
    <message>
        <source>wyświetlacz pusty</source>
        <translation>display empty</translation>
    </message>
    <message>
        <source>jasność automatyczna</source>
        <translation>brightness automatic</translation>
    </message>
    <message>
        <source>jasność %1 z %2</source>
        <translation>brightness %1 of %2</translation>
    </message>
    <message>
        <source>Wyświetlacz symulatora 128 x 32</source>
        <translation>Simulator display 128 x 32</translation>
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
        <source>Wybrano zły plik do upgreadu CPU: plik %1 ma %2 B, a plik firmware musi mieć dokładnie %3 B. Nic nie zostało wysłane.</source>
        <translation>Wrong file chosen for the CPU upgrade: the file %1 has %2 B, and a firmware file must have exactly %3 B. Nothing was sent.</translation>
    </message>
    <message>
        <source>Wybrano zły plik do upgreadu CPU: pole rozmiaru w nagłówku pliku %1 podaje %2 B firmware, a plik mieści od 1 do %3 B. Nic nie zostało wysłane.</source>
        <translation>Wrong file chosen for the CPU upgrade: the size field in the header of %1 gives %2 B of firmware, and the file holds 1 to %3 B. Nothing was sent.</translation>
    </message>
    <message>
        <source>Plik %1 jest pusty (0 B): nie ma w nim danych graficznych. Nic nie zostało wysłane.</source>
        <translation>The file %1 is empty (0 B): it holds no graphics data. Nothing was sent.</translation>
    </message>
</context>
</TS>
