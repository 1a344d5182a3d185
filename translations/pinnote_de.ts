<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one folder at most, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder&apos;s name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FOLDER and --user-notes exclude each other</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Line too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a FIFO, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthorBox</name>
    <message>
        <source>Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo of the authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many thanks to : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Qt Project : the widgets and drawing
Debian : the system it is built on
Liberation fonts, ALSA : letters and sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed a506998d maintainers : Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed a506998d maintainers : Research</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find AUTHORS.BMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConfirmDlg</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear current Memo. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInfoBox</name>
    <message>
        <source>Information PinNote </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the PinNote window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astonish your relatives, friends and colleagues. From now on you&apos;ll NEVER forget anything! Don&apos;t miss that birthday, always be on time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PinNote is a nifty tool to make notes reminding you of dates and appointments.  It eliminates the clutter of little papers all over your PC and desk.  A much simpler way to keep important messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PinNote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main functions are described here. Through the Hints you&apos;ll get further instructions in using PinNote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this button to clear a Memo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the tabs to select a Memo. Hold click and drag for smooth viewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this button you can set Memo colour, Hints and Font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rightmousebutton for editing via Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find INFO.BMP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED. THE WHOLE RISK AS TO ITS QUALITY AND PERFORMANCE IS WITH YOU. IN NO EVENT SHALL ITS AUTHORS BE LIABLE FOR ANY DAMAGES ARISING FROM ITS USE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>PinNote Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change Memo colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center text of Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &amp;Ok        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before clearing Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes PinNote always visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Clock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a nifty clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font for Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPinNoteForm</name>
    <message>
        <source>PinNote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use mouse to select Memo,           *** for Options, Info, Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your own preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information and Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this button to clear Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an interrupted save is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The note is still in the window. Closing it again ends PinNote without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The note is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text of %1 follows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The text of the note went to the error output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program. That version is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpeedBar</name>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Memo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
