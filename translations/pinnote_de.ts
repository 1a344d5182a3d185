<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>one folder at most, not %1</source>
        <translation>höchstens ein Ordner, nicht %1</translation>
    </message>
    <message>
        <source>the folder&apos;s name is empty</source>
        <translation>der Name des Ordners ist leer</translation>
    </message>
    <message>
        <source>a FOLDER and --user-notes exclude each other</source>
        <translation>ORDNER und --user-notes schließen einander aus</translation>
    </message>
    <message>
        <source>Usage: pinnote [OPTION]... [FOLDER]
Seven short notes in a small window that can stay above every other window.

The notes are the files MEMO1.TXT to MEMO7.TXT in FOLDER, which is created
when missing; without FOLDER they are in the working directory.

  -u, --user-notes  keep the notes in the user&apos;s notes folder,
                    $XDG_DATA_HOME/pinnote (~/.local/share/pinnote)
  -h, --help        print this help and exit
      --version     print the version and exit

Qt&apos;s own options (-platform, -style, -display ...) are passed to Qt.
</source>
        <translation>Aufruf: pinnote [OPTION]... [ORDNER]
Sieben kurze Notizen in einem kleinen Fenster, das über allen anderen bleiben kann.

Die Notizen sind die Dateien MEMO1.TXT bis MEMO7.TXT in ORDNER, der angelegt
wird, wenn er fehlt; ohne ORDNER liegen sie im Arbeitsverzeichnis.

  -u, --user-notes  die Notizen im Notizordner des Benutzers halten,
                    $XDG_DATA_HOME/pinnote (~/.local/share/pinnote)
  -h, --help        diese Hilfe zeigen und beenden
      --version     die Version zeigen und beenden

Qts eigene Optionen (-platform, -style, -display ...) gehen an Qt.
</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>in den Ordner %1 kann nicht gewechselt werden: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Line too long</source>
        <translation>Zeile zu lang</translation>
    </message>
    <message>
        <source>Cannot remove file %1: %2</source>
        <translation>Kann die Datei %1 nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Kann die Datei nicht anlegen</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Kann die Datei nicht öffnen</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Systemressourcen erschöpft</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Is a FIFO, not a file</source>
        <translation>Ist eine FIFO, keine Datei</translation>
    </message>
    <message>
        <source>Is a socket, not a file</source>
        <translation>Ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>Is a device, not a file</source>
        <translation>Ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a link owned by another user</source>
        <translation>Ist ein Link eines anderen Benutzers</translation>
    </message>
    <message>
        <source>Changed while it was opened</source>
        <translation>Beim Öffnen geändert</translation>
    </message>
</context>
<context>
    <name>PageKeeping</name>
    <message>
        <source>an interrupted save is kept in %1</source>
        <translation>ein unterbrochenes Speichern ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2. That version is kept as %3.</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2. Diese Fassung ist als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. That version is kept as %2.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Diese Fassung ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 was not a regular file. It is kept as %2.</source>
        <translation>%1 war keine gewöhnliche Datei. Sie ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>
The note is still in the window. Closing it again ends PinNote without it.</source>
        <translation>
Die Notiz ist noch im Fenster. Erneutes Schließen beendet PinNote ohne sie.</translation>
    </message>
    <message>
        <source>
The text of the note went to the error output.</source>
        <translation>
Der Text der Notiz ging an die Fehlerausgabe.</translation>
    </message>
    <message>
        <source>The note is kept in %1</source>
        <translation>Die Notiz ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>the note is kept in %1</source>
        <translation>die Notiz ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>
The note is kept in %1</source>
        <translation>
Die Notiz ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>the text of %1 follows:</source>
        <translation>es folgt der Text von %1:</translation>
    </message>
    <message>
        <source>%1, another version of %2 from a sync, cannot be read: %3. It stays where it is.</source>
        <translation>%1, eine andere Fassung von %2 aus einem Abgleich, kann nicht gelesen werden: %3. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>%1 is another version of %2 from a sync, older than what PinNote read of it. It stays where it is.</source>
        <translation>%1 ist eine andere Fassung von %2 aus einem Abgleich, älter als das, was PinNote davon gelesen hat. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>the note could not be saved</source>
        <translation>die Notiz konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 is another version of %2 from a sync: %3. It stays where it is.</source>
        <translation>%1 ist eine andere Fassung von %2 aus einem Abgleich: %3. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>%1 is another version of %2 from a sync, which changed the same lines. It stays where it is.</source>
        <translation>%1 ist eine andere Fassung von %2 aus einem Abgleich, die dieselben Zeilen geändert hat. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>%1 is merged into %2 and kept in %3</source>
        <translation>%1 ist in %2 eingearbeitet und in %3 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may enter %1</source>
        <translation>andere dürfen %1 betreten</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot claim %1 for this PinNote alone (%2); another copy may run there too.</source>
        <translation>%1 lässt sich nicht für dieses PinNote allein beanspruchen (%2); eine weitere Kopie könnte dort auch laufen.</translation>
    </message>
    <message>
        <source>Another PinNote (process %1) holds the notes folder %2 but does not answer. This one ends and touches no file.</source>
        <translation>Ein anderes PinNote (Prozess %1) hält den Notizordner %2, antwortet aber nicht. Dieses endet und berührt keine Datei.</translation>
    </message>
</context>
<context>
    <name>TAuthorBox</name>
    <message>
        <source>Authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <source>Photo of the authors</source>
        <translation>Foto der Autoren</translation>
    </message>
    <message>
        <source>Many thanks to : </source>
        <translation>Vielen Dank an : </translation>
    </message>
    <message>
        <source>The Qt Project : the widgets and drawing
Debian : the system it is built on
Liberation fonts, ALSA : letters and sound</source>
        <translation>Das Qt-Projekt : Widgets und Zeichnen
Debian : das System darunter
Liberation-Schriften, ALSA : Schrift und Ton</translation>
    </message>
    <message>
        <source>Seed a506998d maintainers : Development</source>
        <translation>Seed a506998d maintainers : Entwicklung</translation>
    </message>
    <message>
        <source>Seed a506998d maintainers : Research</source>
        <translation>Seed a506998d maintainers : Forschung</translation>
    </message>
    <message>
        <source>Can&apos;t find AUTHORS.BMP.</source>
        <translation>AUTHORS.BMP fehlt.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TConfirmDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Clear current Memo. Are you sure?</source>
        <translation>Dieses Memo leeren. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>TInfoBox</name>
    <message>
        <source>Information PinNote </source>
        <translation>Information PinNote </translation>
    </message>
    <message>
        <source>Picture of the PinNote window</source>
        <translation>Bild des PinNote-Fensters</translation>
    </message>
    <message>
        <source>Astonish your relatives, friends and colleagues. From now on you&apos;ll NEVER forget anything! Don&apos;t miss that birthday, always be on time!</source>
        <translation>Verblüffen Sie Verwandte, Freunde und Kollegen. Ab jetzt vergessen Sie NIE mehr etwas! Verpassen Sie keinen Geburtstag, seien Sie immer pünktlich!</translation>
    </message>
    <message>
        <source>NEVER</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>PinNote is a nifty tool to make notes reminding you of dates and appointments.  It eliminates the clutter of little papers all over your PC and desk.  A much simpler way to keep important messages.</source>
        <translation>PinNote ist ein pfiffiges Werkzeug für Notizen, die Sie an Daten und Termine erinnern.  Schluss mit den kleinen Zetteln überall an PC und Schreibtisch.  So behalten Sie wichtige Nachrichten viel einfacher.</translation>
    </message>
    <message>
        <source>PinNote</source>
        <translation>PinNote</translation>
    </message>
    <message>
        <source>The main functions are described here. Through the Hints you&apos;ll get further instructions in using PinNote.</source>
        <translation>Hier stehen die wichtigsten Funktionen. Die Hinweise erklären Ihnen mehr zum Umgang mit PinNote.</translation>
    </message>
    <message>
        <source>Use this button to clear a Memo.</source>
        <translation>Mit dieser Taste leeren Sie ein Memo.</translation>
    </message>
    <message>
        <source>Click on the tabs to select a Memo. Hold click and drag for smooth viewing.</source>
        <translation>Ein Klick auf einen Reiter wählt ein Memo. Mit gedrückter Taste ziehen zum Durchblättern.</translation>
    </message>
    <message>
        <source>With this button you can set Memo colour, Hints and Font.</source>
        <translation>Mit dieser Taste stellen Sie Memofarbe, Hinweise und Schrift ein.</translation>
    </message>
    <message>
        <source>Rightmousebutton for editing via Clipboard.</source>
        <translation>Rechte Maustaste: Zwischenablage.</translation>
    </message>
    <message>
        <source>Can&apos;t find INFO.BMP </source>
        <translation>INFO.BMP fehlt </translation>
    </message>
    <message>
        <source>THIS PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED. THE WHOLE RISK AS TO ITS QUALITY AND PERFORMANCE IS WITH YOU. IN NO EVENT SHALL ITS AUTHORS BE LIABLE FOR ANY DAMAGES ARISING FROM ITS USE.</source>
        <translation>DIESES PROGRAMM KOMMT OHNE JEDE GEWÄHR, AUSDRÜCKLICH ODER STILLSCHWEIGEND. DAS RISIKO FÜR QUALITÄT UND LEISTUNG TRAGEN SIE. DIE AUTOREN HAFTEN NIE FÜR SCHÄDEN AUS SEINEM GEBRAUCH.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>PinNote Options</source>
        <translation>PinNote-Optionen</translation>
    </message>
    <message>
        <source>Memo Colour</source>
        <translation>Memofarbe</translation>
    </message>
    <message>
        <source>Click to change Memo colour</source>
        <translation>Klicken, um die Memofarbe zu wechseln</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Hints on/off</source>
        <translation>Hinweise ein/aus</translation>
    </message>
    <message>
        <source>Center Memo</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Center text of Memo</source>
        <translation>Text des Memos zentrieren</translation>
    </message>
    <message>
        <source>  &amp;Ok        </source>
        <translation>  &amp;OK        </translation>
    </message>
    <message>
        <source>Protect Memo</source>
        <translation>Memo schützen</translation>
    </message>
    <message>
        <source>Confirm before clearing Memo</source>
        <translation>Vor dem Leeren eines Memos nachfragen</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Makes PinNote always visible</source>
        <translation>Hält PinNote immer sichtbar</translation>
    </message>
    <message>
        <source> Clock </source>
        <translation> Uhr </translation>
    </message>
    <message>
        <source>Choose a nifty clock</source>
        <translation>Wählen Sie eine pfiffige Uhr</translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Select font for Memo</source>
        <translation>Schrift für das Memo wählen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TPinNoteForm</name>
    <message>
        <source>PinNote</source>
        <translation>PinNote</translation>
    </message>
    <message>
        <source>Use mouse to select Memo,           *** for Options, Info, Authors</source>
        <translation>Mit der Maus ein Memo wählen,           *** für Optionen, Info, Autoren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Set your own preferences</source>
        <translation>Eigene Einstellungen wählen</translation>
    </message>
    <message>
        <source> &amp;Authors</source>
        <translation> &amp;Autoren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Information and Instructions</source>
        <translation>Information und Anleitung</translation>
    </message>
    <message>
        <source>Click this button to clear Memo</source>
        <translation>Diese Taste leert das Memo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation>Notiz %1</translation>
    </message>
    <message>
        <source>Options page</source>
        <translation>Optionsseite</translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation>Notiz leeren</translation>
    </message>
    <message>
        <source>Scroll note</source>
        <translation>Notiz blättern</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>TSpeedBar</name>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut selected text</source>
        <translation>Markierten Text ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Select all text</source>
        <translation>Den ganzen Text markieren</translation>
    </message>
    <message>
        <source>Back to the note</source>
        <translation>Zurück zur Notiz</translation>
    </message>
    <message>
        <source>Return to Memo</source>
        <translation>Zurück zum Memo</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten blättern</translation>
    </message>
</context>
</TS>
